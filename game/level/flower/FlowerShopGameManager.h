#pragma once
// The Flower shop's level manager (scene 4).
#include "game/level/LaterShopLevelManager.h"

namespace orchava {

class FlowerShopGameManager : public LaterShopLevelManager {
 public:
  FlowerShopGameManager() : LaterShopLevelManager(kFlowerShop) {}
  // The farm view's canvas under this shop's name.
  ov::Ref<ov::GameObject>& flowerCanvas = farmCanvas;
  // The farm's grow popup, shown while a flower plot's popup is open.
  ov::Ref<ov::GameObject> flowerTreeGrowPopUp;
  // The floor's dustbin (double-tapped items fly there) and the popup of a harvest that does
  // not fit its basket.
  ov::Ref<ov::GameObject> flowerDustbin, storageErrorPopUp;
};

}  // namespace orchava
