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
  lv.m->hold(LevelHold::pause, "the pause panel");
  EXPECT_TRUE(lv.m->isHelp);
  EXPECT_TRUE(lv.m->isGamePaused);
  lv.m->release(LevelHold::help, "lesson done");
  EXPECT_FALSE(lv.m->isHelp) << "holds do not nest";
  EXPECT_TRUE(lv.m->isGamePaused) << "another reason stays";
  lv.m->release(LevelHold::help, "released twice");
  lv.m->release(LevelHold::pause, "resumed");
  EXPECT_FALSE(lv.m->held());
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
    if (helpLeft) lv.m->hold(LevelHold::help, "a lesson");
    lv.m->endLevel("test");
    EXPECT_TRUE(lv.m->isGameOver);
    EXPECT_EQ(lv.m->phase(), LevelPhase::ending);
    EXPECT_EQ(lv.m->holdsAtEnd(), helpLeft ? std::vector<LevelHold>{LevelHold::help} : std::vector<LevelHold>{});
  }
}
