// The Grain oil press, coffee maker and popcorn maker.
#include "game/stations/GrainFloorFixture.h"

namespace grainfloortest {
namespace {

using namespace orchava;

TEST_F(GrainFloor, AnOilPressAtStateOneWithItsBottleFillingIsFull) {
  enter();
  ASSERT_EQ(oil->machineStatus, 1);
  tap(oil);
  EXPECT_EQ(hub->SSeedsNoOfHaving, 2);
  app->runFor(1.5);
  EXPECT_TRUE(oil->products[0]->activeSelf());
  tap(oil);
  EXPECT_EQ(toasts, std::vector<std::string>{"Table is Full"});
  EXPECT_EQ(hub->SSeedsNoOfHaving, 2);
  // Its window ends with a second tap of its own, which is refused the same way.
  app->runFor(0.3);
  EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(GrainFloor, AMachineTakesTheCropFromAPlateBeforeTheBasket) {
  enter();
  hub->createProduct("CSeeds");
  ASSERT_EQ(hub->CSeedsNoOfHaving, 2);
  tap(coffee);
  EXPECT_TRUE(coffee->isMachineActive);
  app->runFor(1.5);
  EXPECT_EQ(hub->CSeedsNoOfHaving, 2);
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_EQ(plate(0)->gameObject()->name, "UnNamed");
  EXPECT_FALSE(coffee->isMachineActive);
  EXPECT_TRUE(coffee->products[0]->activeSelf());

  // Both empty: the basket says so and the machine is free for the next tap.
  coffee->machineStatus = 3;
  coffee->openSlot(1);
  hub->CSeedsNoOfHaving = 0;
  tap(coffee);
  EXPECT_EQ(toasts, std::vector<std::string>{"Basket is Empty..!!"});
  EXPECT_FALSE(coffee->isMachineActive);
}

TEST_F(GrainFloor, ACropOnItsWayToACustomerIsNotPulledByAMachine) {
  enter();
  startLevel();
  StandInCustomer* c = customer({"CoSeeds"});
  hub->createProduct("CoSeeds");
  tap(plate(0));
  ASSERT_TRUE(plate(0)->isItemInProcessing());
  tap(popcorn);
  EXPECT_EQ(hub->CoSeedsNoOfHaving, 1);  // one for the plate, one pulled from the basket
  app->runFor(1.5);
  EXPECT_EQ(c->received, std::vector<std::string>{"CoSeeds"});
  EXPECT_TRUE(popcorn->products[0]->activeSelf());
}

TEST_F(GrainFloor, ACropAStationRefusesGoesBackToWhereItCameFrom) {
  enter();
  // A plate's sunflower seeds sent to the coffee maker come back to the plate.
  hub->createProduct("SSeeds");
  GrainItemDrag* p = plate(0);
  p->ServeItemToMachine(coffee->gameObject());
  app->runFor(1.5);
  EXPECT_EQ(p->gameObject()->name, "SSeeds");
  EXPECT_EQ(pictureOf(p), "SSeeds");
  EXPECT_TRUE(p->takesTaps());
  EXPECT_FALSE(p->isItemInProcessing());
  EXPECT_FALSE(coffee->products[0]->activeSelf());

  // A basket crop landing on a machine that filled meanwhile goes back into its basket.
  tap(popcorn);
  EXPECT_EQ(hub->CoSeedsNoOfHaving, 2);
  popcorn->slotTaken[0] = true;
  app->runFor(1.5);
  EXPECT_EQ(hub->CoSeedsNoOfHaving, 3);
  EXPECT_FALSE(popcorn->products[0]->activeSelf());
  EXPECT_FALSE(popcorn->isMachineActive);
}

TEST_F(GrainFloor, APauseStretchesTheFill) {
  enter();
  tap(popcorn);
  app->runFor(1.5);  // landed
  auto* tub = popcorn->products[0]->getComponent<GrainProduct>();
  ASSERT_TRUE(tub->gameObject()->activeSelf());
  app->runFor(2);
  m->pauseGameTime();
  app->frames(600);  // ten seconds of frames that stand still
  EXPECT_NE(tub->gameObject()->name, "Popcorn");
  m->resumeGameTime();
  app->runFor(1);
  EXPECT_NE(tub->gameObject()->name, "Popcorn");
  app->runFor(1.5);
  EXPECT_EQ(tub->gameObject()->name, "Popcorn");
}

// Each slot of the coffee and popcorn makers counts its fill down on its own bar, gone when the
// product is ready; the oil press keeps its one bar for every bottle.
TEST_F(GrainFloor, EachFillingSlotShowsItsCountdownUntilReady) {
  enter();
  for (GrainMachine* mc : std::initializer_list<GrainMachine*>{oil, coffee, popcorn}) tap(mc);
  auto* cup = coffee->products[0]->getComponent<GrainProduct>();
  ASSERT_TRUE(app->runUntil([&] { return cup->gameObject()->activeSelf(); }, 120));
  EXPECT_FALSE(oil->products[0]->getComponent<GrainProduct>()->countdownBar) << "the press has its own bar";
  app->frames(150);  // about half of the 5 s fill
  for (GrainMachine* mc : std::initializer_list<GrainMachine*>{coffee, popcorn}) {
    ov::GameObject* bar = mc->products[0]->getComponent<GrainProduct>()->countdownBar.get();
    ASSERT_TRUE(bar && bar->activeInHierarchy());
    float fill = bar->child(1)->getComponent<ov::Image>()->fillAmount;
    EXPECT_GT(fill, 0.3f);
    EXPECT_LT(fill, 0.7f);
  }
  ASSERT_TRUE(app->runUntil([&] { return cup->gameObject()->name == "Coffee"; }, 600));
  EXPECT_FALSE(cup->countdownBar->activeInHierarchy());
}

TEST_F(GrainFloor, EachProductBearsItsCodeAsItsMemberSaysAndTakesTapsHalfASecondAfterReady) {
  enter();
  struct Member {
    GrainMachine* machine;
    const char* code;
    bool namedAtReady;
  };
  const Member members[] = {{oil, "SOil", true}, {coffee, "Coffee", false}, {popcorn, "Popcorn", true}};
  for (const Member& mb : members) tap(mb.machine);
  app->runFor(1.5);  // all three landed within the same frame range
  for (const Member& mb : members) {
    auto* p = mb.machine->products[0]->getComponent<GrainProduct>();
    ASSERT_TRUE(p->gameObject()->activeSelf()) << mb.code;
    EXPECT_EQ(p->gameObject()->name, p->row().resetName);
  }
  // Ready about 5 s after landing; before the half second is over none takes taps.
  auto* first = oil->products[0]->getComponent<GrainProduct>();
  app->runUntil([&] { return first->gameObject()->name == "SOil"; }, 600);
  app->runFor(0.1);
  for (const Member& mb : members) {
    auto* p = mb.machine->products[0]->getComponent<GrainProduct>();
    EXPECT_EQ(p->gameObject()->name == mb.code, mb.namedAtReady) << mb.code;
    EXPECT_FALSE(p->takesTaps()) << mb.code;
  }
  app->runFor(0.6);
  for (const Member& mb : members) {
    auto* p = mb.machine->products[0]->getComponent<GrainProduct>();
    EXPECT_EQ(p->gameObject()->name, mb.code);
    EXPECT_TRUE(p->takesTaps()) << mb.code;
    EXPECT_EQ(pictureOf(p), grainParts(m).sprites->pictureName(mb.code));
  }
  // The shared popcorn visuals are open again, and the popcorn ready pointer was asked for.
  EXPECT_EQ(popcorn->machineBody->spriteName(), "PMO1");
  EXPECT_EQ(rec->count("show 13 Popcorn Ready"), 1);
}

TEST_F(GrainFloor, AServedProductIsPaidAtItsTablePriceAndItsSlotFillsAgain) {
  enter();
  startLevel();
  StandInCustomer* c = customer({"Coffee"});
  tap(coffee);
  GrainProduct* cup = readyProduct(coffee, 0);
  tap(cup);
  app->runFor(1);
  EXPECT_EQ(c->received, std::vector<std::string>{"Coffee"});
  EXPECT_EQ(c->bill, 7);
  EXPECT_FALSE(cup->gameObject()->activeSelf());
  EXPECT_EQ(cup->gameObject()->name, "CoffeeCup");
  EXPECT_FALSE(coffee->slotTaken[0]);
  EXPECT_FLOAT_EQ(cup->opacity(), 0);
  EXPECT_EQ(rec->count("close 10 Disabel Coffee Serve help"), 1);
  tap(coffee);
  app->runFor(1.5);
  EXPECT_TRUE(cup->gameObject()->activeSelf());
  EXPECT_GT(cup->opacity(), 0);
}

}  // namespace
}  // namespace grainfloortest
