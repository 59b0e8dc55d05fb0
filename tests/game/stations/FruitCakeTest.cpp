// The cake oven: from main level 13 a tap opens its popup while an oven place and a plate are
// free; the plate is kept at the choice with its toppings marked, the item that starts the
// bake flies to the oven, the others to its display spot; 2.5 s later the plate holds the cake.
#include "game/stations/FruitFloorFixture.h"
#include "game/stations/fruit/CakeOven.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class Cake : public FruitFloor {
 protected:
  CakeOven* oven = nullptr;
  std::vector<CakePlate*> cakePlates;
  void ovenAt(int level, int state = 1) {
    levelTwo();
    mainLevel(level);
    open("CakeMachine", state);
    openCount("Table", 4);
    enter();
    oven = app.component<CakeOven>("CakeOven");
    ASSERT_TRUE(oven);
    cakePlates.clear();
    for (auto& go : oven->totalCakePlates) cakePlates.push_back(go->getComponent<CakePlate>());
    startLevel();
  }
  ov::GameObject* popup() { return oven->cakeSelectPopup.get(); }
};

TEST_F(Cake, TheOvenOpensItsPopupFromMainLevelThirteen) {
  ovenAt(12);
  ASSERT_TRUE(oven->gameObject()->activeInHierarchy());
  tap(oven->gameObject());
  EXPECT_FALSE(popup()->activeSelf());
  EXPECT_EQ(toasts, std::vector<std::string>{"Unlocks at level 13"});
  ovenAt(13);
  toasts.clear();
  tap(oven->gameObject());
  EXPECT_TRUE(popup()->activeSelf());
  EXPECT_TRUE(toasts.empty());
}

TEST_F(Cake, AGrapeAndBerryCakeTakesItsGrapesFromThePlateAndItsBerriesFromTheBasket) {
  ovenAt(13);
  hub->createProduct("Grape");
  ASSERT_EQ(plate(0)->tag, "Grape");
  int berries = hub->berrysNoOfhaving;
  tap(oven->gameObject());
  tap(popup()->find("GBCakeChoice"));
  EXPECT_TRUE(oven->isMachineActive);
  EXPECT_EQ(hub->berrysNoOfhaving, berries - 1) << "the berries come from the basket";
  EXPECT_TRUE(oven->noOfFreePlates[0]) << "the plate is kept at the choice";
  EXPECT_TRUE(cakePlates[0]->toppingMarks[0]->activeSelf());
  EXPECT_TRUE(cakePlates[0]->toppingMarks[1]->activeSelf());
  EXPECT_TRUE(hub->noOfFreePlacePosition[0]) << "the grape plate is freed when the grapes arrive";
  app.frames(21);
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]);
  EXPECT_FALSE(oven->isMachineActive);
  EXPECT_TRUE(oven->bakingCakes[0]->activeSelf());
  EXPECT_TRUE(oven->CakePrepareTimer0->activeSelf());
  app.runFor(2.4);
  EXPECT_TRUE(cakePlates[0]->isEmpty);
  app.runFor(0.2);
  EXPECT_FALSE(cakePlates[0]->isEmpty);
  EXPECT_EQ(cakePlates[0]->gameObject()->tag, "GBCake");
  EXPECT_EQ(picture(cakePlates[0]->gameObject()), "GBCake");
  EXPECT_FALSE(oven->bakingCakes[0]->activeSelf());
  EXPECT_FALSE(oven->noOfFreePlaces[0]);

  auto* who = customer("Customer", {"GBCake"});
  tap(cakePlates[0]->gameObject());
  app.runFor(0.45);
  EXPECT_EQ(who->landed, std::vector<std::string>{"GBCake"});
  hub->givenProductComplete(cakePlates[0]->gameObject(), cakePlates[0]->gameObject()->tag);
  EXPECT_FALSE(oven->noOfFreePlates[0]);
  EXPECT_EQ(cakePlates[0]->isCakeContains, (std::array<bool, 2>{false, false}));
}

TEST_F(Cake, AMissingToppingToastsAndMarksNothing) {
  ovenAt(13);
  hub->berrysNoOfhaving = 0;
  oven->prepareCake("BCake");
  EXPECT_EQ(toasts, std::vector<std::string>{"Basket is Empty..!!"});
  EXPECT_FALSE(oven->isMachineActive);
  EXPECT_FALSE(oven->noOfFreePlates[0]);
  EXPECT_EQ(cakePlates[0]->isCakeContains, (std::array<bool, 2>{false, false}));
  oven->prepareCake("RCake");
  EXPECT_TRUE(oven->isMachineActive) << "raw cakes never run out";
}

// The shelf always shows three dishes: one the oven's variant has no plate for keeps its lock,
// as the barbecue's closed places do, so no dish looks ready that takes no cake.
TEST_F(Cake, ADishWithoutItsPlateShowsALock) {
  auto lockShown = [this](int i) {
    ov::GameObject* lock = app.find("CakePlateLock" + std::to_string(i + 1));
    return lock && lock->activeInHierarchy();
  };
  for (int state : {1, 2, 3}) {
    SCOPED_TRACE(state);
    ovenAt(13, state);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lockShown(i), i >= state) << "dish " << i;
      EXPECT_EQ(cakePlates[std::size_t(i)]->gameObject()->activeSelf(), i < state) << "dish " << i;
    }
  }
  // Before the schedule opens the oven, every dish is locked under its locked look.
  levelTwo();
  shopFile("UPDATE ShopUpdate SET Status=0, State=0 WHERE Name='CakeMachine'");
  enter();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lockShown(i)) << "dish " << i;
}

TEST_F(Cake, WithEveryPlateTakenTheTapOpensNothingAndAKeptPlateGetsItsOwnCake) {
  ovenAt(13, 2);
  ASSERT_EQ(oven->noOfFreePlates, (std::vector<bool>{false, false, true})) << "the second oven has two plates";
  oven->prepareCake("RCake");
  app.runFor(3.0);
  ASSERT_EQ(cakePlates[0]->gameObject()->tag, "Cake");
  // Grapes chosen for the second plate; the first is freed before the grapes land.
  oven->prepareCake("GCake");
  EXPECT_TRUE(cakePlates[1]->isCakeContains[0]);
  hub->givenProductComplete(cakePlates[0]->gameObject(), "Cake");
  app.runFor(3.0);
  EXPECT_EQ(cakePlates[1]->gameObject()->tag, "GCake") << "baked onto the plate kept for it";
  EXPECT_TRUE(cakePlates[0]->isEmpty);
  oven->prepareCake("RCake");
  app.runFor(3.0);
  EXPECT_EQ(cakePlates[0]->gameObject()->tag, "Cake");
  tap(oven->gameObject());
  EXPECT_FALSE(popup()->activeSelf()) << "no free plate";
}

}  // namespace
