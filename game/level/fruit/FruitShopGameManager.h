#pragma once
// The Fruit shop's level manager (scene 3).
#include "game/level/LaterShopLevelManager.h"

namespace orchava {

class FruitShopGameManager : public LaterShopLevelManager {
 public:
  FruitShopGameManager() : LaterShopLevelManager(kFruitShop) {}
  // The farm view's canvas under this shop's name.
  ov::Ref<ov::GameObject>& fruitCanvas = farmCanvas;
  // The farm's grow popup, shown while a fruit tree's popup is open.
  ov::Ref<ov::GameObject> appleTreeGrowPopUp;
  // The floor's dustbin (double-tapped items fly there).
  ov::Ref<ov::GameObject> fruitDustbin;
};

}  // namespace orchava
