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

class DatabaseManagement : public ov::Component {
 public:
  static constexpr const char* kShopName = "VegShop";
  // The toast shown when the opening load fails and the player is sent home.
  static constexpr const char* kLoadFailedToast = "Could not load the shop, please try again.. !";

  DatabaseManagement();

  ov::Ref<ConnectDBTest> db;  // the scene's FarmingDB connection
  VegLoadRoles roles;

  int mainLevel = 0;
  int totalCoins = 0, totalGems = 0;
  int currentPlayingLevel = 0;
  int levelTime = 0, levelTarget = 0, levelCustomers = 0;
  std::string levelJuiceType;

  std::vector<std::string> FieldNames;
  std::vector<int> FieldIds, FieldStatuss;
  std::vector<std::string> FieldHoldings, FieldTargetDate;
  std::vector<int> FieldUnlock;

  std::vector<std::string> storageProductName;
  std::vector<int> storageProductCount;

  std::vector<int> customerPatienceTime, customerNoOfProducts;
  // The item codes of all the level's order rows, in row order, "N" removed.
  std::vector<std::string> customerProductsOrderId;

  std::vector<std::string> allMachinesNames;
  std::vector<int> machinesStatus, machineUnlockStatus;
  std::vector<int> machinePrepareTime, machineCapacity;

  std::vector<std::string> allItemsNames;
  std::vector<int> allItemsStatus, allItemsPrice;

  // Whether the opening load ran to its end (false before it and after a failed one).
  bool loaded() const { return loaded_; }

  void start() override;
  // The whole opening load, guarded: a read that fails stops it, and then the loading overlay is
  // closed and the player sent home with a toast. Answers whether it ran to its end.
  bool openingLoad();

  // Data version rewrite, the first step of the opening load.
  void ModifyDatabase(const std::string& shopName, const std::string& version);
  void UpdateDatabase(const std::string& shopName, const std::string& version);
  void UpdateOrderManagementTableDatabase(const std::string& shopName, const std::string& version);
  void UpdateField(int LevelNo, int CustomerNo, const std::string& Product1, const std::string& Product2,
                   const std::string& Product3);

  // The steps of the opening load (reads throw ov::sql::Error).
  void fetchFields();
  void fetchMainTable();
  void fetchCurrentValues();
  void fetchStorageDetails();
  void fetchingTheLevelDetails();
  void fetchSeedsGrowDetails();
  void fetchOrderDetails();
  void fetchItemsStatus();
  void fetchItemsPrice();
  void unlockItems();
  void getMachineNameAndStatus();
  void getMachiensPrepareTime();
  // Throws when the Machines rows do not give the four machines their values.
  void setMachineStatusAndPrepareTime();
  // The upgrades offered inside the level: Unlock at most the main level and State below 3.
  void fetchShopUpdateDetails();
  void fetchingTheLevelJuiceType();
  void startGame();

  // Reads and writes served while the level runs. Writes answer 1 or 0 as the connection does.
  int UpdateMainTable(const std::string& column, int value);
  int updateLevel(int newLevel);
  int getLevelCurrentStar(int level);
  int updateStars(int level, int stars);
  int updateUnlockTable(const std::string& itemName, int value);
  int updateUnlockMachine(const std::string& machineName);
  int returnUnlockItemCount(const std::string& itemName);
  int updateFieldInformation(const std::string& fieldName, int fieldId, int status, const std::string& holding,
                             const std::string& targetDate, int x, int y, int z);
  int unlockField(int fieldId);
  int getMachineStatus(const std::string& machineName);
  // {PrepareTime, Capacity}
  std::pair<int, int> getMachineCapacityAndTime(const std::string& machineName, int state);
  // {Coins, Gems}: the cost of the next upgrade.
  std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& itemName, int state);
  int getCurrentStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                             const std::string& key);
  int setUpdateStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                            const std::string& key, int value);

  // The Veg scene's wallet operations: the master and the copy change together. A spend the
  // master cannot pay is refused and changes nothing; each answers whether it was made.
  bool buyCoins(int n);
  bool buyGems(int n);
  bool useGems(int n);

 private:
  ConnectDBTest& conn();
  void loadFailed(const std::string& why);
  void closeLoadingOverlay();
  // One wallet operation: the move on the master and the copy, then the refreshes; save: whether
  // the store is saved.
  bool walletMove(Currency c, Move m, int n, bool save);
  bool loaded_ = false;
};

}  // namespace orchava
