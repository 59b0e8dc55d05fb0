#pragma once
// The Veg opening load's roles for a part the scene does not have (a test scene made of the
// database manager alone): each skips what it is handed.
#include "game/persistence/VegLoadRoles.h"

namespace orchava {

class NoVegFields final : public VegFieldsSetup {
 public:
  void createFields() override {}
};
class NoVegLevelManager final : public VegLevelTotals {
 public:
  void refreshTotals() override {}
  void addOfferedUpgrade(const std::string&, int) override {}
};
class NoVegSpawner final : public VegSpawnerCount {
 public:
  void setSpawnerCustomers(int) override {}
};
class NoVegTargetStrip final : public VegTargetStrip {
 public:
  void setTargetDisplay(int, int, int) override {}
  void showTargetStrip() override {}
};
class NoVegPriceTable final : public VegPriceTable {
 public:
  void initializeSeedsGrowingTime(const std::string&, int, int) override {}
  void assaignItemsPrice(const std::string&, int, int) override {}
};
// No unlock schedule: no item names, so no counts.
class NoVegUnlockSchedule final : public VegUnlockItems {
 public:
  std::vector<std::string> unlockItemName() override { return {}; }
  void appendUnlockItemStatus(int) override {}
  void unlockAllitems() override {}
};
class NoVegMachineController final : public VegMachineSetup {
 public:
  void setMachineSettings(const VegMachineSettings&) override {}
  void initializeMachineFreeplaces() override {}
  void unlockMachines(const std::vector<std::string>&, const std::vector<int>&, const std::vector<int>&) override {}
};
class NoVegBasketHub final : public VegUpgradeStates {
 public:
  void upgradeState(const std::string&, int) override {}
};

class NoVegLevelEndScreen final : public VegLevelEndTotals {
 public:
  void refreshLevelEndTotals() override {}
};

}  // namespace orchava
