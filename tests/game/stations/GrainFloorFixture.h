#pragma once
// The Grain scene over a fresh writable folder with the shop file's rows open as the unlock
// schedule leaves them at a main level (every row at level 13), the level held (the target strip
// hidden: it never starts the level, and its veil takes no taps; tests start it or not),
// stand-in customers that want what a test says, and the toasts, storage popups and tutorial
// calls recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/persistence/ShopFiles.h"
#include "game/level/CustomerService.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainFloorStates.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/grain/GrainServable.h"
#include "game/stations/grain/GrainSides.h"
#include "game/stations/LaterFloorFixture.h"

namespace grainfloortest {

using StandInCustomer = laterfloortest::StandInCustomer;

struct Recorder : orchava::GrainTutorial, orchava::GrainLevelHelps {
  std::vector<std::string> calls;
  void disabelIcon(int level, const std::string& id) override { calls.push_back("close " + std::to_string(level) + " " + id); }
  void enableHelpIcon(int level, ov::Vec3, const std::string&, const std::string& id) override {
    calls.push_back("show " + std::to_string(level) + " " + id);
  }
  void showEnterFarmHelp() override { calls.push_back("enterFarm"); }
  void hideFirstUseHint(const std::string& hint) override { calls.push_back("hide " + hint); }
  void storageErrorPopUp() override { calls.push_back("storageErrorPopUp"); }
  int count(const std::string& c) const { return int(std::count(calls.begin(), calls.end(), c)); }
};

// The scene's one sauce bottle.
inline orchava::Sauce* sceneSauce() {
  ov::GameObject* states = ov::GameObject::findByName("GrainFloorStates");
  auto* s = states ? states->getComponent<orchava::GrainFloorStates>() : nullptr;
  return s ? s->sauce.get() : nullptr;
}

// The rows the unlock schedule has written by the time level 13 is reached.
inline void openEveryRow(ov::sql::Database& db) {
  db.exec("UPDATE ShopUpdate SET Status = 1");
  for (const char* name : {"BreadPlate", "BMachine", "SMachine", "CMachine", "PMachine"})
    db.exec(std::string("UPDATE ShopUpdate SET State = 1 WHERE Name = '") + name + "'");
  db.exec("UPDATE ShopUpdate SET State = 3 WHERE Name = 'TableBaskets'");
}

// Each entry makes a fresh app.
class GrainFloor : public laterfloortest::LaterFloor<orchava::GrainShopGameManager, orchava::GrainProductController,
                                                     std::unique_ptr<ovtest::TestApp>> {
 protected:
  GrainFloor() : LaterFloor("GrainDB", StandInCustomer::Match::byName) {}

  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  orchava::GrainPriceController* prices = nullptr;
  orchava::OilMachine* oil = nullptr;
  orchava::GrainCoffeeMachine* coffee = nullptr;
  orchava::GrainPopcornMachine* popcorn = nullptr;
  orchava::BreadMaker* bread = nullptr;

  void TearDown() override { app.reset(); }
  // False: the floor's own storage-full popup stays, not the recorder.
  bool recordLevelHelps = true;

  // Loads the Grain scene at main level 13 with every row open; `rows` runs more SQL first.
  void enter(const std::string& rows = "") {
    app = std::make_unique<ovtest::TestApp>();
    {
      auto db = orchava::openShopFile("GrainDB");
      db->exec("UPDATE CurrentTable SET MainLevel = 13, CurrentLevel = 13");
      openEveryRow(*db);
      if (!rows.empty()) db->exec(rows);
    }
    app->load(orchava::kGrainShop);
    m = app->component<orchava::GrainShopGameManager>("GameManager");
    ASSERT_TRUE(m);
    orchava::GrainParts* parts = spies::partsOf<orchava::GrainParts>(m);
    ASSERT_TRUE(parts);
    parts->tutorial = rec;
    if (recordLevelHelps) parts->level = rec;
    app->frames(2);
    holdFloor();
    hub = parts->hub.get();
    prices = parts->prices.get();
    oil = parts->oilMachine.get();
    coffee = parts->coffeeMachine.get();
    popcorn = parts->popcornMachine.get();
    bread = parts->breadMaker.get();
    ASSERT_TRUE(m && hub && prices && oil && coffee && popcorn && bread);
  }

  // Seated stand-ins pay the item's price and free its station 0.5 s after it lands.
  void accepts(StandInCustomer& c) override {
    ov::Ref<orchava::GrainPriceController> p = prices;
    ov::Ref<orchava::GrainProductController> h = hub;
    c.priceOf = [p](ov::GameObject* item, const std::string& code) { return p ? p->getPrice(code, item) : 0; };
    c.freeStation = [h](ov::GameObject* place, const std::string& code) {
      if (h) h->givenProductComplete(place, code);
    };
  }

  // A table plate by index and its item.
  orchava::GrainItemDrag* plate(int i) {
    return hub->totalPlates[std::size_t(i)]->getComponent<orchava::GrainItemDrag>();
  }
  static std::string pictureOf(const orchava::ServableItem* s) {
    return s && s->spriteImage ? s->spriteImage->spriteName() : std::string("<none>");
  }
  // Taps go through the kit at the object's point on screen, so whatever lies above it takes
  // them, as it would a player's.
  using LaterFloor::tap;
  void tap(ov::Component* c) { tap(c->gameObject()); }
  void doubleTap(ov::Component* c) {
    tap(c);
    tap(c);
  }
  // Runs until a machine's slot holds a ready product (named with the code).
  orchava::GrainProduct* readyProduct(orchava::GrainMachine* mc, int slot, float maxSeconds = 10) {
    auto* p = mc->products[std::size_t(slot)]->getComponent<orchava::GrainProduct>();
    app->runUntil([&] { return p->gameObject()->activeSelf() && p->takesTaps(); }, int(maxSeconds * 60));
    return p;
  }
  int basketCount(const std::string& code) { return hub->basket(code)->count; }
};

}  // namespace grainfloortest
