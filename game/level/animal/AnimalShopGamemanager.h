#pragma once
// The Animal shop's level manager (scene 2).
#include "game/level/LaterShopLevelManager.h"

namespace orchava {

class AnimalShopGamemanager : public LaterShopLevelManager {
 public:
  AnimalShopGamemanager() : LaterShopLevelManager(kAnimalShop) {}
  // Where a double-tapped item is thrown, and the popup of a harvest that does not fit its basket.
  ov::Ref<ov::GameObject> animalDustbin, storageErrorPopUp;
};

}  // namespace orchava
