#pragma once
// The Animal shop's level manager (scene 2).
#include "game/level/LaterShopLevelManager.h"

namespace orchava {

class AnimalShopGamemanager : public LaterShopLevelManager<AnimalShopGamemanager> {
 public:
  AnimalShopGamemanager() : LaterShopLevelManager(kAnimalShop) {}
};

}  // namespace orchava
