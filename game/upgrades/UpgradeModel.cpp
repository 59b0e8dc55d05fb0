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

// The Veg items in the shipped `ShopUpdate` order.
constexpr ItemSpec kVegItems[] = {
    {.code = "TJuice", .kind = StepKind::Product, .row = "TJuice", .title = "Tomato Juice", .picture = "TJ"},
    {.code = "CaJuice", .kind = StepKind::Product, .row = "CaJuice", .title = "Carrot Juice", .picture = "CaJ"},
    {.code = "CuJuice", .kind = StepKind::Product, .row = "CuJuice", .title = "Cucumber Juice",
     .levelTitle = "Cucumber Juice Basket", .picture = "CuJ"},
    {.code = "PopCorn", .kind = StepKind::Product, .row = "PopCorn", .title = "PopCorn", .levelTitle = "Popcorn",
     .picture = "Pop"},
    {.code = "FFries", .kind = StepKind::Product, .row = "FFries", .title = "French Fries", .picture = "FF"},
    {.code = "CBowl", .kind = StepKind::Product, .row = "CBowl", .title = "Corn Bowl", .picture = "CB"},
    {.code = "TBasket", .kind = StepKind::Basket, .row = "Tomato", .title = "Tomato Basket",
     .picture = "TomatoBasket3", .pictureStep = kFixedPicture},
    {.code = "CaBasket", .kind = StepKind::Basket, .row = "Carrot", .title = "Carrot Basket",
     .picture = "CarrotBasket3", .pictureStep = kFixedPicture},
    {.code = "BBasket", .kind = StepKind::Basket, .row = "Brinjal", .title = "Brinjal Basket",
     .picture = "BrinjalBasket3", .pictureStep = kFixedPicture},
    {.code = "CoBasket", .kind = StepKind::Basket, .row = "Corn", .title = "Corn Basket",
     .picture = "CornBasket3", .pictureStep = kFixedPicture},
    {.code = "PBasket", .kind = StepKind::Basket, .row = "Potato", .title = "Potato Basket",
     .picture = "PotatoBasket3", .pictureStep = kFixedPicture},
    {.code = "CuBasket", .kind = StepKind::Basket, .row = "Cucumber", .title = "Cucumber Basket",
     .picture = "CucumberBasket3", .pictureStep = kFixedPicture},
    {.code = "TPlacing", .kind = StepKind::TablePlates, .title = "Table", .picture = "TPlace", .pictureStep = 0},
    {.code = "Mixer", .kind = StepKind::Machine, .row = "JMachine", .title = "Juice Mixer", .picture = "Mixer"},
    {.code = "FMachine", .kind = StepKind::Machine, .row = "FMachine", .title = "French Fries Machine", .picture = "FMU"},
    {.code = "PMachine", .kind = StepKind::Machine, .row = "CMachine", .title = "PopCorn Machine",
     .levelTitle = "Popcorn Machine", .picture = "PMO"},
    {.code = "CPMachine", .kind = StepKind::Machine, .row = "CPMachine", .title = "Corn Peeler Machine", .picture = "CP"},
};
constexpr const char* kVegBaskets[] = {"TBasket", "BBasket", "CaBasket", "PBasket", "CoBasket", "CuBasket"};

// Item rows of the later shops. An `Items` station keeps its state; a count row follows it.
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

// An animal opens the animal whose `Id` is the new state; the pond's status runs one ahead.
constexpr ItemSpec kAnimalItems[] = {
    station("Mango", "Mango", nullptr, "MangoBowl", 1),
    station("Strawberry", "Strawberry", nullptr, "StrawberryBowl", 1),
    station("Blueberry", "Blueberry", nullptr, "BlueberryBowl", 1),
    station("Vanilla", "Vanilla", nullptr, "VanilBowl", 1),
    station("Chocolate", "Chocolate", nullptr, "ChocolateBowl", 1),
    station("Cone", "Cone", nullptr, "IceCups", 1),
    plot("Cow", StepKind::PlotAtState, "Cow", "Cows", "Cow", "CowSprites"),
    places("TPlacing", "Table", 1, "Table", "TPlacingSprites"),
    station("Sewing", "Sewing", nullptr, "SewingSprites", 0),
    places("Pans", "Pans", 0, "Pans", "PansSprites"),
    places("Plates", "Plates", 0, "Plates", "PlatesSprites"),
    plot("Hen", StepKind::PlotAtState, "Hen", "Hen", nullptr, "HenSprites"),
    station("IceCream", "IceCream", nullptr, "IceMachineBody", 1),
    station("Shirt", "Shirt", nullptr, "ShirtsSprite", 0),
    station("MilkShake", "MilkShake", nullptr, "MilkShakeMachine", 1),
    station("Glass", "Glass", nullptr, "EmptyGlass", 1),
    plot("Sheep", StepKind::PlotAtState, "Sheep", "Sheep", nullptr, "SheepSprites"),
    station("Fish", "Fish", nullptr, "FishSprite", 0, 1),
    station("FishFry", "FishFry", nullptr, "FishTable", 0),
};
// Grapes and berries start with tree 0 open at state 2: their one step opens tree 1.
constexpr ItemSpec kFruitItems[] = {
    plot("AppleTree", StepKind::FreePlot, "Apple", "Apple Tree", "Apple Trees", "AppleTreeUpdate"),
    places("TPlacing", "Table", 1, "Table", "TPlacingSprites"),
    station("SaladBowls", "Salad Bowls", nullptr, "BowlUpdate", 0),
    station("CuttingPlate", "Cutting Plate", "Cutter Plate", "CuttingPlate", 0),
    plot("MangoTree", StepKind::FreePlot, "Mango", "Mango Trees", nullptr, "MangoTreeUpdate"),
    station("JuiceMachine", "Juice Machine", nullptr, "JuiceMachineUpdate", 0),
    station("JuiceGlass", "Juice Glass", nullptr, "EmptyGlass", 0),
    plot("GrapesTree", StepKind::FixedPlot, "Grape", "Grapes Tree", "Grapes Trees", "GrapeTreeUpdate", 1),
    station("BqSticks", "BBQ Stick Place", nullptr, "StickPlate", 0),
    station("BqGrills", "BBQ Grill Place", "BBQ Stick Place", "GrillUpdate", 0),
    station("BqPlates", "BBQ Plates", nullptr, "PlatesSprites", 0),
    station("CakeMachine", "Cake Machine", nullptr, "OvenUpdate", 0),
    plot("BananaTree", StepKind::FreePlot, "Banana", "Banana Tree", "Banana Trees", "BananaTreeUpdate"),
    plot("BerrysTree", StepKind::FixedPlot, "Berrys", "Berrys Tree", "Berrys Trees", "BerryUpdate", 1),
    station("WaterBottle", "Water Bottle", nullptr, "WaterBottleUpdate", 0),
};
// Only the flowers write a row besides their state; the rest are read from the state.
constexpr ItemSpec kFlowerItems[] = {
    plot("RFlower", StepKind::FreePlot, "RFlower", "Rose Flower", nullptr, "RFlowerUpdate"),
    stateOnly("TPlacing", "Table", nullptr, "TPlacingUpdate", 0),
    plot("YFlower", StepKind::FreePlot, "YFlower", "Yellow Flower", nullptr, "YFlowerUpdate"),
    plot("PFlower", StepKind::FreePlot, "PFlower", "Purple Flower", nullptr, "PFlowerUpdate"),
    plot("WFlower", StepKind::FreePlot, "WFlower", "White Flower", "Whit Flower", "WFlowerUpdate"),
    stateOnly("Bokeh", "Bouquet", nullptr, "BokehUpdate", 1),
    stateOnly("BasketBokeh", "Basket Bouquet", nullptr, "BasketBokehUpdate", 1),
    stateOnly("GiftCard", "Greeting Card", nullptr, "GCard", 1),
    stateOnly("FlowerVaseBokeh", "Flower Vase Bouquet", nullptr, "FlowerVaseBokehUpdate", 1),
    stateOnly("BokehPlace", "Bouquet Place", nullptr, "BokehPlaceUpdate", 0),
    stateOnly("FlowerVaseBokehPlace", "FlowerVase Bouquet Place", nullptr, "FlowerVaseBokehPlaceUpdate", 0),
};
constexpr ItemSpec kGrainItems[] = {
    plot("WSeeds", StepKind::FreePlot, "WSeeds", "Wheat Plants", nullptr, "WSeedsUpdate"),
    stateOnly("TPlacing", "Table Top", nullptr, "TPlacingUpdate", 0),
    stateOnly("BMachine", "Bread Maker", nullptr, "BMachineUpdate", 0),
    stateOnly("BreadPlate", "Bread Plate", nullptr, "BreadPlateUpdate", 0),
    plot("SSeeds", StepKind::FreePlot, "SSeeds", "Sunflower Plant", nullptr, "SSeedsUpdate"),
    stateOnly("SMachine", "SunFlower Oil Maker", nullptr, "SMachineUpdate", 0),
    stateOnly("SOil", "Sunfloer Oil", nullptr, "SOil", 1),
    stateOnly("Sauce", "Sauce", nullptr, "Sauce", 1),
    plot("CSeeds", StepKind::FreePlot, "CSeeds", "Coffee Plant", nullptr, "CSeedsUpdate"),
    stateOnly("CMachine", "Coffee Maker", nullptr, "CMachineUpdate", 0),
    stateOnly("Coffee", "Coffee", nullptr, "Coffee", 1),
    plot("CoSeeds", StepKind::FreePlot, "CoSeeds", "Corn Plant", nullptr, "CoSeedsUpdate"),
    stateOnly("Popcorn", "Popcorn", nullptr, "Popcorn", 1),
    stateOnly("PMachine", "Popcorn Maker", nullptr, "PMachineUpdate", 0),
};

// The items kept in preferences. The cola machine is sold on the home screen only; the bouquet
// maker's level starts at 1 and its gems are charged as its arrays hold them everywhere.
constexpr ItemSpec kVegPrefItems[] = {
    {.code = "ColaMachine", .kind = StepKind::Preference, .row = "ColaMachine", .title = "Cola Machine",
     .picture = "ColaMachine", .pictureStep = 0, .prefAbsent = 0, .prefTop = 3,
     .homeCoins = {300, 600, 1200, 0}, .homeGems = {3, 6, 9, 0}, .inPanel = false},
};
constexpr ItemSpec kFlowerPrefItems[] = {
    {.code = "ABQMachine", .kind = StepKind::Preference, .row = "ABQMachine", .title = "Bouquet Maker",
     .levelTitle = "", .picture = "BouquetMaker", .pictureStep = 0, .prefAbsent = 1, .prefTop = 3,
     .homeCoins = {0, 500, 1000, 0}, .homeGems = {0, 5, 10, 0}, .panelCoins = {0, 500, 1000, 0},
     .panelGems = {0, 5, 10, 0}, .homeGemsTimesTen = false},
};

constexpr const char* kFruitNotSuggested[] = {"WaterBottle"};
constexpr const char* kFlowerNotSuggested[] = {"TableBaskets", "FlowerVaseBokeh", "FlowerVaseBokehPlace"};
constexpr const char* kGrainNotSuggested[] = {"TableBaskets"};

const ShopUpgradeSpec kShops[] = {
    {.shopNumber = 1, .file = "FarmingDB", .costTable = "UpgradeItemsDetails", .mainTable = "MainTable",
     .mainLevelColumn = "Levels", .plotTable = "", .plotNameColumn = "", .spendShopName = "Vegetables_Shop",
     .purchaseShopName = "", .purchaseEvent = "Kitchen_Upgrade_VegShop", .instantEvent = "InstantUnlock_VegShop", .upgradedToast = true, .walletCopy = true,
     .lockedBelowLevel3 = "TPlacing", .neverPicked = kVegBaskets, .items = kVegItems, .prefItems = kVegPrefItems,
     .neverSuggested = kVegBaskets, .homeFirstButton = 1},
    {.shopNumber = 2, .file = "AnimalDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Animals", .plotNameColumn = "AnimalName",
     .spendShopName = "Animal_Shop", .purchaseShopName = "Animal_Shop", .purchaseEvent = "Kitchen_Upgrade_AnimalShop", .instantEvent = "InstantUnlock_AnimalShop",
     .upgradedToast = true, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kAnimalItems},
    {.shopNumber = 3, .file = "FruitDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Trees", .plotNameColumn = "TreeName", .spendShopName = "Fruit_Shop",
     .purchaseShopName = "Fruit_Shop", .purchaseEvent = "Kitchen_Upgrade_FruitShop", .instantEvent = "InstantUnlock_FruitShop", .upgradedToast = true,
     .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kFruitItems,
     .neverSuggested = kFruitNotSuggested},
    {.shopNumber = 4, .file = "FlowerDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Flowers", .plotNameColumn = "FlowerName",
     .spendShopName = "Flowers_Shop", .purchaseShopName = "Flower_Shop", .purchaseEvent = "Kitchen_Upgrade_FlowerShop", .instantEvent = "InstantUnlock_FlowerShop",
     .upgradedToast = true, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kFlowerItems,
     .prefItems = kFlowerPrefItems, .neverSuggested = kFlowerNotSuggested},
    {.shopNumber = 5, .file = "GrainDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Grains", .plotNameColumn = "GrainName",
     .spendShopName = "Grains_Shop", .purchaseShopName = "Grain_Shop", .purchaseEvent = "Kitchen_Upgrade_GrainShop", .instantEvent = "InstantUnlock_GrainShop",
     .upgradedToast = false, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kGrainItems,
     .neverSuggested = kGrainNotSuggested},
};

}  // namespace

std::string ItemSpec::pictureAt(int state) const {
  if (!*picture) return "";
  return pictureStep == kFixedPicture ? std::string(picture) : picture + std::to_string(state + pictureStep);
}

const ShopUpgradeSpec* shopSpec(int shopNumber) {
  for (const ShopUpgradeSpec& s : kShops)
    if (s.shopNumber == shopNumber) return &s;
  return nullptr;
}

const ItemSpec* itemSpec(const ShopUpgradeSpec& shop, const std::string& code) {
  for (const ItemSpec& i : shop.items)
    if (code == i.code) return &i;
  for (const ItemSpec& i : shop.prefItems)
    if (code == i.code) return &i;
  return nullptr;
}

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
  if (item->kind == StepKind::Preference) {
    w.setInt(item->row, stateOf(code) + 1);
    return true;
  }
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
    case StepKind::FixedPlot: ok = openPlot(item->row, item->offset); break;
    case StepKind::StateOnly:
    case StepKind::Preference: break;
  }
  return ok && set("ShopUpdate", "State", "Name", code, n);
}

StepCost UpgradeModel::levelStepCost(const std::string& code, int state) {
  StepCost cost = FetchUpgradingItemRequiredCoinsGemsAndPrice(code, state);
  const ItemSpec* item = itemSpec(shop_, code);
  if (state == 0 && item && item->kind == StepKind::Machine) {
    StepCost next = FetchUpgradingItemRequiredCoinsGemsAndPrice(code, 1);
    cost.coins += next.coins;
    cost.gems += next.gems;
  }
  return cost;
}

bool UpgradeModel::applyLevelStep(const std::string& code, PurchaseWrites& w, int& reportedState) {
  const ItemSpec* item = itemSpec(shop_, code);
  reportedState = stateOf(code);
  if (!item || item->kind != StepKind::Machine || machineStatus(item->row) != 0) return applyStep(code, w);
  // A machine not yet working is bought to its second step at once; the mixer reports where it
  // ends, the others where they began.
  const int s = reportedState;
  if (std::string_view(code) == "Mixer") reportedState = 2;
  return set("Machines", "Status", "MachineName", item->row, 2) && set("ShopUpdate", "State", "Name", code, s + 2);
}

// ------------------------------------------------------------------ rules

bool isUnlocked(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel) {
  if (row.name == shop.lockedBelowLevel3 && mainLevel <= 2) return false;
  return row.unlock <= mainLevel;
}

int lockLevel(const ShopUpgradeSpec& shop, const ItemRow& row, int mainLevel) {
  return row.name == shop.lockedBelowLevel3 && mainLevel <= 2 ? 3 : row.unlock;
}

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
  int pick = -1, lowest = 5;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (totalCoins >= c.cost.coins && totalGems >= c.cost.gems && c.state < lowest) {
      lowest = c.state;
      pick = int(i);
    }
  }
  if (pick >= 0) return pick;
  return std::uniform_int_distribution<int>(0, int(candidates.size()) - 1)(rng);
}

void logSpendEvents(const ShopUpgradeSpec& shop, const std::string& placement, const std::string& code, int state,
                    int coins, int gems, int level) {
  auto spend = [&](const char* currency, int amount) {
    services::events().LogAnalyticsFunnelEvents(
        "spend_virtual_currency", {currency, std::to_string(amount), placement, code, std::to_string(state),
                                   shop.spendShopName, std::to_string(level)});
  };
  if (coins >= 1) spend("Coins", coins);
  if (gems > 0) spend("Gems", gems);
}

void logPurchaseEvent(const ShopUpgradeSpec& shop, const std::string& code) {
  if (GameEvents* e = services::live<GameEvents>())
    e->analyticsCustomeEvent(shop.purchaseEvent, "ShopName", *shop.purchaseShopName ? shop.purchaseShopName : code);
}

}  // namespace orchava::upgrades
