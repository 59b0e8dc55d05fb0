// Servable items on the Veg floor: who gets a served item, the tap window, dumping, and the
// refused tap when no fly image is free.
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "game/stations/VegFloorFixture.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using vegfloortest::StandInCustomer;

class ServableItem : public vegfloortest::VegFloor {};

TEST_F(ServableItem, ServedToTheEarliestSeatedCustomerWhoWantsIt) {
  enter();
  StandInCustomer* walking = customer("Walking", {"Tomato"}, false);
  StandInCustomer* declines = customer("Declines", {"Carrot"});
  StandInCustomer* second = customer("Second", {"Tomato"});
  StandInCustomer* third = customer("Third", {"Tomato"});
  declines->isServingToCustomer = true;
  tapBasket("Tomato");
  ov::GameObject* p = plate(0);
  ASSERT_EQ(p->tag, "Tomato");

  tap(p);
  EXPECT_EQ(walking->asked, 0) << "a customer still walking in is never asked";
  EXPECT_FALSE(declines->isServingToCustomer) << "a seated customer passed over is cleared";
  EXPECT_EQ(second->reserved, std::vector<std::string>{"Tomato"});
  EXPECT_TRUE(second->isServingToCustomer);
  EXPECT_EQ(third->asked, 0);
  EXPECT_TRUE(place(p)->isItemInProcessing());
  EXPECT_FALSE(place(p)->takesTaps());
  EXPECT_EQ(picture(p), "EmptyProduct");

  land();
  EXPECT_EQ(second->received, std::vector<std::string>{"Tomato"});
  EXPECT_FALSE(place(p)->isItemInProcessing());
  EXPECT_TRUE(hub->noOfFreePlacePositions[0]) << "the customer releases the place 0.5 s after it accepts";
  app->runFor(0.6);
  EXPECT_FALSE(hub->noOfFreePlacePositions[0]);
  EXPECT_EQ(p->tag, "Untagged");
  EXPECT_EQ(ov::Prefs::getInt("isLevel1HelpShowingCompleted"), 1);
}

TEST_F(ServableItem, AFlightToACustomerLandsWhileThePauseHoldsTheRelease) {
  enter();
  StandInCustomer* c = customer("Customer", {"Tomato"});
  tapBasket("Tomato");
  tap(plate(0));
  m->pauseGameTime();
  app->frames(40);  // two thirds of a second of real time, none of game time
  EXPECT_EQ(c->received, std::vector<std::string>{"Tomato"});
  EXPECT_TRUE(hub->noOfFreePlacePositions[0]);
  m->resumeGameTime();
  app->runFor(0.6);
  EXPECT_FALSE(hub->noOfFreePlacePositions[0]);
}

TEST_F(ServableItem, AnUnwantedItemShakesAndIsOfferedAgainWhenTheWindowCloses) {
  enter();
  StandInCustomer* c = customer("Customer", {"Carrot"});
  tapBasket("Tomato");
  ov::GameObject* p = plate(0);
  tap(p);
  EXPECT_EQ(c->asked, 1);
  EXPECT_TRUE(ov::Tween::isTweening(p)) << "no taker: the place shakes";
  EXPECT_FALSE(place(p)->isItemInProcessing());
  // The tutorial step of a plate item ends whenever customers were asked, taker or not.
  EXPECT_EQ(ov::Prefs::getInt("isLevel1HelpShowingCompleted"), 1);

  app->runFor(0.1);
  c->wants.push_back("Tomato");  // the customer changes its mind inside the window
  app->runFor(0.15);
  EXPECT_EQ(c->asked, 2) << "a window closed with one tap runs Single tap again";
  EXPECT_EQ(c->reserved, std::vector<std::string>{"Tomato"});
  land();
  EXPECT_EQ(c->received, std::vector<std::string>{"Tomato"});
  app->runFor(0.6);
  EXPECT_FLOAT_EQ(p->localRotation, 0) << "two shakes in a row leave the place upright";
}

TEST_F(ServableItem, NobodyInTheShopEndsNoTutorialStep) {
  enter();
  tapBasket("Tomato");
  tap(plate(0));
  app->runFor(0.7);
  EXPECT_EQ(ov::Prefs::getInt("isLevel1HelpShowingCompleted"), 0);
  EXPECT_EQ(plate(0)->tag, "Tomato");
  EXPECT_FALSE(place(plate(0))->isItemInProcessing()) << "the guard is clear once the shake ends";
}

// A double tap dumps only an unwanted item, only in a started level and outside the lessons.
TEST_F(ServableItem, DoubleTapDumpsOnlyAnUnwantedItemOfAStartedLevel) {
  struct Case {
    const char* name;
    bool started, lesson, wanted, dumped;
  };
  const Case cases[] = {
      {"before the level starts", false, false, false, false},
      {"during a level lesson", true, true, false, false},
      {"wanted by a customer", true, false, true, false},
      {"unwanted", true, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    restart();
    enter();
    spies::stationHostOf(m).returnPrice = [](const std::string& code) { return code == "Tomato" ? 15 : 0; };
    if (k.started) startLevel();
    StandInCustomer* c = customer("Customer", {k.wanted ? "Tomato" : "Carrot"});
    m->gainedCoins = 10;
    tapBasket("Tomato");
    // The fries lesson: a plate item's tap does not end it (only a fries tap would).
    unlock->isLevel5HelpShowing = k.lesson;
    ov::GameObject* p = plate(0);
    doubleTap(p);
    land();
    app->runFor(0.6);
    EXPECT_EQ(c->received.size(), k.wanted ? 1u : 0u);
    if (k.dumped) {
      EXPECT_EQ(p->tag, "Untagged");
      EXPECT_FALSE(hub->noOfFreePlacePositions[0]);
      EXPECT_EQ(m->gainedCoins, 0) << "the price comes off the score, never below 0";
      auto* label = app->find("Dustbin")->findDeep("DeductionLabel")->getComponent<ov::Text>();
      EXPECT_EQ(label->text, "-15");
    } else {
      EXPECT_EQ(m->gainedCoins, 10);
      EXPECT_EQ(p->tag, k.wanted ? "Untagged" : "Tomato");
    }
  }
}

TEST_F(ServableItem, APauseInsideTheWindowHoldsTheDumpUntilTheGameResumes) {
  enter();
  startLevel();
  tapBasket("Tomato");
  ov::GameObject* p = plate(0);
  doubleTap(p);
  m->pauseGameTime();
  app->frames(60);
  EXPECT_EQ(p->tag, "Tomato");
  EXPECT_FALSE(place(p)->isItemInProcessing());
  m->resumeGameTime();
  app->runFor(0.25);
  EXPECT_TRUE(place(p)->isItemInProcessing()) << "the window closed: the item flies to the dustbin";
  land();
  EXPECT_EQ(p->tag, "Untagged");
}

// Without a free fly image nothing can fly: the tap is refused and nothing changes.
TEST_F(ServableItem, WithoutAFreeFlyImageTheTapIsRefused) {
  enter();
  startLevel();
  StandInCustomer* c = customer("Customer", {"Tomato"});
  tapBasket("Tomato");
  auto pool = m->animObjs;
  m->animObjs.resize(1);  // a flight needs its image and a marker

  ov::GameObject* p = plate(0);
  tap(p);
  app->runFor(0.3);
  EXPECT_EQ(c->asked, 0);
  EXPECT_TRUE(c->reserved.empty()) << "no wish-box entry is reserved for a flight that cannot start";
  EXPECT_EQ(p->tag, "Tomato");
  EXPECT_EQ(picture(p), "Tomato");
  EXPECT_FALSE(place(p)->isItemInProcessing());

  c->wants.clear();
  doubleTap(p);
  app->runFor(0.3);
  EXPECT_EQ(p->tag, "Tomato") << "nor is a dump";

  m->animObjs = pool;
  c->wants = {"Tomato"};
  tap(p);
  land();
  EXPECT_EQ(c->received, std::vector<std::string>{"Tomato"});
}

}  // namespace
