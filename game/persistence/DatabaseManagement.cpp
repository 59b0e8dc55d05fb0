/*
 * Loads the Veg shop's saved state when its scene opens, then serves the reads, writes and wallet
 * moves made while a level is played. openingLoad brings the data up to date, copies tables into
 * member lists and values, and hands them to the scene through the roles. Later steps use what
 * earlier ones stored, mainly the two level numbers and the item and machine lists, so their order
 * matters. A role that is not bound is replaced through use(), so callers need no null checks. An
 * exception during the load ends it and sends the player home.
 */
#include "game/persistence/DatabaseManagement.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/Game.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/NullLoadRoles.h"
#include "game/persistence/ShopFileHost.h"
#include "game/persistence/ShopQueries.h"
#include "game/persistence/SqlText.h"

namespace orchava {

using ov::sql::Statement;
using shopdb::forEachRow;
using sqltext::is;
using sqltext::table;

namespace {

// The live shared services, each skipped while absent.
class LiveLoadServices final : public VegLoadServices {
 public:
  void updateCoinsDiamonds() override {
    shopFileHost().updateCoinsDiamonds();
  }
  void closeSceneLoadingPanel() override {
    shopFileHost().closeSceneLoadingPanel();
  }
  void playToast(const std::string& msg) override {
    shopFileHost().playToast(msg);
  }
  void returnHome() override {
    // Does nothing when no engine is running or the home scene is not registered, so a failed load
    // can also be run without either.
    if (ov::Engine::current() && ov::engine().hasScene(kHomeScene)) ov::engine().loadScene(kHomeScene);
  }
};

template <class Null, class Role>
Role& boundOr(Role* r) {
  // One object per pair of template arguments, built on first use and shared by all later calls
  // with that pair. Any state a Null type kept would therefore be shared too.
  static Null none;
  return r ? *r : none;
}

}  // namespace

VegFieldsSetup& use(VegFieldsSetup* r) { return boundOr<NoVegFields>(r); }
VegLevelTotals& use(VegLevelTotals* r) { return boundOr<NoVegLevelManager>(r); }
VegSpawnerCount& use(VegSpawnerCount* r) { return boundOr<NoVegSpawner>(r); }
VegTargetStrip& use(VegTargetStrip* r) { return boundOr<NoVegTargetStrip>(r); }
VegPriceTable& use(VegPriceTable* r) { return boundOr<NoVegPriceTable>(r); }
VegUnlockItems& use(VegUnlockItems* r) { return boundOr<NoVegUnlockSchedule>(r); }
VegMachineSetup& use(VegMachineSetup* r) { return boundOr<NoVegMachineController>(r); }
VegUpgradeStates& use(VegUpgradeStates* r) { return boundOr<NoVegBasketHub>(r); }
VegLevelEndTotals& use(VegLevelEndTotals* r) { return boundOr<NoVegLevelEndScreen>(r); }
// Unlike the roles above, unbound services fall back to the live ones, so the overlay, the toast
// and the way home still work when nothing is bound.
VegLoadServices& use(VegLoadServices* r) { return boundOr<LiveLoadServices>(r); }

bool DatabaseManagement::openingLoad() {
  // Cleared first, so a load that throws part way leaves the object marked as not loaded.
  loaded_ = false;
  try {
    // The data version goes first so that the reads below see its rows, and the JuiceType column
    // is there when fetchingTheLevelJuiceType selects it.
    ModifyDatabase(kShopName, DataVersion130::kVersion);
    fetchFields();
    use(roles.fields).createFields();
    // Sets mainLevel, which fetchShopUpdateDetails needs; the next call sets currentPlayingLevel,
    // the key for the level details, the order rows and the juice type.
    fetchMainTable();
    fetchCurrentValues();
    fetchStorageDetails();
    fetchUpgradeStates();
    fetchingTheLevelDetails();
    use(roles.strip).setTargetDisplay(currentPlayingLevel, levelTarget, levelTime);
    fetchSeedsGrowDetails();
    fetchOrderDetails();
    fetchItemsStatus();
    fetchItemsPrice();
    unlockItems();
    use(roles.unlock).unlockAllitems();
    getMachineNameAndStatus();
    getMachiensPrepareTime();
    setMachineStatusAndPrepareTime();
    use(roles.machines).unlockMachines(allMachinesNames, machinesStatus, machineUnlockStatus);
    fetchShopUpdateDetails();
    fetchingTheLevelJuiceType();
    // Last inside the try, so the target strip is shown only after every read has succeeded.
    startGame();
  } catch (const std::exception& e) {
    loadFailed(e.what());
    return false;
  }
  loaded_ = true;
  closeLoadingOverlay();
  return true;
}

void DatabaseManagement::loadFailed(const std::string& why) {
  // Left as it is, the overlay would cover a scene that never starts; the player goes home.
  ov::Debug::logError("The Veg shop cannot be loaded: " + why);
  closeLoadingOverlay();
  use(roles.services).playToast(std::string(kLoadFailedToast));
  use(roles.services).returnHome();
}

void DatabaseManagement::closeLoadingOverlay() { use(roles.services).closeSceneLoadingPanel(); }

// --- data version ------------------------------------------------------------------------------

void DatabaseManagement::UpdateDatabase(const std::string& shopName, const std::string& version) {
  // The updater is a temporary built on the current connection for this one call; no version state
  // is kept in this class between calls.
  DataVersion130(conn()).UpdateDatabase(shopName, version);
}

void DatabaseManagement::UpdateOrderManagementTableDatabase(const std::string& shopName, const std::string& version) {
  DataVersion130(conn()).UpdateOrderManagementTableDatabase(shopName, version);
}

void DatabaseManagement::UpdateField(int LevelNo, int CustomerNo, const std::string& Product1,
                                     const std::string& Product2, const std::string& Product3) {
  DataVersion130(conn()).UpdateField(LevelNo, CustomerNo, Product1, Product2, Product3);
}

// --- opening load ------------------------------------------------------------------------------

void DatabaseManagement::fetchFields() {
  // Rows are appended to parallel lists, so index i in each list is the same field, provided the
  // lists were empty before the load. The three position columns are selected but not read, which
  // is why Unlock is column 8 and not 5.
  forEachRow(conn().fetchFromDatabase(table("Fields"), {"FieldName", "FieldId", "FieldStatus", "FieldHolding",
                                                        "FieldTargetDate", "XPos", "YPos", "ZPos", "Unlock"}),
             [&](Statement& r) {
               FieldNames.push_back(r.getText(0));
               FieldIds.push_back(r.getInt(1));
               FieldStatuss.push_back(r.getInt(2));
               FieldHoldings.push_back(r.getText(3));
               FieldTargetDate.push_back(r.getText(4));
               FieldUnlock.push_back(r.getInt(8));
             });
}

void DatabaseManagement::fetchMainTable() {
  shopdb::fetchMainTable(conn(), mainLevel, totalCoins, totalGems);
  // Comes after the totals are filled in, so the refresh does not run on the values from before
  // the load.
  use(roles.level).refreshTotals();
}

void DatabaseManagement::fetchCurrentValues() { shopdb::fetchCurrentLevel(conn(), currentPlayingLevel); }

void DatabaseManagement::fetchStorageDetails() {
  forEachRow(conn().fetchFromDatabase(table("Storage"), {"Product", "NoOfHaving"}), [&](Statement& r) {
    storageProductName.push_back(r.getText(0));
    storageProductCount.push_back(r.getInt(1));
  });
}

void DatabaseManagement::fetchingTheLevelDetails() {
  shopdb::fetchLevelDetails(conn(), currentPlayingLevel, levelTime, levelTarget, levelCustomers);
  use(roles.spawner).setSpawnerCustomers(levelCustomers);
}

void DatabaseManagement::fetchSeedsGrowDetails() {
  // Seeds go straight to the price table, one call per row; no copy stays in this class.
  forEachRow(conn().fetchFromDatabase(table("Seeds"), {"SeedName", "GrowTime", "Price"}), [&](Statement& r) {
    use(roles.prices).initializeSeedsGrowingTime(r.getText(0), r.getInt(1), r.getInt(2));
  });
}

void DatabaseManagement::fetchOrderDetails() {
  shopdb::fetchOrderRows(conn(), currentPlayingLevel, customerPatienceTime, customerNoOfProducts,
                         customerProductsOrderId);
}

void DatabaseManagement::fetchItemsStatus() {
  shopdb::fetchItemStates(conn(), "UpgradeItems", allItemsNames, allItemsStatus);
}

void DatabaseManagement::fetchItemsPrice() {
  // Takes the names and states that fetchItemsStatus filled, so it must run after it. Each price
  // is both kept in allItemsPrice and passed on with its item's state.
  shopdb::forEachItemPrice(conn(), "UpgradeItemsDetails", allItemsNames, allItemsStatus,
                           [&](const std::string& name, int price, int state) {
                             allItemsPrice.push_back(price);
                             use(roles.prices).assaignItemsPrice(name, price, state);
                           });
}

void DatabaseManagement::unlockItems() {
  VegUnlockItems& unlock = use(roles.unlock);
  // Counts are appended in the order of the names, which is what ties a count to its item. A name
  // without an Unlock row still adds a 0, so the positions do not shift.
  for (const std::string& name : unlock.unlockItemName()) {
    int count = returnUnlockItemCount(name);
    unlock.appendUnlockItemStatus(count);
  }
}

void DatabaseManagement::getMachineNameAndStatus() {
  forEachRow(conn().fetchFromDatabase(table("Machines"), {"MachineName", "Status", "Unlock"}), [&](Statement& r) {
    allMachinesNames.push_back(r.getText(0));
    machinesStatus.push_back(r.getInt(1));
    machineUnlockStatus.push_back(r.getInt(2));
  });
}

void DatabaseManagement::getMachiensPrepareTime() {
  // Looks up the detail row for each machine's present Status. A machine with no such row adds
  // nothing, so the detail lists line up with allMachinesNames only if each machine yields exactly
  // one row.
  for (std::size_t i = 0; i < allMachinesNames.size() && i < machinesStatus.size(); ++i) {
    forEachRow(conn().fetch2FromDatabase(table("MachineDetails"), {"PrepareTime", "Capacity"},
                                         is("MachineName", allMachinesNames[i]), is("Status", machinesStatus[i])),
               [&](Statement& r) {
                 machinePrepareTime.push_back(r.getInt(0));
                 machineCapacity.push_back(r.getInt(1));
               });
  }
}

void DatabaseManagement::setMachineStatusAndPrepareTime() {
  // Guards the fixed indexes 0 to 3 below. With four machines and only three matching detail rows
  // the capacity list has size 3, so this throws and openingLoad takes its failure path.
  if (machineCapacity.size() < 4 || machinePrepareTime.size() < 4 || machinesStatus.size() < 4)
    throw ov::sql::Error(ov::cat("the Machines rows give ", machinesStatus.size(), " machines and ",
                                 machineCapacity.size(), " detail rows where four of each are needed"));
  VegMachineSettings m;
  // The position in the Machines read decides which machine a value belongs to. Index 2, for
  // example, fills cMachineCapacity, popCornPreparingTime and cMachineStatus, while index 3 fills
  // the cP fields and cornBowlPreparingTime. Reordering those rows would swap the machines'
  // settings.
  m.juiceMixerCapacity = machineCapacity[0];
  m.fMachineCapacity = machineCapacity[1];
  m.cMachineCapacity = machineCapacity[2];
  m.cPMachineCapacity = machineCapacity[3];
  m.juiceMixerPreparingTime = machinePrepareTime[0];
  m.friesPreparingTime = machinePrepareTime[1];
  m.popCornPreparingTime = machinePrepareTime[2];
  m.cornBowlPreparingTime = machinePrepareTime[3];
  m.jMachineStatus = machinesStatus[0];
  m.fMachineStatus = machinesStatus[1];
  m.cMachineStatus = machinesStatus[2];
  m.cPMachineStatus = machinesStatus[3];
  use(roles.machines).setMachineSettings(m);
  use(roles.machines).initializeMachineFreeplaces();
}

void DatabaseManagement::fetchUpgradeStates() {
  forEachRow(conn().fetchFromDatabase(table("ShopUpdate"), {"Name", "State"}),
             [&](Statement& r) { use(roles.upgrades).upgradeState(r.getText(0), r.getInt(1)); });
}

void DatabaseManagement::fetchShopUpdateDetails() {
  // Offers upgrades already reached and not yet at state 3. At mainLevel 5 a row with Unlock 5 and
  // State 2 is offered; one with Unlock 6, or with State 3, is not.
  forEachRow(conn().fetch2FromDatabase(table("ShopUpdate"), {"Name", "State", "Unlock"},
                                       "Unlock<=" + std::to_string(mainLevel), "State<3"),
             [&](Statement& r) { use(roles.level).addOfferedUpgrade(r.getText(0), r.getInt(1)); });
}

void DatabaseManagement::fetchingTheLevelJuiceType() {
  // Without a row for this level the callback never runs and levelJuiceType keeps its earlier
  // value.
  forEachRow(conn().fetchFromDatabase(table("LevelTable"), {"JuiceType"}, is("LevelNo", currentPlayingLevel)),
             [&](Statement& r) { levelJuiceType = r.getText(0); });
}

void DatabaseManagement::startGame() { use(roles.strip).showTargetStrip(); }

// --- reads and writes of the level -------------------------------------------------------------

int DatabaseManagement::UpdateMainTable(const std::string& column, int value) {
  // The column name becomes part of the statement's text as an identifier, so anything but a plain
  // name is refused with 0 before any SQL is built.
  if (!shopdb::isPlainName(column)) {
    ov::Debug::logError("Refused a MainTable write to a column that is not a plain name: " + column);
    return 0;
  }
  return conn().update1FieldtoDatabse(table("MainTable"), {sqltext::isQuoted(column, value)});
}

int DatabaseManagement::updateLevel(int newLevel) {
  int done = conn().updateFieldstoDatabse(table("CurrentTable"), {is("Level", newLevel)},
                                          is("Level", currentPlayingLevel));
  // Assigned after the update because the old level is its key: going from 7 to 8 sets Level to 8
  // where Level is 7. The member moves on whatever the write answered, so failure shows only in
  // the returned 0.
  currentPlayingLevel = newLevel;
  return done;
}

// The in-memory main level keeps its value until the scene is loaded again.
int DatabaseManagement::raiseMainLevel() { return UpdateMainTable("Levels", mainLevel + 1); }

int DatabaseManagement::updateUnlockTable(const std::string& itemName, int value) {
  // The key is spelled itemName here and ItemName in returnUnlockItemCount; SQLite ignores case in
  // column names, so both reach the same column.
  return conn().updateFieldstoDatabse(table("Unlock"), {is("NoUnlocked", value)}, is("itemName", itemName));
}

int DatabaseManagement::updateUnlockMachine(const std::string& machineName) {
  // Changes only Unlock. Status, which selects the machine's detail row, stays as it is.
  return conn().updateFieldstoDatabse(table("Machines"), {is("Unlock", 1)}, is("MachineName", machineName));
}

int DatabaseManagement::returnUnlockItemCount(const std::string& itemName) {
  // An item with no row counts as 0, the same answer as a row that holds 0.
  int count = 0;
  forEachRow(conn().fetchFromDatabase(table("Unlock"), {"NoUnlocked"}, is("ItemName", itemName)),
             [&](Statement& r) { count = r.getInt(0); });
  return count;
}

int DatabaseManagement::updateFieldInformation(const std::string& fieldName, int fieldId, int status,
                                               const std::string& holding, const std::string& targetDate, int x,
                                               int y, int z) {
  // Name and id are both keys and assigned values, so the row keeps its identity while its status,
  // holding, date and position are replaced. Unlock is not among the assignments and is left
  // alone.
  return conn().update2FieldstoDatabse(
      table("Fields"),
      {is("FieldName", fieldName), is("FieldId", fieldId), is("FieldStatus", status), is("FieldHolding", holding),
       is("FieldTargetDate", targetDate), is("XPos", x), is("YPos", y), is("ZPos", z)},
      is("FieldName", fieldName), is("FieldId", fieldId));
}

int DatabaseManagement::unlockField(int fieldId) {
  return conn().updateFieldstoDatabse(table("Fields"), {is("Unlock", 1)}, is("FieldId", fieldId));
}

Bought buyFieldRow(ConnectDBBase& farming, int fieldId, int gems) {
  // The unlock is written inside the purchase's callback, which reports false unless the update
  // answered 1, so the wallet learns of a failed write while the purchase is still running.
  return Wallet(&farming).purchase({.gems = gems}, &farming, [&](PurchaseWrites&) {
    return farming.updateFieldstoDatabse(table("Fields"), {is("Unlock", 1)}, is("FieldId", fieldId)) == 1;
  });
}

Bought DatabaseManagement::buyField(int fieldId, int gems) {
  ConnectDBBase* c = db.get();
  // Without a connection the answer is given before the wallet is asked for anything.
  if (!c) return Bought::WriteFailed;
  Bought b = buyFieldRow(*c, fieldId, gems);
  if (b != Bought::Yes) return b;
  // Reached only on Yes. The totals are read back from the wallet instead of being reduced by gems
  // here, and before the refreshes, so the members are current when the displays update.
  totalCoins = Wallet::total(Currency::Coins);
  totalGems = Wallet::total(Currency::Gems);
  use(roles.level).refreshTotals();
  use(roles.levelEnd).refreshLevelEndTotals();
  use(roles.services).updateCoinsDiamonds();
  return b;
}

int DatabaseManagement::getMachineStatus(const std::string& machineName) {
  // Stays 0 when no machine has this name, so a caller cannot tell that from a stored status of 0.
  int status = 0;
  forEachRow(conn().fetchFromDatabase(table("Machines"), {"Status", "Unlock"}, is("MachineName", machineName)),
             [&](Statement& r) { status = r.getInt(0); });
  return status;
}

std::pair<int, int> DatabaseManagement::getMachineCapacityAndTime(const std::string& machineName, int state) {
  // The pair holds the prepare time first and the capacity second, the reverse of the order in the
  // method's name. Both are 0 when no row matches the machine and state.
  std::pair<int, int> out{0, 0};
  forEachRow(conn().fetch2FromDatabase(table("MachineDetails"), {"PrepareTime", "Capacity"},
                                       is("MachineName", machineName), is("Status", state)),
             [&](Statement& r) { out = {r.getInt(0), r.getInt(1)}; });
  return out;
}

std::pair<int, int> DatabaseManagement::getUpdatedItemCoinsAndGems(const std::string& itemName, int state) {
  return shopdb::upgradeCost(conn(), itemName, state);
}

// --- wallet ------------------------------------------------------------------------------------

bool DatabaseManagement::walletMove(Currency c, Move m, int n, bool save) {
  // Earnings go through grant and other moves through apply. For example, buyCoins(50) grants a
  // reward of 50 coins, while useGems(3) applies a spend of 3 gems. A refusal from either returns
  // before the totals, the store or the displays are touched.
  if (m == Move::Earn) {
    if (Wallet(db.get()).grant(c == Currency::Coins ? Reward{.coins = n} : Reward{.gems = n}) != Granted::Yes) return false;
  } else if (!Wallet(db.get()).apply(c, m, n)) {
    return false;
  }
  (c == Currency::Coins ? totalCoins : totalGems) = Wallet::total(c);
  // Only the total of the moved currency was read back above; the other member is unchanged by
  // this move.
  use(roles.level).refreshTotals();
  if (save) ov::Prefs::save();
  use(roles.levelEnd).refreshLevelEndTotals();
  use(roles.services).updateCoinsDiamonds();
  return true;
}

// Adds n coins and takes nothing in exchange here, so a caller must have settled any payment
// beforehand.
bool DatabaseManagement::buyCoins(int n) { return walletMove(Currency::Coins, Move::Earn, n, true); }

bool DatabaseManagement::buyGems(int n) { return walletMove(Currency::Gems, Move::Earn, n, true); }

// The spend is not followed by a save of the store, as the others are.
bool DatabaseManagement::useGems(int n) { return walletMove(Currency::Gems, Move::Spend, n, false); }

}  // namespace orchava
