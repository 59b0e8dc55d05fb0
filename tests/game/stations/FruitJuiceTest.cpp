// The juice machine: a tap opens its popup while a place is free; the chosen fruit fills the
// first free place's container and pours into its glass, which is served by its tap; the fruit
// gates by main level, the first-tap preference and the glass pictures by upgrade state.
#include "engine/storage/Prefs.h"
#include "game/stations/FruitFloorFixture.h"
#include "game/stations/fruit/FruitJuiceMachine.h"
#include "game/stations/fruit/FruitParts.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class Juice : public FruitFloor {
 protected:
  FruitJuiceMachine* machine = nullptr;
  // The machine opened at a variant (variant n has n + 1 places) and main level.
  void juiceAt(int level, int variant = 2, int glassState = 0) {
    levelTwo();
    mainLevel(level);
    open("JuiceMachine", variant);
    open("JuiceGlass", glassState);
    enter();
    machine = fruitParts(hub).juiceMachine.get();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(machine->gameObject()->activeInHierarchy());
    startLevel();
  }
  ov::GameObject* glassPlace(int i) { return machine->filledGlass[std::size_t(i)]->parent(); }
};

TEST_F(Juice, AMangoFillsTheFirstPlaceAndIsAGlassTaggedMJuiceAboutSixAndAHalfSecondsLater) {
  juiceAt(5);
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{false, false, false}));
  tap(machine->gameObject());
  ASSERT_TRUE(machine->fruitSelectPopup->activeSelf());
  EXPECT_TRUE(machine->fruitSelectPopup->find("MangoChoice")->activeSelf());
  EXPECT_FALSE(machine->fruitSelectPopup->find("GrapeChoice")->activeSelf()) << "grapes above main level 8";
  tap(machine->fruitSelectPopup->find("MangoChoice"));
  EXPECT_TRUE(machine->isMachineActive);
  EXPECT_EQ(hub->mangoNoOfHaving, 1);
  app.frames(21);  // the flight
  EXPECT_FALSE(machine->isMachineActive);
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(machine->isPreparingJuice);
  EXPECT_TRUE(machine->JuicePrepareTimer0->activeSelf());
  app.runFor(6.0);
  EXPECT_EQ(glassPlace(0)->tag, ServableItem::kUntagged) << "still pouring";
  app.runFor(0.5);
  EXPECT_EQ(glassPlace(0)->tag, "MJuice");
  EXPECT_FALSE(machine->isPreparingJuice);
  EXPECT_FALSE(machine->emptyGlass[0]->activeSelf());
  EXPECT_TRUE(machine->filledGlass[0]->activeSelf());
  EXPECT_EQ(picture(machine->filledGlass[0].get()), "MJuiceGlass0");

  auto* who = customer("Customer", {"MJuice", "MJuice"});
  tap(glassPlace(0));
  app.runFor(0.45);
  EXPECT_EQ(who->landed, std::vector<std::string>{"MJuice"});
  tap(glassPlace(0));
  EXPECT_EQ(who->reserved.size(), 1u) << "a served glass is paid once";
  hub->givenProductComplete(glassPlace(0), glassPlace(0)->tag);
  EXPECT_TRUE(machine->emptyGlass[0]->activeSelf());
  EXPECT_FALSE(machine->filledGlass[0]->activeSelf());
  EXPECT_FALSE(machine->freePlaces[0]);
}

TEST_F(Juice, TheNextJuiceGoesToTheLowestFreePlace) {
  juiceAt(5);
  machine->freePlaces = {false, true, false};
  machine->prepareJuice("Mango");
  app.frames(21);
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(machine->JuicePrepareTimer0->activeSelf());
  EXPECT_FALSE(machine->JuicePrepareTimer2->activeSelf());
}

TEST_F(Juice, AFruitBelowItsMainLevelIsRefusedAtTheChoiceAndGivenBackOnArrival) {
  struct Case {
    int level;
    const char* fruit;
    bool pressed;
  };
  for (const Case& c : {Case{8, "Grape", false}, Case{9, "Grape", true}, Case{20, "Berrys", false}, Case{21, "Berrys", true}}) {
    SCOPED_TRACE(c.level);
    juiceAt(c.level);
    int before = hub->basket(c.fruit)->count;
    machine->prepareJuice(c.fruit);
    EXPECT_EQ(machine->isMachineActive, c.pressed);
    EXPECT_EQ(hub->basket(c.fruit)->count, before - (c.pressed ? 1 : 0));
  }
  // A grape that reaches the machine at main level 8 anyway goes back to its table plate.
  juiceAt(8);
  hub->createProduct("Grape");
  ASSERT_EQ(plate(0)->tag, "Grape");
  drag(0)->ServeItemToMachine(machine->gameObject());
  app.frames(30);
  EXPECT_EQ(plate(0)->tag, "Grape");
  EXPECT_EQ(picture(plate(0)), "Grape");
  EXPECT_TRUE(drag(0)->takesTaps());
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{false, false, false}));
}

// A fruit dropped onto the machine (the drop as the pointer system delivers it) is pressed as an
// arrival is, from its table plate, but the waiting flag belongs to the fetch under way and is
// left as it was; a drop the machine cannot take leaves the fruit on its plate.
TEST_F(Juice, ADroppedFruitIsPressedFromItsPlateAndLeavesTheWaitingFlagAlone) {
  auto dropOn = [this](ov::GameObject* item) {
    ov::PointerEvent e;
    e.pointerDrag = item;
    machine->onDrop(e);
  };
  juiceAt(9);
  hub->createProduct("Grape");
  ASSERT_EQ(plate(0)->tag, "Grape");
  ASSERT_TRUE(hub->noOfFreePlacePosition[0]);
  machine->isMachineActive = true;  // a fetch of its own is on its way
  dropOn(plate(0));
  EXPECT_TRUE(machine->isMachineActive);
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(machine->JuicePrepareTimer0->activeSelf());
  EXPECT_FALSE(hub->noOfFreePlacePosition[0]) << "the plate is freed";
  EXPECT_EQ(plate(0)->tag, ServableItem::kUntagged);
  app.runFor(6.5);
  EXPECT_EQ(glassPlace(0)->tag, "GJuice");

  struct Case {
    int level;
    const char* fruit;
    bool placesBusy;
    const char* why;
  };
  for (const Case& c : {Case{8, "Grape", false, "grapes from main level 9"}, Case{9, "Mango", true, "no free place"}}) {
    SCOPED_TRACE(c.why);
    juiceAt(c.level);
    if (c.placesBusy) machine->freePlaces = {true, true, true};
    std::vector<bool> places = machine->freePlaces;
    hub->createProduct(c.fruit);
    dropOn(plate(0));
    app.frames(2);
    EXPECT_EQ(machine->freePlaces, places);
    EXPECT_FALSE(machine->JuicePrepareTimer0->activeSelf());
    EXPECT_EQ(plate(0)->tag, c.fruit) << "still on its plate";
    EXPECT_TRUE(hub->noOfFreePlacePosition[0]);
    EXPECT_TRUE(drag(0)->takesTaps());
  }
  dropOn(nullptr);  // a drop with nothing dragged
  EXPECT_FALSE(machine->JuicePrepareTimer0->activeSelf());
}

TEST_F(Juice, TheFirstTapSetsItsPreferenceAndHidesTheHintEvenWhenItOpensNothing) {
  ov::Prefs::setInt("JuiceMakeHelpShown", 0);
  juiceAt(5);
  ASSERT_TRUE(machine->JuiceMakeHelp);
  machine->JuiceMakeHelp->setActive(true);
  machine->freePlaces = {true, true, true};
  tap(machine->gameObject());
  EXPECT_FALSE(machine->fruitSelectPopup->activeSelf()) << "no free place";
  EXPECT_EQ(ov::Prefs::getInt("JuiceMakeHelpShown"), 1);
  EXPECT_FALSE(machine->JuiceMakeHelp->activeSelf());
}

TEST_F(Juice, TheGlassUpgradeStateChoosesTheGlassPicturesAndTheVariantThePlaces) {
  juiceAt(21, 0, 2);
  EXPECT_EQ(machine->freePlaces, (std::vector<bool>{false, true, true})) << "the first variant has one place";
  EXPECT_EQ(picture(machine->emptyGlass[0]->child(0)), "EmptyGlass2");
  machine->prepareJuice("Berrys");
  app.runFor(7.0);
  EXPECT_EQ(glassPlace(0)->tag, "BJuice");
  EXPECT_EQ(picture(machine->filledGlass[0].get()), "BJuiceGlass2");
}

}  // namespace
