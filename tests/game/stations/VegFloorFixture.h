#pragma once
// The Veg scene over a fresh writable folder, its opening load run, with the level held
// (the target strip never starts it: each test starts the level or not as it needs), stand-in
// customers that want what a test says, and the toasts recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/persistence/VegDbFixture.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/level/CustomerService.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/ColaMachine.h"
#include "game/stations/veg/Dustbin.h"
#include "game/stations/veg/ItemDrag.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"
#include "game/stations/veg/ProductPlacing.h"
#include "support/StandInCustomer.h"
#include "support/TestApp.h"
#include "support/LevelSpies.h"
#include "support/ShopScene.h"

namespace vegfloortest {

// The shared stand-in; on the Veg floor it matches items by tag and frees the item's place
// through the floor's basket hub.
using StandInCustomer = ovtest::StandInCustomer;

// The Veg database fixture (a fresh app and FarmingDB copy, restart() for a new one) with the
// floor's objects at hand.
class VegFloor : public vegdbtest::VegDb {
 protected:
  std::vector<std::string> toasts;
  orchava::Gamemanager* m = nullptr;
  orchava::ProductPlacing* hub = nullptr;
  orchava::MachineController* mc = nullptr;
  orchava::UnlockTable* unlock = nullptr;
  orchava::DatabaseManagement* db = nullptr;
  std::size_t poolSize = 0;  // fly images in the level's pool when nothing flies

  // Loads the Veg scene and runs its opening load; the level is not started.
  void enter() {
    app->load(orchava::kVegShop);
    app->frames(1);
    m = ovtest::shopManager<orchava::Gamemanager>(orchava::kVegShop);
    const orchava::VegParts& parts = orchava::vegParts(m);
    hub = parts.hub.get();
    mc = parts.machines.get();
    unlock = dynamic_cast<orchava::UnlockTable*>(parts.unlock.get());
    db = app->component<orchava::DatabaseManagement>("DatabaseManagement");
    toasts.clear();
    ASSERT_TRUE(m && hub && mc && unlock && db);
    ASSERT_TRUE(db->loaded());
    poolSize = m->animObjs.size();
    if (ov::GameObject* strip = app->find("TargetCanvas")) strip->setActive(false);
    spies::stationHostOf(m).playToast = [this](const std::string& t) { toasts.push_back(t); };
  }
  // Every basket, plate and machine open (machines at these statuses), then the scene loaded.
  void enterOpen(int mixer = 0, int fries = 0, int popcorn = 0, int peeler = 0) {
    exec("UPDATE Unlock SET NoUnlocked=6");
    exec("UPDATE Machines SET Unlock=1");
    setStatus("JMachine", mixer);
    setStatus("FMachine", fries);
    setStatus("CMachine", popcorn);
    setStatus("CPMachine", peeler);
    enter();
  }
  void setStatus(const std::string& machine, int status) {
    exec("UPDATE Machines SET Status=" + std::to_string(status) + " WHERE MachineName='" + machine + "'");
  }
  // The level runs (long enough for any test), as after the target strip.
  void startLevel() {
    m->lvlReqSeconds = 100000;
    m->startPlaying();
  }

  StandInCustomer* customer(const std::string& name, std::vector<std::string> wants, bool seated = true) {
    StandInCustomer* c = ovtest::standInCustomer(m, app->find("ShopFloorCanvas"), name, std::move(wants),
                                                 StandInCustomer::Match::byTag, seated);
    c->freeStation = [](ov::GameObject* place, const std::string& code) {
      orchava::ServableItem* s = orchava::servableOn(place);
      if (orchava::ProductPlacing* hub = orchava::vegParts(place).hub.get())
        hub->givenProductToCustomer(place, s ? s->productPlaceId : 0, code);
    };
    return c;
  }

  ov::GameObject* plate(int i) { return hub->allBaskets.at(std::size_t(i)).get(); }
  orchava::ItemDrag* place(ov::GameObject* go) { return go->getComponent<orchava::ItemDrag>(); }
  std::string picture(ov::GameObject* go) { return place(go)->plate->spriteName(); }
  ov::GameObject* basketOf(const std::string& code) { return hub->basket(code)->tray.get(); }
  orchava::Machines* machine(const std::string& name) { return app->component<orchava::Machines>(name); }

  void tap(ov::GameObject* go) { app->tap(go); }
  // Two taps in one frame: a double tap.
  void doubleTap(ov::GameObject* go) {
    tap(go);
    tap(go);
  }
  void tapBasket(const std::string& code) { tap(basketOf(code)); }
  // Past the tap window, then frames until the level's pool is whole again (every flight has
  // landed).
  void land() {
    app->runFor(0.25);
    app->runUntil([&] { return m->animObjs.size() >= poolSize; }, 600);
  }
};

}  // namespace vegfloortest
