// The buttons of the game-over, pause and double-coins panels: each forwards to the playing
// shop, and each way out of a level writes its return flags and leaves through the loader scene.
#include <gtest/gtest.h>

#include "LevelEndSupport.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "game/shell/PanelStack.h"

namespace {

using namespace endtest;

// A level ended won or lost with the game-over panel up, the return flags at a marker value.
void endLevel(EndLevel& lv, bool won) {
  // A win goes straight to the game-over panel. A loss first brings up the continue offer, which
  // has to be closed before that panel can come.
  if (won) {
    lv.timeUp(80);
    lv.decision->checkGameOver();
  } else {
    lv.at(10, 60, 2);
    lv.decision->checkGameOver();
    lv.runOverlay();
    lv.panels->LevelContinuePanelClose();
  }
  lv.runToPanel();
  // A failed ASSERT returns only from this helper, not from the test that called it, so the caller
  // would go on without the markers below.
  ASSERT_TRUE(shown(lv.panels->gameOverPanel));
  // Written last, after everything that ends the level, so that a changed value can only come from
  // the button under test.
  Prefs::setInt("RHome", 9);
  Prefs::setInt("LFail", 9);
}

// Each row presses one button on a fresh level. Next, and a retry above the threshold, store the
// shop's number in RHome, such as 2 for the animal shop. Home stores 0 there and leaves LFail at
// 9. Only a win moves the level on, from 6 to 7, and never past 40.
TEST(LevelExitButtons, EachGameOverButtonWritesItsFlagsAndLeavesThroughTheLoader) {
  enum Button { Next, Retry, Home };
  struct Case {
    const char* what;
    int shop, level;
    bool won;
    Button button;
    int rHome, lFail;  // 9: not written
    bool home;         // the loader was asked for the home screen (else the shop again)
    int currentAfter;
  };
  const Case cases[] = {
      {"next after a win", kVegShop, 6, true, Next, 1, 0, true, 7},
      {"next after level 40 stays at 40", kGrainShop, 40, true, Next, 5, 0, true, 40},
      {"retry above the direct-gameplay level", kAnimalShop, 6, false, Retry, 2, 1, true, 6},
      {"retry at the direct-gameplay level", kFlowerShop, 2, false, Retry, 9, 9, false, 2},
      {"home after a win", kFruitShop, 6, true, Home, 0, 9, true, 7},
      {"home after a loss", kVegShop, 6, false, Home, 0, 9, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndLevel lv(c.shop, c.level);
    endLevel(lv, c.won);
    OffersGameOver* o = lv.panels;
    switch (c.button) {
      case Next: o->GameOverNextButtonClick(); break;
      case Retry: o->GameOverReplayButtonClick(); break;
      case Home: o->GameOverHomeButtonClick(); break;
    }
    // The button only asks for the scene change; these frames let the loader scene load. From here
    // on the checks use the panels, the counters and the stored values, not the shop's manager.
    lv.app->frames(3);
    EXPECT_FALSE(shown(o->gameOverPanel));
    EXPECT_EQ(lv.loaderLoads, 1);
    EXPECT_EQ(lv.returningHome, c.home);
    EXPECT_EQ(Prefs::getInt("RHome"), c.rHome);
    EXPECT_EQ(Prefs::getInt("LFail"), c.lFail);
    EXPECT_EQ(endtest::storedCurrentLevel(c.shop), c.currentAfter);
  }
}

TEST(LevelExitButtons, ThePausePanelButtonsCloseItFirst) {
  enum Button { Resume, Restart, Home };
  // Restart and Home end the level, so every button gets a level of its own.
  for (Button b : {Resume, Restart, Home}) {
    SCOPED_TRACE(int(b));
    EndLevel lv(kVegShop);
    // The markers go in before the pause, so RHome shows what the pause itself writes, while LFail
    // must still be 9 at the end.
    Prefs::setInt("RHome", 9);
    Prefs::setInt("LFail", 9);
    lv.m->PauseGame();
    ov::GameObject* pause = Offers::instance->pausePanel.get();
    ASSERT_TRUE(pause->activeSelf());
    EXPECT_TRUE(lv.m->isGamePaused);
    // The panel carries the restart and home buttons beside its resume button.
    ASSERT_TRUE(pause->findDeep("RestartButton"));
    ASSERT_TRUE(pause->findDeep("HomeButton"));
    OffersGameOver* o = lv.panels;
    switch (b) {
      case Resume: o->PausePanelResumeButtonClick(); break;
      case Restart: o->PausePanelRestartButtonClick(); break;
      case Home: o->PausePanelHomeButtonClick(); break;
    }
    // Checked before a frame runs: the button call itself must close the panel, not the scene
    // change that may follow.
    EXPECT_FALSE(pause->activeSelf());
    lv.app->frames(3);
    EXPECT_EQ(lv.loaderLoads, b == Resume ? 0 : 1);
    EXPECT_EQ(lv.returningHome, b == Home);
    EXPECT_EQ(Prefs::getInt("RHome"), 0);  // the Veg pause itself writes 0
    EXPECT_EQ(Prefs::getInt("LFail"), 9);
    // Only Resume keeps the shop scene, so only then is there still a manager to ask.
    if (b == Resume) {
      EXPECT_FALSE(lv.m->isGamePaused);
    }
  }
}

TEST(LevelExitButtons, TheDoubleCoinsPanelsCollectClosesItAndItsDoubleLeavesItOpen) {
  EndLevel lv(kFlowerShop);
  endLevel(lv, true);
  OffersGameOver* o = lv.panels;
  // Shown directly, so the test does not depend on what would normally open this panel.
  levelend::showPanel(o->doubleCoinsPanel.get());
  o->DoubleCoinsPanelDoubleButtonClick();
  // A frame is allowed to pass so that a close delayed to the next frame would be noticed too.
  lv.app->frames(1);
  EXPECT_TRUE(shown(o->doubleCoinsPanel));
  o->DoubleCoinsPanelCollectButtonClick();
  EXPECT_FALSE(shown(o->doubleCoinsPanel));
  EXPECT_TRUE(shown(o->gameOverPanel));
}

TEST(LevelExitButtons, TheFreeGemsButtonAsksOnceForOneVideo) {
  EndLevel lv(kGrainShop);
  // This one value is followed to the end: it appears in the confirm text and is the amount added
  // to TotalGems.
  GameController::instance->dataHolder->WatchVideoDiamondCount = 5;
  endLevel(lv, true);
  OffersGameOver* o = lv.panels;
  EXPECT_TRUE(shown(o->freeVideoButton));
  o->GameOverWatchVideoButtonClick();
  o->GameOverWatchVideoButtonClick();
  EXPECT_TRUE(shown(o->WatchVideoConfirmPanel));
  EXPECT_EQ(text(o->WatchVideoConfirmRewardCount), "Watch video Ad to receive\n <color=blue>5</color> Gems");
  // Two taps must leave one listener. With two, a single confirm would run the request twice.
  ASSERT_EQ(o->WatchVideoConfirmButton->onClick.listenerCount(), 1u);
  // The count goes into the player's own words.
  ASSERT_TRUE(ov::Localization::setLanguage("Lithuanian"));
  // Tapping again rewrites the text of the open panel in the language now set.
  o->GameOverWatchVideoButtonClick();
  EXPECT_EQ(text(o->WatchVideoConfirmRewardCount), "Žiūrėk vaizdo reklamą ir gauk\n <color=blue>5</color> brangakmenius");
  // The language is set on the class and not on this level, so it is put back before the test goes
  // on.
  ASSERT_TRUE(ov::Localization::setLanguage("English"));

  // Starting from 0 makes the final 5 the reward of this one video.
  Prefs::setInt("TotalGems", 0);
  {
    endtest::NextVideo video;
    // Earlier loads are in this count too, so it is noted before the confirm and only the increase
    // is compared.
    int loads = ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded);
    o->WatchVideoConfirmButton->onClick.invoke();
    EXPECT_EQ(endtest::watchVideo(*lv.app), RewardVideo::GEMS);
    EXPECT_EQ(ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded), loads + 2) << "the video and the next one";
  }
  EXPECT_EQ(Prefs::getInt("TotalGems"), 5);
  EXPECT_FALSE(shown(o->WatchVideoConfirmPanel));  // a closed video closes its panel
}

}  // namespace
