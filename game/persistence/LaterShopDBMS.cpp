/*
 * Runs a shop scene's opening load as the list of steps in the shop's row, then serves reads and
 * writes while the level runs. The current values have to be read before the level, order and
 * upgrade steps, which select by currentPlayingLevel and mainLevel. Rows go from the queries to
 * the level side, the stations and the unlock rows, while the item names and states gathered on
 * the way are what the price step works through. An exception in a step ends the load and sends
 * the player home, with the effects of the earlier steps left in place.
 */
#include "game/persistence/LaterShopDBMS.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/Game.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/ShopFileHost.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/Wallet.h"

namespace orchava {

using ov::sql::Statement;
using shopdb::forEachRow;
using sqltext::is;
using sqltext::table;
using Step = LaterShopStep;

// Keeps a pointer to the row, not a copy, so the row has to outlive the manager.
LaterShopDBMS::LaterShopDBMS(int shopNumber) : row_(&laterShopRow(shopNumber)) {
  // The load comes before the scene's other start calls, which may read what it loaded.
  executionOrder = -100;
}

// The side is a raw pointer; the owner reference stands for its lifetime, so pass the component
// that holds the side. With a null owner the side is stored but never called.
void LaterShopDBMS::setLevelSide(LaterShopLevelSide* side, ov::Component* owner) {
  levelSide_ = side;
  levelSideOwner_ = owner;
}

void LaterShopDBMS::setUnlockRows(LaterShopUnlockRows* rows, ov::Component* owner) {
  unlockRows_ = rows;
  unlockRowsOwner_ = owner;
}

// Gives the pointer only while the owner reference tests true. Callers ask again at each use and
// check for null instead of keeping the result.
LaterShopLevelSide* LaterShopDBMS::levelSide() const { return levelSideOwner_ ? levelSide_ : nullptr; }
LaterShopUnlockRows* LaterShopDBMS::unlockRows() const { return unlockRowsOwner_ ? unlockRows_ : nullptr; }

// A missing db1 throws here, which the opening load turns into a failed load, rather than falling
// back to the orders of the main shop file.
ConnectDBBase& LaterShopDBMS::orderConn() {
  if (!row_->ordersThroughDb1) return conn();
  ConnectDBTest5* c = db1.get();
  if (!c) throw ov::sql::Error(ov::cat(row_->className, " has no connection to its order file"));
  return *c;
}

std::optional<std::pair<int, int>> LaterShopDBMS::tuningTimeAndTarget(int shopNumber, int level) {
  // Checked before the cast to std::size_t below, where a negative level would turn into a huge
  // index.
  if (level < 1 || level > 40) return std::nullopt;
  // Only a later shop has tuned times and targets (any other number gets another shop's row).
  if (laterShopRow(shopNumber).shopNumber != shopNumber) return std::nullopt;
  return shopFileHost().levelTimeAndTarget(shopNumber, std::size_t(level));
}

// --- opening load --------------------------------------------------------------------------------

bool LaterShopDBMS::openingLoad() {
  // Reset first, so a load that fails after an earlier success does not leave the manager marked
  // as loaded.
  loaded_ = false;
  try {
    for (Step s : row_->steps) runStep(s);
  } catch (const std::exception& e) {
    loadFailed(e.what());
    return false;
  }
  loaded_ = true;
  closeLoadingOverlay();
  return true;
}

void LaterShopDBMS::runStep(Step step) {
  LaterShopLevelSide* side = levelSide();
  // Each step has its own case and there is no default, so compiler warnings for switches can
  // point out a step added to the enum but not handled here.
  switch (step) {
    case Step::ModifyDatabase: ModifyDatabase(row_->dataVersionName, DataVersion130::kVersion); break;
    case Step::CurrentValues: fetchCurrentValues(); break;
    case Step::PlotDetails: fetchPlotDetails(); break;
    case Step::ProductDetails: fetchProductDetails(); break;
    case Step::UnlockItems: unlockItems(); break;
    case Step::LevelDetails: fetchingTheLevelDetails(); break;
    case Step::TargetDisplay:
      // Passes the fields as they stand, so this step belongs after CurrentValues and LevelDetails
      // in a shop's list.
      if (side) side->setTargetDisplay(currentPlayingLevel, levelTarget, levelTime);
      break;
    case Step::OrderDetails: fetchOrderDetails(); break;
    case Step::UnlockTableItems: unlockTableItems(); break;
    case Step::ItemDetails: fetchitemDetails(); break;
    case Step::SetPrice: setPrice(); break;
    case Step::MachineDetails: fetchMachineDetails(); break;
    case Step::ShopUpdateDetails: fetchShopUpdateDetails(); break;
  }
}

void LaterShopDBMS::loadFailed(const std::string& why) {
  // Left as it is, the overlay would cover a scene that never starts; the player goes home.
  ov::Debug::logError(ov::cat("The shop cannot be loaded (", row_->className, "): ", why));
  closeLoadingOverlay();
  shopFileHost().playToast(kLoadFailedToast);
  // Without a running engine or a known home scene, the log entry, the closed overlay and the
  // toast are all that happens.
  if (ov::Engine::current() && ov::engine().hasScene(kHomeScene)) ov::engine().loadScene(kHomeScene);
}

void LaterShopDBMS::closeLoadingOverlay() {
  shopFileHost().closeSceneLoadingPanel();
}

void LaterShopDBMS::fetchCurrentValues() {
  // If the table held several rows the last would win; with no row both fields keep their earlier
  // values.
  forEachRow(conn().fetchFromDatabase(table("CurrentTable"), {"MainLevel", "CurrentLevel"}), [&](Statement& r) {
    mainLevel = r.getInt(0);
    currentPlayingLevel = r.getInt(1);
  });
}

void LaterShopDBMS::fetchPlotDetails() {
  // Cleared so that running the step again does not list the plots twice.
  openPlots.clear();
  forEachRow(conn().fetchFromDatabase(table(row_->plotTable), {row_->plotNameColumn, "Id", "Status", "TargetDate"},
                                      is("Unlock", 1)),
             [&](Statement& r) { openPlots.push_back({r.getText(0), r.getInt(1), r.getInt(2), r.getText(3)}); });
  stations->initializePlots(openPlots);
}

void LaterShopDBMS::fetchProductDetails() {
  std::vector<std::string> names;
  std::vector<int> capacities;
  forEachRow(conn().fetchFromDatabase(table("Products"), {"ProductName", "Capacity"}), [&](Statement& r) {
    names.push_back(r.getText(0));
    capacities.push_back(r.getInt(1));
  });
  // The two lists are paired by index: capacities[i] belongs to names[i]. The call is made even
  // when both are empty.
  stations->initializeProductValues(names, capacities);
}

void LaterShopDBMS::unlockItems() {
  LaterShopUnlockRows* u = unlockRows();
  // The rows are read even with no unlock schedule bound, so a failing query still stops the load.
  forEachRow(conn().fetchFromDatabase(table("Unlock"), {"ItemName", "NoOfUnlocked"}), [&](Statement& r) {
    if (u) u->addUnlockRow(r.getText(0), r.getInt(1));
  });
  if (u) u->initializeUnlockValues();
}

void LaterShopDBMS::fetchingTheLevelDetails() {
  // A level the shop has no tuning for (outside 1 to 40) would play with no time and no target.
  auto tuning = tuningTimeAndTarget(row_->shopNumber, currentPlayingLevel);
  if (!tuning) throw ov::sql::Error(ov::cat("the current level ", currentPlayingLevel, " is not a level of the shop"));
  forEachRow(conn().fetchFromDatabase(table("LevelTable"), {"LevelTime", "TargetCoins", "NoOfCus"},
                                      is("LevelNo", currentPlayingLevel)),
             [&](Statement& r) {
               // The later shops play the tuning time and target; the row gives the customers.
               levelTime = tuning->first;
               levelTarget = tuning->second;
               // Index 2 counts in the column list above (LevelTime 0, TargetCoins 1, NoOfCus 2),
               // so a change to that list shifts it.
               levelCustomers = r.getInt(2);
             });
  if (LaterShopLevelSide* side = levelSide()) side->setSpawnerCustomers(levelCustomers);
}

std::string LaterShopDBMS::ReplaceFirstOccurrence(const std::string& source, const std::string& find,
                                                  const std::string& replace) {
  std::size_t at = source.find(find);
  // An empty answer means "no change": find is empty, absent or first found at position 0. With
  // "Bokeh" and "BO", "xBokehBokeh" gives "xBOBokeh" (found at 1, later matches stay), while
  // "Bokeh1" gives "".
  if (find.empty() || at == std::string::npos || at == 0) return "";
  return source.substr(0, at) + replace + source.substr(at + find.size());
}

void LaterShopDBMS::fetchOrderDetails() {
  shopdb::fetchOrderRows(orderConn(), currentPlayingLevel, customerPatienceTime, customerNoOfProducts,
                         customerProductsOrderId);
  if (!row_->bouquetRewrite) return;
  // The empty answer must be tested before assigning, or each code without a rewrite would be
  // wiped.
  for (std::string& code : customerProductsOrderId)
    if (std::string changed = ReplaceFirstOccurrence(code, "Bokeh", "BO"); !changed.empty()) code = changed;
}

void LaterShopDBMS::unlockTableItems() {
  LaterShopUnlockRows* u = unlockRows();
  // Name and state are appended together so that itemNames[i] and itemStatus[i] describe the same
  // item; setPrice relies on these lists, so this step has to run before it.
  forEachRow(conn().fetchFromDatabase(table("ShopUpdate"), {"Name", "State"}, is("Status", 1)), [&](Statement& r) {
    std::string name = r.getText(0);
    int state = r.getInt(1);
    if (u) u->addTableItem(name, state);
    itemNames.push_back(name);
    itemStatus.push_back(state);
  });
  if (u) u->unlockTable();
}

void LaterShopDBMS::fetchitemDetails() {
  // Fills the same two lists from the Items table, for a shop whose steps price those items
  // instead of the ShopUpdate rows.
  shopdb::fetchItemStates(conn(), "Items", itemNames, itemStatus);
}

void LaterShopDBMS::setPrice() {
  // stations is called without a null test here and in the plot and product steps, so replace it
  // only with a real object; the default one ignores the calls.
  shopdb::forEachItemPrice(conn(), "ItemDetails", itemNames, itemStatus,
                           [&](const std::string& code, int price, int state) { stations->setPrice(code, price, state); },
                           true);
}

void LaterShopDBMS::fetchMachineDetails() {
  LaterShopUnlockRows* u = unlockRows();
  forEachRow(conn().fetchFromDatabase(table("Items"), {"ItemName", "Status"}, is("Unlock", 1)), [&](Statement& r) {
    if (u) u->addMachineRow(r.getText(0), r.getInt(1));
  });
  if (u) u->initializeMachineValues();
}

void LaterShopDBMS::fetchShopUpdateDetails() {
  LaterShopLevelSide* side = levelSide();
  // The limit is mainLevel, not the level being played. With mainLevel 5, an upgrade with Unlock 5
  // and State 2 is offered; one with Unlock 6 or State 3 is not.
  forEachRow(conn().fetch2FromDatabase(table("ShopUpdate"), {"Name", "State", "Unlock"},
                                       "Unlock<=" + std::to_string(mainLevel), "State<3"),
             [&](Statement& r) {
               std::string name = r.getText(0);
               // Names are compared exactly, so an entry in the row must match the table's
               // spelling and case.
               if (std::ranges::find(row_->neverOffered, name) != row_->neverOffered.end()) {
                 ov::Debug::log("Continue");
                 return;
               }
               if (side) side->addOfferedUpgrade(name, r.getInt(1));
             });
}

// --- reads and writes of the level ---------------------------------------------------------------

int LaterShopDBMS::updateMainTable(int value) {
  // Because the mainLevel field stays, a raise cannot count twice in one scene: with mainLevel 7
  // the first call writes 8, and a second one looks for 7 and matches no row.
  return conn().updateFieldstoDatabse(table("CurrentTable"), {is("MainLevel", value)}, is("MainLevel", mainLevel));
}

int LaterShopDBMS::updateMainTableTo40Levels(int level) {
  // Works from the argument, not from the mainLevel field: level 12 changes only a row that holds
  // 11.
  return conn().updateFieldstoDatabse(table("CurrentTable"), {is("MainLevel", level)}, is("MainLevel", level - 1));
}

int LaterShopDBMS::updateCurrentLevel(int value) {
  // Once the row has moved to another level, a further call in the same scene matches nothing, as
  // it still looks for the level read at the start.
  return conn().updateFieldstoDatabse(table("CurrentTable"), {is("CurrentLevel", value)},
                                      is("CurrentLevel", currentPlayingLevel));
}

int LaterShopDBMS::updatePlotInformation(const std::string& name, int id, int state, const std::string& readyDate) {
  // Id is set to the very value it is matched by, so in effect only Status and TargetDate change.
  return conn().update2FieldstoDatabse(table(row_->plotTable),
                                       {is("Id", id), is("Status", state), is("TargetDate", readyDate)},
                                       is(row_->plotNameColumn, name), is("Id", id));
}

int LaterShopDBMS::updatePlotInformation(const std::string& name, int id, int state, ov::DateTime readyDate) {
  return updatePlotInformation(name, id, state, readyDate.toStorageText());
}

int LaterShopDBMS::unlokItem(const std::string& code) {
  return conn().updateFieldstoDatabse(table(row_->unlokTable), {is(row_->unlokColumn, 1)}, is(row_->unlokKey, code));
}

int LaterShopDBMS::setItemDefalutValue(const std::string& code, int state) {
  // The state is written as given, without a range check; from 3 on, fetchShopUpdateDetails no
  // longer offers the upgrade.
  return conn().updateFieldstoDatabse(table("ShopUpdate"), {is("State", state)}, is("Name", code));
}

int LaterShopDBMS::unlockPlot(const std::string& name, int id, int unlock) {
  // fetchPlotDetails reads only plots with Unlock 1, so a change here reaches openPlots at the
  // next load.
  return conn().update2FieldstoDatabse(table(row_->plotTable), {is("Unlock", unlock)}, is(row_->plotNameColumn, name),
                                       is("Id", id));
}

int LaterShopDBMS::unlockBasket(const std::string& itemName, int value) {
  // The value replaces the stored count; it is not added to it.
  return conn().updateFieldstoDatabse(table("Unlock"), {is("NoOfUnlocked", value)}, is("ItemName", itemName));
}

bool LaterShopDBMS::buyGems(int amount) {
  // Through the wallet and saved at once, so a crash after the grant keeps the gems.
  if (Wallet(nullptr).grant({.gems = amount}) != Granted::Yes) return false;
  ov::Prefs::save();
  if (LaterShopLevelSide* side = levelSide()) side->refreshTotals();
  return true;
}

// A wallet result without a value becomes false, so hand over what the gems pay for only on true.
bool LaterShopDBMS::spendGems(int amount) { return Wallet(nullptr).apply(Currency::Gems, Move::Spend, amount).has_value(); }

int LaterShopDBMS::setUpdateStatusOfAnimal(const std::string& tableName, const std::string& column,
                                           const std::string& keyColumn1, const std::string& key1,
                                           const std::string& keyColumn2, int key2, int value) {
  // The caller names the table and columns, so this is not tied to animal plots.
  return shopdb::setStatusOfPlot(conn(), tableName, column, keyColumn1, key1, keyColumn2, key2, value);
}

std::pair<int, int> LaterShopDBMS::getUpdatedItemCoinsAndGems(const std::string& code, int state) {
  return shopdb::upgradeCost(conn(), code, state, "ItemDetails");
}

int LaterShopDBMS::getCurrentStatusOfPlant(const std::string& name, int id) {
  // The answer is the Unlock column, not Status; a plot without a row also gives 0, the same as a
  // locked one.
  int unlock = 0;
  forEachRow(conn().fetch2FromDatabase(table(row_->plotTable), {"Unlock"}, is(row_->plotNameColumn, name), is("Id", id)),
             [&](Statement& r) { unlock = r.getInt(0); });
  return unlock;
}

// --- the thin classes ----------------------------------------------------------------------------

AnimalShopDBMS::AnimalShopDBMS() : LaterShopDBMS(kAnimalShop) {}
// The base is built first, so the subclass's reference member (fruitCtrl here) binds to an
// existing stations pointer, and replacing either one replaces both.
FruitShopDBMS::FruitShopDBMS() : LaterShopDBMS(kFruitShop) {}
FlowerShopDBMS::FlowerShopDBMS() : LaterShopDBMS(kFlowerShop) {}
GrainShopDBMS::GrainShopDBMS() : LaterShopDBMS(kGrainShop) {}

}  // namespace orchava
