/*
 * Reads and writes one shop's upgrade tables through the caller's connection, and holds the rules
 * for what is offered, affordable and recommended. A step starts from the item's spec: applyStep
 * picks the effect by kind, writes it and then stores the raised state, while applyLevelStep
 * handles the double step of a machine still at status 0. Nothing here charges the wallet or
 * undoes a write, so a false answer has to reach the caller, whose unit then drops the writes
 * already made.
 */
#include "game/upgrades/UpgradeModel.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Services.h"

namespace orchava::upgrades {

namespace {

using sqltext::is;
using sqltext::table;






}  // namespace

std::string ItemSpec::pictureAt(int state) const {
  // With pictureStep 1, state 2 gives the prefix followed by 3. kFixedPicture is itself -1, so -1
  // can't serve as an ordinary shift.
  if (!*picture) return "";
  return pictureStep == kFixedPicture ? std::string(picture) : picture + std::to_string(state + pictureStep);
}


// The item rows are searched first, so a code present in both lists resolves to its item row. The
// pointer refers to the shop's own table and lives as long as that does.
const ItemSpec* itemSpec(const ShopUpgradeSpec& shop, const std::string& code) {
  for (const ItemSpec& i : shop.items)
    if (code == i.code) return &i;
  for (const ItemSpec& i : shop.prefItems)
    if (code == i.code) return &i;
  return nullptr;
}

// The member pointer chooses which of the four cost arrays is read. A known item always yields
// four entries, with 0 where its row sets none, so an empty result can only mean an unknown shop
// or code.
std::vector<int> prefCosts(int shopNumber, const char* code, std::array<int, 4> ItemSpec::*costs) {
  const ShopUpgradeSpec* shop = shopSpec(shopNumber);
  const ItemSpec* item = shop ? itemSpec(*shop, code) : nullptr;
  if (!item) return {};
  const std::array<int, 4>& a = item->*costs;
  return {a.begin(), a.end()};
}

// ------------------------------------------------------------------ lookups

StepCost UpgradeModel::FetchUpgradingItemRequiredCoinsGemsAndPrice(const std::string& name, int state) {
  StepCost c;
  shopdb::forEachRow(db_.fetch2FromDatabase(table(shop_.costTable), {"Coins", "Gems", "Price"}, is("ItemName", name),
                                            is("Status", state)),
                     [&](ov::sql::Statement& r) { c = {r.getInt(0), r.getInt(1), r.getInt(2)}; });
  return c;
}

int UpgradeModel::getCurrentStatusOfItem(const std::string& t, const std::string& column, const std::string& keyColumn,
                                         const std::string& key) {
  return shopdb::currentStatusOfItem(db_, t, column, keyColumn, key);
}

int UpgradeModel::setUpdateStatusOfItem(const std::string& t, const std::string& column, const std::string& keyColumn,
                                        const std::string& key, int value) {
  return shopdb::setStatusOfItem(db_, t, column, keyColumn, key, value);
}

int UpgradeModel::getFreeAnimalUnlockId(const std::string& t, const std::string& column, const std::string& keyColumn1,
                                        const std::string& key1, const std::string& keyColumn2, int key2) {
  return shopdb::statusOfPlot(db_, t, column, keyColumn1, key1, keyColumn2, key2);
}

int UpgradeModel::getFreePlantId(const std::string& t, const std::string& column, const std::string& keyColumn1,
                                 const std::string& key1, const std::string& keyColumn2) {
  // A read of 0 means locked or without a row, so both count as free. With plots 0 and 1 open and
  // 2 locked the answer is 2; the 4 after the loop is no plot, and applyStep tests for it before
  // opening one.
  for (int id = 0; id < 4; ++id)
    if (getFreeAnimalUnlockId(t, column, keyColumn1, key1, keyColumn2, id) == 0) return id;
  return 4;
}

int UpgradeModel::setUpdateStatusOfAnimal(const std::string& t, const std::string& column,
                                          const std::string& keyColumn1, const std::string& key1,
                                          const std::string& keyColumn2, int key2, int value) {
  return shopdb::setStatusOfPlot(db_, t, column, keyColumn1, key1, keyColumn2, key2, value);
}

int UpgradeModel::mainLevel(int keep) {
  // The parameter doubles as the result: a row overwrites it, and without one the caller's value
  // comes back untouched.
  shopdb::forEachRow(db_.fetchFromDatabase(table(shop_.mainTable), {shop_.mainLevelColumn}),
                     [&](ov::sql::Statement& r) { keep = r.getInt(0); });
  return keep;
}

std::vector<ItemRow> UpgradeModel::itemRows() {
  std::vector<ItemRow> out;
  shopdb::forEachRow(db_.fetchFromDatabase(table("ShopUpdate"), {"Name", "State", "Unlock"}),
                     [&](ov::sql::Statement& r) { out.push_back({r.getText(0), r.getInt(1), r.getInt(2)}); });
  return out;
}

int UpgradeModel::machineStatus(const std::string& machineRow) {
  return getCurrentStatusOfItem("Machines", "Status", "MachineName", machineRow);
}

// The pair holds the time first and the capacity second, the reverse of the order in the method's
// name.
std::pair<int, int> UpgradeModel::machineCapacityAndTime(const std::string& machineRow, int status) {
  std::pair<int, int> out{0, 0};
  shopdb::forEachRow(db_.fetch2FromDatabase(table("MachineDetails"), {"PrepareTime", "Capacity"},
                                            is("MachineName", machineRow), is("Status", status)),
                     [&](ov::sql::Statement& r) { out = {r.getInt(0), r.getInt(1)}; });
  return out;
}

// ------------------------------------------------------------------ one step

bool UpgradeModel::raise(const std::string& t, const std::string& column, const std::string& keyColumn,
                         const std::string& key, int by) {
  // The stored value is read right before the write, so two raises of one row in a row add up.
  return setUpdateStatusOfItem(t, column, keyColumn, key, getCurrentStatusOfItem(t, column, keyColumn, key) + by) == 1;
}

bool UpgradeModel::set(const std::string& t, const std::string& column, const std::string& keyColumn,
                       const std::string& key, int value) {
  return setUpdateStatusOfItem(t, column, keyColumn, key, value) == 1;
}

bool UpgradeModel::openPlot(const std::string& name, int id) {
  return setUpdateStatusOfAnimal(shop_.plotTable, "Unlock", shop_.plotNameColumn, name, "Id", id, 1) == 1;
}

bool UpgradeModel::sells(const std::string& code) const {
  // Only membership in the shop's tables is tested here, not the unlock level, the funds or the
  // state reached.
  if (itemSpec(shop_, code)) return true;
  ov::Debug::logWarning(ov::cat("No upgrade step for ", code, " in ", shop_.file, "; nothing is bought"));
  return false;
}

int UpgradeModel::stateOf(const std::string& code) {
  const ItemSpec* item = itemSpec(shop_, code);
  if (item && item->kind == StepKind::Preference)
    return ov::Prefs::hasKey(item->row) ? ov::Prefs::getInt(item->row) : item->prefAbsent;
  return getCurrentStatusOfItem("ShopUpdate", "State", "Name", code);
}

int UpgradeModel::storedValue(const std::string& code) {
  const ItemSpec* item = itemSpec(shop_, code);
  if (item && item->kind == StepKind::Count) return getCurrentStatusOfItem(item->table, item->column, item->keyColumn, item->row);
  return stateOf(code);
}

bool UpgradeModel::applyStep(const std::string& code, PurchaseWrites& w) {
  const ItemSpec* item = itemSpec(shop_, code);
  if (!item || !sells(code)) return false;
  // Preference items leave before the table writes below, since their state has no `ShopUpdate`
  // row to raise.
  if (item->kind == StepKind::Preference) {
    w.setInt(item->row, stateOf(code) + 1);
    return true;
  }
  // n is the new state, read before any effect is written. From state 1 it is 2, so a Count with
  // offset 3 stores 5 and a PlotAtState opens plot 2.
  const int n = getCurrentStatusOfItem("ShopUpdate", "State", "Name", code) + 1;
  bool ok = true;
  switch (item->kind) {
    case StepKind::Basket: ok = raise("Storage", "NoOfHaving", "Product", item->row, 2); break;
    case StepKind::Product: ok = raise("UpgradeItems", "Status", "ItemName", item->row, 1); break;
    case StepKind::Machine: ok = raise("Machines", "Status", "MachineName", item->row, 1); break;
    case StepKind::TablePlates: {
      int plates = getCurrentStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table");
      ok = set("Unlock", "NoUnlocked", "ItemName", "Table", reTurnTableUpdate(plates));
      break;
    }
    case StepKind::Count: ok = set(item->table, item->column, item->keyColumn, item->row, n + item->offset); break;
    case StepKind::PlotAtState: ok = openPlot(item->row, n); break;
    case StepKind::FreePlot: {
      int id = getFreePlantId(shop_.plotTable, "Unlock", shop_.plotNameColumn, item->row, "Id");
      ov::Debug::log(ov::cat("Free is ", id));
      // With all four open there is nothing to open: the step is the state alone.
      if (id < 4) ok = openPlot(item->row, id);
      break;
    }
    // For this kind the offset is the plot's `Id` itself, not something added to n.
    case StepKind::FixedPlot: ok = openPlot(item->row, item->offset); break;
    // Neither kind writes an effect here: StateOnly needs just the state below, and Preference has
    // already returned above.
    case StepKind::StateOnly:
    case StepKind::Preference: break;
  }
  // The state is raised only after the effect succeeded. If this last write fails, the effect is
  // already written and the false answer is what tells the caller to drop it.
  return ok && set("ShopUpdate", "State", "Name", code, n);
}

StepCost UpgradeModel::levelStepCost(const std::string& code, int state) {
  StepCost cost = FetchUpgradingItemRequiredCoinsGemsAndPrice(code, state);
  const ItemSpec* item = itemSpec(shop_, code);
  // Rows of 100 and 250 coins are charged as 350. The sale price stays that of state 0, as only
  // coins and gems are summed.
  if (state == 0 && item && item->kind == StepKind::Machine) {
    StepCost next = FetchUpgradingItemRequiredCoinsGemsAndPrice(code, 1);
    cost.coins += next.coins;
    cost.gems += next.gems;
  }
  return cost;
}

bool UpgradeModel::applyLevelStep(const std::string& code, PurchaseWrites& w, int& reportedState) {
  const ItemSpec* item = itemSpec(shop_, code);
  // Stored before any write, so spend events report the state the step started from.
  reportedState = stateOf(code);
  if (!item || item->kind != StepKind::Machine || machineStatus(item->row) != 0) return applyStep(code, w);
  // A machine not yet working is bought to its second step at once; the mixer reports where it
  // ends, the others where they began.
  const int s = reportedState;
  if (std::string_view(code) == "Mixer") reportedState = 2;
  // The status is known to be 0 here, so setting 2 equals two raises; the state is moved by two
  // from where it stood, 0 becoming 2.
  return set("Machines", "Status", "MachineName", item->row, 2) && set("ShopUpdate", "State", "Name", code, s + 2);
}

// ------------------------------------------------------------------ rules

bool isUnlocked(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel) {
  // An item with `Unlock` 1 named here stays locked at level 2; from level 3 on its own `Unlock`
  // decides again.
  if (row.name == shop.lockedBelowLevel3 && mainLevel <= 2) return false;
  return row.unlock <= mainLevel;
}

int lockLevel(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel) {
  // The early-lock condition must stay the same as in isUnlocked, or a locked item could name a
  // level already reached.
  return row.name == shop.lockedBelowLevel3 && mainLevel <= 2 ? 3 : row.unlock;
}

// Gems come before coins in the parameters, and both are plain ints, so swapped arguments would
// compile unnoticed.
bool checkCoinsAndGemsHaving(int requireGems, int requireCoins) {
  return Wallet::total(Currency::Gems) >= requireGems && Wallet::total(Currency::Coins) >= requireCoins;
}

bool fundsOrPopup(int requireGems, int requireCoins) {
  if (Wallet::total(Currency::Gems) < requireGems) {
    services::sharedPanels().ShowInsufficientGemsErrorPanel();
    return false;
  }
  if (Wallet::total(Currency::Coins) < requireCoins) {
    services::sharedPanels().ShowInsufficientCoinsErrorPanel();
    return false;
  }
  return true;
}

// The last jump is two plates, so a plain increment won't do: three steps from 2 give 3, 4 and 6.
int reTurnTableUpdate(int current) {
  switch (current) {
    case 2: return 3;
    case 3: return 4;
    case 4: return 6;
    default: return 0;
  }
}

int recommendedPosition(const std::vector<Candidate>& candidates, int totalCoins, int totalGems, std::mt19937& rng) {
  if (candidates.empty()) return -1;
  // Starting at 5 means only states 0 to 4 can win by price. The strict comparison keeps the
  // earlier of equals: affordable states 2, 1, 1 give position 1.
  int pick = -1, lowest = 5;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (totalCoins >= c.cost.coins && totalGems >= c.cost.gems && c.state < lowest) {
      lowest = c.state;
      pick = int(i);
    }
  }
  if (pick >= 0) return pick;
  // Both bounds are inclusive, hence the size less one; the empty check above keeps the upper
  // bound from falling below 0.
  return std::uniform_int_distribution<int>(0, int(candidates.size()) - 1)(rng);
}

void logSpendEvents(const ShopUpgradeSpec& shop, const std::string& placement, const std::string& code, int state,
                    int coins, int gems, int level) {
  auto spend = [&](const char* currency, int amount) {
    services::events().LogAnalyticsFunnelEvents(
        "spend_virtual_currency", {currency, std::to_string(amount), placement, code, std::to_string(state),
                                   shop.spendShopName, std::to_string(level)});
  };
  // A currency that wasn't charged sends no event, so a step costing only gems logs once.
  if (coins >= 1) spend("Coins", coins);
  if (gems > 0) spend("Gems", gems);
}

void logPurchaseEvent(const ShopUpgradeSpec& shop, const std::string& code) {
  // Without a live GameEvents the event is dropped quietly. purchaseShopName is dereferenced to
  // test for emptiness, so a shop row must never leave it null.
  if (GameEvents* e = services::live<GameEvents>())
    e->analyticsCustomeEvent(shop.purchaseEvent, "ShopName", *shop.purchaseShopName ? shop.purchaseShopName : code);
}

}  // namespace orchava::upgrades
