/*
 * Gathers the five shop rows into one table and installs it in ShopRows, through which floorLook
 * then finds a shop's floor.
 */
#include "game/scenes/ShopRegistry.h"

#include <iterator>

#include "game/level/LevelManagerCore.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/scenes/FloorKit.h"

namespace orchava::scenes {

void linkLevelEndDb(LevelEndScreen* screen, LevelManagerCore* m) { screen->db = m->shopFile(); }

std::span<const ShopRow> shopRows() {
  // Static, so the returned span stays valid; the assert below checks the number of rows, not
  // their order.
  static const ShopRow kRows[] = {vegShop(), animalShop(), fruitShop(), flowerShop(), grainShop()};
  static_assert(std::size(kRows) == kShopCount, "one row per shop");
  return kRows;
}

void installShopRows() { ShopRows::install(shopRows()); }

// The floors' looks; any other number gives the Animal look.
const floorkit::FloorLook& floorkit::floorLook(int shop) {
  return *shopField(shop, &ShopRow::floorLook, ShopRows::of(kAnimalShop).floorLook);
}

}  // namespace orchava::scenes
