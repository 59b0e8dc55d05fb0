#include "game/scenes/ShopRegistry.h"

#include <iterator>

#include "game/customers/CustomerProfile.h"
#include "game/home/HomeMapRow.h"
#include "game/home/ShopUnlocking.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/LaterShopUiDatabase.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/scenes/FloorKit.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/ShopNames.h"
#include "game/stations/TapHints.h"
#include "game/upgrades/UpgradeModel.h"

namespace orchava {

namespace scenes {

void linkLevelEndDb(LevelEndScreen* screen, LevelManagerCore* m) { screen->db = m->shopFile(); }

std::span<const ShopRow> shopRows() {
  static const ShopRow kRows[] = {vegShop(), animalShop(), fruitShop(), flowerShop(), grainShop()};
  static_assert(std::size(kRows) == kShopCount, "one row per shop");
  return kRows;
}

const ShopRow& shopRow(int shopNumber) {
  for (const ShopRow& r : shopRows())
    if (r.number == shopNumber) return r;
  return shopRows()[0];
}

// The floors' looks; any other number gives the Animal look.
const floorkit::FloorLook& floorkit::floorLook(int shop) {
  return *(isShopScene(shop) ? shopRow(shop) : animalShop()).floorLook;
}

}  // namespace scenes

// Each layer's row of a shop; any other number gives the Veg row.
const ShopProfile& shopProfile(int shopNumber) { return *scenes::shopRow(shopNumber).level; }
const CustomerProfile& customerProfile(int shop) { return *scenes::shopRow(shop).customers; }
const LevelEndProfile& levelEndProfile(int shopNumber) { return *scenes::shopRow(shopNumber).levelEnd; }
const GameOverProfile& gameOverProfile(int shopNumber) { return *scenes::shopRow(shopNumber).gameOver; }
const LaterShopRow& laterShopRow(int shopNumber) {
  const LaterShopRow* r = isShopScene(shopNumber) ? scenes::shopRow(shopNumber).database : nullptr;
  return r ? *r : *scenes::grainShop().database;
}
const LaterShopViewRow& laterShopViewRow(int shop) {
  const LaterShopViewRow* r = isShopScene(shop) ? scenes::shopRow(shop).homeView : nullptr;
  return r ? *r : *scenes::grainShop().homeView;
}
const ShopPackage* shopPackage(int shop) { return isShopScene(shop) ? scenes::shopRow(shop).package : nullptr; }
const ViewSwitchSteps& viewSwitchSteps(int shopNumber) { return *scenes::shopRow(shopNumber).viewSwitch; }
const TapHintRow& tapHintRow(int shop) { return *scenes::shopRow(shop).tapHints; }
const HomeMapRow* homeMapRow(int shop) { return isShopScene(shop) ? scenes::shopRow(shop).home : nullptr; }
const upgrades::ShopUpgradeSpec* upgrades::shopSpec(int shop) {
  return isShopScene(shop) ? scenes::shopRow(shop).upgrades : nullptr;
}
const ShopUnlockRow* shopUnlockRow(int shop) { return isShopScene(shop) ? scenes::shopRow(shop).unlock : nullptr; }

const shell::ShopNames* shell::shopNames(int shopNumber) {
  return isShopScene(shopNumber) ? scenes::shopRow(shopNumber).names : nullptr;
}

}  // namespace orchava
