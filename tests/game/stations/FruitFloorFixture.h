#pragma once
// The Fruit scene over a fresh writable folder, its opening load run, with the level held (the
// target strip never starts it: each test starts the level or not as it needs), stand-in
// customers that want what a test says (by the item's tag, as Fruit customers match), the
// toasts and the tutorial's apple count recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/CustomerService.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitItems.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/stations/LaterFloorFixture.h"
#include "support/ShopScene.h"

namespace fruitfloortest {

using StandInCustomer = laterfloortest::StandInCustomer;

// The tutorial's help side, counting the apples given away.
class ApplesCounted final : public orchava::FruitHelps {
 public:
  int apples = 0;
  void showEnterFarmHelp() override { ++apples; }
};

class FruitFloor
    : public laterfloortest::LaterFloor<orchava::FruitShopGameManager, orchava::FruitProductController> {
 protected:
  FruitFloor() : LaterFloor("FruitDB", StandInCustomer::Match::byTag) {}

  orchava::FruitPriceController* prices = nullptr;
  orchava::FruitSpriteController* pictures = nullptr;
  orchava::FruitCutter* cutter = nullptr;
  std::vector<orchava::SaladBowl*> bowls;
  std::vector<orchava::FruitBottle*> bottles;
  std::shared_ptr<ApplesCounted> helps = std::make_shared<ApplesCounted>();

  void openCount(const std::string& row, int count) {
    shopFile("UPDATE Unlock SET NoOfUnlocked=" + std::to_string(count) + " WHERE ItemName='" + row + "'");
  }
  // Level 2 as its first clear leaves it: two bowls and the cutting board open.
  void levelTwo() {
    mainLevel(2);
    open("SaladBowls", 1);
    open("CuttingPlate", 1);
  }

  void enter() {
    bowls.clear();
    bottles.clear();
    app.load(orchava::kFruitShop);
    app.frames(1);
    m = ovtest::shopManager<orchava::FruitShopGameManager>(orchava::kFruitShop);
    hub = app.component<orchava::FruitProductController>("FruitProductController");
    prices = app.component<orchava::FruitPriceController>("FruitPriceController");
    pictures = app.component<orchava::FruitSpriteController>("FruitSpriteController");
    ASSERT_TRUE(m && hub && prices && pictures);
    cutter = hub->frtCutter.get();
    // Bowls and bottles by the schedule's groups: hidden ones are found there too.
    orchava::LaterShopUnlock* unlock = app.component<orchava::LaterShopUnlock>("FruitUnlock");
    ASSERT_TRUE(cutter && unlock);
    for (auto& b : unlock->objects["saladBowlsList"]) bowls.push_back(b->getComponent<orchava::SaladBowl>());
    for (auto& tray : unlock->objects["wBottleBasket"])
      for (const auto& child : tray->children())
        if (auto* b = child->getComponent<orchava::FruitBottle>()) bottles.push_back(b);
    ASSERT_EQ(bowls.size(), 3u);
    ASSERT_EQ(bottles.size(), 2u);
    holdFloor();
    hub->fruitUnlock = helps;
  }

  // A tap, then the double-tap window closed and any flight landed.
  void tapAndLand(ov::GameObject* go) {
    tap(go);
    app.frames(40);
  }
  orchava::FruitItemDrag* drag(int i) { return plate(i)->getComponent<orchava::FruitItemDrag>(); }
  std::string label(const std::string& code) { return ovtest::text(hub->basket(code)->countText); }
};

}  // namespace fruitfloortest
