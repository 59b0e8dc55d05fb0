// A Grain level at main level 13 with every row open, played with pointer taps on the floor:
// two real customers order wheat, oil and coffee, and popcorn, bread and sauced bread; each
// item is made and served, and the bills are the price table's sums.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/input/Simulate.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/customers/Customer.h"
#include "game/level/TargetPopUp.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/persistence/ShopFiles.h"
#include "game/stations/GrainFloorFixture.h"

namespace {

using namespace orchava;

// Rewrites the first two order rows of level 13 to the two test orders, with time to spare.
void setOrders(ov::sql::Database& db) {
  const char* orders[2][3] = {{"WSeeds", "SOil", "Coffee"}, {"Popcorn", "Bread", "SBread"}};
  for (int i = 0; i < 2; ++i)
    db.exec(std::string("UPDATE OrderManagementTable SET PatienceTime = 400, NoOfProducts = 3, Product1 = '") +
            orders[i][0] + "', Product2 = '" + orders[i][1] + "', Product3 = '" + orders[i][2] +
            "' WHERE rowid = (SELECT min(rowid) FROM OrderManagementTable WHERE LevelNo = 13) + " + std::to_string(i));
}

class GrainLevelThirteen : public ::testing::Test {
 protected:
  ovtest::TestApp app;
  GrainShopGameManager* m = nullptr;

  // Taps a machine and waits until the product of its slot takes taps.
  ov::GameObject* make(GrainMachine* machine, int slot = 0) {
    EXPECT_TRUE(app.tap(machine->gameObject()));
    auto* p = machine->products[std::size_t(slot)]->getComponent<GrainProduct>();
    EXPECT_TRUE(app.runUntil([&] { return p->gameObject()->activeSelf() && p->takesTaps(); }, 900));
    return p->gameObject();
  }
  CustomerCore* seated(int i) {
    auto& list = m->activeCustomers;
    return std::size_t(i) < list.size() ? list[std::size_t(i)]->getComponent<CustomerCore>() : nullptr;
  }
  // Level 13 with every row open (and the two test orders first where `testOrders`), played
  // until its first two customers sit.
  void startLevelThirteen(bool testOrders) {
    {
      auto db = openShopFile("GrainDB");
      db->exec("UPDATE CurrentTable SET MainLevel = 13, CurrentLevel = 13");
      grainfloortest::openEveryRow(*db);
      if (testOrders) setOrders(*db);
    }
    app.load(kGrainShop);
    app.frames(2);
    m = app.component<GrainShopGameManager>("GameManager");
    ASSERT_TRUE(m);
    auto* strip = app.find("TargetCanvas")->findDeep("TargetPopUp")->getComponent<TargetPopUpStrip>();
    ASSERT_TRUE(app.runUntil([&] { return strip->hasStartedLevel(); }, 1000));
    ASSERT_TRUE(app.runUntil([&] { return seated(1) && seated(0)->isOnSeat && seated(1)->isOnSeat; }, 3000));
  }
  // Serves by a tap and waits for the landing.
  void serve(const ov::GameObject* item) {
    EXPECT_TRUE(app.tap(item)) << item->name;
    app.runFor(1.2);
  }
};

TEST_F(GrainLevelThirteen, MakesAndServesEveryGoodWithThePriceTablesBills) {
  ASSERT_NO_FATAL_FAILURE(startLevelThirteen(true));
  CustomerCore* first = seated(0);
  CustomerCore* second = seated(1);
  std::vector<std::string> wished;
  for (const auto& e : first->requiredProducts) wished.push_back(first->codeOf(e.get()));
  ASSERT_EQ(wished, (std::vector<std::string>{"WSeeds", "SOil", "Coffee"}));

  const GrainParts& parts = grainParts(m);
  auto* hub = parts.hub.get();
  // Wheat: a basket tap puts it on the table plate, a tap on the plate serves it.
  ASSERT_TRUE(app.tap(hub->wSeedsBasket.get()));
  serve(hub->totalPlates[0].get());
  serve(make(parts.oilMachine.get()));
  serve(make(parts.coffeeMachine.get()));
  EXPECT_EQ(first->billToPay, 3 + 6 + 7);

  serve(make(parts.popcornMachine.get()));
  // Bread: a loaf baked and carried to the bread plate, then served; a second one sauced.
  ov::GameObject* plate = hub->breadPlates[0].get();
  for (bool sauced : {false, true}) {
    ov::GameObject* loaf = make(parts.breadMaker.get());
    ASSERT_TRUE(app.tap(loaf));
    app.runFor(1.2);
    ASSERT_EQ(plate->name, "Bread");
    if (sauced) {
      ASSERT_TRUE(app.tap(grainfloortest::sceneSauce()->gameObject()));
      app.runFor(1.2);
      ASSERT_EQ(plate->name, "SBread");
    }
    serve(plate);
  }
  // Popcorn 5; bread = plate 5 + wheat 3 + bread maker 5; sauced bread adds the sauce's 3.
  EXPECT_EQ(second->billToPay, 5 + 13 + 16);

  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/grain-floor.png");
}

// The floor as a player first sees it: baskets with counts, plates, every machine, and seated
// customers with their wishes.
TEST_F(GrainLevelThirteen, FloorDrawsHeadless) {
  ASSERT_NO_FATAL_FAILURE(startLevelThirteen(false));
  const GrainParts& parts = grainParts(m);
  auto* hub = parts.hub.get();
  ASSERT_TRUE(app.tap(hub->cSeedsBasket.get()));
  ASSERT_TRUE(app.tap(parts.oilMachine.get()->gameObject()));
  app.runFor(2);
  for (const Basket& b : hub->baskets()) EXPECT_TRUE(b.tray->activeInHierarchy()) << b.code;
  for (GrainMachine* mc : std::initializer_list<GrainMachine*>{parts.oilMachine.get(), parts.coffeeMachine.get(),
                                                                 parts.popcornMachine.get(), parts.breadMaker.get()})
    EXPECT_TRUE(mc->gameObject()->activeInHierarchy()) << mc->row().machineClass;
  ov::SurfacePtr shot = ov::renderScreen();
  ASSERT_TRUE(shot);
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/grain-start.png");
}

}  // namespace
