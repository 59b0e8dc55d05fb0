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
#include "game/persistence/ShopFiles.h"
#include "engine/core/Time.h"
#include "game/stations/CustomerService.h"
#include "game/stations/animal/AnimalCooking.h"
#include "game/stations/animal/AnimalDairy.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"
#include "support/LevelSpies.h"
#include "support/TestApp.h"

namespace animalfloortest {

// A seated customer that wants the codes in `wants` (each reservation takes one), accepts what
// lands while seated, adds the item's price to its bill and releases the item's place 0.5 s
// later, as the real customer does.
class StandInCustomer : public ov::Component, public orchava::ServableCustomer {
 public:
  std::vector<std::string> wants, received;
  ov::Ref<orchava::ProductController> hub;
  ov::Ref<orchava::AnimalPriceController> prices;
  int bill = 0;

  bool CheckOrderInCustomerWishBox(ov::GameObject* item) override {
    auto it = std::find(wants.begin(), wants.end(), item->tag);
    if (it == wants.end()) return false;
    wants.erase(it);
    customerWishBoxTargetItem = gameObject();
    return true;
  }
  void processOrder(ov::GameObject* item) override {
    if (!isOnSeat) return;
    received.push_back(item->tag);
    if (prices) bill += prices->getPrice(item->tag);
    ov::Ref<ov::GameObject> place = item;
    std::string code = item->tag;
    ov::Ref<orchava::ProductController> h = hub;
    ov::Invoke::after(this, "release", 0.5f, [place, code, h] {
      auto* d = place ? place->getComponent<orchava::AnimalItemDrag>() : nullptr;
      if (h) h->givenProductComplete(place.get(), d ? d->productPlaceId : 0, code);
    });
  }
};

// Counts the tutorial calls from the floor.
struct TutorialRecorder final : orchava::AnimalTutorial {
  int enterFarm = 0;
  void showEnterFarmHelp() override { ++enterFarm; }
};

class AnimalFloor : public ::testing::Test {
 protected:
  std::unique_ptr<ovtest::TestApp> app;
  std::vector<std::string> toasts;
  std::shared_ptr<TutorialRecorder> tutorial = std::make_shared<TutorialRecorder>();
  orchava::AnimalShopGamemanager* m = nullptr;
  orchava::ProductController* hub = nullptr;
  orchava::AnimalPriceController* prices = nullptr;
  orchava::AnimalSpriteController* sprites = nullptr;
  orchava::AnimalMachineController* machines = nullptr;

  void TearDown() override { app.reset(); }

  // The rows the unlock schedule has written when `mainLevel` is reached, and `rows` after them.
  static void openRowsUpTo(ov::sql::Database& db, int mainLevel) {
    db.exec("UPDATE CurrentTable SET MainLevel = " + std::to_string(mainLevel) +
            ", CurrentLevel = " + std::to_string(mainLevel));
    for (int level = 1; level < mainLevel; ++level)
      for (const orchava::ScheduleWrite& w : orchava::scheduleOf(orchava::kAnimalScene, level)) {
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
    app->load(orchava::kAnimalScene);
    app->frames(2);
    m = orchava::AnimalShopGamemanager::instance;
    ASSERT_TRUE(m);
    if (ov::GameObject* strip = app->find("TargetCanvas")) strip->setActive(false);
    spies::stationHostOf(m).playToast = [this](const std::string& t) { toasts.push_back(t); };
    hub = app->component<orchava::ProductController>("ProductController");
    prices = app->component<orchava::AnimalPriceController>("AnimalPriceController");
    sprites = app->component<orchava::AnimalSpriteController>("AnimalSpriteController");
    machines = app->component<orchava::AnimalMachineController>("AnimalMachineController");
    ASSERT_TRUE(hub && prices && sprites && machines);
    hub->anmlUnlock.tutorial = tutorial;
  }

  // The level runs (long enough for any test).
  void start() {
    m->lvlReqSeconds = 100000;
    m->startPlaying();
  }

  StandInCustomer* customer(std::vector<std::string> wants, bool seated = true) {
    ov::GameObject* go = ov::ui::create("StandIn" + std::to_string(m->activeCustomers.size()), m->shopCanvas.get());
    go->localPosition = {0, 300, 0};
    auto* c = go->addComponent<StandInCustomer>();
    c->wants = std::move(wants);
    c->isOnSeat = seated;
    c->hub = hub;
    c->prices = prices;
    m->activeCustomers.push_back(go);
    return c;
  }

  void tap(ov::GameObject* go) { ASSERT_TRUE(app->tap(go)); }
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
  ov::GameObject* basketOf(const std::string& code) { return hub->basket(code)->tray.get(); }
  ov::GameObject* plate(int i) { return hub->totalPlates[std::size_t(i)].get(); }
  static orchava::AnimalItemDrag* item(ov::GameObject* go) { return go->getComponent<orchava::AnimalItemDrag>(); }
  static std::string picture(ov::GameObject* go) {
    auto* img = go ? go->getComponent<ov::Image>() : nullptr;
    return img ? img->spriteName() : "";
  }
  int score() const { return m->gainedCoins; }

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
