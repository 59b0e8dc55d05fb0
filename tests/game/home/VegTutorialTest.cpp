// The Veg tutorials on the shop floor: the step each help level opens at its start, the hold on
// its first customer and its release, the closes its stations send, what a replay or a done
// lesson shows (nothing), and the holds that could not be released (none).
#include "engine/storage/Prefs.h"
#include "game/home/veg/VegTutorialScript.h"
#include "game/level/InstantUpgrade.h"
#include "game/level/ShopContext.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameController.h"
#include "game/stations/VegFloorFixture.h"

namespace {

using namespace orchava;

class VegLessons : public vegfloortest::VegFloor {
 protected:
  // The level's start as the target strip ends it, on this level as the newest or a replay.
  void startAt(int level, int mainLevel) {
    db->mainLevel = mainLevel;
    db->currentPlayingLevel = level;
    m->lvlReqSeconds = 100000;
    EXPECT_TRUE(unlock->help.showUnlockPanel(level)) << "the Veg customers start at once";
  }
  // The spawner's report of the level's first customer.
  void firstCustomer(int level) { ShopContext::seamsOf(m).tutorialPauses->helpGamePause(level, 1); }
  bool pointerShown() { return ov::shown(unlock->helpIcon); }
  std::string pointerText() { return unlock->helpText ? unlock->helpText->text : ""; }
  bool lit(const char* highlight) { return ov::shown(unlock->highlight(highlight)); }
};

// Each machine lesson from fresh preferences: its step at the machine with its text and
// highlight, the hold on the first customer, the machine's start and the serve closing what they
// light, the key that ends the lesson, and the release when the first customer's coins are taken.
TEST_F(VegLessons, EachMachineLessonOpensHoldsClosesAndLetsGo) {
  struct Lesson {
    int level;
    const char* text;
    const char* machineLight;
    const char* machineClose;
    const char* readyId;  // the step the filled slot opens
    const char* readyLight;
    const char* serveClose;
    bool orchava::VegTutorial::*running;
  };
  const Lesson lessons[] = {
      {2, "Tap here to prepare juice", "JuiceMixerHelp", "Juice Floavor Desable", "Juice ready Help", "JuiceGlassHelp",
       "Disable Juice ready Help", &orchava::VegTutorial::isLevel2HelpShowing},
      {5, "Tap on this machine to prepare FrenchFries", "FriesMachineHelp", "Disable FMachine Help",
       "FFries ready Help", "FrenchFryHelp", "Disable FFries ready Help", &orchava::VegTutorial::isLevel5HelpShowing},
      {8, "Tap on this machine to prepare Corn Bowl", "CornPeelerMachineHelp", "Disable CPMachine Help",
       "CBowl ready Help", "CornBowlHelp", "Disable CBowl ready Help", &orchava::VegTutorial::isLevel8HelpShowing},
      {10, "Tap on this machine to prepare PopCorn", "PopCornMachineHelp", "Disable PopcornMachine Help",
       "Popcorn ready Help", "PopCornBowlHelp", "Disable Popcorn ready Help", &orchava::VegTutorial::isLevel10HelpShowing},
  };
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.level);
    restart();
    enterOpen();
    startAt(l.level, l.level);
    EXPECT_TRUE(unlock->*l.running);
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(pointerText(), l.text);
    EXPECT_TRUE(lit(l.machineLight));
    EXPECT_TRUE(ov::shown(unlock->helpVeil)) << "the station is lit over a dim veil";

    firstCustomer(l.level);
    EXPECT_TRUE(m->isHelp) << "the first customer holds the level";
    unlock->disabelIcon(l.level, l.machineClose);
    EXPECT_FALSE(lit(l.machineLight));
    EXPECT_FALSE(pointerShown());

    unlock->enableHelpIcon(l.level, mc->gameObject()->position(), {0, 150, 0}, "ready", l.readyId);
    EXPECT_TRUE(lit(l.readyLight));
    ov::Prefs::setInt(vegtutorial::completedKey(l.level), 1);  // the serve's tap, as the plate writes it
    unlock->*l.running = false;
    unlock->disabelIcon(l.level, l.serveClose);
    EXPECT_FALSE(lit(l.readyLight));
    EXPECT_FALSE(ov::shown(unlock->helpVeil));

    ov::DateTime end = m->levelEndDate;
    app->clock().advance(5);
    ShopContext::seamsOf(m).tutorialPauses->helpGameUnpause(l.level);
    EXPECT_FALSE(m->isHelp) << "the first customer's coins let the level go";
    EXPECT_EQ(m->levelEndDate.secondsSince(end), 5) << "the level's end moves on by the time held";

    // The next scene load of the same level: the lesson is done, nothing opens or holds.
    restart();
    ov::Prefs::setInt(vegtutorial::completedKey(l.level), 1);
    enterOpen();
    startAt(l.level, l.level);
    firstCustomer(l.level);
    EXPECT_FALSE(pointerShown());
    EXPECT_FALSE(m->isHelp);
  }
}

// A lesson whose station is not on the floor, or level 3 while no upgrade in the level can open
// its plate, neither opens nor holds: nothing could close it.
TEST_F(VegLessons, ALessonWithoutItsStationNeitherOpensNorHolds) {
  struct Case {
    int level;
    const char* machine;  // locked for the case; null: every machine open
  };
  const Case cases[] = {{2, "JMachine"}, {5, "FMachine"}, {8, "CPMachine"}, {10, "CMachine"}, {3, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    restart();
    exec("UPDATE Machines SET Unlock=1");
    if (c.machine) exec(std::string("UPDATE Machines SET Unlock=0 WHERE MachineName='") + c.machine + "'");
    exec("UPDATE Unlock SET NoUnlocked=2 WHERE ItemName='Table'");
    enter();
    // Level 3: a scene without the in-level table upgrade.
    if (!c.machine) unlock->tableUpgradeInLevel = false;
    startAt(c.level, c.level);
    firstCustomer(c.level);
    EXPECT_FALSE(unlock->isCurrentLevelHelpShowing());
    EXPECT_FALSE(pointerShown());
    EXPECT_FALSE(m->isHelp);
  }
  // With the in-level table upgrade there, level 3 points at the third plate's lock and holds.
  restart();
  exec("UPDATE Unlock SET NoUnlocked=2 WHERE ItemName='Table'");
  enter();
  unlock->tableUpgradeInLevel = true;
  startAt(3, 3);
  firstCustomer(3);
  EXPECT_TRUE(unlock->isLevel3HelpShowing);
  EXPECT_EQ(pointerText(), "Tap here to unlock it..!!");
  EXPECT_TRUE(lit("LockImageHelp"));
  EXPECT_TRUE(m->isHelp);
}

// A replayed level (not the newest) shows no help, even with its key still 0, and holds nothing.
TEST_F(VegLessons, AReplayedLevelShowsNothing) {
  for (int level : {1, 2, 5, 8, 10}) {
    SCOPED_TRACE(level);
    restart();
    enterOpen();
    startAt(level, level + 1);
    firstCustomer(level);
    unlock->enableHelpIcon(level, {0, 0, 0}, {0, 150, 0}, "x", "Item Drag Help");
    EXPECT_FALSE(pointerShown());
    EXPECT_FALSE(unlock->isCurrentLevelHelpShowing());
    EXPECT_FALSE(m->isHelp);
  }
}

// A step id acts once per scene load, and the position (1, 1, 1) leaves the pointer where it is.
TEST_F(VegLessons, AStepActsOncePerLoadAndTheStayPutPositionKeepsThePointer) {
  enterOpen();
  startAt(2, 2);
  ov::GameObject* icon = unlock->helpIcon.get();
  ov::Vec3 atMixer = icon->position();
  unlock->disabelIcon(2, "Juice Floavor Desable");
  unlock->enableHelpIcon(2, {0, 0, 0}, {0, 150, 0}, "again", "Juice Drag Help");
  EXPECT_FALSE(pointerShown()) << "the mixer step opened already in this load";
  unlock->enableHelpIcon(2, TutorialRunner::kStayPut, {500, 500, 0}, "Now your juice is ready to serve..!!",
                         "Juice ready Help");
  EXPECT_TRUE(pointerShown());
  EXPECT_EQ(icon->position(), atMixer);
  EXPECT_EQ(pointerText(), "Now your juice is ready to serve..!!");
}

// Leaving the level while a lesson holds it ends the hold and records nothing.
// Level 3's lesson against the instant offer: the hold lasts until the tap on the lock it points
// at, which opens the table's offer (the popup's pause takes over); the purchase opens the plate
// and the level runs on; the next load of level 3 teaches nothing.
TEST_F(VegLessons, TheLevelThreeLessonHoldsUntilItsLockOpensTheTablesOffer) {
  exec("UPDATE Unlock SET NoUnlocked=2 WHERE ItemName='Table'");
  exec("UPDATE MainTable SET Levels=3");
  enter();
  ASSERT_TRUE(unlock->tableUpgradeInLevel) << "the scene sells the table in the level";
  startAt(3, 3);
  firstCustomer(3);
  ASSERT_TRUE(unlock->isLevel3HelpShowing);
  ASSERT_TRUE(m->isHelp);
  auto* instant = m->gameObject()->getComponent<InstantUpgrade>();
  ASSERT_TRUE(instant);
  // A tap elsewhere goes nowhere while the lesson holds.
  instant->instantUnlock("Mixer");
  EXPECT_FALSE(instant->isOpen());
  EXPECT_TRUE(m->isHelp);
  ASSERT_GE(unlock->allLockImages.size(), 4u);
  ASSERT_TRUE(app->tap(unlock->allLockImages[3].get()));  // the fourth plate's lock
  EXPECT_FALSE(instant->isOpen());
  EXPECT_TRUE(m->isHelp);
  ASSERT_TRUE(app->tap(unlock->allLockImages[2].get()));  // the lock it points at
  EXPECT_TRUE(instant->isOpen());
  EXPECT_FALSE(m->isHelp) << "the lesson lets go";
  EXPECT_TRUE(m->isGamePaused) << "the popup holds the level now";
  EXPECT_FALSE(pointerShown());
  EXPECT_FALSE(lit("LockImageHelp"));
  EXPECT_EQ(ov::Prefs::getInt("isLevel3HelpShowingCompleted"), 1);
  Wallet::setTotal(Currency::Coins, instant->reqUpdateCoins);
  Wallet::setTotal(Currency::Gems, instant->reqUpdateGems);
  ASSERT_TRUE(instant->instantUpdate());
  EXPECT_FALSE(ov::shown(unlock->allLockImages[2]));
  EXPECT_FALSE(m->isGamePaused);
  EXPECT_FALSE(m->held());

  restart();
  ov::Prefs::setInt("isLevel3HelpShowingCompleted", 1);
  enter();
  startAt(3, 3);
  firstCustomer(3);
  EXPECT_FALSE(unlock->isLevel3HelpShowing);
  EXPECT_FALSE(m->isHelp);
}

TEST_F(VegLessons, LeavingDuringAHoldEndsItAndRecordsNothing) {
  enterOpen();
  startAt(5, 5);
  firstCustomer(5);
  ASSERT_TRUE(m->isHelp);
  m->homeButton();
  EXPECT_FALSE(m->isHelp);
  EXPECT_EQ(ov::Prefs::getInt("isLevel5HelpShowingCompleted"), 0);
}

// The level-1 trip with the swipe switched off: the tap variants show, never the swipe panels.
TEST_F(VegLessons, WithTheSwipeOffTheTripShowsTheTapVariants) {
  app->load(vegdbtest::kHomeViewScene);
  app->frames(1);
  GameController::instance->dataHolder->isSwipeFunctionalityEnabled = false;
  enterOpen();
  startAt(1, 1);
  firstCustomer(1);
  ASSERT_TRUE(m->isHelp);
  ov::Prefs::setInt("isLevel1HelpShowingCompleted", 1);
  unlock->isLevel1HelpShowing = false;
  ShopContext::seamsOf(m).tutorialPauses->helpGameUnpause(1);
  EXPECT_TRUE(m->isHelp) << "level 1 holds on until the farm trip";
  EXPECT_TRUE(ov::shown(unlock->EnterToFarmHelpBackground));
  EXPECT_FALSE(ov::shown(unlock->enterToFarmHelpPanel));
  ShopContext::seamsOf(m).farmTutorial->showEnterShopHelp();
  EXPECT_TRUE(ov::shown(unlock->EnterToShopHelpBackground));
  EXPECT_FALSE(ov::shown(unlock->enterToShopPanel));
  EXPECT_EQ(ov::Prefs::getInt(vegtutorial::kTripKey), 1);
  ShopContext::seamsOf(m).farmTutorial->SwipeHelpCompleted(1);
  EXPECT_FALSE(m->isHelp) << "the return to the shop lets the level go";
  GameController::instance->dataHolder->isSwipeFunctionalityEnabled = true;
}

}  // namespace
