#pragma once
// The Flower scene over a fresh writable folder, its opening load run, with the level held (each
// test starts the level or not as it needs), stand-in customers that want what a test says (by
// the item's name, as Flower customers match), and the toasts recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/CustomerService.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerItems.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"
#include "game/stations/LaterFloorFixture.h"

namespace flowerfloortest {

using StandInCustomer = laterfloortest::StandInCustomer;

class FlowerFloor
    : public laterfloortest::LaterFloor<orchava::FlowerShopGameManager, orchava::FlowerProductController> {
 protected:
  FlowerFloor() : LaterFloor("FlowerDB", StandInCustomer::Match::byName) {}

  orchava::BoquetMaking* maker = nullptr;
  orchava::FlowerPriceController* prices = nullptr;

  void enter() {
    app.load(orchava::kFlowerShop);
    app.frames(1);
    m = app.component<orchava::FlowerShopGameManager>("GameManager");
    ASSERT_TRUE(m);
    const orchava::FlowerParts& parts = orchava::flowerParts(m);
    hub = parts.hub.get();
    maker = parts.maker.get();
    prices = parts.prices.get();
    ASSERT_TRUE(m && hub && maker && prices);
    holdFloor();
  }
  // The level runs and the maker starts, as after the target strip.
  void startLevel() {
    LaterFloor::startLevel();
    maker->startMachine();
  }

  template <class T = orchava::FlowerServable>
  T* item(ov::GameObject* go) { return go->getComponent<T>(); }
};

}  // namespace flowerfloortest
