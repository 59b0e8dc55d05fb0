// A step bought in a running level of a later shop leaves the floor as a fresh load at the new
// state lays it out: the same objects shown, the same locks, the same free places and states.
#include <sstream>

#include "../level/LevelTestSupport.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/home/LaterShopUnlock.h"
#include "game/level/InstantUpgrade.h"
#include "game/persistence/Wallet.h"
#include "game/scenes/ShopRegistry.h"
#include "game/stations/animal/AnimalCooking.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerProductController.h"
#include "game/stations/fruit/BBQStick.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

// Writes one character per flag, in order, so {true, false, true} gives "101". The length of the
// text is the number of places, so two floors with different counts differ even when no place is
// marked.
std::string bits(const std::vector<bool>& flags) {
  std::string s;
  for (bool b : flags) s += b ? '1' : '0';
  return s;
}
// A null entry is tested before the call and reads as 0, the same as an inactive object. The
// condition binds tighter than the assignment, so a single character is appended per object.
std::string shownBits(const std::vector<ov::Ref<ov::GameObject>>& objects) {
  std::string s;
  for (const auto& g : objects) s += g && g->activeSelf() ? '1' : '0';
  return s;
}

// What the floor shows and takes: every schedule group and state, and the places' free flags.
std::string floorOf(ovtest::TestApp& app, int shop) {
  std::ostringstream out;
  auto* unlock = app.component<LaterShopUnlock>(scenes::shopRow(shop).unlockName);
  if (!unlock) return "no unlock schedule";
  // Each group is written under its name with one bit per object, so a mismatch in the final
  // comparison points to the group and the position within it.
  for (const auto& [name, group] : unlock->objects) out << name << ' ' << shownBits(group) << '\n';
  for (const auto& [name, value] : unlock->states) out << name << '=' << value << '\n';
  ov::GameObject* canvas = app.find("ShopFloorCanvas");
  if (!canvas) return "no floor";
  // One function serves all four shops: a controller that the lookup does not find adds no line,
  // and a machine loop with nothing to visit adds none either.
  if (auto* h = app.component<GrainProductController>("GrainProductController"))
    out << "plates " << bits(h->noOfFreePlacePosition) << ' ' << h->noOfFreePlaceUnlocked << '\n';
  // Machines are written in the order the canvas returns them, so the comparison of two floors
  // depends on that order as well as on the values.
  for (GrainMachine* m : canvas->getComponentsInChildren<GrainMachine>(true))
    out << m->row().machineClass << ' ' << bits(m->slotTaken) << ' ' << shownBits(m->slotLocks) << ' '
        << m->machineStatus << '\n';
  for (BreadPlate* p : canvas->getComponentsInChildren<BreadPlate>(true)) out << "bread plate " << p->isUnlock << '\n';
  if (auto* h = app.component<ProductController>("ProductController"))
    out << "plates " << bits(h->noOfFreePlacePosition) << ' ' << h->noOfFreePlaceUnlocked << '\n';
  for (SewingMachine* s : canvas->getComponentsInChildren<SewingMachine>(true)) out << "cloth " << bits(s->noOfFreePlaces) << '\n';
  for (FishCutter* c : canvas->getComponentsInChildren<FishCutter>(true)) out << "cutting " << bits(c->noOfFreePlaces) << '\n';
  for (AnimalPlates* p : canvas->getComponentsInChildren<AnimalPlates>(true)) out << "serving " << p->isUnlocked << '\n';
  if (auto* h = app.component<FruitProductController>("FruitProductController"))
    out << "plates " << bits(h->plateTaken) << ' ' << shownBits(h->plateLocks) << '\n';
  for (BBQStick* b : canvas->getComponentsInChildren<BBQStick>(true)) out << "bbq " << b->isUnlocked << '\n';
  if (auto* h = app.component<FlowerProductController>("FlowerProductController"))
    out << "plates " << bits(h->noOfFreePlacePosition) << ' ' << shownBits(h->plateLocks) << " bouquets "
        << bits(h->noOfFreeBokehPlaces) << ' ' << shownBits(h->bokehLocks) << '\n';
  // The maker's slots fill by its cycles, which a load and a purchase start at different times.
  if (auto* m = app.component<BoquetMaking>("BoquetMaking")) out << "maker " << m->machineStatus << ' ' << shownBits(m->lockObjs) << '\n';
  return out.str();
}

// One purchase to check. The rows member is a plain function pointer, so the lambdas in the table
// can't capture anything and get the state as their argument.
struct Case {
  int shop;
  const char* code;
  int state;  // the state bought to
  // The stored rows of the item at a state.
  std::string (*rows)(int state);
};

// Returning a std::string makes the + in the statements below a concatenation. A string literal
// plus a bare int would move the pointer instead.
std::string s(int v) { return std::to_string(v); }

TEST(LiveUpgrade, AStepBoughtInALevelLeavesTheFloorAsALoadAtTheNewState) {
  // Each row function is called twice, with state - 1 for the floor to buy on and with state for
  // the floor to compare against. In the animal and fruit shops TPlacing also stores a table count
  // of state + 1: a step to 2 starts from State 1 with 2 tables and is compared with State 2 and 3
  // tables.
  const Case cases[] = {
      {kGrainShop, "TPlacing", 2, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1 WHERE Name='TPlacing'"; }},
      {kGrainShop, "BreadPlate", 2,
       [](int a) {
         // BMachine is held at state 1 in both runs, so the plate's own state is the only stored
         // difference between them.
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='BreadPlate';"
                "UPDATE ShopUpdate SET State=1,Status=1,Unlock=1 WHERE Name='BMachine'";
       }},
      {kGrainShop, "BMachine", 2, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='BMachine'"; }},
      {kGrainShop, "PMachine", 3, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='PMachine'"; }},
      {kGrainShop, "SMachine", 2, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='SMachine'"; }},
      {kAnimalShop, "TPlacing", 2,
       [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + " WHERE Name='TPlacing';UPDATE Unlock SET NoOfUnlocked=" + s(a + 1) + " WHERE ItemName='Table'"; }},
      {kAnimalShop, "Plates", 2,
       [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Unlock=1 WHERE Name='Plates';UPDATE Unlock SET NoOfUnlocked=" + s(a) + " WHERE ItemName='Plates'"; }},
      {kAnimalShop, "Pans", 3,
       [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Unlock=1 WHERE Name='Pans';UPDATE Unlock SET NoOfUnlocked=" + s(a) + " WHERE ItemName='Pans'"; }},
      {kAnimalShop, "Shirt", 2,
       [](int a) {
         // The state is stored twice, as State in ShopUpdate and as Status in Items, and both must
         // move together. Sewing is unlocked in either run.
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Unlock=1 WHERE Name='Shirt';UPDATE Items SET Status=" + s(a) +
                ",Unlock=1 WHERE ItemName='Shirt';UPDATE Items SET Unlock=1 WHERE ItemName='Sewing'";
       }},
      {kAnimalShop, "FishFry", 2,
       [](int a) {
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Unlock=1 WHERE Name='FishFry';UPDATE Items SET Status=" + s(a) +
                ",Unlock=1 WHERE ItemName='FishFry';UPDATE Items SET Unlock=1 WHERE ItemName='FishCutter'";
       }},
      {kFruitShop, "TPlacing", 2,
       [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + " WHERE Name='TPlacing';UPDATE Unlock SET NoOfUnlocked=" + s(a + 1) + " WHERE ItemName='Table'"; }},
      {kFruitShop, "SaladBowls", 1, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='SaladBowls'"; }},
      {kFruitShop, "BqGrills", 2,
       [](int a) {
         // Sticks and plates stay at state 1 in both runs while the grills go from 1 to 2.
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='BqGrills';"
                "UPDATE ShopUpdate SET State=1,Status=1,Unlock=1 WHERE Name IN ('BqSticks','BqPlates')";
       }},
      {kFruitShop, "BqPlates", 1,
       [](int a) {
         // Bought to 1, so the live run starts with State=0 while Status and Unlock are already 1.
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='BqPlates';"
                "UPDATE ShopUpdate SET State=1,Status=1,Unlock=1 WHERE Name IN ('BqSticks','BqGrills')";
       }},
      {kFlowerShop, "TPlacing", 2, [](int a) { return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1 WHERE Name='TPlacing'"; }},
      {kFlowerShop, "BokehPlace", 1,
       [](int a) {
         // Bokeh gets only its Status and Unlock set; its State stays as stored.
         return "UPDATE ShopUpdate SET State=" + s(a) + ",Status=1,Unlock=1 WHERE Name='BokehPlace';"
                "UPDATE ShopUpdate SET Status=1,Unlock=1 WHERE Name='Bokeh'";
       }},
  };
  for (const Case& c : cases) {
    // All cases share the same assertions, so the trace tells which shop, item and state failed. A
    // failed ASSERT ends the whole test, while the EXPECT at the end lets the remaining cases run.
    SCOPED_TRACE(std::string(leveltest::fileOf(c.shop)) + " " + c.code + " to " + s(c.state));
    // Builds the set-up callback for one state. The state is captured by value because the
    // parameter is gone once this lambda returns; the case is held by reference and outlives both
    // levels.
    auto setUp = [&c](int state) {
      return [&c, state] {
        leveltest::setStoredLevel(c.shop, 20);
        openShopFile(leveltest::fileOf(c.shop))->exec(c.rows(state));
      };
    };
    // Kept outside the two blocks because each level is destroyed at the end of its block, the
    // first before the second is built.
    std::string live, loaded;
    {
      ShopLevel level(c.shop, 300, 50, setUp(c.state - 1));
      level.runStrip();
      // Only the live run needs money. The wallet is not part of the floor text, so the differing
      // totals don't affect the comparison.
      Wallet::setTotal(Currency::Coins, 100000);
      Wallet::setTotal(Currency::Gems, 1000);
      auto* instant = level.m->gameObject()->getComponent<InstantUpgrade>();
      ASSERT_TRUE(instant);
      // The item has to be put on offer first; instantUpdate then buys the step that is open.
      instant->instantUnlock(c.code);
      ASSERT_TRUE(instant->isOpen()) << "the step is on offer";
      ASSERT_TRUE(instant->instantUpdate());
      level.app.frames(40);
      live = floorOf(level.app, c.shop);
    }
    {
      ShopLevel level(c.shop, 300, 50, setUp(c.state));
      level.runStrip();
      // The same 40 frames as after the purchase, so both floors are read after an equal wait.
      level.app.frames(40);
      loaded = floorOf(level.app, c.shop);
    }
    EXPECT_EQ(live, loaded);
  }
}

TEST(LiveUpgrade, TheBouquetMakerBoughtInALevelOpensItsSlotAndRunsOneCycle) {
  ShopLevel level(kFlowerShop, 300, 50, [] {
    leveltest::setStoredLevel(kFlowerShop, 20);
    // This machine's state is set through Prefs here, not through a ShopUpdate row as in the table
    // above.
    ov::Prefs::setInt("ABQMachine", 1);
  });
  level.runStrip();
  auto* maker = level.app.component<BoquetMaking>("BoquetMaking");
  ASSERT_TRUE(maker);
  // Guards the reads of index 2 below, the third slot, which is still locked at state 1.
  ASSERT_GE(maker->freeSlots.size(), 3u);
  ASSERT_TRUE(ov::shown(maker->lockObjs.at(2).get()));
  // A cycle is at work when the step is bought.
  maker->isFirstBoquet = false;
  maker->startMachine();
  level.app.frames(1);
  ASSERT_EQ(maker->runningCycles(), 1);
  Wallet::setTotal(Currency::Coins, 100000);
  Wallet::setTotal(Currency::Gems, 1000);
  auto* instant = level.m->gameObject()->getComponent<InstantUpgrade>();
  instant->instantUnlock("ABQMachine");
  ASSERT_TRUE(instant->isOpen());
  ASSERT_TRUE(instant->instantUpdate());
  // The stored state and the running component must both move from 1 to 2, without a reload in
  // between.
  EXPECT_EQ(ov::Prefs::getInt("ABQMachine"), 2);
  EXPECT_EQ(maker->machineStatus, 2);
  EXPECT_FALSE(ov::shown(maker->lockObjs[2].get()));
  // A false entry means the slot is free, despite the name of the list.
  EXPECT_FALSE(maker->freeSlots[2]) << "the new slot is free at once";
  // Gives a cycle started by the purchase a frame to appear before the count is checked again.
  level.app.frames(1);
  EXPECT_EQ(maker->runningCycles(), 1) << "no second cycle beside the running one";
}

}  // namespace
