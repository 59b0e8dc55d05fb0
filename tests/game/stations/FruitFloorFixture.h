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
#include "game/persistence/ShopFiles.h"
#include "game/stations/CustomerService.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitItems.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "support/LevelSpies.h"
#include "support/StandInCustomer.h"
#include "support/TestApp.h"

namespace fruitfloortest {

using StandInCustomer = ovtest::StandInCustomer;

// The tutorial's help side, counting the apples given away.
class ApplesCounted final : public orchava::FruitHelps {
 public:
  int apples = 0;
  void showEnterFarmHelp() override { ++apples; }
};

class FruitFloor : public ::testing::Test {
 protected:
  ovtest::TestApp app;
  std::vector<std::string> toasts;
  orchava::FruitShopGameManager* m = nullptr;
  orchava::FruitProductController* hub = nullptr;
  orchava::FruitPriceController* prices = nullptr;
  orchava::FruitSpriteController* pictures = nullptr;
  orchava::FruitCutter* cutter = nullptr;
  std::vector<orchava::SaladBowl*> bowls;
  std::vector<orchava::FruitBottle*> bottles;
  std::shared_ptr<ApplesCounted> helps = std::make_shared<ApplesCounted>();

  // SQL run on the shop file before the scene loads.
  void shopFile(const std::string& sql) { orchava::openShopFile("FruitDB")->exec(sql); }
  void mainLevel(int level) {
    shopFile("UPDATE CurrentTable SET MainLevel=" + std::to_string(level) + ", CurrentLevel=" + std::to_string(level));
  }
  // An upgrade row marked unlocked at a state.
  void open(const std::string& row, int state = 0) {
    shopFile("UPDATE ShopUpdate SET Status=1, State=" + std::to_string(state) + " WHERE Name='" + row + "'");
  }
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
    m = orchava::FruitShopGameManager::instance;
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
    if (ov::GameObject* strip = app.find("TargetCanvas")) strip->setActive(false);
    spies::stationHostOf(m).playToast = [this](const std::string& t) { toasts.push_back(t); };
    hub->fruitUnlock = helps;
  }
  // The level runs (long enough for any test), as after the target strip.
  void startLevel() {
    m->lvlReqSeconds = 100000;
    m->startPlaying();
  }

  StandInCustomer* customer(const std::string& name, std::vector<std::string> wants, bool seated = true) {
    return ovtest::standInCustomer(m, app.find("ShopFloorCanvas"), name, std::move(wants),
                                   StandInCustomer::Match::byTag, seated);
  }

  void tap(ov::GameObject* go) { ASSERT_TRUE(app.tap(go)) << go->name; }
  // A tap, then the double-tap window closed and any flight landed.
  void tapAndLand(ov::GameObject* go) {
    tap(go);
    app.frames(40);
  }
  ov::GameObject* basketOf(const std::string& code) { return hub->basket(code)->tray.get(); }
  ov::GameObject* plate(int i) { return hub->totalPlates[std::size_t(i)].get(); }
  orchava::FruitItemDrag* drag(int i) { return plate(i)->getComponent<orchava::FruitItemDrag>(); }
  static std::string picture(const ov::GameObject* go) {
    auto* img = go ? go->getComponent<ov::Image>() : nullptr;
    return img ? img->spriteName() : "";
  }
  std::string label(const std::string& code) { return ovtest::text(hub->basket(code)->countText); }
  int score() const { return m->gainedCoins; }
};

}  // namespace fruitfloortest
