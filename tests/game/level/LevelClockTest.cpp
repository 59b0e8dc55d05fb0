// The level clock and pause: the time texts, the alert, the hand-over to the game-over check,
// long frames, the freeze booster and pauses that do not nest.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/shell/BoosterStock.h"
#include "LevelTestSupport.h"
#include "game/shell/FingerTouch.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;
using leveltest::text;

TEST(LevelClock, SixtySecondLevelCountsDownRingsOnceAndHandsOverAtTheEnd) {
  ShopLevel lv(kGrainShop, 60);
  lv.runStrip();
  ASSERT_TRUE(lv.m->isGameStarted);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "60");
  EXPECT_EQ(text(lv.m->farmLevelTimeText), "60");

  // Every remaining value from 59 down to 0 is shown, each in both views.
  std::vector<std::string> shown;
  std::vector<int> idle;
  int last = 0;
  lv.app.runUntil(
      [&] {
        if (lv.m->timeLeftInSeconds != last) {
          last = lv.m->timeLeftInSeconds;
          shown.push_back(text(lv.m->shopLevelTimeText));
          EXPECT_EQ(text(lv.m->farmLevelTimeText), shown.back());
          idle.push_back(lv.m->idleTimeInSeconds);
        }
        return lv.rec.count("checkGameOver") > 0;
      },
      5000);
  ASSERT_EQ(shown.size(), 60u);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(shown[i], std::to_string(59 - i));
  EXPECT_EQ(lv.m->timeLeftInSeconds, 60);
  EXPECT_GE(lv.m->tm, 60.f);

  // The alert and the time-out hurry-up, once, when 10 whole seconds are left.
  EXPECT_EQ(lv.rec.count("alert"), 1);
  EXPECT_EQ(lv.rec.count("alert@50"), 1);
  EXPECT_EQ(lv.rec.count("hurryUp(10,time,show)@50"), 1);
  EXPECT_EQ(lv.rec.count("checkGameOver@60"), 1);

  // The screen-switch help at every fifth remaining second, not at 60 and not at the end.
  std::vector<int> expected;
  for (int r = 55; r >= 5; r -= 5) expected.push_back(r);
  EXPECT_EQ(lv.rec.screenSwitchAt, expected);

  // The idle counter runs 0..5 and wraps on the sixth second.
  ASSERT_GE(idle.size(), 7u);
  EXPECT_EQ(std::vector<int>(idle.begin(), idle.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));

  // The spawner was started with the level, once.
  EXPECT_EQ(lv.rec.count("startCreatingCustomer"), 1);
}

TEST(LevelClock, LongFrameGivesOneNewSecondStep) {
  ShopLevel lv(kFruitShop, 60);
  lv.runStrip();
  lv.runToElapsed(49);  // 11 seconds left
  int idleBefore = lv.m->idleTimeInSeconds;
  std::size_t switchesBefore = lv.rec.screenSwitchAt.size();

  ov::Time::maximumDeltaTime = 10;  // let one frame last 2 s
  lv.app.frames(1, 2.0f);
  EXPECT_EQ(lv.m->timeLeftInSeconds, 51);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "9");
  EXPECT_EQ(lv.m->idleTimeInSeconds, idleBefore >= 5 ? 0 : idleBefore + 1);
  // 11 to 9 skips the 10-second mark: no alert, no hurry-up.
  EXPECT_EQ(lv.rec.count("alert"), 0);
  EXPECT_EQ(lv.rec.count("hurryUp(10,time,show)"), 0);
  EXPECT_EQ(lv.rec.screenSwitchAt.size(), switchesBefore);

  // A long frame over the end gives one game-over hand-over.
  lv.app.frames(1, 9.5f);
  EXPECT_EQ(lv.rec.count("checkGameOver"), 1);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "0");
}

TEST(LevelClock, FreezeBoosterKeepsTheFullTime) {
  BoosterStock stock;
  stock.isFrozenBooster = true;
  ShopLevel lv(kAnimalShop, 30, 50, [] { ov::Prefs::setInt(BoosterStock::kFrozenBoosterCount, 2); });
  ASSERT_TRUE(lv.m->isFreezeTime);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::FROZEN), 1);
  lv.runStrip();
  lv.app.runFor(40);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "30");
  EXPECT_EQ(text(lv.m->farmLevelTimeText), "30");
  EXPECT_EQ(lv.m->tm, 0.f);
  EXPECT_EQ(lv.m->idleTimeInSeconds, 0);
  EXPECT_EQ(lv.rec.count("alert"), 0);
  EXPECT_EQ(lv.rec.count("checkGameOver"), 0);
  EXPECT_TRUE(lv.rec.screenSwitchAt.empty());
  // Its intro has played and gone; the freeze holds on.
  EXPECT_FALSE(lv.m->freezeBoosterPanel->activeSelf());
}

TEST(LevelPause, PausesDoNotNestAndStopTheClock) {
  ShopLevel lv(kFlowerShop, 60);
  lv.runStrip();
  lv.runToElapsed(3);

  lv.m->PauseGame();  // the pause panel
  EXPECT_TRUE(lv.m->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 0.f);
  lv.m->pauseGameTime();  // a store panel opened over it
  float tm = lv.m->tm;
  lv.app.frames(120);
  EXPECT_EQ(lv.m->tm, tm);

  // One resume ends every pause in force, whoever set it: the last call wins.
  lv.m->resumeGameTime();
  EXPECT_FALSE(lv.m->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 1.f);
  lv.app.frames(60);
  EXPECT_GT(lv.m->tm, tm);
  EXPECT_EQ(lv.rec.count("pauseFarmTime"), 2);
  EXPECT_EQ(lv.rec.count("resumeFarmTime"), 1);

  // The flag alone holds the clock as well, and so does a tutorial step.
  lv.m->hold(orchava::LevelHold::panel, "test");
  tm = lv.m->tm;
  lv.app.frames(60);
  EXPECT_EQ(lv.m->tm, tm);
  lv.m->release(orchava::LevelHold::panel, "test");
  lv.m->hold(orchava::LevelHold::help, "test");
  lv.app.frames(60);
  EXPECT_EQ(lv.m->tm, tm);
}

TEST(LevelPause, PauseKeepsTheViewBeingShownAndRecordsTheMoment) {
  for (bool farm : {false, true}) {
    ShopLevel lv(kGrainShop, 60);
    lv.runStrip();
    orchava::ShopContext::of(lv.m)->touch->isFarm = farm;  // the swipe has this view shown
    lv.app.clock().advance(5);
    lv.m->PauseGame();
    EXPECT_EQ(lv.m->mainCamera->activeSelf(), farm);
    EXPECT_EQ(lv.m->secondCamera->activeSelf(), !farm);
    EXPECT_EQ(lv.m->gamePauseDate, lv.app.clock().localNow());
    EXPECT_EQ(lv.rec.count("saveFarm"), 1);
    lv.m->ResumeGame();
    EXPECT_EQ(lv.rec.count("closePausePanel"), 1);
    EXPECT_FALSE(lv.m->isGamePaused);
  }
}

}  // namespace
