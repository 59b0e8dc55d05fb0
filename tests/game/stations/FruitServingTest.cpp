// The Fruit serving protocol: taps and double taps into the dustbin, the customer chosen in
// arrival order, the water bottles that never run out, and the guard that holds a served item
// until its station is freed.
#include "game/stations/FruitFloorFixture.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class FruitServing : public FruitFloor {
 protected:
  // An apple on plate 0 (the level's only open plate).
  ov::GameObject* appleOnPlate() {
    tap(basketOf("Apple"));
    return plate(0);
  }
  std::string binLabel() { return app.find("Dustbin")->child(0)->getComponent<ov::Text>()->text; }
};

TEST_F(FruitServing, TapsServeAWantedAppleAndThrowAnUnwantedOneAway) {
  for (const laterfloortest::TapCase& c : laterfloortest::kTapCases) {
    SCOPED_TRACE(c.what);
    enter();  // a fresh scene for each case
    if (c.started) startLevel();
    auto* who = customer("Customer", {c.wanted ? "Apple" : "Mango"});
    m->gainedCoins = 3;  // less than an apple's 10: a dump leaves 0
    ov::GameObject* apple = appleOnPlate();
    taps(apple, c.taps);
    EXPECT_EQ(who->reserved.size(), c.served ? 1u : 0u);
    EXPECT_EQ(who->landed.size(), c.served ? 1u : 0u);
    EXPECT_EQ(score(), c.dumped ? 0 : 3);
    EXPECT_EQ(hub->noOfFreePlacePosition[0], !c.dumped) << "a dump frees the plate at once";
    EXPECT_EQ(apple->tag, c.dumped ? "Untagged" : "Apple");
    if (c.dumped) {
      EXPECT_EQ(binLabel(), "-10");
    }
    if (c.served) {
      EXPECT_TRUE(drag(0)->isItemInProcessing()) << "held until the customer frees it";
      EXPECT_FALSE(drag(0)->takesTaps());
    }
    if (!c.served && !c.dumped) {
      EXPECT_TRUE(drag(0)->takesTaps()) << "the apple stays";
    }
  }
}

TEST_F(FruitServing, TheEarliestSeatedCustomerGetsTheItem) {
  enter();
  startLevel();
  auto* walking = customer("Walking", {"Apple"}, false);
  auto* first = customer("First", {"Apple"});
  auto* second = customer("Second", {"Apple"});
  tap(appleOnPlate());
  EXPECT_TRUE(walking->reserved.empty()) << "a customer still walking in is skipped";
  EXPECT_FALSE(walking->isServingToCustomer);
  EXPECT_EQ(first->reserved.size(), 1u);
  EXPECT_TRUE(first->isServingToCustomer);
  EXPECT_TRUE(second->reserved.empty());
  // The next apple goes to the second.
  hub->givenProductComplete(plate(0), "Apple");
  tap(appleOnPlate());
  EXPECT_EQ(second->reserved.size(), 1u);
}

TEST_F(FruitServing, WaterBottlesAreServedAgainAndAgainAtTenEach) {
  open("WaterBottle");
  enter();
  startLevel();
  FruitBottle* bottle = bottles[0];
  ASSERT_TRUE(bottle->gameObject()->activeInHierarchy());
  auto* a = customer("A", {"WBottle"});
  auto* b = customer("B", {"WBottle"});
  tap(bottle->gameObject());
  app.runFor(1.0);
  EXPECT_EQ(a->landed, std::vector<std::string>{"WBottle"});
  EXPECT_EQ(bottle->spr, pictures->wBottleSprite) << "a bottle always flies the bottle picture";
  // Landed but not yet freed by the customer: a second tap serves nobody.
  tap(bottle->gameObject());
  EXPECT_TRUE(b->reserved.empty());
  hub->givenProductComplete(bottle->gameObject(), bottle->gameObject()->tag);
  app.runFor(0.5);
  tap(bottle->gameObject());
  app.runFor(1.0);
  EXPECT_EQ(b->landed, std::vector<std::string>{"WBottle"});
  EXPECT_EQ(prices->getPrice(bottle->gameObject()), 10) << "priced by its name";
  hub->givenProductComplete(bottle->gameObject(), "WBottle");
  EXPECT_EQ(bottle->gameObject()->tag, "WBottle");
  EXPECT_TRUE(bottle->takesTaps());
  // Nobody wants one: a double tap throws it away at its price, and it is there again.
  m->gainedCoins = 20;
  taps(bottle->gameObject(), 2);
  EXPECT_EQ(score(), 10);
  EXPECT_EQ(bottle->gameObject()->tag, "WBottle");
  EXPECT_TRUE(bottle->takesTaps());
}

TEST_F(FruitServing, ADumpTakesThePriceOffTheScoreButNeverBelowZero) {
  enter();
  startLevel();
  m->gainedCoins = 25;
  taps(appleOnPlate(), 2);
  EXPECT_EQ(score(), 15);
  EXPECT_EQ(binLabel(), "-10");
  m->gainedCoins = 3;
  taps(appleOnPlate(), 2);
  EXPECT_EQ(score(), 0);
}

TEST_F(FruitServing, TheDustbinOpensForWhatItTakes) {
  enter();
  auto* bin = app.component<FruitDustbin>("Dustbin");
  ASSERT_NE(bin, nullptr);
  ov::GameObject* probe = ov::ui::create("Probe", app.find("ShopFloorCanvas"));
  struct Case {
    const char* tag;
    const char* name;
    bool opens;
  };
  for (Case c : {Case{"Apple", "x", true}, Case{"AMGBowl", "x", true}, Case{"GBCake", "x", true},
                 Case{"AMBBq", "x", true}, Case{"CuttingPlate", "MC", true}, Case{"x", "DAMBPBq", true},
                 Case{"WBottle", "WBottle", true}, Case{"Untagged", "UnNamed", false}, Case{"Tomato", "x", false}}) {
    probe->tag = c.tag;
    probe->name = c.name;
    bin->closeDustbin();
    bin->OpenSprite(probe);
    EXPECT_EQ(bin->isOpen, c.opens) << c.tag << " " << c.name;
  }
}

}  // namespace
