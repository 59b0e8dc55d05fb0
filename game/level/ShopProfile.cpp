#include "game/level/ShopProfile.h"

namespace orchava {

namespace {

using S = SelectPopupOnPause;

// clang-format off
//  shop         class                    event name         bouquet refused RHome  cams-first select-popup        game-sounds clicks fail   challenge sound  time-scale strip-at-load
constexpr ShopProfile kProfiles[] = {
  {kVegShop,    "Gamemanager",           "Vegetables_Shop", false,  true,   true,  true,      S::UnlessVegLesson, false,      false, true,  true,     true,  false,     false},
  {kAnimalShop, "AnimalShopGamemanager", "Animal_Shop",     false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFruitShop,  "FruitShopGameManager",  "Fruit_Shop",      false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFlowerShop, "FlowerShopGameManager", "Flowers_Shop",    true,   false,  false, false,     S::Always,          false,      true,  false, false,    false, true,      true},
  {kGrainShop,  "GrainShopGameManager",  "Grains_Shop",     false,  false,  false, false,     S::Always,          true,       true,  false, false,    false, true,      true},
};
// clang-format on

}  // namespace

const ShopProfile& shopProfile(int shopNumber) {
  for (const ShopProfile& p : kProfiles)
    if (p.shopNumber == shopNumber) return p;
  return kProfiles[0];
}

}  // namespace orchava
