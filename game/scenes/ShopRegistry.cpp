#include "game/scenes/ShopRegistry.h"

#include "game/level/TargetPopUp.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"

namespace orchava::scenes {

namespace {

using ov::Color;

template <class T, class Base>
Base* add(ov::GameObject* go) {
  return go->addComponent<T>();
}

// Each shop's level-end screen reads its own manager's database manager.
template <class Screen, class Manager>
void linkDb(LevelEndScreen* screen, LevelManagerCore* m) {
  static_cast<Screen*>(screen)->db = static_cast<Manager*>(m)->db;
}

template <class Manager, class Strip, class Screen>
ShopRow row(int number, Color floor, Color farm) {
  return {number, floor, farm, &add<Manager, LevelManagerCore>, &add<Strip, TargetPopUpStrip>,
          &add<Screen, LevelEndScreen>, &linkDb<Screen, Manager>};
}

const ShopRow kRows[] = {
    row<Gamemanager, TargetPopUP, FarmGameUI>(kVegShop, Color::rgb8(239, 235, 233), Color::rgb8(85, 139, 47)),
    row<AnimalShopGamemanager, AnimalTargetPopUp, AnimalGameUI>(kAnimalShop, Color::rgb8(215, 204, 200),
                                                                Color::rgb8(139, 195, 74)),
    row<FruitShopGameManager, FruitTargetPopUp, FruitGameUI>(kFruitShop, Color::rgb8(255, 224, 178),
                                                             Color::rgb8(104, 159, 56)),
    row<FlowerShopGameManager, FlowerTargetPopUp, FlowerGameUI>(kFlowerShop, Color::rgb8(248, 187, 208),
                                                                Color::rgb8(124, 179, 66)),
    row<GrainShopGameManager, GrainTargetPopUp, GrainGameUI>(kGrainShop, Color::rgb8(255, 236, 179),
                                                             Color::rgb8(175, 180, 43)),
};

}  // namespace

const ShopRow& shopRow(int shopNumber) {
  for (const ShopRow& r : kRows)
    if (r.number == shopNumber) return r;
  return kRows[0];
}

}  // namespace orchava::scenes
