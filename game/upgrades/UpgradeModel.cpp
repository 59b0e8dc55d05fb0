#include "game/upgrades/UpgradeModel.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/NotBuilt.h"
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
    {.code = "CuJuice", .kind = StepKind::Product, .row = "CuJuice", .title = "Cucumber Juice", .picture = "CuJ"},
    {.code = "PopCorn", .kind = StepKind::Product, .row = "PopCorn", .title = "PopCorn", .picture = "Pop"},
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
    {.code = "PMachine", .kind = StepKind::Machine, .row = "CMachine", .title = "PopCorn Machine", .picture = "PMO"},
    {.code = "CPMachine", .kind = StepKind::Machine, .row = "CPMachine", .title = "Corn Peeler Machine", .picture = "CP"},
};
constexpr const char* kVegBaskets[] = {"TBasket", "BBasket", "CaBasket", "PBasket", "CoBasket", "CuBasket"};

// The later shops' items, titled by their codes until their own steps are built.
#define OV_CODE(c) ItemSpec{.code = c, .kind = StepKind::NotBuilt, .title = c}
constexpr ItemSpec kAnimalItems[] = {
    OV_CODE("Mango"),  OV_CODE("Strawberry"), OV_CODE("Blueberry"), OV_CODE("Vanilla"), OV_CODE("Chocolate"),
    OV_CODE("Cone"),   OV_CODE("Cow"),        OV_CODE("TPlacing"),  OV_CODE("Sewing"),  OV_CODE("Pans"),
    OV_CODE("Plates"), OV_CODE("Hen"),        OV_CODE("IceCream"),  OV_CODE("Shirt"),   OV_CODE("MilkShake"),
    OV_CODE("Glass"),  OV_CODE("Sheep"),      OV_CODE("Fish"),      OV_CODE("FishFry")};
constexpr ItemSpec kFruitItems[] = {
    OV_CODE("AppleTree"),  OV_CODE("TPlacing"),  OV_CODE("SaladBowls"), OV_CODE("CuttingPlate"), OV_CODE("MangoTree"),
    OV_CODE("JuiceMachine"), OV_CODE("JuiceGlass"), OV_CODE("GrapesTree"), OV_CODE("BqSticks"), OV_CODE("BqGrills"),
    OV_CODE("BqPlates"),   OV_CODE("CakeMachine"), OV_CODE("BananaTree"), OV_CODE("BerrysTree"), OV_CODE("WaterBottle")};
constexpr ItemSpec kFlowerItems[] = {
    OV_CODE("RFlower"), OV_CODE("TPlacing"),    OV_CODE("YFlower"),  OV_CODE("PFlower"),
    OV_CODE("WFlower"), OV_CODE("Bokeh"),       OV_CODE("BasketBokeh"), OV_CODE("GiftCard"),
    OV_CODE("FlowerVaseBokeh"), OV_CODE("BokehPlace"), OV_CODE("FlowerVaseBokehPlace")};
constexpr ItemSpec kGrainItems[] = {
    OV_CODE("WSeeds"), OV_CODE("TPlacing"), OV_CODE("BMachine"), OV_CODE("BreadPlate"), OV_CODE("SSeeds"),
    OV_CODE("SMachine"), OV_CODE("SOil"), OV_CODE("Sauce"), OV_CODE("CSeeds"), OV_CODE("CMachine"),
    OV_CODE("Coffee"), OV_CODE("CoSeeds"), OV_CODE("Popcorn"), OV_CODE("PMachine")};
#undef OV_CODE

const ShopUpgradeSpec kShops[] = {
    {.shopNumber = 1, .file = "FarmingDB", .costTable = "UpgradeItemsDetails", .mainTable = "MainTable",
     .mainLevelColumn = "Levels", .plotTable = "", .plotNameColumn = "", .spendShopName = "Vegetables_Shop",
     .purchaseShopName = "", .purchaseEvent = "Kitchen_Upgrade_VegShop", .upgradedToast = true, .walletCopy = true,
     .lockedBelowLevel3 = "TPlacing", .neverPicked = kVegBaskets, .items = kVegItems},
    {.shopNumber = 2, .file = "AnimalDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Animals", .plotNameColumn = "AnimalName",
     .spendShopName = "Animal_Shop", .purchaseShopName = "Animal_Shop", .purchaseEvent = "Kitchen_Upgrade_AnimalShop",
     .upgradedToast = true, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kAnimalItems},
    {.shopNumber = 3, .file = "FruitDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Trees", .plotNameColumn = "TreeName", .spendShopName = "Fruit_Shop",
     .purchaseShopName = "Fruit_Shop", .purchaseEvent = "Kitchen_Upgrade_FruitShop", .upgradedToast = true,
     .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kFruitItems},
    {.shopNumber = 4, .file = "FlowerDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Flowers", .plotNameColumn = "FlowerName",
     .spendShopName = "Flowers_Shop", .purchaseShopName = "Flower_Shop", .purchaseEvent = "Kitchen_Upgrade_FlowerShop",
     .upgradedToast = true, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kFlowerItems},
    {.shopNumber = 5, .file = "GrainDB", .costTable = "ItemDetails", .mainTable = "CurrentTable",
     .mainLevelColumn = "MainLevel", .plotTable = "Grains", .plotNameColumn = "GrainName",
     .spendShopName = "Grains_Shop", .purchaseShopName = "Grain_Shop", .purchaseEvent = "Kitchen_Upgrade_GrainShop",
     .upgradedToast = false, .walletCopy = false, .lockedBelowLevel3 = "", .neverPicked = {}, .items = kGrainItems},
};

// The later shops' steps (their plots, slots and floor effects) are not built: nothing of theirs
// is sold, so nothing is charged for a step that would do nothing.
struct NoLaterShopUpgradeSteps {
  static inline const ov::NotBuilt notBuilt{"the later shops' upgrade steps"};
  static bool refuse(const ShopUpgradeSpec&) {
    notBuilt.say();
    return false;
  }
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
  return nullptr;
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

bool UpgradeModel::sells(const std::string& code) const {
  const ItemSpec* item = itemSpec(shop_, code);
  if (!item) {
    ov::Debug::logWarning(ov::cat("No upgrade step for ", code, " in ", shop_.file, "; nothing is bought"));
    return false;
  }
  return item->kind != StepKind::NotBuilt || NoLaterShopUpgradeSteps::refuse(shop_);
}

bool UpgradeModel::applyStep(const std::string& code) {
  const ItemSpec* item = itemSpec(shop_, code);
  if (!item || !sells(code)) return false;
  bool ok = true;
  switch (item->kind) {
    case StepKind::Basket: ok = raise("Storage", "NoOfHaving", "Product", item->row, 2); break;
    case StepKind::Product: ok = raise("UpgradeItems", "Status", "ItemName", item->row, 1); break;
    case StepKind::Machine: ok = raise("Machines", "Status", "MachineName", item->row, 1); break;
    case StepKind::TablePlates: {
      int plates = getCurrentStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table");
      ok = setUpdateStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table", reTurnTableUpdate(plates)) == 1;
      break;
    }
    case StepKind::NotBuilt: return NoLaterShopUpgradeSteps::refuse(shop_);
  }
  return ok && raise("ShopUpdate", "State", "Name", code, 1);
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
