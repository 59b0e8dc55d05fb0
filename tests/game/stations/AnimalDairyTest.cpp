// The milkshake machine, the ice-cream machine and the flavour bowls.
#include "game/stations/AnimalFloorFixture.h"

namespace {

using namespace orchava;
using animalfloortest::AnimalFloor;

// Adds nothing to the shared floor; the separate name gives these tests a suite of their own.
class AnimalDairy : public AnimalFloor {};

// The glass slot's inner glass (the milkshake) of slot i.
ov::GameObject* innerGlass(MilkShakeMachine* m, int i) { return m->innerGlass(i)->gameObject(); }

TEST_F(AnimalDairy, MilkGoesToTheLowestFreeGlassAndAFlavourShakesTheOldestFor5Seconds) {
  enter();
  startLevel();
  MilkShakeMachine* shake = milkShake();
  ASSERT_EQ(shake->emptyGlass.size(), 2u) << "the state-0 variant has two glasses";
  EXPECT_EQ(picture(shake->emptyGlass[0].get()), "EmptyGlass0");
  // One milk from a table plate, then one from the basket.
  tap(basketOf("Milk"));
  ASSERT_EQ(plate(0)->tag, "Milk");
  tapAlone(shake->gameObject());
  // tapAlone runs 0.3 s and a flight takes 0.325 s, so the milk is still in the air here; land()
  // adds the 0.5 s that brings it down.
  EXPECT_TRUE(shake->isItemInProcessing()) << "the guard holds while the milk flies";
  land();
  EXPECT_FALSE(shake->isItemInProcessing());
  EXPECT_EQ(plate(0)->tag, ServableItem::kUntagged) << "the plate's milk was taken";
  // The plate is used before the basket, so the basket keeps its one milk until the next tap.
  EXPECT_EQ(hub->basket("Milk")->count, 1);
  tapAlone(shake->gameObject());
  land();
  EXPECT_EQ(hub->basket("Milk")->count, 0) << "no plate held milk: the basket gave one";
  EXPECT_EQ(shake->milkGlass.size(), 2u);
  EXPECT_EQ(picture(shake->emptyGlass[1].get()), "MilkGlass0");
  tapAlone(shake->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Milk shake slots are filled"});

  // Strawberry goes to glass 0 (the older), mango a second later to glass 1.
  tapAlone(bowl("StrawBerryFlavor"));
  AnimalItemDrag* first = shake->innerGlass(0);
  // gameTimeUntil gives -1 when the condition never holds, so 0 or more means the flavour arrived.
  // This moment is the zero point for the 5 s measured below.
  ASSERT_GE(gameTimeUntil([&] { return first->gameObject()->tag == "SMilk"; }), 0);
  EXPECT_EQ(picture(innerGlass(shake, 0)), "StrawBerryMilkGlass0");
  EXPECT_TRUE(bowl("StrawBerryFlavor")->activeSelf()) << "a bowl is never used up";
  EXPECT_TRUE(shake->isMachineActive);
  app->runFor(1);
  tapAlone(bowl("MangoFlavor"));
  AnimalItemDrag* second = shake->innerGlass(1);
  // The offset between the two starts: the 1 s run and tapAlone's 0.3 s, plus what is left of the
  // mango's flight.
  double mangoAfter = gameTimeUntil([&] { return second->gameObject()->tag == "MMilk"; }) + 1.3;

  // Paused, nothing shakes on; the 5 s are game time.
  paused(600);
  double firstReady = gameTimeUntil([&] { return first->takesTaps(); }) + mangoAfter;
  EXPECT_NEAR(firstReady, 5, 0.05);
  EXPECT_FALSE(second->takesTaps()) << "each glass runs its own 5 s";
  EXPECT_TRUE(shake->isMachineActive);
  double secondReady = gameTimeUntil([&] { return second->takesTaps(); });
  // The second glass is ready firstReady + secondReady after the zero point and started mangoAfter
  // past it, so the difference is its own shaking time.
  EXPECT_NEAR(firstReady + secondReady - mangoAfter, 5, 0.05);
  EXPECT_FALSE(shake->isMachineActive);
  EXPECT_FLOAT_EQ(first->opacity(), 1);
  EXPECT_FLOAT_EQ(shake->emptyGlass[0]->getComponent<ov::Image>()->color.a, 0);

  // Served, the glass is free again and shows the empty glass.
  auto* c = customer({"SMilk"});
  tapAlone(innerGlass(shake, 0));
  app->runFor(1);
  EXPECT_EQ(c->received, std::vector<std::string>{"SMilk"});
  EXPECT_EQ(c->bill, prices->milkPrice + prices->strawberryPrice + prices->glassPrice);
  // Despite the name, true in noOfFreePlaces marks a taken place; false means the glass can be
  // filled again.
  EXPECT_FALSE(shake->noOfFreePlaces[0]);
  EXPECT_EQ(picture(shake->emptyGlass[0].get()), "EmptyGlass0");
  EXPECT_FLOAT_EQ(shake->emptyGlass[0]->getComponent<ov::Image>()->color.a, 1);
}

TEST_F(AnimalDairy, AFruitFlavourWithNoMilkWaitingSaysSoAndNothingFlies) {
  enter();
  startLevel();
  tapAlone(bowl("MangoFlavor"));
  EXPECT_EQ(toasts, std::vector<std::string>{"Add Milk to Milk Shake machine"});
  EXPECT_FALSE(bowl("MangoFlavor")->getComponent<MilkShakeFlavor>()->isItemInProcessing());
  EXPECT_TRUE(milkShake()->milkGlass.empty());
}

TEST_F(AnimalDairy, TheFlavourBubbleHelpsUpToMainLevel5) {
  // Levels 5 and 6 lie on either side of the limit, so a limit moved by one fails.
  for (int level : {5, 6}) {
    enter(level);
    startLevel();
    MilkShakeMachine* shake = milkShake();
    tapAlone(shake->gameObject());
    land();
    ov::GameObject* bubble = shake->flavorAddingHelp.get();
    EXPECT_EQ(bubble->activeSelf(), level == 5) << level;
    if (level == 5) {
      EXPECT_EQ(bubble->child(0)->getComponent<ov::Text>()->text, "Flavor");
      tapAlone(bowl("MangoFlavor"));
      land();
      EXPECT_FALSE(bubble->activeSelf()) << "no glass waits any more";
    }
    // Called by hand to drop this level's app before the next enter() builds another. The
    // framework's own call at the end then resets an empty pointer, which does nothing.
    TearDown();
  }
}

TEST_F(AnimalDairy, AnIceCreamTakesMilkAndAFlavourInEitherOrderAndRuns7Seconds) {
  enter();
  startLevel();
  IceMachine* m = ice();
  struct Order {
    bool milkFirst;
    const char* bowl;
    const char* made;
  };
  int served = 0;
  for (Order o : {Order{true, "VanillaFlavor", "VIce"}, Order{false, "ChocolateFlavor", "CIce"}}) {
    // Refilled for each order, so that the basket can always supply the milk.
    hub->basket("Milk")->count = 5;
    if (o.milkFirst) {
      tapAlone(m->gameObject());
      land();
      EXPECT_TRUE(m->isHaveMilk);
      EXPECT_EQ(picture(m->machineTopLayer->gameObject()), "MilkIceTop");
      tapAlone(m->gameObject());
      EXPECT_EQ(toasts.back(), "Add Flavor");
      tapAlone(bowl(o.bowl));
      land();
    } else {
      tapAlone(bowl(o.bowl));
      land();
      EXPECT_EQ(picture(m->machineTopLayer->gameObject()), "ChocolateIceTop");
      // With a flavour already inside, another flavour tap only asks for the machine to be tapped,
      // which brings the milk.
      tapAlone(bowl(o.bowl));
      EXPECT_EQ(toasts.back(), "Tap on Ice Cream Machine");
      tapAlone(m->gameObject());
      land();
    }
    ASSERT_TRUE(m->isRunning) << o.made;
    ov::GameObject* cup = m->currentCup.get();
    tapAlone(m->gameObject());
    EXPECT_EQ(toasts.back(), "Wait for some time now machien is busy");
    // About 0.8 s have passed since the last ingredient landed: 0.3 + 0.5 + 0.3 s of waiting, less
    // the 0.325 s flight. This stops at about 5.1 s, just inside the settling time, and the next 2
    // s pass the 7 s mark.
    app->runFor(5 - 0.8 + 0.1);
    EXPECT_TRUE(m->isRunning) << "the cup settles for 2 s more";
    EXPECT_FALSE(item(cup)->takesTaps()) << "no taps while it settles";
    EXPECT_EQ(cup->tag, ServableItem::kUntagged);
    app->runFor(2);
    EXPECT_FALSE(m->isRunning);
    EXPECT_EQ(cup->tag, o.made);
    EXPECT_TRUE(item(cup)->takesTaps());
    EXPECT_FALSE(m->isHaveMilk || m->isHaveFlavor) << "the machine is empty for the next one";

    // Served: the cup is see-through until its cone comes back a second after the release.
    auto* c = customer({o.made});
    tapAlone(cup);
    EXPECT_FLOAT_EQ(item(cup)->opacity(), 0);
    // With tapAlone's 0.3 s this is about 1.3 s after the tap. The cup lands at 0.325 s and is
    // released at about 0.825 s, so the cone is due back at about 1.825 s, which the next second
    // covers.
    app->runFor(0.3 + 0.5 + 0.2);
    EXPECT_EQ(c->received, std::vector<std::string>{o.made});
    EXPECT_FALSE(cup->child(0)->activeSelf()) << "the cone is away for a second";
    app->runFor(1);
    EXPECT_TRUE(cup->child(0)->activeSelf());
    EXPECT_FLOAT_EQ(item(cup)->opacity(), 1);
    EXPECT_EQ(c->bill, o.made == std::string("VIce") ? prices->vanillaPrice + prices->conePrice
                                                      : prices->conePrice + prices->chocolatePrice);
    ++served;
  }
  EXPECT_EQ(served, 2);
  EXPECT_EQ(m->noOfFreePlaces, (std::vector<bool>{false, false, false}));
}

TEST_F(AnimalDairy, WithEveryCupReservedAFlavourInsideStillFetchesItsMilk) {
  enter();
  startLevel();
  IceMachine* m = ice();
  // Two cups are marked taken, which leaves cups[2] for the flavour to reserve.
  m->noOfFreePlaces = {true, true, false};
  tapAlone(bowl("VanillaFlavor"));
  land();
  ASSERT_TRUE(m->isHaveFlavor);
  EXPECT_EQ(m->noOfFreePlaces, (std::vector<bool>{true, true, true}));
  ov::GameObject* reserved = m->currentCup.get();
  EXPECT_EQ(reserved, m->cups[2].get());
  tapAlone(m->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Icecream Slots are full..!!"});
  // The toast reports that no cup is free, but the flavour inside already holds one, so its milk
  // is still fetched.
  EXPECT_TRUE(m->isMachineActive) << "the milk is on its way all the same";
  land();
  EXPECT_TRUE(m->isRunning);
  app->runFor(7.2);
  EXPECT_EQ(reserved->tag, "VIce");
  // A vanilla tapped with no cup free and no milk inside is refused by the toast alone.
  toasts.clear();
  m->noOfFreePlaces = {true, true, true};
  tapAlone(bowl("VanillaFlavor"));
  EXPECT_EQ(toasts, std::vector<std::string>{"Icecream Slots are full..!!"});
  EXPECT_FALSE(bowl("VanillaFlavor")->getComponent<MilkShakeFlavor>()->isItemInProcessing());
}

TEST_F(AnimalDairy, ASecondFlavourOnItsWayIsIgnoredWhenTheFirstIsInside) {
  enter();
  startLevel();
  IceMachine* m = ice();
  tapAlone(bowl("VanillaFlavor"));
  // Cleared by hand while the vanilla is still in flight, 0.3 s into its 0.325 s, so that the
  // second bowl's tap gets through.
  m->isMachineActive = false;
  // The chocolate bowl does not wait for the vanilla to land.
  tapAlone(bowl("ChocolateFlavor"));
  land();
  EXPECT_EQ(m->currentFlavor, "Vanilla");
  EXPECT_FALSE(m->isHaveChocolate);
  // The chocolate lands second and is ignored; had it reserved a cup as well, a second place would
  // read true.
  EXPECT_EQ(m->noOfFreePlaces, (std::vector<bool>{true, false, false})) << "one cup reserved";
}

TEST_F(AnimalDairy, TheIceCreamHelpsShowUpToMainLevel15) {
  for (int level : {15, 16}) {
    enter(level);
    startLevel();
    tapAlone(ice()->gameObject());
    land();
    EXPECT_EQ(ice()->FlavorHelp->activeSelf(), level == 15) << level;
    EXPECT_EQ(ice()->iceCreamHelp->activeSelf(), level == 15) << level;
    TearDown();
  }
}

TEST_F(AnimalDairy, AnIceCreamTakes7SecondsOfGameTime) {
  enter();
  startLevel();
  tapAlone(ice()->gameObject());
  land();
  tapAlone(bowl("VanillaFlavor"));
  // The 7 s are counted from the moment the machine starts to run, not from the tap, so the flight
  // stays out of the measurement.
  ASSERT_GE(gameTimeUntil([&] { return ice()->isRunning; }), 0);
  // 1200 frames are 20 s at 60 per second, well over the 7 s, so only a timer on game time still
  // has its full run ahead.
  paused(1200);
  ov::GameObject* cup = ice()->currentCup.get();
  EXPECT_NEAR(gameTimeUntil([&] { return cup->tag == "VIce"; }), 7, 0.05);
}

}  // namespace
