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
LevelManagerCore* live() {
  return ov::alive(T::instance) ? T::instance : nullptr;
}
LevelManagerCore* none() { return nullptr; }

using Lookup = LevelManagerCore* (*)();
constexpr Lookup kManagers[] = {&live<Gamemanager>, &live<AnimalShopGamemanager>, &live<FruitShopGameManager>,
                                &live<FlowerShopGameManager>, &live<GrainShopGameManager>};
constexpr Lookup kNone = &none;
}  // namespace

LevelManagerCore* LevelManagerCore::forShop(int shopNumber) { return shopEntry(kManagers, shopNumber, kNone)(); }

}  // namespace orchava
