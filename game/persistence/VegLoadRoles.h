#pragma once
// What the Veg scene's parts do with the data the database manager's opening load hands them, and
// the shared services the manager reaches: one small role per part, bound by the Veg scene's
// builder. A role left unbound is skipped (the services' role then reaches the live services).
#include <string>
#include <vector>

namespace orchava {

struct VegMachineSettings;

// Plot manager `FieldPlacing::createFields`: sets up the plots from the manager's Field... lists.
class VegFieldsSetup {
 public:
  virtual ~VegFieldsSetup() = default;
  virtual void createFields() = 0;
};

// Level manager (`Gamemanager`).
class VegLevelTotals {
 public:
  virtual ~VegLevelTotals() = default;
  // Refreshes the coin-and-gem bar after the main table is read and after each wallet operation.
  virtual void refreshTotals() = 0;
  // One upgrade offered inside the level (appended to its updateNames and updateState).
  virtual void addOfferedUpgrade(const std::string& name, int state) = 0;
};

// Customer spawner `ShopTable`: its own levelCustomers, set to the level's customer count.
class VegSpawnerCount {
 public:
  virtual ~VegSpawnerCount() = default;
  virtual void setSpawnerCustomers(int levelCustomers) = 0;
};

// Target strip `TargetPOPUP`.
class VegTargetStrip {
 public:
  virtual ~VegTargetStrip() = default;
  virtual void setTargetDisplay(int levelNO, int targetCoins, int levelTime) = 0;
  // Shows the strip; its animation starts the level.
  virtual void showTargetStrip() = 0;
};

// Price table `SeedsGrowing`.
class VegPriceTable {
 public:
  virtual ~VegPriceTable() = default;
  virtual void initializeSeedsGrowingTime(const std::string& seed, int growTime, int price) = 0;
  virtual void assaignItemsPrice(const std::string& code, int price, int state) = 0;
};

// Unlock schedule `UnlockTable`: its unlockItemName list (scene data, "Baskets" and "Table"),
// one count appended to its unlockItemStatus list per name, then `unlockAllitems`.
class VegUnlockItems {
 public:
  virtual ~VegUnlockItems() = default;
  virtual std::vector<std::string> unlockItemName() = 0;
  virtual void appendUnlockItemStatus(int count) = 0;
  virtual void unlockAllitems() = 0;
};

// Machine controller `MachineController`: its capacity, time and state fields, then
// `initializeMachineFreeplaces`, then `unlockMachines(codes, states, unlock flags)`.
class VegMachineSetup {
 public:
  virtual ~VegMachineSetup() = default;
  virtual void setMachineSettings(const VegMachineSettings& settings) = 0;
  virtual void initializeMachineFreeplaces() = 0;
  virtual void unlockMachines(const std::vector<std::string>& names, const std::vector<int>& states,
                              const std::vector<int>& unlocks) = 0;
};

// Basket hub `ProductPlacing`: every item's upgrade state as the file holds it (the `ShopUpdate`
// rows); the hub gives each basket two places per step bought.
class VegUpgradeStates {
 public:
  virtual ~VegUpgradeStates() = default;
  virtual void upgradeState(const std::string& code, int state) = 0;
};

// Veg level-end screen (`FarmGameUI`): refreshes its totals after a wallet operation.
class VegLevelEndTotals {
 public:
  virtual ~VegLevelEndTotals() = default;
  virtual void refreshLevelEndTotals() = 0;
};

// The shared services: the coin-and-gem bar (`Offers::UpdateCoinsDiamonds`), the scene-loading
// overlay (`Offers::CloseSceneLoadingPanel`), the in-game toast (`GameEvents::playToast`) and
// the way home when the opening load fails (the home screen, loaded directly).
class VegLoadServices {
 public:
  virtual ~VegLoadServices() = default;
  virtual void updateCoinsDiamonds() = 0;
  virtual void closeSceneLoadingPanel() = 0;
  virtual void playToast(const std::string& msg) = 0;
  virtual void returnHome() = 0;
};

// The manager's roles, in the order of the opening load.
struct VegLoadRoles {
  VegFieldsSetup* fields = nullptr;
  VegLevelTotals* level = nullptr;
  VegSpawnerCount* spawner = nullptr;
  VegTargetStrip* strip = nullptr;
  VegPriceTable* prices = nullptr;
  VegUnlockItems* unlock = nullptr;
  VegMachineSetup* machines = nullptr;
  VegLevelEndTotals* levelEnd = nullptr;
  // Null: the live services, each skipped while absent.
  VegLoadServices* services = nullptr;
  VegUpgradeStates* upgrades = nullptr;
};

// The bound role, or one that skips every call (the services: the live services).
VegFieldsSetup& use(VegFieldsSetup* r);
VegLevelTotals& use(VegLevelTotals* r);
VegSpawnerCount& use(VegSpawnerCount* r);
VegTargetStrip& use(VegTargetStrip* r);
VegPriceTable& use(VegPriceTable* r);
VegUnlockItems& use(VegUnlockItems* r);
VegMachineSetup& use(VegMachineSetup* r);
VegUpgradeStates& use(VegUpgradeStates* r);
VegLevelEndTotals& use(VegLevelEndTotals* r);
VegLoadServices& use(VegLoadServices* r);

}  // namespace orchava
