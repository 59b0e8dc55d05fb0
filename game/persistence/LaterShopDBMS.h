#pragma once
// The later shops' scene database managers (Animal, Fruit, Flower, Grain): each brings its shop
// file up to the current data version, reads what the level needs before the scene's first
// frame and hands it to the scene's neighbours, then serves the level's reads and writes.
//
// The four managers are one core (LaterShopDBMS) over the shop's row of the table in
// LaterShopDBMS.cpp, which is the place to read how they differ: the scene-start steps, the
// plot table, where the orders come from, the "Bokeh" rewrite, which items are priced, what
// `unlokItem` opens and which upgrades are never offered in the level. The thin classes keep
// each shop's own names.
//
// The neighbours take the loaded data through three small interfaces: the level side (level
// manager, target strip, spawner, level-end screen), the stations and farm side (plot manager,
// price table, basket hub), and the unlock rows (the shop's unlock schedule). A scene built
// without its floor carries NoLaterShopStationData.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "game/ShopRow.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFile.h"

namespace orchava {

// One open farm plot as its row holds it.
struct PlotRow {
  std::string name;
  int id = 0;
  int status = 0;
  std::string targetDate;
  bool operator==(const PlotRow&) const = default;
};

// The level manager, target strip, customer spawner and level-end screen of the shop scene.
class LaterShopLevelSide {
 public:
  virtual ~LaterShopLevelSide() = default;
  // The spawner's own levelCustomers.
  virtual void setSpawnerCustomers(int levelCustomers) = 0;
  // `setTargetDisplay(levelNO, targetCoins, levelTime)` of the target strip.
  virtual void setTargetDisplay(int levelNO, int targetCoins, int levelTime) = 0;
  // One upgrade offered inside the level, appended to the level manager's updateNames and
  // updateState.
  virtual void addOfferedUpgrade(const std::string& name, int state) = 0;
  // After a gem credit: the level-end screen's gem text and the shared coin-and-gem bar.
  virtual void refreshTotals() = 0;
};

// The plot manager, price table and basket hub of the shop scene.
class LaterShopStations {
 public:
  virtual ~LaterShopStations() = default;
  // The plot manager's name, id, status and date lists, then `initializeAnimals`.
  virtual void initializePlots(const std::vector<PlotRow>& openPlots) = 0;
  // Animal: the basket hub's productName and productCapacity, then `initializeProductValues`.
  virtual void initializeProductValues(const std::vector<std::string>& names, const std::vector<int>& capacities) = 0;
  // The price table's `setPrice` (the Animal and Fruit tables take no state).
  virtual void setPrice(const std::string& code, int price, int state) = 0;
};

// A scene without its floor (a test's bare shop scene): the rows are read and dropped here.
class NoLaterShopStationData final : public LaterShopStations {
 public:
  void initializePlots(const std::vector<PlotRow>&) override {}
  void initializeProductValues(const std::vector<std::string>&, const std::vector<int>&) override {}
  void setPrice(const std::string&, int, int) override {}
};

// The shop's unlock schedule, which turns the unlock rows into stations on the floor.
class LaterShopUnlockRows {
 public:
  virtual ~LaterShopUnlockRows() = default;
  // Grain, Flower, Fruit: one unlocked ShopUpdate row into tableItems/tableItemsState, then
  // `unlockTable` over them.
  virtual void addTableItem(const std::string& name, int state) = 0;
  virtual void unlockTable() = 0;
  // Animal, Fruit: one Unlock row into itemName/noOfUnlocked, then `initializeUnlockValues`.
  virtual void addUnlockRow(const std::string& name, int noOfUnlocked) = 0;
  virtual void initializeUnlockValues() = 0;
  // Animal: one available Items row into machineName/machineStatus, then
  // `initializeMachineValues`.
  virtual void addMachineRow(const std::string& name, int status) = 0;
  virtual void initializeMachineValues() = 0;
};

// The steps of a scene start; each shop runs its own sequence of them.
enum class LaterShopStep {
  ModifyDatabase,      // the data version rewrite
  CurrentValues,       // fetchCurrentValues
  PlotDetails,         // fetchGrainDetails, fetchAnimalDetails, ...
  ProductDetails,      // Animal: fetchProductDetails
  UnlockItems,         // Animal, Fruit: unlockItems
  LevelDetails,        // fetchingTheLevelDetails
  TargetDisplay,       // the strip's setTargetDisplay
  OrderDetails,        // fetchOrderDetails
  UnlockTableItems,    // Grain, Flower, Fruit: unlockTableItems
  ItemDetails,         // Animal: fetchitemDetails
  SetPrice,            // setPrice
  MachineDetails,      // Animal: fetchMachineDetails
  ShopUpdateDetails,   // fetchShopUpdateDetails
};

// How the later shops' managers differ.
struct LaterShopRow {
  int shopNumber;
  const char* className;
  const char* dataVersionName;  // "GrainShop", ...
  const char* plotTable;        // "Grains", ...
  const char* plotNameColumn;   // "GrainName", ...
  std::vector<LaterShopStep> steps;
  bool ordersThroughDb1;  // Flower: the order rows live in "NewFlowerDB"
  bool bouquetRewrite;    // Grain, Flower: a "Bokeh" after a code's start becomes "BO"
  // What `unlokItem` sets to 1: ShopUpdate.Status by Name, or (Animal) Items.Unlock by ItemName.
  const char* unlokTable;
  const char* unlokColumn;
  const char* unlokKey;
  std::vector<std::string> neverOffered;  // upgrades skipped inside the level
};
// The row of a later shop (its row file's); any other number gives the Grain row.
inline const LaterShopRow& laterShopRow(int shopNumber) {
  return *shopField(shopNumber, &ShopRow::database, ShopRows::of(kGrainShop).database);
}

class LaterShopDBMS : public ShopFile {
 public:
  // The toast when the opening load fails and the player is sent home (the Veg one's text).
  static constexpr const char* kLoadFailedToast = "Could not load the shop, please try again.. !";

  explicit LaterShopDBMS(int shopNumber);

  int shopNumber() const { return row_->shopNumber; }
  const LaterShopRow& row() const { return *row_; }

  // db: the scene's connection to the shop file.
  ov::Ref<ConnectDBTest5> db1;  // Flower: the order rows' connection ("NewFlowerDB")

  // The neighbours (each of the scene); unset ones are not called.
  void setLevelSide(LaterShopLevelSide* side, ov::Component* owner);
  void setUnlockRows(LaterShopUnlockRows* rows, ov::Component* owner);
  std::shared_ptr<LaterShopStations> stations = std::make_shared<NoLaterShopStationData>();

  // customerProductsOrderId: rewritten in Grain and Flower.
  std::vector<std::string> itemNames;
  std::vector<int> itemStatus;
  // The open plots handed to the plot manager.
  std::vector<PlotRow> openPlots;

  // In the shop's step order; a current level the shop has no tuning for stops it too.
  bool openingLoad() override;
  void runStep(LaterShopStep step);

  void fetchCurrentValues() override;
  void fetchPlotDetails();
  void fetchProductDetails();
  void unlockItems() override;
  void fetchingTheLevelDetails() override;
  void fetchOrderDetails() override;
  void unlockTableItems();
  void fetchitemDetails();
  void setPrice();
  void fetchMachineDetails();
  void fetchShopUpdateDetails() override;

  // --- reads and writes while the level runs (writes answer 1 or 0 as the connection does) ---
  // SET MainLevel={value} WHERE MainLevel={mainLevel}: nothing when the row changed since the
  // scene opened; mainLevel stays.
  int updateMainTable(int value);
  // SET MainLevel={level} WHERE MainLevel={level - 1}.
  int updateMainTableTo40Levels(int level);
  // SET CurrentLevel={value} WHERE CurrentLevel={currentPlayingLevel}; currentPlayingLevel stays.
  int updateCurrentLevel(int value) override;
  int raiseMainLevel() override { return updateMainTable(mainLevel + 1); }
  // One plot saving itself: UPDATE'{plots}' SET Id={id},Status={state},TargetDate='{date}' WHERE
  // {name column}='{name}' AND Id={id}. The date is one quoted literal, whatever its text.
  int updatePlotInformation(const std::string& name, int id, int state, const std::string& readyDate);
  // The same with the farm's fixed, culture-free date form (what the plot timers store).
  int updatePlotInformation(const std::string& name, int id, int state, ov::DateTime readyDate);
  int unlokItem(const std::string& code);
  int setItemDefalutValue(const std::string& code, int state);
  int unlockPlot(const std::string& name, int id, int unlock);
  int unlockBasket(const std::string& itemName, int value);
  // Credits the gems through the wallet, saves the store and refreshes the totals.
  bool buyGems(int amount) override;
  // Takes the gems from the wallet; the caller shows the new total.
  bool spendGems(int amount) override;
  int setUpdateStatusOfAnimal(const std::string& table, const std::string& column, const std::string& keyColumn1,
                              const std::string& key1, const std::string& keyColumn2, int key2, int value);
  // {Coins, Gems} of the next upgrade; 0 and 0 without a row.
  std::pair<int, int> getUpdatedItemCoinsAndGems(const std::string& code, int state) override;
  int getCurrentStatusOfPlant(const std::string& name, int id);

  // The first occurrence of find, when it is not at the start, replaced; empty otherwise.
  static std::string ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                            const std::string& replace);
  // The tuning time and target of a level of a later shop; nothing outside levels 1 to 40.
  static std::optional<std::pair<int, int>> tuningTimeAndTarget(int shopNumber, int level);

 private:
  const char* managerName() const override { return row_->className; }
  ConnectDBBase& orderConn();
  LaterShopLevelSide* levelSide() const;
  LaterShopUnlockRows* unlockRows() const;
  void loadFailed(const std::string& why);
  static void closeLoadingOverlay();

  const LaterShopRow* row_;
  LaterShopLevelSide* levelSide_ = nullptr;
  ov::Ref<ov::Component> levelSideOwner_;
  LaterShopUnlockRows* unlockRows_ = nullptr;
  ov::Ref<ov::Component> unlockRowsOwner_;
};

class AnimalShopDBMS : public LaterShopDBMS {
 public:
  AnimalShopDBMS();
  std::shared_ptr<LaterShopStations>& animalCtrl = stations;
  void fetchAnimalDetails() { fetchPlotDetails(); }
  template <class Date>
  int updateAnimalInformation(const std::string& name, int id, int state, const Date& date) {
    return updatePlotInformation(name, id, state, date);
  }
  int unlockAnimal(const std::string& name, int id, int unlock) { return unlockPlot(name, id, unlock); }
};

class FruitShopDBMS : public LaterShopDBMS {
 public:
  FruitShopDBMS();
  std::shared_ptr<LaterShopStations>& fruitCtrl = stations;
  void fetchFruitDetails() { fetchPlotDetails(); }
  template <class Date>
  int updateFruitInformation(const std::string& name, int id, int state, const Date& date) {
    return updatePlotInformation(name, id, state, date);
  }
  int unlockFruit(const std::string& name, int id, int unlock) { return unlockPlot(name, id, unlock); }
};

class FlowerShopDBMS : public LaterShopDBMS {
 public:
  FlowerShopDBMS();
  std::shared_ptr<LaterShopStations>& flowerCtrl = stations;
  void fetchFlowerDetails() { fetchPlotDetails(); }
  template <class Date>
  int updateFlowerInformation(const std::string& name, int id, int state, const Date& date) {
    return updatePlotInformation(name, id, state, date);
  }
  int unlockFlower(const std::string& name, int id, int unlock) { return unlockPlot(name, id, unlock); }
};

class GrainShopDBMS : public LaterShopDBMS {
 public:
  GrainShopDBMS();
  std::shared_ptr<LaterShopStations>& grainCtrl = stations;
  void fetchGrainDetails() { fetchPlotDetails(); }
  template <class Date>
  int updateGrainInformation(const std::string& name, int id, int state, const Date& date) {
    return updatePlotInformation(name, id, state, date);
  }
  int unlockGrain(const std::string& name, int id, int unlock) { return unlockPlot(name, id, unlock); }
};

}  // namespace orchava
