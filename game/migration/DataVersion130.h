#pragma once
// Data version 1.30: the one-time rewrite of an installed shop database. The shipped files are
// copied once and never replaced, so values that changed with this version are written into
// the copy: upgrade costs and item prices of every shop, and for the Veg shop also its machine
// times, its level rows (time, target and the new JuiceType column) and the orders of levels
// 13 to 40.
//
// How a shop's database manager calls it: as the very first action of its opening load in the
// shop scene, before its first read, with the scene's connection component (its `db` field,
// the main connection in the Flower scene) and its own shop name:
//
//   void DatabaseManagement::ModifyDatabase(const std::string& shopName, const std::string& version) {
//     DataVersion130(*db).ModifyDatabase(shopName, version);
//   }
//   ...
//   ModifyDatabase("VegShop", "1.30");   // GrainShopDBMS: "GrainShop"; AnimalShopDBMS: "AnimalShop";
//                                        // FlowerShopDBMS: "FlowerShop"; FruitShopDBMS: "FruitShop"
//
// It runs synchronously on the main thread and returns once the pending steps are sent; a step
// already done costs one preference read. The home screen never calls it.
//
// Steps and their preference flags (0 or absent = pending, 1 = done; cleared only when the
// shop's file is replaced, see fileReplaced):
//   price-and-cost   shop + "ModifyingDatabaseUptoVersion" + version      all five shops
//   level-and-order  "VegShop" + "ModifyingOrderManagementTableUptoVersion" + version   Veg only
// The two Veg steps are independent. The steps an entry sends are one transaction, and their
// flags are set once it is committed. Every statement sets constants in rows chosen by constant
// keys, so a step sent again leaves the same data. A statement that fails does not stop the
// ones after it, but its step stays pending and is sent again, whole, at the next entry. The column add of the level-and-order step is
// the exception: it fails whenever the column is already there, and is judged by the level rows
// after it, which all fail when the column is missing.
#include <string>
#include <vector>

namespace orchava {

class ConnectDBTest;
namespace migration {
struct Update;
}

class DataVersion130 {
 public:
  static constexpr const char* kVersion = "1.30";

  explicit DataVersion130(ConnectDBTest& db) : db_(db) {}

  // The entry: runs whatever steps of the shop are pending.
  void ModifyDatabase(const std::string& shopName, const std::string& version);
  // The price-and-cost step of the shop, then its flag when every statement was written.
  void UpdateDatabase(const std::string& shopName, const std::string& version);
  // The Veg order rows of levels 13 to 40, then the level-and-order flag when every statement
  // of the step (counted from its column add, when ModifyDatabase runs it) was written.
  void UpdateOrderManagementTableDatabase(const std::string& shopName, const std::string& version);
  // Rewrites one Veg order row.
  void UpdateField(int LevelNo, int CustomerNo, const std::string& Product1, const std::string& Product2,
                   const std::string& Product3);

  // A shop file was put back from a backup or made afresh from the shipped copy: the flags of
  // the shops it holds are cleared, so the rewrite (which sends constants and may run again)
  // brings it to this version at the next entry. Flags of existing installs keep being read.
  static void fileReplaced(const std::string& dbName);

  static std::string priceAndCostFlag(const std::string& shopName, const std::string& version);
  static std::string levelAndOrderFlag(const std::string& shopName, const std::string& version);

 private:
  struct Tally {
    int sent = 0, failed = 0;
  };
  void send(const migration::Update& update);
  void finishStep(const std::string& flag, const std::string& shopName, const char* step);

  ConnectDBTest& db_;
  Tally tally_;
  bool deferFlags_ = false;             // inside the entry's transaction
  std::vector<std::string> doneFlags_;  // set once it commits
};

}  // namespace orchava
