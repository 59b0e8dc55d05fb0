// The barbecue: a stick loaded from the cutter goes to the first free unlocked grill, cooks for
// 5 s of game time and burns 7.5 s later unless it is sent on to a plate; plates are served by
// their tap; burnt sticks are thrown away by a single tap; the mends of refused pieces and of
// sticks dumped while they cook.
#include "engine/core/Time.h"
#include "game/stations/FruitFloorFixture.h"
#include "game/stations/fruit/BBQStick.h"

namespace {

using namespace orchava;
using fruitfloortest::FruitFloor;

class Barbecue : public FruitFloor {
 protected:
  std::vector<BBQStick*> sticks, grills, plates;

  // Level 10's first clear (two of each barbecue row open) at a main level.
  void barbecueAt(int level, int grillState = 1, int plateState = 1) {
    levelTwo();
    mainLevel(level);
    open("BqSticks", 1);
    open("BqGrills", grillState);
    open("BqPlates", plateState);
    enter();
    auto* unlock = app.component<LaterShopUnlock>("FruitUnlock");
    for (auto& go : unlock->objects["bqSticksList"]) sticks.push_back(go->getComponent<BBQStick>());
    for (auto& go : unlock->objects["bqGrillList"]) grills.push_back(go->getComponent<BBQStick>());
    for (auto& go : unlock->objects["bqPlatesList"]) plates.push_back(go->getComponent<BBQStick>());
    ASSERT_EQ(sticks.size(), 3u);
    ASSERT_EQ(grills.size(), 3u);
    ASSERT_EQ(plates.size(), 3u);
    startLevel();
  }
  // A fruit chosen in a stick's popup, cut and landed on it.
  void load(BBQStick* s, const std::string& fruit) {
    s->cutFruits(fruit);
    ASSERT_TRUE(s->isMachineActive) << fruit;
    ASSERT_TRUE(app.runUntil([s] { return !s->isMachineActive; }, 300));
  }
  // Game seconds since a grill took its stick, to the frame.
  void seconds(double s) { app.frames(int(s * 60 + 0.5)); }
  static std::string name(const BBQStick* b) { return b->gameObject()->name; }
};

TEST_F(Barbecue, AnAppleStickCooksInFiveSecondsAndBurnsSevenAndAHalfLaterUnlessAPauseHoldsIt) {
  barbecueAt(14);
  EXPECT_TRUE(grills[0]->isUnlocked && grills[1]->isUnlocked && !grills[2]->isUnlocked);
  EXPECT_TRUE(grills[1]->gameObject()->activeInHierarchy());
  tap(sticks[0]->gameObject());
  ASSERT_TRUE(sticks[0]->fruitSelectPopup->activeSelf()) << "an empty stick opens its popup";
  EXPECT_TRUE(sticks[0]->fruitSelectPopup->find("MangoChoice")->activeSelf()) << "mango above main level 13";
  EXPECT_FALSE(sticks[0]->fruitSelectPopup->find("BananaChoice")->activeSelf());
  load(sticks[0], "Apple");
  EXPECT_EQ(name(sticks[0]), "APBq");
  EXPECT_FALSE(sticks[0]->isEmpty);
  EXPECT_EQ(picture(sticks[0]->stick->gameObject()), "RawBq0");

  tapAndLand(sticks[0]->gameObject());
  BBQStick* g = grills[0];
  EXPECT_EQ(name(g), "APBq");
  EXPECT_TRUE(sticks[0]->isEmpty);
  EXPECT_EQ(picture(sticks[0]->stick->gameObject()), "BqStick") << "the stick shows its empty picture again";
  EXPECT_TRUE(g->PrepareBBQFruitTimer->activeSelf());
  app.runUntil([g] { return g->isReady; }, 400);
  EXPECT_TRUE(g->isReady);
  app.frames(1);  // the burn starts on the frame after
  EXPECT_EQ(picture(g->stick->gameObject()), "PreBq0");
  EXPECT_FALSE(g->PrepareBBQFruitTimer->activeSelf());
  EXPECT_TRUE(g->BBQFruitBurnTimer->activeSelf());

  // A pause holds the burn: nothing moves at time scale 0.
  ov::Time::timeScale = 0;
  app.frames(1000);
  ov::Time::timeScale = 1;
  EXPECT_TRUE(g->isReady) << "paused";
  seconds(7.3);
  EXPECT_TRUE(g->isReady) << "still cooked 7.3 s after";
  seconds(0.4);
  EXPECT_FALSE(g->isReady);
  EXPECT_EQ(name(g), "DAPBq");
  EXPECT_EQ(picture(g->stick->gameObject()), "DesBq0");
  EXPECT_TRUE(g->GrillBurntSmokeParticles->activeSelf());
  EXPECT_FALSE(g->BBQFruitBurnTimer->activeSelf());

  // One tap throws it away at the apple, stick and grill prices.
  m->gainedCoins = 1000;
  tapAndLand(g->gameObject());
  EXPECT_EQ(score(), 1000 - (prices->applePrice + prices->bqSticksPrice + prices->bqGrillsPrice));
  EXPECT_GT(prices->bqGrillsPrice, 0);
  EXPECT_TRUE(g->isEmpty);
  EXPECT_FALSE(g->GrillBurntSmokeParticles->activeSelf());
}

TEST_F(Barbecue, TheCookClockStandsInAPauseAndACookedStickSentToAPlateStopsBurning) {
  barbecueAt(14);
  load(sticks[0], "Apple");
  tapAndLand(sticks[0]->gameObject());
  BBQStick* g = grills[0];
  seconds(4.0);  // with the part of the landing's frames after it landed, about 4.3 s of cooking
  EXPECT_FALSE(g->isReady);
  ov::Time::timeScale = 0;
  app.frames(600);
  ov::Time::timeScale = 1;
  EXPECT_FALSE(g->isReady) << "a pause stops the cooking";
  seconds(1.0);
  ASSERT_TRUE(g->isReady);

  tap(g->gameObject());
  EXPECT_TRUE(g->isDrag);
  EXPECT_TRUE(plates[0]->isFreeze) << "the plate is kept for the stick in flight";
  app.frames(40);
  EXPECT_TRUE(g->isEmpty);
  EXPECT_FALSE(g->isReady);
  EXPECT_FALSE(g->BBQFruitBurnTimer->activeSelf());
  EXPECT_EQ(plates[0]->gameObject()->tag, "ABq");
  EXPECT_EQ(name(plates[0]), "PAPBq");
  EXPECT_EQ(picture(plates[0]->stick->gameObject()), "PlateBq0");
  seconds(10);
  EXPECT_EQ(name(g), "APBq") << "nothing burns on the emptied grill";

  // The plate serves its order code once, and is free again after the release.
  auto* who = customer("Customer", {"ABq", "ABq"});
  tap(plates[0]->gameObject());
  app.runFor(0.45);
  EXPECT_EQ(who->landed, std::vector<std::string>{"ABq"});
  tap(plates[0]->gameObject());
  app.frames(30);
  EXPECT_EQ(who->reserved.size(), 1u) << "a served plate takes no taps until it is freed";
  hub->givenProductComplete(plates[0]->gameObject(), plates[0]->gameObject()->tag);
  EXPECT_TRUE(plates[0]->isEmpty);
  EXPECT_EQ(picture(plates[0]->stick->gameObject()), "BqPlate");
  EXPECT_EQ(prices->getPrice("ABq", ""), prices->applePrice + prices->bqSticksPrice + prices->bqPlatePrice +
                                              prices->bqGrillsPrice);
}

TEST_F(Barbecue, TwoLoadedSticksAndOneOpenGrillMakeOneReservationAndTheFullToast) {
  barbecueAt(14, 0);  // one grill open, the second shown under its lock
  EXPECT_TRUE(grills[0]->isUnlocked);
  EXPECT_FALSE(grills[1]->isUnlocked);
  load(sticks[0], "Apple");
  load(sticks[1], "Apple");
  tap(sticks[0]->gameObject());
  EXPECT_TRUE(grills[0]->isFreeze);
  tap(sticks[1]->gameObject());
  EXPECT_EQ(toasts, std::vector<std::string>{"Grill's are Full..!!"});
  app.frames(40);
  EXPECT_EQ(name(grills[0]), "APBq");
  EXPECT_TRUE(grills[1]->isEmpty) << "a grill not opened never takes a stick";
  EXPECT_FALSE(sticks[1]->isEmpty) << "the refused stick stays loaded";
}

TEST_F(Barbecue, ChoicesTheStickMustRefuseAreRefusedBeforeAnythingIsFetched) {
  struct Case {
    int mainLevel;
    std::string first, second;
    bool taken;
  };
  for (const Case& c : {Case{13, "Mango", "", false}, Case{14, "Mango", "", true}, Case{14, "Apple", "Apple", false},
                        Case{18, "Apple", "Banana", true}}) {
    SCOPED_TRACE(c.mainLevel);
    sticks.clear(), grills.clear(), plates.clear();
    toasts.clear();
    barbecueAt(c.mainLevel);
    hub->mangoNoOfHaving = hub->appleNoOfHaving = hub->bananaNoOfHaving = 3;
    BBQStick* s = sticks[0];
    std::string last = c.first;
    if (!c.second.empty()) {
      load(s, c.first);
      last = c.second;
    }
    int apples = hub->appleNoOfHaving, mangoes = hub->mangoNoOfHaving;
    s->cutFruits(last);
    EXPECT_EQ(s->isMachineActive, c.taken) << last;
    EXPECT_EQ(cutter->isMachineActive, c.taken);
    if (!c.taken) {
      EXPECT_EQ(hub->appleNoOfHaving, apples) << "nothing fetched";
      EXPECT_EQ(hub->mangoNoOfHaving, mangoes);
    }
  }
}

TEST_F(Barbecue, AStickDumpedWhileItCooksLeavesAnEmptyGrillThatNeverCooksOrBurns) {
  barbecueAt(14);
  load(sticks[0], "Apple");
  tapAndLand(sticks[0]->gameObject());
  BBQStick* g = grills[0];
  seconds(1);
  // A cooking grill takes no taps; the stick can still be dropped on the bin.
  m->fruitDustbin->getComponent<FruitDustbin>()->acceptProduct(g->gameObject());
  app.frames(1);
  EXPECT_TRUE(g->isEmpty);
  EXPECT_FALSE(g->PrepareBBQFruitTimer->activeSelf());
  seconds(15);
  EXPECT_FALSE(g->isReady);
  EXPECT_FALSE(isBurntBBQName(name(g)));
  EXPECT_FALSE(g->BBQFruitBurnTimer->activeSelf());
  // The grill takes the next stick as new.
  load(sticks[0], "Apple");
  tapAndLand(sticks[0]->gameObject());
  EXPECT_EQ(name(grills[0]), "APBq");
}

TEST(BarbecueNames, PictureIndexOfEveryStickName) {
  const char* names[7] = {"APBq", "MPBq", "BPBq", "AMPBq", "ABPBq", "MBPBq", "AMBPBq"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(bbqPictureIndex(names[i]), i);
    EXPECT_EQ(bbqPictureIndex(std::string("D") + names[i]), i);
    EXPECT_TRUE(isBBQStickName(names[i]));
    EXPECT_TRUE(isBurntBBQName(std::string("D") + names[i]));
  }
  EXPECT_EQ(bbqPictureIndex("PAPBq"), -1);
  EXPECT_FALSE(isBBQStickName("AC"));
}

}  // namespace
