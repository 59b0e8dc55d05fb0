// The level's holds and phase: named holds that do not nest, a hold that lasts is named in the
// log, and an ending keeps the holds that were still set.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace orchava;
using leveltest::ShopLevel;

TEST(LevelHolds, EachReasonIsHeldOrNotAndItsFlagFollows) {
  ShopLevel lv(kGrainShop, 60);
  EXPECT_EQ(lv.m->phase(), LevelPhase::targetStrip);
  lv.runStrip();
  EXPECT_EQ(lv.m->phase(), LevelPhase::playing);
  EXPECT_FALSE(lv.m->held());

  lv.m->hold(LevelHold::help, "a lesson");
  lv.m->hold(LevelHold::help, "the same lesson again");
  lv.m->hold(LevelHold::panel, "the pause panel");
  EXPECT_TRUE(lv.m->isHelp);
  EXPECT_TRUE(lv.m->isGamePaused);
  lv.m->release(LevelHold::help, "lesson done");
  EXPECT_FALSE(lv.m->isHelp) << "holds do not nest";
  EXPECT_TRUE(lv.m->isGamePaused) << "another reason stays";
  lv.m->release(LevelHold::help, "released twice");
  lv.m->release(LevelHold::panel, "resumed");
  EXPECT_FALSE(lv.m->held());
}

// The holds that stop the game time share one time scale: the level is paused while any is held,
// and a resume (whoever paused) lets the time run again, as the last call wins.
TEST(LevelHolds, TheGameTimeStandsWhileAnyOfItsHoldsIsSetAndAResumeEndsThemAll) {
  ShopLevel lv(kGrainShop, 60);
  lv.runStrip();
  lv.m->pauseGameTime();
  EXPECT_TRUE(lv.m->isHeld(LevelHold::panel)) << "a pause not told why is a panel's";
  lv.m->pauseGameTime(LevelHold::continueOffer);
  lv.m->hold(LevelHold::help, "a lesson");
  EXPECT_TRUE(lv.m->isGamePaused);
  lv.m->release(LevelHold::panel, "the panel closed");
  EXPECT_TRUE(lv.m->isGamePaused) << "the offer still holds the time";
  EXPECT_FALSE(stopsGameTime(LevelHold::help));
  lv.m->hold(LevelHold::panel, "a panel again");
  lv.m->resumeGameTime();
  EXPECT_FALSE(lv.m->isGamePaused);
  EXPECT_FALSE(lv.m->isHeld(LevelHold::panel));
  EXPECT_FALSE(lv.m->isHeld(LevelHold::continueOffer));
  EXPECT_EQ(ov::Time::timeScale, 1);
  EXPECT_TRUE(lv.m->isHelp) << "a resume is no end of a lesson";
}

TEST(LevelHolds, AHoldOfMoreThanAMinuteIsNamedOnce) {
  ShopLevel lv(kGrainShop, 600);
  lv.runStrip();
  int warnings = ov::Debug::warningCount;
  lv.m->hold(LevelHold::help, "a lesson nobody finishes");
  lv.app.frames(59 * 60);
  EXPECT_EQ(ov::Debug::warningCount, warnings);
  lv.app.frames(2 * 60);
  EXPECT_EQ(ov::Debug::warningCount, warnings + 1);
  EXPECT_NE(ov::Debug::lastWarning.find("help"), std::string::npos) << ov::Debug::lastWarning;
  lv.app.frames(120 * 60);
  EXPECT_EQ(ov::Debug::warningCount, warnings + 1);
}

TEST(LevelHolds, AnEndingKeepsTheHoldsStillSet) {
  for (bool helpLeft : {false, true}) {
    SCOPED_TRACE(helpLeft ? "a lesson left holding" : "nothing held");
    ShopLevel lv(kGrainShop, 60);
    lv.runStrip();
    if (helpLeft) {
      lv.m->hold(LevelHold::help, "a lesson");
      lv.app.allowEndingHeld();
    }
    lv.m->endLevel("test");
    EXPECT_TRUE(lv.m->isGameOver);
    EXPECT_EQ(lv.m->phase(), LevelPhase::ending);
    EXPECT_EQ(lv.m->holdsAtEnd(), helpLeft ? std::vector<LevelHold>{LevelHold::help} : std::vector<LevelHold>{});
  }
}
