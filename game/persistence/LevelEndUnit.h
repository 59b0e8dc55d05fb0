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
// coins and gems to the totals and marks it applied, in one transaction. Afterwards both files
// are copied to their backups.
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
  // Completes a credit the shop file holds and the totals have not taken (see above).
  static void completePending(ov::sql::Database& shopFile, const std::string& dbName);

 private:
  std::shared_ptr<ov::sql::Database> shop_;
  std::string dbName_;
  bool shopOpen_ = false, prefsOpen_ = false;
  int coins0_ = 0, gems0_ = 0;
};

}  // namespace orchava
