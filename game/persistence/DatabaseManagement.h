#pragma once
// The Veg shop scene's database manager: brings FarmingDB up to the current data version, reads
// everything the level needs in its opening load (before the scene's first frame) and hands it
// to the scene's objects, and afterwards serves the reads and writes of the level and the Veg
// scene's wallet operations. Every new level reloads the scene, so each level starts from
// freshly read values.
//
// The scene's neighbours (plot manager, level manager, customer spawner, target strip, price
// table, unlock schedule, machine controller, level-end screen) receive the loaded data through
// their roles (VegLoadRoles.h), which the Veg scene builder binds; the neighbours read the
// loaded lists straight from the manager's public fields. A role left unbound is skipped.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFile.h"
#include "game/persistence/VegLoadRoles.h"
#include "game/persistence/Wallet.h"

namespace orchava {

// The machine controller's values set by the opening load, by machine position: 0 the juice
// mixer, 1 the French fries machine, 2 the popcorn machine, 3 the corn peeler machine (the
// stored order of the Machines table). Names are the controller's own fields.
struct VegMachineSettings {
  int juiceMixerCapacity = 0, fMachineCapacity = 0, cMachineCapacity = 0, cPMachineCapacity = 0;
  int juiceMixerPreparingTime = 0, friesPreparingTime = 0, popCornPreparingTime = 0, cornBowlPreparingTime = 0;
  int jMachineStatus = 0, fMachineStatus = 0, cMachineStatus = 0, cPMachineStatus = 0;
};

// The Veg field purchase on FarmingDB's connection: the Fields row unlocked and the gems spent
// (with the MainTable copy) in one unit.
Bought buyFieldRow(ConnectDBBase& farming, int fieldId, int gems);

class DatabaseManagement : public ShopFile {
 public:
  static constexpr const char* kShopName = "VegShop";
  // The toast shown when the opening load fails and the player is sent home.
  static constexpr const char* kLoadFailedToast = "Could not load the shop, please try again.. !";

  // db: the scene's FarmingDB connection.
  VegLoadRoles roles;

  int totalCoins = 0, totalGems = 0;
  std::string levelJuiceType;

  std::vector<std::string> FieldNames;
  std::vector<int> FieldIds, FieldStatuss;
  std::vector<std::string> FieldHoldings, FieldTargetDate;
  std::vector<int> FieldUnlock;

  std::vector<std::string> storageProductName;
  std::vector<int> storageProductCount;

  std::vector<std::string> allMachinesNames;
  std::vector<int> machinesStatus, machineUnlockStatus;
  std::vector<int> machinePrepareTime, machineCapacity;

  std::vector<std::string> allItemsNames;
  std::vector<int> allItemsStatus, allItemsPrice;

  bool openingLoad() override;

  // Data version rewrite, after ModifyDatabase.
  void UpdateDatabase(const std::string& shopName, const std::string& version);
  void UpdateOrderManagementTableDatabase(const std::string& shopName, const std::string& version);
  void UpdateField(int LevelNo, int CustomerNo, const std::string& Product1, const std::string& Product2,
                   const std::string& Product3);

  // The steps of the opening load (reads throw ov::sql::Error).
  void fetchFields();
  void fetchMainTable();
  void fetchCurrentValues() override;
  void fetchStorageDetails();
  // Every item's upgrade state, handed to the basket hub (roles.upgrades).
  void fetchUpgradeStates();
  void fetchingTheLevelDetails() override;
  void fetchSeedsGrowDetails();
  void fetchOrderDetails() override;
  void fetchItemsStatus();
  void fetchItemsPrice();
  void unlockItems() override;
  void getMachineNameAndStatus();
  void getMachiensPrepareTime();
  // Throws when the Machines rows do not give the four machines their values.
  void setMachineStatusAndPrepareTime();
  // The upgrades offered inside the level: Unlock at most the main level and State below 3.
  void fetchShopUpdateDetails() override;
  void fetchingTheLevelJuiceType();
  void startGame();

  // Reads and writes served while the level runs. Writes answer 1 or 0 as the connection does.
  int UpdateMainTable(const std::string& column, int value);
  // The current level, and the in-memory one with it.
  int updateLevel(int newLevel);
  int updateCurrentLevel(int level) override { return updateLevel(level); }
  int raiseMainLevel() override;
  int updateUnlockTable(const std::string& itemName, int value);
  int updateUnlockMachine(const std::string& machineName);
  int returnUnlockItemCount(const std::string& itemName);
  int updateFieldInformation(const std::string& fieldName, int fieldId, int status, const std::string& holding,
                             const std::string& targetDate, int x, int y, int z);
  int unlockField(int fieldId);
  // The field's row unlocked and its gems spent as one purchase; the totals shown follow.
  Bought buyField(int fieldId, int gems);
  int getMachineStatus(const std::string& machineName);
  // {PrepareTime, Capacity}
  std::pair<int, int> getMachineCapacityAndTime(const std::string& machineName, int state);
  std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& itemName, int state) override;

  // The Veg scene's wallet operations: the master and the copy change together. A spend the
  // master cannot pay is refused and changes nothing; each answers whether it was made.
  bool buyCoins(int n);
  bool buyGems(int n) override;
  bool useGems(int n);
  bool spendGems(int n) override { return useGems(n); }

 private:
  const char* managerName() const override { return "DatabaseManagement"; }
  void loadFailed(const std::string& why);
  void closeLoadingOverlay();
  // One wallet operation: the move on the master and the copy, then the refreshes; save: whether
  // the store is saved.
  bool walletMove(Currency c, Move m, int n, bool save);
};

}  // namespace orchava
