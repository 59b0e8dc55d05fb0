// The level manager of a shop by its number, for the code shared by all shops (the shared
// panels, the booster grants, the target strip).
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"

namespace orchava {

namespace {
template <class T>
LevelManagerCore* live(T* m) {
  return ov::alive(m) ? m : nullptr;
}
}  // namespace

LevelManagerCore* LevelManagerCore::forShop(int shopNumber) {
  switch (shopNumber) {
    case kVegShop: return live(Gamemanager::instance);
    case kAnimalShop: return live(AnimalShopGamemanager::instance);
    case kFruitShop: return live(FruitShopGameManager::instance);
    case kFlowerShop: return live(FlowerShopGameManager::instance);
    case kGrainShop: return live(GrainShopGameManager::instance);
    default: return nullptr;
  }
}

}  // namespace orchava
