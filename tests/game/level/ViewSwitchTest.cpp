// The switch between the Veg shop floor and its farm: the view buttons with their tutorial guard,
// the first-visit helps, the extra-crop booster button and the land-unlock hints; and the
// shop/farm swipe with its refusals.
#include "game/farm/FarmFixture.h"

#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/shell/BoosterStock.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/persistence/VegDbFixture.h"
#include "game/persistence/Wallet.h"
#include "game/scenes/Scenes.h"
#include "game/shell/GameController.h"
#include "game/shell/SwipeDetector.h"
#include "game/shell/Toasts.h"
#include "support/LevelSpies.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;

class VegViewSwitch : public farmtest::VegFarm {
 protected:
  std::vector<std::string> farmHelpTexts;

  void enterWithHelps(int mainLevel, bool tutorialsDone = true) {
    enterAt(mainLevel, tutorialsDone);
    farmHelpTexts.clear();
    spies::spyOn<spies::ShopTutorialSpy>(view, &ShopSeams::tutorial).setFarmHelpText = [this](const std::string& t) { farmHelpTexts.push_back(t); };
  }
  bool blocks(const ov::Ref<ov::GameObject>& canvas) { return canvas->getComponent<ov::CanvasGroup>()->blocksRaycasts; }
  // A finger moved from a to b over a few frames.
  void swipe(ov::Vec2 a, ov::Vec2 b) { app->drag({a, a + (b - a) * 0.5f, b}); }
  // A swipe over the wall of the shop view or the grass of the farm view.
  void swipeBy(ov::Vec2 d) { swipe({300, 880}, ov::Vec2{300, 880} + d); }
};

TEST_F(VegViewSwitch, TheButtonsSwitchTheViewsAndPauseNothing) {
  enterWithHelps(6);
  startLevel();
  EXPECT_FALSE(farmShown());
  toFarm();
  EXPECT_TRUE(farmShown());
  EXPECT_TRUE(touch->isFarm);
  EXPECT_FALSE(touch->isShop);
  EXPECT_TRUE(blocks(m->farmCanvas));
  EXPECT_FALSE(blocks(m->shopCanvas));
  EXPECT_TRUE(touch->vegShopFarmLandAnimations->activeSelf());
  EXPECT_FALSE(m->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 1);
  float before = m->tm;
  app->runFor(1);
  EXPECT_GT(m->tm, before) << "the level clock runs on in the farm";

  m->isCropSeeded = m->isCropCollected = true;
  m->totalNoOfTimesCropedCount = 3;
  toShop();
  EXPECT_FALSE(farmShown());
  EXPECT_TRUE(touch->isShop);
  EXPECT_TRUE(blocks(m->shopCanvas));
  EXPECT_FALSE(blocks(m->farmCanvas));
  EXPECT_TRUE(m->farmCanvas->activeSelf()) << "the farm canvas stays; only its camera and touches go";
  EXPECT_FALSE(touch->vegShopFarmLandAnimations->activeSelf());
  EXPECT_FALSE(m->isCropSeeded || m->isCropCollected);
  EXPECT_EQ(m->totalNoOfTimesCropedCount, 0);
}

// While one of the Veg level helps shows, neither the button nor a swipe goes to the farm; both
// show the toast.
TEST_F(VegViewSwitch, TheFarmIsRefusedDuringATutorialWithItsToast) {
  enterWithHelps(2);
  bool UnlockTable::*helps[] = {&UnlockTable::isLevel1HelpShowing, &UnlockTable::isLevel2HelpShowing,
                                &UnlockTable::isLevel3HelpShowing, &UnlockTable::isLevel5HelpShowing,
                                &UnlockTable::isLevel8HelpShowing, &UnlockTable::isLevel10HelpShowing};
  for (bool UnlockTable::*help : helps) {
    unlock->*help = true;
    levelToasts.clear();
    toFarm();
    EXPECT_FALSE(farmShown());
    EXPECT_TRUE(touch->isShop);
    swipeBy({-300, 0});
    EXPECT_FALSE(farmShown());
    EXPECT_EQ(levelToasts, std::vector<std::string>(2, ViewSwitch::kHelpsToast));
    unlock->*help = false;
  }
  swipeBy({-300, 0});
  EXPECT_TRUE(farmShown()) << "with the help over the swipe goes";
}

struct FirstVisit {
  const char* name;
  int mainLevel;
  bool seedingDone, harvestDone;
  const char* help;  // nullptr: none
};

TEST_F(VegViewSwitch, TheFirstFarmVisitsTeachSowingAndHarvesting) {
  const FirstVisit cases[] = {
      {"level 1, nothing taught", 1, false, false, "Tap here to plant seeds...!!"},
      {"level 1, sowing taught", 1, true, false, "Drag sickle to collect crop...!!"},
      {"level 1, both taught", 1, true, true, nullptr},
      {"level 2 marks both taught", 2, false, false, nullptr},
  };
  for (const FirstVisit& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enterWithHelps(c.mainLevel);
    ov::Prefs::setInt(farm::kSeedingHelpCompleted, c.seedingDone);
    ov::Prefs::setInt(farm::kCropHelpCompleted, c.harvestDone);
    m->release(orchava::LevelHold::help, "test");
    toFarm();
    EXPECT_TRUE(farmShown());
    EXPECT_EQ(m->isHelp, c.help != nullptr) << "a farm lesson holds the level";
    EXPECT_EQ(farmHelpTexts, c.help ? std::vector<std::string>{c.help} : std::vector<std::string>{});
    if (c.mainLevel > 1) {
      EXPECT_TRUE(farm::done(farm::kSeedingHelpCompleted));
      EXPECT_TRUE(farm::done(farm::kCropHelpCompleted));
    }
  }
}

// Above the boosters' help level the farm shows the extra-crop button with the stock; its
// first-time help shows once per installation, and an armed booster shows its mark instead.
TEST_F(VegViewSwitch, TheExtraCropButtonShowsFromItsLevel) {
  app->load(vegdbtest::kHomeViewScene);  // the game controller and its booster stock
  app->frames(1);
  const int helpLevel = GameController::instance->dataHolder->ShowBoostersHelpAtLevelNo;
  enterWithHelps(helpLevel);
  toFarm();
  EXPECT_FALSE(m->ExtraCropBoosterInFarm->activeSelf());

  enterWithHelps(helpLevel + 1);
  BoosterStock* stock = BoosterStock::current();
  ASSERT_TRUE(stock);
  int count = stock->GetBoosterCount(Boosters::EXTRACROP);
  toFarm();
  EXPECT_TRUE(m->ExtraCropBoosterInFarm->activeSelf());
  EXPECT_EQ(m->ExtraCropBoosterCountText->text, std::to_string(count));
  EXPECT_EQ(m->ExtraCropBoosterCountZeroSprite->activeSelf(), count <= 0);
  EXPECT_FALSE(m->ExtraCropBoosterInFarmActive->activeSelf());
  EXPECT_TRUE(m->ExtraCropBoosterInFarmTextHelpPopup->activeSelf()) << "the first time";
  toShop();
  toFarm();
  EXPECT_FALSE(m->ExtraCropBoosterInFarmTextHelpPopup->activeSelf()) << "once per installation";

  tap(m->ExtraCropBoosterInFarm.get());
  EXPECT_TRUE(m->isDoubleCrop);
  EXPECT_EQ(stock->GetBoosterCount(Boosters::EXTRACROP), count - 1);
  toShop();
  toFarm();
  EXPECT_TRUE(m->ExtraCropBoosterInFarmActive->activeSelf());
}

// From main level 3 the first locked field shows its hand on the first farm visit of a play; on
// every fifth main level its unlock popup opens by itself, once for that level.
TEST_F(VegViewSwitch, LockedLandIsPointedAt) {
  enterWithHelps(2);
  toFarm();
  EXPECT_FALSE(field(3)->UnlockLandHandIndicator->activeSelf());

  enterWithHelps(3);
  toFarm();
  EXPECT_TRUE(field(3)->UnlockLandHandIndicator->activeSelf());
  for (int i = 4; i < 9; ++i) EXPECT_FALSE(field(i)->UnlockLandHandIndicator->activeSelf());
  app->runFor(1);
  EXPECT_FALSE(side->unlockLandPopUp->activeSelf()) << "3 is no fifth level";

  enterWithHelps(10);
  toFarm();
  app->runFor(0.7);
  EXPECT_FALSE(side->unlockLandPopUp->activeSelf());
  // The popup pauses the level's time, so frames, not game time, from here.
  EXPECT_TRUE(app->runUntil([&] { return side->unlockLandPopUp->activeSelf(); }, 30));
  EXPECT_EQ(side->unlockField.get(), field(3));
  EXPECT_TRUE(m->isGamePaused);
  EXPECT_EQ(ov::Prefs::getInt("VegshopIsUnlockLandPopupShownOnLevel10"), 1);
  placing->closeUnlockPopup();

  enterWithHelps(10);  // a retry of the level
  toFarm();
  app->runFor(1);
  EXPECT_FALSE(side->unlockLandPopUp->activeSelf());
}

// The fifth-level unlock popup pauses the level, so it never stays open over a hidden farm: a
// switch to the shop before it opens calls it off and the next farm visit offers it again (and it
// still sells the field); a switch once it is open closes it as its Close does. Either way the
// level runs on at once and nothing is spent.
TEST_F(VegViewSwitch, TheUnlockPopupNeverHoldsTheLevelBehindTheShop) {
  struct Case {
    const char* name;
    int framesAfterOpening;  // -1: the switch comes 30 frames into the 48-frame delay
    bool offeredAgain;
  };
  const Case cases[] = {
      {"before the delay", -1, true},
      {"the frame it opens", 0, false},
      {"during the popup", 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ov::Prefs::setInt(Wallet::kTotalGems, 100);
    enterWithHelps(10);
    startLevel();
    toFarm();
    if (c.framesAfterOpening < 0) {
      app->frames(30);
      ASSERT_FALSE(side->unlockLandPopUp->activeSelf());
    } else {
      ASSERT_TRUE(app->runUntil([&] { return side->unlockLandPopUp->activeSelf(); }, 60));
      app->frames(c.framesAfterOpening);
      ASSERT_TRUE(m->isGamePaused);
    }
    view->jumpToShop();
    app->frames(1);
    EXPECT_FALSE(farmShown());
    EXPECT_FALSE(side->unlockLandPopUp->activeSelf());
    EXPECT_FALSE(m->isGamePaused);
    EXPECT_EQ(ov::Time::timeScale, 1);
    float before = m->tm;
    app->frames(60);
    EXPECT_FALSE(side->unlockLandPopUp->activeSelf()) << "nothing opens over the shop";
    EXPECT_NE(m->tm, before) << "the level clock runs in the shop";
    EXPECT_EQ(Wallet::total(Currency::Gems), 100);
    EXPECT_FALSE(field(3)->isUnlocked);
    EXPECT_EQ(ov::Prefs::getInt("VegshopIsUnlockLandPopupShownOnLevel10"), c.offeredAgain ? 0 : 1);

    toFarm();
    bool opened = app->runUntil([&] { return side->unlockLandPopUp->activeSelf(); }, 60);
    EXPECT_EQ(opened, c.offeredAgain);
    if (!opened) continue;
    tap(side->unlockLandPopUp->findDeep("BuyButton"));
    app->frames(1);
    EXPECT_TRUE(field(3)->isUnlocked);
    EXPECT_EQ(Wallet::total(Currency::Gems), 100 - placing->field_Unlock_Gems);
    EXPECT_FALSE(m->isGamePaused);
  }
}

// Over the end of the level the delayed popup does not open either; a retry offers it.
TEST_F(VegViewSwitch, TheUnlockPopupDoesNotOpenOverAHeldLevel) {
  enterWithHelps(10);
  startLevel();
  toFarm();
  m->pauseGameTime(LevelHold::continueOffer);
  ov::Time::timeScale = 1;  // as the continue offer runs its panels
  app->frames(60);
  EXPECT_FALSE(side->unlockLandPopUp->activeSelf());
  EXPECT_EQ(ov::Prefs::getInt("VegshopIsUnlockLandPopupShownOnLevel10"), 0);
}

// --- the swipe ---------------------------------------------------------------------------------------

struct SwipeCase {
  const char* name;
  ov::Vec2 move;
  bool switches;
};

TEST_F(VegViewSwitch, AHorizontalSwipeSwitchesTheView) {
  const SwipeCase cases[] = {
      {"100 px is no swipe", {100, 30}, false}, {"101 px", {101, 30}, true},  {"to the left", {-250, 0}, true},
      {"diagonal counts as horizontal", {150, 150}, true}, {"up", {20, 200}, false},
      {"down", {-20, -200}, false},
  };
  enterWithHelps(6);
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    side->seedingPopUp->setActive(false);  // the farm's next task opens it on each visit
    bool wasFarm = farmShown();
    swipeBy(c.move);
    EXPECT_EQ(farmShown(), c.switches ? !wasFarm : wasFarm);
  }
}

TEST_F(VegViewSwitch, TheSwipeIsRefusedWhileTheLevelOrTheInputIsHeld) {
  enterWithHelps(6);
  struct Hold {
    const char* name;
    std::function<void(bool)> set;
  };
  const Hold holds[] = {
      {"paused", [this](bool on) { on ? m->pauseGameTime() : m->resumeGameTime(); }},
      {"a tool held", [this](bool on) { touch->isHold = on; }},
      {"tutorial lock", [this](bool on) { touch->isPause = on; }},
      {"unlock popup", [this](bool on) { side->unlockLandPopUp->setActive(on); }},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.name);
    h.set(true);
    swipeBy({300, 0});
    EXPECT_FALSE(farmShown());
    h.set(false);
  }
  EXPECT_TRUE(levelToasts.empty()) << "refused silently";
  swipeBy({300, 0});
  ASSERT_TRUE(farmShown());

  // A touch that begins while a farm popup is open is no swipe: the farm's next task opened the
  // seeding popup on entering.
  ASSERT_TRUE(side->seedingPopUp->activeSelf());
  swipeBy({300, 0});
  EXPECT_TRUE(farmShown());
  side->seedingPopUp->setActive(false);
  swipeBy({300, 0});
  EXPECT_FALSE(farmShown());

  // An ended level refuses it as well (checked last: an ended level stays ended).
  m->endLevel("test");
  swipeBy({300, 0});
  EXPECT_FALSE(farmShown());
}

// On main level 1 the farm keeps the player until the harvest is taught: the swipe back shows
// the native toast.
TEST_F(VegViewSwitch, TheFirstLevelKeepsThePlayerInTheFarmUntilTheHarvest) {
  enterWithHelps(1, false);
  touch->isFarm = true;
  touch->isShop = false;
  view->jumpToFarm();
  m->release(orchava::LevelHold::help, "test");
  side->seedingPopUp->setActive(false);
  swipeBy({-300, 0});
  EXPECT_TRUE(farmShown());
  ASSERT_TRUE(NativeToast::instance);
  EXPECT_EQ(NativeToast::instance->shownText(), ViewSwitch::kHelpsToast);
  ov::Prefs::setInt(farm::kCropHelpCompleted, 1);
  swipeBy({-300, 0});
  EXPECT_FALSE(farmShown());
}

TEST_F(VegViewSwitch, WithTheSwipeSwitchedOffNoSwipeSwitches) {
  app->load(vegdbtest::kHomeViewScene);
  app->frames(1);
  GameController::instance->dataHolder->isSwipeFunctionalityEnabled = false;
  enterWithHelps(6);
  EXPECT_FALSE(app->component<SwipeDetector>("FingerTouch")->enabled());
  GameController::instance->dataHolder->isSwipeFunctionalityEnabled = true;  // too late for this scene
  swipeBy({300, 0});
  EXPECT_FALSE(farmShown());
  toFarm();
  EXPECT_TRUE(farmShown()) << "the buttons still switch";
}

TEST_F(VegViewSwitch, ThePlayersSwipeOffHoldsWhileTheRunsSwitchIsOn) {
  app->load(vegdbtest::kHomeViewScene);
  app->frames(1);
  ov::Prefs::setInt("SwipeFunctionality", 0);
  enterWithHelps(6);
  EXPECT_FALSE(app->component<SwipeDetector>("FingerTouch")->enabled());
  swipeBy({300, 0});
  EXPECT_FALSE(farmShown());
}

// --- the later shops ----------------------------------------------------------------------------------

struct LaterShop {
  const char* name;
  int shop;
  const char* firstReturnKey;  // the first switch back to the shop ends the farm lesson (nullptr: none)
  int clicks;                  // button clicks of a trip to the farm and back
};

// The later shops switch with their own steps: the first return to the shop of an installation
// lifts the lesson's hold; the Grain and Flower shops click on both switches; the extra-crop
// button shows at every level; nothing of the Veg farm's lessons is asked.
TEST(LaterShopViewSwitch, EachShopSwitchesItsOwnWay) {
  const LaterShop cases[] = {
      {"Grain", kGrainShop, "EnterToShopAndEnterToFarmHelpCompletedInGrainShop", 2},
      {"Animal", kAnimalShop, "EnterToShopAndEnterToFarmHelpCompletedInAnimalShop", 0},
      {"Fruit", kFruitShop, "EnterToShopAndEnterToFarmHelpCompletedInFruitShop", 0},
      {"Flower", kFlowerShop, nullptr, 2},
  };
  for (const LaterShop& c : cases) {
    SCOPED_TRACE(c.name);
    ovtest::TestApp app;
    app.load(c.shop);
    app.frames(1);
    if (ov::GameObject* strip = app.find("TargetCanvas")) strip->setActive(false);  // its veil takes taps
    LevelManagerCore* m = ovtest::shopManager(c.shop);
    ASSERT_TRUE(m);
    scenes::ShopViews v = scenes::buildShopViews(m);
    int clicks = 0, nextTasks = 0, firstEntries = 0;
    spies::hostOf(m).buttonClick = [&] { ++clicks; };
    spies::spyOn<spies::FarmViewSpy>(m, &ShopSeams::farmView).showFarmFieldNextTask = [&] { ++nextTasks; };
    spies::spyOn<spies::FarmViewSpy>(m, &ShopSeams::farmView).farmExists = [] { return true; };
    spies::spyOn<spies::ShopTutorialSpy>(m, &ShopSeams::tutorial).EnterToFirstTimeinFarm = [&](int) { ++firstEntries; };
    m->hold(orchava::LevelHold::help, "test");
    v.touch->isPause = true;
    m->jumpToShopButton->setActive(false);

    ASSERT_TRUE(app.tap(m->jumpToFarmButton.get()));
    EXPECT_TRUE(m->mainCamera->activeSelf());
    EXPECT_FALSE(m->secondCamera->activeSelf());
    EXPECT_TRUE(v.touch->isFarm);
    EXPECT_TRUE(m->ExtraCropBoosterInFarm->activeSelf()) << "at every level";
    EXPECT_EQ(nextTasks, 1);
    EXPECT_EQ(firstEntries, 1);

    v.view->jumpToShop();
    EXPECT_FALSE(m->mainCamera->activeSelf());
    EXPECT_TRUE(m->secondCamera->activeSelf());
    EXPECT_TRUE(v.touch->isShop);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(m->isHelp, c.firstReturnKey == nullptr);
    EXPECT_EQ(v.touch->isPause, c.firstReturnKey == nullptr);
    EXPECT_EQ(m->jumpToShopButton->activeSelf(), c.firstReturnKey != nullptr);
    if (c.firstReturnKey) {
      EXPECT_EQ(ov::Prefs::getInt(c.firstReturnKey), 1);
    }
    // The trip hides the farm button's hint at most (the Animal switch does), never its label.
    ov::GameObject* label = m->jumpToFarmButton->find("Label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(m->jumpToFarmButton->child(0)->activeSelf()) << "the first child is the hint";
    orchava::ConnectDBBase::closeAllConnections();
  }
}

}  // namespace
