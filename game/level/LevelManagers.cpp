// The level manager of a shop by its number, for the code shared by all shops (the shared
// panels, the booster grants, the target strip).
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"

namespace orchava {

LevelManagerCore* LevelManagerCore::forShop(int shopNumber) {
  return liveOfShop<LevelManagerCore, Gamemanager, AnimalShopGamemanager, FruitShopGameManager, FlowerShopGameManager,
                    GrainShopGameManager>(shopNumber);
}

}  // namespace orchava
