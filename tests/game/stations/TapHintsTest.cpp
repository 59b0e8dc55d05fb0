// The level's pointers to what to do next: each shop's ranking of the seated customers' wishes,
// the idle wait by main level, what shows and hides the hand on the Veg floor, and the basket
// tests behind the go-to-farm help.
#include "game/stations/TapHints.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/ShopContext.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/ViewSwitch.h"
#include "game/shell/PanelsManager.h"
#include "game/stations/GrainFloorFixture.h"
#include "game/stations/TapHintsSupport.h"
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

// With every basket and plate empty on the first Veg levels, the check at a remaining time that
// is a multiple of 10 and above 10 holds the level on the forced go-to-farm help while more than
// two customers are left; otherwise the "Go to Farm" toast. Held, the help leaves the Farm button
// on top, and the back key or its close button lets the level run on.
TEST_F(VegTapHints, TheForcedFarmHelpHoldsTheLevelOnlyWhenDueAndNeverForGood) {
  struct Case {
    int mainLevel, remaining, toServe;
    bool forced, toast;
  };
  const Case cases[] = {
      {3, 40, 4, true, false},  {3, 35, 4, false, true}, {3, 10, 4, false, true},
      {6, 40, 4, false, true},  {3, 40, 2, false, false}, {5, 20, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainLevel) + " at " + std::to_string(c.remaining) + " s, " +
                 std::to_string(c.toServe) + " to serve");
    restart();
    enterAt(c.mainLevel);
    ov::Prefs::setInt("vegShopFarmCropHelpCompleted", 1);
    std::vector<std::string> levelToasts;
    spies::hostOf(m).playToast = [&](const std::string& t) { levelToasts.push_back(t); };
    ShopContext::of(m)->spawner->ServableCustomersCount = c.toServe;
    startLevel();
    for (const Basket& b : hub->baskets()) hub->basket(b.code)->count = 0;
    ov::GameObject* help = m->getComponent<ViewSwitch>()->ForceGoToFarmHelp.get();
    ASSERT_TRUE(help);
    hints->checkForScreenSwitchHelp(c.remaining);
    app->frames(1);
    EXPECT_EQ(help->activeSelf(), c.forced);
    EXPECT_EQ(bool(m->isHelp), c.forced);
    EXPECT_EQ(levelToasts.size(), c.toast ? 1u : 0u);
  }

  // Held: the Farm button is still the one a tap on it reaches, and going there frees the level.
  restart();
  enterAt(3);
  ov::Prefs::setInt("vegShopFarmCropHelpCompleted", 1);
  ov::Prefs::setInt("vegShopFarmSeedingHelpCompleted", 1);
  ov::GameObject::create("PanelsManager")->addComponent<PanelsManager>();
  ShopContext::of(m)->spawner->ServableCustomersCount = 4;
  startLevel();
  for (const Basket& b : hub->baskets()) hub->basket(b.code)->count = 0;
  ov::GameObject* help = m->getComponent<ViewSwitch>()->ForceGoToFarmHelp.get();
  auto force = [&] {
    hints->checkForScreenSwitchHelp(30);
    app->frames(1);
    ASSERT_TRUE(help->activeSelf());
  };
  force();
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/veg-forced-farm-help.png");
  app->key(ov::KeyCode::Escape);
  EXPECT_FALSE(help->activeSelf()) << "the back key closes it";
  EXPECT_FALSE(m->isHelp);
  EXPECT_FALSE(m->isGamePaused) << "the back key spent on the help does not pause as well";

  force();
  ASSERT_TRUE(app->tap(m->jumpToFarmButton.get()));
  EXPECT_FALSE(help->activeSelf());
  EXPECT_FALSE(m->isHelp) << "the farm trip it asked for frees the level";
  EXPECT_TRUE(ov::shown(m->mainCamera.get()));

  // Whatever ends the level, no forced help is left over its screens.
  m->getComponent<ViewSwitch>()->jumpToShop();
  force();
  m->getComponent<GameOverDecision>()->ResetTimeOutHurryupAndLastFewCustomerHurryupPopups();
  EXPECT_FALSE(help->activeSelf());
  hints->closeForcedHelps();
}

// The juice-making help on main levels 2 and 3 after their lesson: shown while tomatoes wait, a
// glass place is free and the mixer is not at work; hidden on other levels; and the go-to-farm
// indicator hides it.
TEST_F(VegTapHints, TheJuiceHelpFollowsTheLessonTheTomatoesAndAFreeGlass) {
  struct Case {
    int mainLevel;
    bool lessonDone;
    int tomatoes;
    bool mixerBusy, before, shown;
  };
  const Case cases[] = {
      {2, true, 3, false, false, true},  {3, true, 3, false, false, true}, {2, true, 0, false, true, false},
      {2, false, 3, false, true, true},  // before the lesson the help is the lesson's own
      {4, true, 3, false, true, false},  {2, true, 3, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainLevel) + (c.lessonDone ? " after" : " before") + " the lesson, " +
                 std::to_string(c.tomatoes) + " tomatoes" + (c.mixerBusy ? ", the mixer at work" : ""));
    restart();
    enterAt(c.mainLevel);
    ov::Prefs::setInt(c.mainLevel == 3 ? "isLevel3HelpShowingCompleted" : "isLevel2HelpShowingCompleted",
                      c.lessonDone ? 1 : 0);
    hub->basket("Tomato")->count = c.tomatoes;
    hints->setJuiceMachineBusy(c.mixerBusy);
    ASSERT_TRUE(mc->JuiceMakeHelp);
    mc->JuiceMakeHelp->setActive(c.before);
    hints->CheckJuiceMakingHelp();
    EXPECT_EQ(mc->JuiceMakeHelp->activeSelf(), c.shown);
  }
  hints->ScreenSwitchHelp(false, TapHints::kGoToFarm);
  EXPECT_FALSE(mc->JuiceMakeHelp->activeSelf());
}

// Asked about an item, the go-to-farm indicator shows only for an empty basket in the shop view,
// with the ripe crop's words when one is ready.
TEST_F(VegTapHints, TheRequiredItemCheckPointsToTheFarmForAnEmptyBasket) {
  enterAt(6);
  ViewSwitch* view = m->getComponent<ViewSwitch>();
  auto text = [&] { return view->JumpToFarmHelpIndicator->find("Text")->getComponent<ov::Text>()->text; };
  hints->CheckRequiredItemCount("Tomato");
  EXPECT_FALSE(view->JumpToFarmHelpIndicator->activeSelf()) << "tomatoes in stock";
  hub->basket("Tomato")->count = 0;
  hints->CheckRequiredItemCount("Tomato");
  EXPECT_TRUE(view->JumpToFarmHelpIndicator->activeSelf());
  EXPECT_EQ(text(), "Go to Farm");
  m->cropRipe();
  hints->CheckRequiredItemCount("Tomato");
  EXPECT_EQ(text(), "Crops Ready! collect it.");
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

namespace {

using namespace orchava;

using taphintstest::shownHints;

// A Grain made item: the finished one waiting on a bread plate or in a slot (named by its code)
// comes first, a plain loaf on a plate asks for the sauce, else the machine that makes it; the
// oil press only while it is shown.
TEST_F(GrainTapHints, AMadeItemPointsAtTheFinishedItemThenWhatMakesIt) {
  enter();
  auto* hints = m->getComponent<TapHints>();
  ASSERT_TRUE(hints);
  ov::GameObject* breadPlate1 = hub->breadPlates[0].get();
  ov::GameObject* breadPlate2 = hub->breadPlates[1].get();
  ov::GameObject* loaf2 = bread->products[1].get();
  ov::GameObject* cup1 = coffee->products[0].get();
  struct Case {
    const char* name;
    const char* code;
    std::vector<std::pair<ov::GameObject*, const char*>> named;  // objects renamed for the case
    bool oilShown;
    const char* shown;
  };
  const Case cases[] = {
      {"a plain loaf waits for its sauce", "SBread", {{breadPlate1, "Bread"}}, true, "SauceIdleTapHint"},
      {"a sauced loaf is served from its plate", "SBread", {{breadPlate1, "Bread"}, {breadPlate2, "SBread"}}, true,
       "BreadPlate2IdleTapHint"},
      {"a baked loaf in the maker", "Bread", {{loaf2, "Bread"}}, true, "Bread2IdleTapHint"},
      {"no bread anywhere", "Bread", {}, true, "BreadMakerIdleTapHint"},
      {"a cup of coffee ready", "Coffee", {{cup1, "Coffee"}}, true, "Coffee1IdleTapHint"},
      {"no popcorn ready", "Popcorn", {}, true, "PMachineIdleTapHint"},
      {"the press", "SOil", {}, true, "OilMachine0IdleTapHint"},
      {"a hidden press", "SOil", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<ov::GameObject*, std::string>> was;
    for (auto [go, name] : c.named) {
      was.emplace_back(go, go->name);
      go->name = name;
    }
    oil->gameObject()->setActive(c.oilShown);
    hints->ShowTapHelp(c.code);
    EXPECT_EQ(shownHints(*hints), c.shown);
    for (auto& [go, name] : was) go->name = name;
  }
}

}  // namespace
