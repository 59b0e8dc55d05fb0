// The target strip and the level start: the strip's timing and app-open hold, the start's
// texts and neighbour calls, a tutorial that holds the start, and the panel fade.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/shell/BoosterStock.h"
#include "LevelTestSupport.h"
#include "support/LevelSpies.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;
using leveltest::text;

TEST(TargetStrip, StartsTheLevelOnce3Point2SecondsAfterItShows) {
  ovtest::TestApp app;
  app.load(kGrainShop);
  auto* m = ovtest::shopManager(kGrainShop);
  leveltest::Recorder rec;
  leveltest::wire(m, rec);
  auto* strip = app.find("TargetCanvas")->findDeep("TargetPopUp")->getComponent<TargetPopUpStrip>();
  std::vector<bool> holds;
  struct AdsHold final : orchava::AppOpenAdsHold {
    std::vector<bool>* holds;
    void setGameplayInitializing(bool on) override { holds->push_back(on); }
  } adsHold;
  adsHold.holds = &holds;
  orchava::ShopContext::of(m)->seams.appOpenAds = &adsHold;
  double startedAt = -1;
  spies::hostOf(m).hideCoinsAndDaimondsPanel = [&] { startedAt = ov::Time::time; };

  app.frames(1);
  double shownAt = ov::Time::time;
  // No app-open advertisement from the strip's first frame on.
  EXPECT_EQ(holds, std::vector<bool>{true});
  EXPECT_TRUE(strip->goalStrip->activeSelf());
  EXPECT_FALSE(strip->animator->enabled());

  app.runFor(0.11);
  EXPECT_TRUE(strip->animator->enabled());

  // The waits are game time: paused frames do not count.
  ov::Time::timeScale = 0;
  app.frames(120);
  ov::Time::timeScale = 1;

  app.runUntil([&] { return startedAt >= 0; }, 1000);
  EXPECT_NEAR(startedAt - shownAt, 3.2, 1.5 / 60);
  EXPECT_EQ(holds, (std::vector<bool>{true, false}));
  EXPECT_FALSE(strip->goalStrip->activeSelf());
  EXPECT_FALSE(strip->gameObject()->activeSelf());
  EXPECT_FALSE(strip->animator->enabled());

  app.runFor(5);
  EXPECT_EQ(rec.count("playBGM"), 1);  // gameStart ran once
  strip->levelStarts();                // a second call starts nothing
  EXPECT_EQ(rec.count("playBGM"), 1);
}

TEST(TargetStrip, ShowsTimeWithSecondsAndTheTarget) {
  ShopLevel lv(kFlowerShop);
  lv.strip->setTargetDisplay(7, 350, 90);
  EXPECT_EQ(text(lv.strip->goalStripTime), "90s");
  EXPECT_EQ(text(lv.strip->goalStripTarget), "350");
  lv.strip->setTargetDisplay(7, 0, 0);
  EXPECT_EQ(text(lv.strip->goalStripTime), "0s");
}

TEST(LevelStart, WritesTheTextsStartsTheSpawnerAndLogsTheStart) {
  ShopLevel lv(kAnimalShop, 85, 15);
  lv.runStrip();
  EXPECT_EQ(lv.m->lvlReqSeconds, 85.f);
  EXPECT_EQ(lv.m->oneStarTarget, 15.f);
  EXPECT_EQ(text(lv.m->totalCoinsRequireText), "15");
  EXPECT_EQ(text(lv.m->totalCoinsRequireTextInFarm), "15");
  EXPECT_EQ(text(lv.m->displayScoreText), "0");
  EXPECT_EQ(text(lv.m->displayScoreTextInFarm), "0");
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "85");
  EXPECT_TRUE(lv.m->isGameStarted);
  EXPECT_EQ(lv.m->levelStartDate, lv.app.clock().localNow());
  EXPECT_EQ(lv.m->levelEndDate, lv.app.clock().localNow().addSeconds(85));

  std::vector<std::string> order;
  for (auto& c : lv.rec.calls) order.push_back(c.substr(0, c.find('@')));
  EXPECT_EQ(order, (std::vector<std::string>{"hideCoins", "requestInterstitial", "playBGM", "showUnlockPanel",
                                             "startCreatingCustomer", "showTimeBar", "updateCoins",
                                             "levelStart(1,Animal_Shop)"}));

  // The target panel fades out in about half a second of game time.
  ov::GameObject* panel = lv.m->targetPopUpPanel.get();
  lv.app.runFor(0.3);
  EXPECT_TRUE(panel->activeSelf());
  lv.app.runFor(0.4);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->getComponent<ov::CanvasGroup>()->alpha, 0.f);
}

TEST(LevelStart, TutorialHoldsTheStartUntilItCallsEnableCustomers) {
  BoosterStock stock;
  stock.isVIPBooster = true;
  ShopLevel lv(kGrainShop, 60, 40, [&] { stock.InitializeBoosters(); });
  lv.rec.unlockAnswer = false;
  lv.runStrip();

  // Target, score 0 and the full time are shown, music plays, the booster mark shows, the start
  // is logged; but the clock stands and no customer comes.
  EXPECT_EQ(text(lv.m->totalCoinsRequireText), "40");
  EXPECT_EQ(text(lv.m->displayScoreText), "0");
  EXPECT_EQ(lv.rec.count("playBGM"), 1);
  EXPECT_TRUE(lv.m->VipBoosterPanel->activeSelf());
  EXPECT_EQ(lv.rec.count("levelStart(1,Grains_Shop)"), 1);
  lv.app.runFor(10);
  EXPECT_FALSE(lv.m->isGameStarted);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "60");
  EXPECT_EQ(lv.m->tm, 0.f);
  EXPECT_EQ(lv.rec.count("startCreatingCustomer"), 0);

  // The tutorial step ends.
  lv.m->enableCustomers();
  EXPECT_TRUE(lv.m->isGameStarted);
  lv.runToElapsed(2);
  EXPECT_EQ(text(lv.m->shopLevelTimeText), "58");
  EXPECT_EQ(lv.rec.count("startCreatingCustomer"), 1);

  // A later step starting the level again moves the dates but starts no second spawner.
  lv.app.clock().advance(30);
  lv.m->enableCustomers();
  EXPECT_EQ(lv.m->levelStartDate, lv.app.clock().localNow());
  EXPECT_EQ(lv.rec.count("startCreatingCustomer"), 1);
  EXPECT_EQ(lv.rec.count("showTimeBar"), 2);
}

TEST(LevelStart, StartDisableHidesAFadedPanelAtOnce) {
  ShopLevel lv(kFruitShop);
  ov::GameObject* panel = ov::GameObject::create("Faded");
  panel->addComponent<ov::CanvasGroup>()->alpha = 0.04f;
  lv.m->doDisable(panel, 2.0f);
  EXPECT_FALSE(panel->activeSelf());

  ov::GameObject* opaque = ov::GameObject::create("Opaque");
  auto* group = opaque->addComponent<ov::CanvasGroup>();
  lv.m->doDisable(opaque, 2.0f);
  lv.app.runFor(0.25);
  EXPECT_TRUE(opaque->activeSelf());
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  // The fade follows game time.
  ov::Time::timeScale = 0;
  lv.app.frames(60);
  EXPECT_TRUE(opaque->activeSelf());
  ov::Time::timeScale = 1;
  lv.app.runFor(0.3);
  EXPECT_FALSE(opaque->activeSelf());
}

TEST(LevelStart, BoosterMarkShowsTheFirstArmedBoosterOnly) {
  BoosterStock stock;
  stock.isFrozenBooster = true;
  stock.isVIPBooster = true;
  ShopLevel lv(kFruitShop, 60, 50, [&] { stock.InitializeBoosters(); });
  lv.runStrip();
  EXPECT_TRUE(lv.m->isFreezeTime);
  EXPECT_TRUE(lv.m->isVIPBooster);
  EXPECT_TRUE(lv.m->freezeBoosterPanel->activeSelf());
  EXPECT_FALSE(lv.m->VipBoosterPanel->activeSelf());
  EXPECT_FALSE(lv.m->doubleCropBoosterPanel->activeSelf());
}

}  // namespace
