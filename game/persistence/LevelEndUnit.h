#pragma once
// A level end is one unit: everything it credits (coins, gems, stars, the main level, unlock
// rows, the wallet's copy) is stored, or nothing is and the level can be played for it again.
//
// The unit spans two files: the shop's file and the preference store (the wallet's master
// totals). Each gets one transaction. The shop file commits first and decides: with its main
// level, stars and unlock rows it stores a pending-credit row holding the coins and gems the
// unit added to the master totals, under a serial number. The preference store commits second,
// with the same serial as the one it has applied. A stop between the two commits leaves a row
// whose serial the store has not applied; the next open of the shop file (ConnectDB) adds its
// coins and gems to the totals and marks it applied, in one transaction. A later shop's unit
// also writes the wallet's copy (FarmingDB's MainTable) with the serial of the credit it holds,
// in the shop file's commit (FarmingDB attached to the shop's connection). Afterwards both files are copied to their backups, off the frame.
#include <cstdint>
#include <memory>
#include <string>

namespace ov::sql {
class Database;
}

namespace orchava {

class LevelEndUnit {
 public:
  static constexpr const char* kCreditTable = "LevelEndCredit";
  // In FarmingDB, beside the wallet's copy: the serial of each shop's last credit the copy holds.
  static constexpr const char* kCopyCreditTable = "WalletCopyCredit";

  // shopFile: the open connection of the shop's file (null: only the preference store).
  LevelEndUnit(std::shared_ptr<ov::sql::Database> shopFile, std::string dbName);
  // Rolls back whatever was not committed.
  ~LevelEndUnit();
  LevelEndUnit(const LevelEndUnit&) = delete;
  LevelEndUnit& operator=(const LevelEndUnit&) = delete;

  // Stores the unit (see above), then backs the files up; false when the shop file's commit
  // failed and nothing is kept.
  bool commit();
  // The two parts of commit: the unit's two transactions, then the backups.
  bool store();
  void backUp();

  // The preference key holding the serial of the last credit of dbName applied to the totals.
  static std::string appliedKey(const std::string& dbName);
  // Completes a credit the shop file holds and the totals have not taken (see above). Without
  // master totals (the preferences lost) the credit goes to the wallet's copy, unless the copy
  // holds it already.
  static void completePending(ov::sql::Database& shopFile, const std::string& dbName);
  // Before the shop's first level end on this connection (at its scene's start): starts the
  // connection's log off the frame (startLogLater) and, for a later shop, attaches the wallet's
  // copy and starts its log too. Nothing new is written; a copy that cannot be reached is
  // attached at the level end.
  static void prepareConnection(ov::sql::Database& shopFile, const std::string& dbName);
  // The totals are taken from the copy (the preferences lost): the credits it holds count as
  // applied, so none is credited twice.
  static void takeAppliedFromCopy(ov::sql::Database& copy);

 private:
  std::shared_ptr<ov::sql::Database> shop_;
  std::string dbName_;
  bool shopOpen_ = false, prefsOpen_ = false;
  bool shopFailed_ = false;  // the shop file's transaction could not begin
  bool copyAttached_ = false;  // FarmingDB is attached to a later shop's connection
  void writeAttachedCopy(std::int64_t serial, int coins, int gems);
  int coins0_ = 0, gems0_ = 0;
};

}  // namespace orchava
