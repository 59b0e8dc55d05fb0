// The level's pointers to what to do next: each shop's ranking of the seated customers' wishes,
// the idle wait by main level, what shows and hides the hand on the Veg floor, and the basket
// tests behind the go-to-farm help.
#include "game/stations/TapHints.h"

#include <algorithm>

#include "game/level/ViewSwitch.h"
#include "game/stations/GrainFloorFixture.h"
#include "game/stations/VegFloorFixture.h"

namespace {

using namespace orchava;
using vegfloortest::StandInCustomer;

TEST(TapHintRanking, EachShopChoosesTheItemItsRowSays) {
  struct Case {
    int shop;
    std::vector<std::string> wishes;
    const char* chosen;
  };
  const Case cases[] = {
      {kVegShop, {"TJuice", "Tomato", "TJuice", "Potato"}, "TJuice"},
      {kVegShop, {"Potato", "Tomato"}, "Potato"},  // nothing twice: the first wish
      {kVegShop, {"Corn", "Tomato", "Tomato", "Corn"}, "Corn"},  // a tie: the one wanted first
      {kVegShop, {}, ""},
      {kFlowerShop, {"YFlower", "RFlower", "RFlower", "YFlower"}, "YFlower"},
      {kFlowerShop, {"RBO", "WFlower", "RFlower"}, "RBO"},
      {kFruitShop, {"ABowl", "MBowl"}, "TotalBowls"},
      {kFruitShop, {"Apple", "ABowl", "Apple", "MBowl"}, "Apple"},  // 2 is not above 2
      {kFruitShop, {"Cake", "MJuice", "GJuice", "GCake"}, "TotalCakes"},  // the totals' own order
      {kFruitShop, {"Lemon"}, ""},  // a code outside the order counts nowhere
      {kAnimalShop, {"MMilk", "SMilk"}, "TotalMilk"},
      {kAnimalShop, {"MMilk"}, "MMilk"},
      {kAnimalShop, {"Fish", "PFish"}, "TotalFish"},
      {kAnimalShop, {"Shirt", "Milk"}, "Milk"},
      {kGrainShop, {"SOil", "SOil", "WSeeds", "WSeeds"}, "WSeeds"},
      {kGrainShop, {"Bread", "Coffee", "Coffee"}, "Coffee"},
      {kGrainShop, {}, ""},
  };
  for (const Case& c : cases) {
    std::string list;
    for (const std::string& w : c.wishes) list += w + " ";
    SCOPED_TRACE(std::to_string(c.shop) + ": " + list);
    EXPECT_EQ(mostWanted(tapHintRow(c.shop), c.wishes), c.chosen);
  }
}

class VegTapHints : public vegfloortest::VegFloor {
 protected:
  TapHints* hints = nullptr;
  void enterAt(int mainLevel) {
    exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
    enterOpen();
    hints = m->getComponent<TapHints>();
    ASSERT_TRUE(hints);
  }
  // One of the level's hint objects, shown or not.
  ov::GameObject* hint(const std::string& name) {
    for (auto& h : hints->hints)
      if (h && h->name == name) return h.get();
    ADD_FAILURE() << "no hint " << name;
    static ov::GameObject* none = ov::GameObject::create("NoHint");
    return none;
  }
  bool anyHintShown() const {
    for (auto& h : hints->hints)
      if (h && h->activeSelf()) return true;
    return false;
  }
  // Frames until the first hint shows, at most `limit`; -1 when none did.
  int framesToHint(int limit) {
    for (int f = 1; f <= limit; ++f) {
      app->frames(1);
      if (anyHintShown()) return f;
    }
    return -1;
  }
};

// The hand waits 2, 3 or 5 whole seconds of level time by the shop's main level, in the shop view.
TEST_F(VegTapHints, TheIdleWaitFollowsTheMainLevel) {
  for (auto [level, seconds] : {std::pair{2, 2}, {9, 3}, {10, 5}}) {
    SCOPED_TRACE(level);
    restart();
    enterAt(level);
    customer("A", {"Tomato"});
    startLevel();
    int frames = framesToHint(6 * 60);
    EXPECT_GE(frames, seconds * 60 - 1);
    EXPECT_LE(frames, seconds * 60 + 1);
    EXPECT_TRUE(hint("TomatoStorageTrayIdleTapHint")->activeSelf()) << "the basket that stocks it";
    EXPECT_EQ(m->idleTimeInSeconds, 0) << "a shown hint starts the count again";
  }
}

// The plate that already holds the item comes before its basket; a plate whose item flies is
// skipped; an empty basket with nothing on the table shows nothing.
TEST_F(VegTapHints, TheHandPointsAtThePlateHoldingTheItemElseItsBasket) {
  enterAt(2);
  startLevel();
  hub->createProduct("Tomato");  // onto plate 1
  app->frames(1);
  hints->ShowTapHelp("Tomato");
  EXPECT_TRUE(hint("Plate1IdleTapHint")->activeSelf());
  EXPECT_FALSE(hint("TomatoStorageTrayIdleTapHint")->activeSelf());

  servableOn(hub->allBaskets[0].get())->SetItemInProcessing();
  hints->ShowTapHelp("Tomato");
  EXPECT_FALSE(hint("Plate1IdleTapHint")->activeSelf()) << "its item is on its way";
  EXPECT_TRUE(hint("TomatoStorageTrayIdleTapHint")->activeSelf());

  hub->basket("Potato")->count = 0;
  hints->ShowTapHelp("Potato");
  EXPECT_FALSE(anyHintShown());
}

// An item a machine makes points at the machine: nothing while it works, else the first slot
// holding any finished item, else the machine itself.
TEST_F(VegTapHints, AMadeItemPointsAtAFinishedItemOrItsMachine) {
  enterAt(6);
  Machines* mixer = mc->jMachine->getComponent<Machines>();
  auto peeler = std::find(mc->cpMachines.begin(), mc->cpMachines.end(), mc->cPMachine);
  ASSERT_NE(peeler, mc->cpMachines.end());
  const std::string peelerHint =
      "CornPeelerMachine" + std::to_string(peeler - mc->cpMachines.begin() + 1) + "IdleTapHint";
  struct Case {
    const char* name;
    const char* code;
    bool mixerWorks;
    const char* glass2;  // the tag on the second juice slot
    std::string shown;   // empty: no hint
  };
  const Case cases[] = {
      {"the mixer works", "TJuice", true, "Untagged", ""},
      {"any juice waits", "TJuice", false, "CaJuice", "JuiceGlass2IdleTapHint"},
      {"nothing waits", "CuJuice", false, "Untagged", "JuiceMixerIdleTapHint"},
      {"fries", "FFries", false, "Untagged", "FriesMachineIdleTapHint"},
      {"the peeler in use", "CBowl", false, "Untagged", peelerHint},
      {"cola is no machine's", "Cola", false, "Untagged", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer->isMachineActive = c.mixerWorks;
    mc->totalJuiceGlasses[1]->tag = c.glass2;
    hints->ShowTapHelp(c.code);
    if (c.shown.empty()) {
      EXPECT_FALSE(anyHintShown());
    } else {
      EXPECT_TRUE(hint(c.shown)->activeSelf());
    }
  }
  mixer->isMachineActive = false;
  mc->totalJuiceGlasses[1]->tag = "Untagged";
}

// A tap on a station hides the hand and starts the count again; nothing shows while the level is
// paused, held by a help or frozen, nor for a customer still walking in.
TEST_F(VegTapHints, ATapHidesTheHandAndAStillLevelShowsNone) {
  enterAt(2);
  StandInCustomer* walking = customer("A", {"Tomato"}, false);
  startLevel();
  EXPECT_EQ(framesToHint(4 * 60), -1) << "walking customers are not counted";
  walking->isOnSeat = true;
  ASSERT_GT(framesToHint(6 * 60), 0);
  ASSERT_TRUE(app->tap(hub->basket("Tomato")->tray.get()));
  EXPECT_FALSE(anyHintShown());
  EXPECT_EQ(m->idleTimeInSeconds, 0);

  struct Still {
    const char* name;
    std::function<void(bool)> set;
  };
  const Still stills[] = {
      {"paused", [this](bool on) { on ? m->pauseGameTime() : m->resumeGameTime(); }},
      {"held by a help", [this](bool on) { on ? m->hold(LevelHold::help, "test") : m->release(LevelHold::help, "test"); }},
      {"frozen", [this](bool on) { m->isFreezeTime = on; }},
  };
  for (const Still& s : stills) {
    SCOPED_TRACE(s.name);
    hints->resetIdleTapHint();
    s.set(true);
    EXPECT_EQ(framesToHint(6 * 60), -1);
    s.set(false);
  }
}

// The go-to-farm help: a ripe crop first, else an empty basket in play; every basket empty adds
// the toast. On the farm, something planted while the baskets hold stock points back to the shop.
TEST_F(VegTapHints, TheScreenSwitchHelpFollowsTheBasketsAndTheFarm) {
  enterAt(6);
  std::vector<std::string> levelToasts;
  spies::hostOf(m).playToast = [&](const std::string& t) { levelToasts.push_back(t); };
  ViewSwitch* view = m->getComponent<ViewSwitch>();
  auto indicatorText = [&](ov::GameObject* indicator) {
    return indicator->find("Text")->getComponent<ov::Text>()->text;
  };
  hints->checkForScreenSwitchHelp(30);
  app->frames(1);
  EXPECT_FALSE(view->JumpToFarmHelpIndicator->activeSelf()) << "every basket holds stock";

  hub->basket("Carrot")->count = 0;
  hints->checkForScreenSwitchHelp(25);
  app->frames(1);
  EXPECT_TRUE(view->JumpToFarmHelpIndicator->activeSelf());
  EXPECT_EQ(indicatorText(view->JumpToFarmHelpIndicator.get()), "Go to Farm");
  EXPECT_TRUE(levelToasts.empty());

  m->cropRipe();
  hints->checkForScreenSwitchHelp(20);
  app->frames(1);
  EXPECT_EQ(indicatorText(view->JumpToFarmHelpIndicator.get()), "Crops Ready! collect it.");

  for (const Basket& b : hub->baskets()) hub->basket(b.code)->count = 0;
  hints->checkForScreenSwitchHelp(15);
  app->frames(1);
  EXPECT_EQ(levelToasts, std::vector<std::string>{"Go to Farm"});

  view->jumpToFarm();
  m->cropSown();
  hints->checkForScreenSwitchHelp(10);
  app->frames(1);
  EXPECT_FALSE(view->FarmToShopHelpIndicaror->activeSelf()) << "nothing to serve yet";
  hub->basket("Tomato")->count = 3;
  hints->checkForScreenSwitchHelp(5);
  app->frames(1);
  EXPECT_TRUE(view->FarmToShopHelpIndicaror->activeSelf());
  EXPECT_EQ(indicatorText(view->FarmToShopHelpIndicaror.get()), "Go to Shop & Serve");
}

class GrainTapHints : public grainfloortest::GrainFloor {};

// The later shops' baskets come into play by main level: at Grain main level 6 wheat and
// sunflower count, coffee and corn do not.
TEST_F(GrainTapHints, TheBasketsInPlayFollowTheMainLevel) {
  struct Case {
    int wheat, sunflower, coffee;
    bool anyEmpty, allEmpty;
  };
  const Case cases[] = {
      {3, 3, 0, false, false},
      {3, 0, 3, true, false},
      {0, 0, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wheat) + " " + std::to_string(c.sunflower) + " " + std::to_string(c.coffee));
    enter("UPDATE CurrentTable SET MainLevel = 6, CurrentLevel = 6");
    auto* hints = m->getComponent<TapHints>();
    ASSERT_TRUE(hints);
    hub->basket("WSeeds")->count = c.wheat;
    hub->basket("SSeeds")->count = c.sunflower;
    hub->basket("CSeeds")->count = c.coffee;
    hub->basket("CoSeeds")->count = 0;
    EXPECT_EQ(hints->IsAnyBasketItemsEmpty(), c.anyEmpty);
    EXPECT_EQ(hints->IsAllBasketItemsEmpty(), c.allEmpty);
  }
}

}  // namespace
