#include "game/scenes/ShopRegistry.h"

#include "game/farm/FarmPlot.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTools.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/TargetPopUp.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/PlotFarm.h"
#include "game/scenes/Scenes.h"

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
  screen->db = m->shopFile();
}

template <class Manager, class Strip, class Screen>
ShopRow row(int number, const char* sceneName, void (*build)(ov::Scene&), Color floor, Color farm) {
  return {number,
          sceneName,
          build,
          floor,
          farm,
          &add<Manager, LevelManagerCore>,
          &add<Strip, TargetPopUpStrip>,
          &add<Screen, LevelEndScreen>,
          &linkDb<Screen, Manager>,
          nullptr,
          nullptr,
          nullptr,
          nullptr,
          nullptr,
          nullptr};
}

// A later shop's row: the shared row with its database manager, schedule and farm.
template <class Manager, class Strip, class Screen, class Database, class Unlock>
ShopRow laterRow(int number, const char* sceneName, void (*build)(ov::Scene&), Color floor, Color farm,
                 const char* unlockName, PlotFarmSide* (*buildFarm)(const PlotFarmParts&),
                 const PlotFarmClasses* plotFarm) {
  ShopRow r = row<Manager, Strip, Screen>(number, sceneName, build, floor, farm);
  r.database = &laterShopRow(number);
  r.addDatabase = &add<Database, LaterShopDBMS>;
  r.unlockName = unlockName;
  r.addUnlock = &add<Unlock, LaterShopUnlock>;
  r.buildFarm = buildFarm;
  r.plotFarm = plotFarm;
  return r;
}

template <class Controller, class Land, class Plot, class Lock, class StartTool, class HarvestTool>
PlotFarmClasses plotFarm() {
  return {&Plot::plots(),
          &add<Controller, PlotController>,
          &add<Land, PlotLand>,
          &add<Plot, FarmPlot>,
          &add<Lock, PlotLock>,
          &add<StartTool, FarmTool>,
          &add<HarvestTool, FarmTool>};
}

}  // namespace

std::span<const ShopRow> shopRows() {
  static const PlotFarmClasses kGrainFarm =
      plotFarm<GrainController, GrainLand, Grain, GrainTreeUnlock, GrainSeeds, GrainCollect>();
  static const PlotFarmClasses kFlowerFarm =
      plotFarm<FlowerController, FlowerLand, Flower, FlowerPlantUnlock, FlowerSeeds, FlowerCollect>();
  static const PlotFarmClasses kFruitFarm =
      plotFarm<FruitController, FruitLand, Fruit, FruitTreeUnlock, WaterPour, FruitCollect>();
  static const ShopRow kRows[] = {
      row<Gamemanager, TargetPopUP, FarmGameUI>(kVegShop, "Veg", &buildVeg, Color::rgb8(239, 235, 233),
                                                Color::rgb8(85, 139, 47)),
      laterRow<AnimalShopGamemanager, AnimalTargetPopUp, AnimalGameUI, AnimalShopDBMS, AnimalUnlock>(
          kAnimalShop, "Animal", &buildAnimal, Color::rgb8(215, 204, 200), Color::rgb8(139, 195, 74), "AnimalUnlock",
          &buildAnimalFarm, nullptr),
      laterRow<FruitShopGameManager, FruitTargetPopUp, FruitGameUI, FruitShopDBMS, FruitUnlock>(
          kFruitShop, "Fruit", &buildFruit, Color::rgb8(255, 224, 178), Color::rgb8(104, 159, 56), "FruitUnlock",
          &buildFruitFarm, &kFruitFarm),
      laterRow<FlowerShopGameManager, FlowerTargetPopUp, FlowerGameUI, FlowerShopDBMS, FlowerUnlock>(
          kFlowerShop, "Flower", &buildFlower, Color::rgb8(248, 187, 208), Color::rgb8(124, 179, 66),
          "FlowerUnlock", &buildFlowerFarm, &kFlowerFarm),
      laterRow<GrainShopGameManager, GrainTargetPopUp, GrainGameUI, GrainShopDBMS, GrainUnlock>(
          kGrainShop, "Grain", &buildGrain, Color::rgb8(255, 236, 179), Color::rgb8(175, 180, 43), "GrainUnlock",
          &buildGrainFarm, &kGrainFarm),
  };
  return kRows;
}

const ShopRow& shopRow(int shopNumber) {
  for (const ShopRow& r : shopRows())
    if (r.number == shopNumber) return r;
  return shopRows()[0];
}

}  // namespace orchava::scenes
