#include "game/level/ShopProfile.h"

#include "game/shell/ShopNames.h"

namespace orchava {

namespace {

using S = SelectPopupOnPause;

// clang-format off
//  shop         class                    event name                             bouquet refused RHome  cams-first select-popup        game-sounds clicks fail   challenge sound  time-scale strip-at-load
constexpr ShopProfile kProfiles[] = {
  {kVegShop,    "Gamemanager",           shell::analyticsShopName(kVegShop),    false,  true,   true,  true,      S::UnlessVegLesson, false,      false, true,  true,     true,  false,     false},
  {kAnimalShop, "AnimalShopGamemanager", shell::analyticsShopName(kAnimalShop), false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFruitShop,  "FruitShopGameManager",  shell::analyticsShopName(kFruitShop),  false,  false,  false, false,     S::Always,          false,      false, false, false,    true,  true,      true},
  {kFlowerShop, "FlowerShopGameManager", shell::analyticsShopName(kFlowerShop), true,   false,  false, false,     S::Always,          false,      true,  false, false,    false, true,      true},
  {kGrainShop,  "GrainShopGameManager",  shell::analyticsShopName(kGrainShop),  false,  false,  false, false,     S::Always,          true,       true,  false, false,    false, true,      true},
};
// clang-format on

}  // namespace

const ShopProfile& shopProfile(int shopNumber) {
  for (const ShopProfile& p : kProfiles)
    if (p.shopNumber == shopNumber) return p;
  return kProfiles[0];
}

}  // namespace orchava
