/*
 * Holds a table with one row per shop and finds a row by shop number.
 */
#include "game/level/ShopProfile.h"

namespace orchava {

namespace {

using S = SelectPopupOnPause;

// clang-format off
//  shop         class                    bouquet refused RHome  cams-first select-popup        game-sounds clicks fail   challenge sound  time-scale strip-at-load
constexpr ShopProfile kProfiles[] = {
  {kVegShop,    "Gamemanager",           false,  true,   true,  true,      S::UnlessVegLesson, false,      false, true,  true,     true,  false,     false},
  {kAnimalShop, "AnimalShopGamemanager", false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFruitShop,  "FruitShopGameManager",  false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFlowerShop, "FlowerShopGameManager", true,   false,  false, false,     S::Always,          false,      true,  false, false,    false, true,      true},
  {kGrainShop,  "GrainShopGameManager",  false,  false,  false, false,     S::Always,          true,       true,  false, false,    false, true,      true},
};
// clang-format on

}  // namespace

// A linear search over five rows, returning a reference into the constant table, so it stays valid
// for the whole run. The Veg row has to stay first: a number no row carries, such as 99, falls
// through to entry 0.
const ShopProfile& shopProfile(int shopNumber) {
  for (const ShopProfile& p : kProfiles)
    if (p.shopNumber == shopNumber) return p;
  return kProfiles[0];
}

}  // namespace orchava
