#pragma once
// The Animal scene over a fresh writable folder, at a main level with the shop file's rows open
// as the unlock schedule leaves them there (by default level 12: every row open), the level
// held (the strip never starts it; tests start it or not), stand-in customers that want what a
// test says (by the item's tag, as Animal customers match), and the toasts recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Invoke.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "engine/core/Time.h"
#include "game/level/CustomerService.h"
#include "game/stations/animal/AnimalCooking.h"
#include "game/stations/animal/AnimalDairy.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"
#include "game/stations/LaterFloorFixture.h"
#include "support/ShopScene.h"

namespace animalfloortest {

using StandInCustomer = laterfloortest::StandInCustomer;

// Counts the tutorial calls from the floor.
struct TutorialRecorder final : orchava::AnimalTutorial {
  int enterFarm = 0;
  void showEnterFarmHelp() override { ++enterFarm; }
};

// Each entry makes a fresh app: a test may enter at several levels.
class AnimalFloor : public laterfloortest::LaterFloor<orchava::AnimalShopGamemanager, orchava::ProductController,
                                                      std::unique_ptr<ovtest::TestApp>> {
 protected:
  AnimalFloor() : LaterFloor("AnimalDB", StandInCustomer::Match::byTag) {}

  std::shared_ptr<TutorialRecorder> tutorial = std::make_shared<TutorialRecorder>();
  orchava::AnimalPriceController* prices = nullptr;
  orchava::AnimalSpriteController* sprites = nullptr;
  orchava::AnimalMachineController* machines = nullptr;

  void TearDown() override { app.reset(); }

  // The rows the unlock schedule has written when `mainLevel` is reached, and `rows` after them.
  static void openRowsUpTo(ov::sql::Database& db, int mainLevel) {
    db.exec("UPDATE CurrentTable SET MainLevel = " + std::to_string(mainLevel) +
            ", CurrentLevel = " + std::to_string(mainLevel));
    for (int level = 1; level < mainLevel; ++level)
      for (const orchava::ScheduleWrite& w : orchava::scheduleOf(orchava::kAnimalShop, level)) {
        switch (w.kind) {
          case orchava::ScheduleWrite::Open: db.exec("UPDATE Items SET Unlock = 1 WHERE ItemName = '" + w.name + "'"); break;
          case orchava::ScheduleWrite::State:
            db.exec("UPDATE ShopUpdate SET State = " + std::to_string(w.value) + " WHERE Name = '" + w.name + "'");
            break;
          case orchava::ScheduleWrite::Count:
            db.exec("UPDATE Unlock SET NoOfUnlocked = " + std::to_string(w.value) + " WHERE ItemName = '" + w.name + "'");
            break;
          case orchava::ScheduleWrite::Plot: break;
        }
      }
  }

  void enter(int mainLevel = 12, const std::string& rows = "") {
    app = std::make_unique<ovtest::TestApp>();
    {
      auto db = orchava::openShopFile("AnimalDB");
      openRowsUpTo(*db, mainLevel);
      if (!rows.empty()) db->exec(rows);
    }
    app->load(orchava::kAnimalShop);
    app->frames(2);
    m = ovtest::shopManager<orchava::AnimalShopGamemanager>(orchava::kAnimalShop);
    ASSERT_TRUE(m);
    holdFloor();
    hub = app->component<orchava::ProductController>("ProductController");
    prices = app->component<orchava::AnimalPriceController>("AnimalPriceController");
    sprites = app->component<orchava::AnimalSpriteController>("AnimalSpriteController");
    machines = app->component<orchava::AnimalMachineController>("AnimalMachineController");
    ASSERT_TRUE(hub && prices && sprites && machines);
    hub->anmlUnlock.tutorial = tutorial;
  }

  // Seated stand-ins pay the item's price and free its place 0.5 s after it lands.
  void accepts(StandInCustomer& c) override {
    ov::Ref<orchava::AnimalPriceController> p = prices;
    ov::Ref<orchava::ProductController> h = hub;
    c.priceOf = [p](ov::GameObject*, const std::string& code) { return p ? p->getPrice(code) : 0; };
    c.freeStation = [h](ov::GameObject* place, const std::string& code) {
      auto* d = place->getComponent<orchava::AnimalItemDrag>();
      if (h) h->givenProductComplete(place, d ? d->productPlaceId : 0, code);
    };
  }

  // A pan's choice in its popup ("Egg" or "Fish"), tapped on the popup's button.
  void choose(orchava::AnimalShopPan* p, const std::string& id) {
    ov::GameObject* b = p->itemSelectPopUp->find(id + "Button");
    ASSERT_TRUE(b) << id;
    tap(b);
  }
  // A tap that is not the second of a double tap.
  void tapAlone(ov::GameObject* go) {
    tap(go);
    app->runFor(0.3);
  }
  static orchava::AnimalItemDrag* item(ov::GameObject* go) { return go->getComponent<orchava::AnimalItemDrag>(); }

  // The stations of the states the shop file gives.
  orchava::MilkShakeMachine* milkShake() const {
    return machines->returnMilkShakeMachine()->getComponent<orchava::MilkShakeMachine>();
  }
  orchava::IceMachine* ice() const { return machines->iceCreamMachine->getComponent<orchava::IceMachine>(); }
  orchava::SewingMachine* sewing() const {
    return machines->returnSewingMahine()->getComponent<orchava::SewingMachine>();
  }
  orchava::FishCutter* cutter() const { return machines->fishCutter->getComponent<orchava::FishCutter>(); }
  orchava::AnimalShopPan* pan(int i = 0) const {
    return machines->totalPans[std::size_t(i)]->getComponent<orchava::AnimalShopPan>();
  }
  orchava::AnimalPlates* servingPlate(int i = 0) const {
    return machines->totalPlates[std::size_t(i)]->getComponent<orchava::AnimalPlates>();
  }
  ov::GameObject* bowl(const std::string& code) const { return app->find(code); }
  // Long enough for any flight to land (an arc takes 0.325 s of game time).
  void land() { app->runFor(0.5); }
  // The game time until `pred` holds (frames of 1/60 s, at most a minute of them); -1 if never.
  double gameTimeUntil(const std::function<bool()>& pred) {
    double from = ov::Time::time;
    return app->runUntil(pred, 3600) ? ov::Time::time - from : -1;
  }
  // Game time stands still (the level paused) for this many frames.
  void paused(int frames) {
    m->pauseGameTime();
    app->frames(frames);
    m->resumeGameTime();
  }
};

}  // namespace animalfloortest
