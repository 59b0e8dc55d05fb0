#pragma once
// What the four later shops' level managers (Animal, Fruit, Flower, Grain) share beyond the
// core: their farm state drives the screen-switch help, and their level comes from the shop's
// shop's database manager (LaterShopDBMS).
#include "game/level/LevelManagerCore.h"
#include "game/persistence/LaterShopDBMS.h"

namespace orchava {

class LaterShopLevelManager : public LevelManagerCore {
 public:
  explicit LaterShopLevelManager(int shopNumber) : LevelManagerCore(shopNumber) {}

  ov::Ref<LaterShopDBMS> db;
  // CropCurrentState: set by the farm plots, reset by a view switch.
  int cropCurrentState = CropCurrentState::NONE;

  FarmNews farmNews() const override {
    return {cropCurrentState == CropCurrentState::READY,
            cropCurrentState == CropCurrentState::SEEDED || cropCurrentState == CropCurrentState::COLLECTED};
  }
  void clearFarmNews() override { cropCurrentState = CropCurrentState::NONE; }

  ShopFile* shopFile() const override { return db.get(); }

 protected:
  bool cropReadyForHelp() const override { return cropCurrentState == CropCurrentState::READY; }
};

}  // namespace orchava
