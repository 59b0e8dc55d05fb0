#pragma once
// The Flower scene over a fresh writable folder, its opening load run, with the level held (the
// target strip never starts it: each test starts the level or not as it needs), stand-in
// customers that want what a test says (by the item's name, as Flower customers match), and the
// toasts recorded.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/persistence/ShopFiles.h"
#include "game/stations/CustomerService.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerItems.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"
#include "support/LevelSpies.h"
#include "support/StandInCustomer.h"
#include "support/TestApp.h"

namespace flowerfloortest {

using StandInCustomer = ovtest::StandInCustomer;

class FlowerFloor : public ::testing::Test {
 protected:
  ovtest::TestApp app;
  std::vector<std::string> toasts;
  orchava::FlowerShopGameManager* m = nullptr;
  orchava::FlowerProductController* hub = nullptr;
  orchava::BoquetMaking* maker = nullptr;
  orchava::FlowerPriceController* prices = nullptr;

  // SQL run on the shop file before the scene loads.
  void shopFile(const std::string& sql) { orchava::openShopFile("FlowerDB")->exec(sql); }
  // The rows of a level's openings marked unlocked at their states.
  void open(const std::string& row, int state = 0) {
    shopFile("UPDATE ShopUpdate SET Status=1, State=" + std::to_string(state) + " WHERE Name='" + row + "'");
  }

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
    if (ov::GameObject* strip = app.find("TargetCanvas")) strip->setActive(false);
    spies::stationHostOf(m).playToast = [this](const std::string& t) { toasts.push_back(t); };
  }
  // The level runs (long enough for any test) and the maker starts, as after the target strip.
  void startLevel() {
    m->lvlReqSeconds = 100000;
    m->startPlaying();
    maker->startMachine();
  }

  StandInCustomer* customer(const std::string& name, std::vector<std::string> wants, bool seated = true) {
    return ovtest::standInCustomer(m, app.find("ShopFloorCanvas"), name, std::move(wants),
                                   StandInCustomer::Match::byName, seated);
  }

  void tap(ov::GameObject* go) { ASSERT_TRUE(app.tap(go)); }
  ov::GameObject* basketOf(const std::string& code) { return hub->basket(code)->tray.get(); }
  ov::GameObject* plate(int i) { return hub->totalPlates[std::size_t(i)].get(); }
  template <class T = orchava::FlowerServable>
  T* item(ov::GameObject* go) { return go->getComponent<T>(); }
  static std::string picture(ov::GameObject* go) {
    auto* img = go->getComponent<ov::Image>();
    return img ? img->spriteName() : "";
  }
  int score() const { return m->gainedCoins; }
};

}  // namespace flowerfloortest
