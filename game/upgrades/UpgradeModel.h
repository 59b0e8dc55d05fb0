#pragma once
// The upgrade model every front end shares: per shop one row of what differs (its file, cost
// table, main level, plot table, analytics names), per item one row of what a step does and how
// it is titled and pictured; the lookups on a shop file, the offered/locked rule, the funds test
// and the spend and purchase events.
//
// Table and column names come only from these rows, never from an entry or a player.
#include <array>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "game/ShopRow.h"

namespace orchava {
class ConnectDBBase;
class PurchaseWrites;
}

namespace orchava::upgrades {

// What one step of an item writes besides its `State` + 1. n is the new state.
enum class StepKind {
  Basket,       // `Storage`.`NoOfHaving` of its crop + 2
  Product,      // `UpgradeItems`.`Status` of the code + 1
  Machine,      // `Machines`.`Status` of its row + 1
  TablePlates,  // `Unlock`.`NoUnlocked` of "Table": 2 -> 3 -> 4 -> 6
  Count,        // `table`.`column` of the row keyed `row` := n + offset
  PlotAtState,  // the shop's plot of `row` with `Id` n opens
  FreePlot,     // the first locked plot of `row` opens (none when all four are open)
  FixedPlot,    // the plot of `row` with `Id` offset opens
  StateOnly,    // the state is all: the floor reads it at the next level
  Preference,   // no item row: the state is the preference `row`
};

struct ItemSpec {
  const char* code;
  StepKind kind;
  // The row the step raises: the crop (Basket), the product (Product), the `Machines` row, the
  // key of a Count row, the plot name, or the preference key.
  const char* row = "";
  // A Count's table, column and key column.
  const char* table = "";
  const char* column = "";
  const char* keyColumn = "ItemName";
  int offset = 0;
  // The title term of the home screen and the kitchen panel, and the plain title in a level
  // (null: the same).
  const char* title = "";
  const char* levelTitle = nullptr;
  // The picture: prefix + (state + pictureStep) in the shop's package, or the name as it is
  // with kFixedPicture; empty: transparent.
  const char* picture = "";
  int pictureStep = 1;
  // A Preference item: its value while the key is absent, the highest state, and the step
  // costs by state on the home screen and in the kitchen panel (and a level).
  int prefAbsent = 0;
  int prefTop = 3;
  std::array<int, 4> homeCoins{}, homeGems{}, panelCoins{}, panelGems{};
  // The home screen multiplies this item's gems by ten (the array's gems are charged as they are
  // for the bouquet maker).
  bool homeGemsTimesTen = true;
  // The kitchen panel sells it.
  bool inPanel = true;

  std::string pictureAt(int state) const;
  const char* titleInLevel() const { return levelTitle ? levelTitle : title; }
};
inline constexpr int kFixedPicture = -1;

// Item rows of the later shops, for the shops' row files. An `Items` station keeps its state; a count row follows it.
constexpr ItemSpec station(const char* code, const char* title, const char* levelTitle, const char* picture,
                           int pictureStep, int offset = 0) {
  return {.code = code, .kind = StepKind::Count, .row = code, .table = "Items", .column = "Status",
          .offset = offset, .title = title, .levelTitle = levelTitle, .picture = picture, .pictureStep = pictureStep};
}
constexpr ItemSpec places(const char* code, const char* key, int offset, const char* title, const char* picture) {
  return {.code = code, .kind = StepKind::Count, .row = key, .table = "Unlock", .column = "NoOfUnlocked",
          .offset = offset, .title = title, .picture = picture, .pictureStep = 0};
}
constexpr ItemSpec plot(const char* code, StepKind kind, const char* plotName, const char* title,
                        const char* levelTitle, const char* picture, int fixedId = 0) {
  return {.code = code, .kind = kind, .row = plotName, .offset = fixedId, .title = title, .levelTitle = levelTitle,
          .picture = picture, .pictureStep = 0};
}
constexpr ItemSpec stateOnly(const char* code, const char* title, const char* levelTitle, const char* picture,
                             int pictureStep) {
  return {.code = code, .kind = StepKind::StateOnly, .title = title, .levelTitle = levelTitle, .picture = picture,
          .pictureStep = pictureStep};
}

struct ShopUpgradeSpec {
  int shopNumber;
  const char* file;
  const char* costTable;
  const char* mainTable;
  const char* mainLevelColumn;
  const char* plotTable;       // empty: no plot items
  const char* plotNameColumn;
  const char* spendShopName;   // in "spend_virtual_currency"
  const char* purchaseShopName;  // "ShopName" of the purchase event; empty: the item code
  const char* purchaseEvent;
  const char* instantEvent;    // the in-level purchase's event
  bool upgradedToast;          // the "Upgraded" toast after a purchase
  bool walletCopy;             // the file keeps a copy of the wallet in `MainTable`
  // An item locked while the main level is 2 or less whatever its `Unlock` ("" for none).
  const char* lockedBelowLevel3;
  // Codes the recommendation never picks.
  std::span<const char* const> neverPicked;
  // The shop's items in the shipped `ShopUpdate` order.
  std::span<const ItemSpec> items;
  // Items kept in a preference, sold through their own buttons.
  std::span<const ItemSpec> prefItems = {};
  // Codes the level-end suggestion never picks.
  std::span<const char* const> neverSuggested = {};
  // The home screen's upgrade screen selects this button first.
  int homeFirstButton = 0;
};

// The row of a shop number, from its shop's row; null for any other number.
inline const ShopUpgradeSpec* shopSpec(int shopNumber) { return shopField(shopNumber, &ShopRow::upgrades); }
// The item of a code in a shop's tables (item rows, then preference items); null outside them.
const ItemSpec* itemSpec(const ShopUpgradeSpec& shop, const std::string& code);

// A preference item's step costs by state (one of its cost arrays), empty without the item.
std::vector<int> prefCosts(int shopNumber, const char* code, std::array<int, 4> ItemSpec::*costs);

// Coins and gems of the step from a state, and the sale price at that state.
struct StepCost {
  int coins = 0, gems = 0, price = 0;
  bool operator==(const StepCost&) const = default;
};

// One `ShopUpdate` row.
struct ItemRow {
  std::string name;
  int state = 0, unlock = 0;
};

// The lookups on one shop file (through the caller's connection). Reads take the last row read
// and 0 without one; writes answer 1 or 0 as the connection does.
class UpgradeModel {
 public:
  UpgradeModel(const ShopUpgradeSpec& shop, ConnectDBBase& db) : shop_(shop), db_(db) {}
  const ShopUpgradeSpec& shop() const { return shop_; }

  StepCost FetchUpgradingItemRequiredCoinsGemsAndPrice(const std::string& name, int state);
  int getCurrentStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                             const std::string& key);
  int setUpdateStatusOfItem(const std::string& table, const std::string& column, const std::string& keyColumn,
                            const std::string& key, int value);
  int getFreeAnimalUnlockId(const std::string& table, const std::string& column, const std::string& keyColumn1,
                            const std::string& key1, const std::string& keyColumn2, int key2);
  // The first of plots 0..3 of a name that is locked (or has no row); 4 when all are open.
  int getFreePlantId(const std::string& table, const std::string& column, const std::string& keyColumn1,
                     const std::string& key1, const std::string& keyColumn2);
  int setUpdateStatusOfAnimal(const std::string& table, const std::string& column, const std::string& keyColumn1,
                              const std::string& key1, const std::string& keyColumn2, int key2, int value);

  // The main level (last row wins; `keep` without a row).
  int mainLevel(int keep);
  // Every `ShopUpdate` row in the table's order.
  std::vector<ItemRow> itemRows();
  int machineStatus(const std::string& machineRow);
  // {PrepareTime, Capacity} of a machine row at a status; 0 and 0 without a row.
  std::pair<int, int> machineCapacityAndTime(const std::string& machineRow, int status);

  // A step of this code can be sold here: false (with a log line) for a code outside the shop's
  // tables.
  bool sells(const std::string& code) const;
  // The item's state as stored: `ShopUpdate`.`State`, or a preference item's preference.
  int stateOf(const std::string& code);
  // What a step of the item leaves for the floor to read: a Count item's count row, else its
  // state.
  int storedValue(const std::string& code);
  // The writes of one step of an item (its effect and `State` + 1, each read just before; a
  // preference item sets its preference through `w`). False when a statement failed (the
  // caller's unit then keeps none of them); a code outside the shop's tables writes nothing and
  // is refused.
  bool applyStep(const std::string& code, PurchaseWrites& w);
  // A step bought in a level: a Veg machine whose `Machines`.`Status` is still 0 goes two steps
  // at once. The state its spend events report is stored in `reportedState`.
  bool applyLevelStep(const std::string& code, PurchaseWrites& w, int& reportedState);
  // The cost of the step a level sells from `state`: the Veg machines from state 0 cost the
  // rows of states 0 and 1 together.
  StepCost levelStepCost(const std::string& code, int state);

 private:
  bool raise(const std::string& table, const std::string& column, const std::string& keyColumn,
             const std::string& key, int by);
  bool set(const std::string& table, const std::string& column, const std::string& keyColumn,
           const std::string& key, int value);
  bool openPlot(const std::string& name, int id);
  const ShopUpgradeSpec& shop_;
  ConnectDBBase& db_;
};

// --- rules without a file ---

// An item is offered from its `Unlock` on; the shop's early-locked item not before level 3.
bool isUnlocked(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel);
// The level a locked item names.
int lockLevel(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel);
// Both master totals suffice (inclusive).
bool checkCoinsAndGemsHaving(int requireGems, int requireCoins);
// The same test, opening one not-enough popup when it fails: gems are tested first.
bool fundsOrPopup(int requireGems, int requireCoins);
// The Veg table-plate count after one more step: 2 -> 3, 3 -> 4, 4 -> 6, any other -> 0.
int reTurnTableUpdate(int current);

// The recommended position among candidates: the affordable one with the lowest state, the
// earlier on a tie; with none affordable a random position. -1 for an empty list.
struct Candidate {
  int state;
  StepCost cost;
};
int recommendedPosition(const std::vector<Candidate>& candidates, int totalCoins, int totalGems, std::mt19937& rng);

// "spend_virtual_currency" once per currency charged (coins first), then nothing more.
void logSpendEvents(const ShopUpgradeSpec& shop, const std::string& placement, const std::string& code, int state,
                    int coins, int gems, int level);
// The purchase event of the kitchen panel and the home screens.
void logPurchaseEvent(const ShopUpgradeSpec& shop, const std::string& code);

}  // namespace orchava::upgrades
