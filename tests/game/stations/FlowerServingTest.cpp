// The Flower serving protocol over its five item classes: taps, double taps into the dustbin,
// the customer chosen, the endless card station and the bouquet maker's slots.
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "game/stations/FlowerFloorFixture.h"

namespace {

using namespace orchava;
using flowerfloortest::FlowerFloor;

class FlowerServing : public FlowerFloor {
 protected:
  // A rose on plate 0 (the level's only open plate).
  ov::GameObject* roseOnPlate() {
    tap(basketOf("RFlower"));
    return plate(0);
  }
};

TEST_F(FlowerServing, TapsServeAWantedFlowerAndThrowAnUnwantedOneAway) {
  for (const laterfloortest::TapCase& c : laterfloortest::kTapCases) {
    SCOPED_TRACE(c.what);
    enter();  // a fresh scene for each case
    if (c.started) startLevel();
    // The customer is seated in every case; an unwanted rose is one whose only customer asks for a
    // yellow flower.
    auto* who = customer("Customer", {c.wanted ? "RFlower" : "YFlower"});
    m->gainedCoins = 2;  // less than a rose's 3: a dump leaves 0
    ov::GameObject* rose = roseOnPlate();
    taps(rose, c.taps);
    EXPECT_EQ(who->reserved.size(), c.served ? 1u : 0u);
    EXPECT_EQ(who->isServingToCustomer, c.served);
    EXPECT_EQ(score(), c.dumped ? 0 : 2);
    // True in this list means the plate is taken, despite the name, so a dumped rose must leave
    // false and a rose served or left alone must leave true.
    EXPECT_EQ(hub->noOfFreePlacePosition[0], !c.dumped) << "a dump frees the plate at once";
    EXPECT_EQ(rose->name, c.dumped ? "UnNamed" : "RFlower");
    if (c.served) {
      EXPECT_TRUE(item(rose)->isItemInProcessing()) << "held until the customer frees it";
      EXPECT_FALSE(item(rose)->takesTaps());
    }
  }
}

// An item whose customer walks off, or is gone, while the item flies comes back to its station:
// picture, taps and guard, so the station serves the next customer instead of staying in
// process for the rest of the level.
TEST_F(FlowerServing, AnItemWhoseCustomerLeavesMidFlightComesBackToItsStation) {
  // The level and rows are written once, ahead of the loop, and each enter() below loads the scene
  // again over them.
  shopFile("UPDATE CurrentTable SET MainLevel=16, CurrentLevel=16");
  for (const char* row : {"Bokeh", "BokehPlace", "FlowerVaseBokeh", "FlowerVaseBokehPlace", "GiftCard"}) open(row, 1);
  struct Case {
    const char* what;
    // A function and not a pointer, because the item can be made only after enter() and
    // startLevel(), and each round loads a new scene with new objects.
    std::function<ov::GameObject*()> item;
  };
  const Case cases[] = {
      {"a flower on a table plate", [this] {
         tap(basketOf("RFlower"));
         return plate(0);
       }},
      {"a paper bouquet", [this] {
         hub->createBokeh("Bokeh");
         auto* b = hub->totalBokehs[0]->getComponent<FlowerBokeh>();
         b->makeBokeh("WFlower");
         // The flower must land before the bouquet carries its code, and an empty bouquet is never
         // served.
         app.runFor(1.0);
         return b->gameObject();
       }},
      {"a vase bouquet", [this] {
         hub->creatFlowerVaseBokeh("FlowerVase");
         auto* v = hub->totalFlowerVaseBokehs[0]->getComponent<FlowerVaseBokeh>();
         v->makeBokeh("YFlower");
         app.runFor(1.0);
         return v->gameObject();
       }},
      {"a card", [this] { return app.find(GiftCard::kCode); }},
      {"a maker's bouquet", [this] {
         // Gives the maker time to fill its open slots after the start, so slot 0 holds a bouquet
         // to tap.
         app.runFor(0.5);
         return maker->slots[0].get();
       }},
  };
  for (const Case& c : cases)
    for (bool gone : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (gone ? ", customer gone" : ", customer walked off"));
      enter();
      startLevel();
      ov::GameObject* go = c.item();
      ASSERT_NE(go, nullptr);
      // An item without a picture reads as an empty string; the check that look is not empty keeps
      // the before and after comparison from passing on two blanks.
      auto drawn = [&] { return item(go)->spriteImage ? item(go)->spriteImage->spriteName() : std::string(); };
      // The name is read from the finished item, for example WBO for the paper bouquet, because
      // customers here match by name and both of them must want exactly this code.
      const std::string code = go->name, look = drawn();
      ASSERT_TRUE(item(go)->takesTaps());
      auto* leaving = customer("Leaving", {code});
      tap(go);
      ASSERT_EQ(leaving->reserved.size(), 1u);
      ASSERT_TRUE(item(go)->isItemInProcessing());
      // Two ways to lose the customer in flight: its object is destroyed, or it still exists but
      // is off its seat. The item has to cope with both when it lands.
      if (gone) ov::destroy(leaving->gameObject());
      else leaving->isOnSeat = false;
      app.runFor(1.0);
      EXPECT_FALSE(item(go)->isItemInProcessing());
      EXPECT_TRUE(item(go)->takesTaps());
      EXPECT_EQ(go->name, code);
      EXPECT_EQ(drawn(), look);
      EXPECT_FALSE(look.empty());
      // The station serves the next customer who wants it.
      auto* next = customer("Next", {code});
      tap(go);
      EXPECT_EQ(next->reserved.size(), 1u);
    }
}

TEST_F(FlowerServing, TheEarliestSeatedCustomerGetsTheItem) {
  enter();
  startLevel();
  // Created first but not seated, so creation order alone would pick this customer.
  auto* walking = customer("Walking", {"RFlower"}, false);
  auto* first = customer("First", {"RFlower"});
  auto* second = customer("Second", {"RFlower"});
  tap(roseOnPlate());
  EXPECT_TRUE(walking->reserved.empty()) << "a customer still walking in is skipped";
  EXPECT_EQ(first->reserved.size(), 1u);
  EXPECT_TRUE(second->reserved.empty());
  EXPECT_FALSE(second->isServingToCustomer);
}

TEST_F(FlowerServing, TheCardStationServesCardAfterCardAndIsNeverThrownAway) {
  open("GiftCard", 1);
  enter();
  startLevel();
  ov::GameObject* card = app.find("GCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(prices->getPrice("GCard", card), 6) << "priced by the GiftCard row at its state";
  auto* a = customer("A", {"GCard"});
  auto* b = customer("B", {"GCard"});
  tap(card);
  EXPECT_EQ(a->reserved.size(), 1u);
  tap(card);
  EXPECT_TRUE(b->reserved.empty()) << "in process until the first card is taken";
  // The test itself reports the card as taken; until that call the station stays in process and a
  // tap reaches nobody.
  hub->givenProductComplete(card, "GCard");
  EXPECT_EQ(card->name, "GCard");
  // Half a second outlasts the double-tap window, so the next tap counts as a single one.
  app.runFor(0.5);
  tap(card);
  EXPECT_EQ(b->reserved.size(), 1u);
  hub->givenProductComplete(card, "GCard");

  // Nobody wants one: a double tap does nothing.
  m->gainedCoins = 20;
  taps(card, 2);
  EXPECT_EQ(score(), 20);
  EXPECT_EQ(card->name, "GCard");
}

TEST_F(FlowerServing, TheMakerFillsItsOpenSlotsAtTheStartAndOneCycleRefillsWhatIsServed) {
  ov::Prefs::setInt(BoquetMaking::kLevelKey, 1);
  enter();
  startLevel();
  app.frames(1);
  EXPECT_EQ(maker->slots[0]->name, "ABq");
  EXPECT_EQ(maker->slots[1]->name, "ABq");
  EXPECT_FALSE(maker->slots[2]->activeSelf()) << "slot 2 stays locked at level 1";
  EXPECT_FALSE(maker->isRotate);

  // Wants two, so that one customer can take the bouquets of both open slots.
  auto* c = customer("C", {"ABq", "ABq"});
  ov::GameObject* s0 = maker->slots[0].get();
  ov::GameObject* s1 = maker->slots[1].get();
  tap(s0);
  ASSERT_EQ(c->reserved.size(), 1u);
  hub->givenProductComplete(s0, "ABq");
  EXPECT_TRUE(maker->isRotate) << "an emptied slot starts a cycle";
  // The cycle lasts about ten seconds from the first emptied slot. Slot 1 is emptied at 5 s and
  // joins the running cycle: at 9.8 s slot 0 is still hidden, at 10.2 s both are back, slot 1
  // after only about five seconds.
  app.runFor(5);
  tap(s1);
  hub->givenProductComplete(s1, "ABq");
  EXPECT_EQ(maker->runningCycles(), 1) << "no second cycle while one runs";
  app.runFor(4.8);
  EXPECT_FALSE(s0->activeSelf());
  app.runFor(0.4);
  EXPECT_TRUE(s0->activeSelf());
  EXPECT_TRUE(s1->activeSelf()) << "one cycle refills both";
  EXPECT_EQ(s1->name, "ABq");
  EXPECT_FALSE(maker->isRotate);
}

TEST_F(FlowerServing, APausedGameHoldsTheMakersCycle) {
  enter();
  startLevel();
  app.frames(1);
  ov::GameObject* s0 = maker->slots[0].get();
  customer("C", {"ABq"});
  tap(s0);
  hub->givenProductComplete(s0, "ABq");
  app.runFor(3);
  // The time scale is global, so it is saved and put back; left at 0 it would freeze the rest of
  // this test and carry over into later ones.
  float scale = ov::Time::timeScale;
  ov::Time::timeScale = 0;
  // Game time stands still at time scale 0, so the pause lasts a count of frames (30 s of them).
  app.frames(30 * 60);
  ov::Time::timeScale = scale;
  // Had the paused frames counted, the ten-second cycle would have ended long ago and the slot
  // would show.
  EXPECT_FALSE(s0->activeSelf());
  // With the 3 s run before the pause this makes 10.2 s of game time, just past the end of the
  // cycle.
  app.runFor(7.2);
  EXPECT_TRUE(s0->activeSelf());
}

TEST_F(FlowerServing, AThrownMakerBouquetCostsTen) {
  enter();
  startLevel();
  app.frames(1);
  m->gainedCoins = 25;
  // No customer was created, so the double tap finds no taker and throws the bouquet away: 25 - 10
  // leaves 15, and the dustbin's label shows the same loss.
  taps(maker->slots[0].get(), 2);
  EXPECT_EQ(score(), 15);
  EXPECT_EQ(app.find("Dustbin")->child(0)->getComponent<ov::Text>()->text, "-10");
}

}  // namespace
