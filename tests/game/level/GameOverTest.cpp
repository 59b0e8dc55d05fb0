// The game-over decision: when a level ends and how (won, lost with a continue offer, lost
// without one), the stars, the processing overlay's banner and its timing, the failure reason,
// the Veg shop's early levels without an offer, and the decision taken once per level end.
#include <gtest/gtest.h>

#include "LevelEndSupport.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/ads/Advertising.h"
#include "game/customers/Customer.h"
#include "game/customers/TutorialCustomers.h"
#include "support/ShopScene.h"

namespace {

using namespace endtest;

TEST(GameOver, StarsAreTwoForTheTargetAndThreeWhenNoCustomerWasMissed) {
  struct Case {
    const char* what;
    int missed;          // customers missed during the level
    int neverCameIn;     // customers of the level that had not come in at the end
    int stars;
  };
  for (Case c : {Case{"every customer served", 0, 0, 3}, Case{"one customer missed", 1, 0, 2},
                 Case{"customers left outside", 0, 2, 2}}) {
    SCOPED_TRACE(c.what);
    EndLevel lv(kFlowerShop);
    lv.m->noOfCustomerMissed = c.missed;
    lv.spawner->levelCustomers = c.neverCameIn;
    lv.timeUp(50);  // exactly the target
    lv.decision->checkGameOver();
    EXPECT_TRUE(lv.m->isGameOver);
    EXPECT_EQ(lv.m->totalStarsGained, c.stars);
    EXPECT_TRUE(lv.m->isTargetReached);
    EXPECT_TRUE(lv.m->isTimeReached);
    EXPECT_EQ(lv.m->isAllCustomerServed, c.stars == 3);
    lv.runToPanel();
    EXPECT_EQ(endtest::storedStars(kFlowerShop, 6), c.stars);
  }
}

TEST(GameOver, TheEndingFollowsTheCoinsTheClockAndTheCustomers) {
  struct Case {
    const char* what;
    int coins, elapsed, servable;
    bool ends;
    const char* banner;
    LevelFailReason reason;
  };
  const Case cases[] = {
      {"time and customers left, target missed", 10, 30, 2, false, "", LevelFailReason::None},
      {"target reached with time and customers left", 50, 30, 2, true, "LEVEL COMPLETED", LevelFailReason::None},
      {"out of time", 10, 60, 2, true, "GAME OVER, TIMEOUT", LevelFailReason::OutOfTime},
      {"out of customers", 10, 30, 0, true, "GAME OVER, OUT OF CUSTOMERS", LevelFailReason::OutOfCustomers},
      {"both at once: the time wins", 10, 60, 0, true, "GAME OVER, TIMEOUT", LevelFailReason::OutOfTime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndLevel lv(kGrainShop);
    lv.m->TimeOutHurryup->setActive(true);
    lv.m->TimeOutHurryupInFarm->setActive(true);
    lv.at(c.coins, c.elapsed, c.servable);
    lv.decision->checkGameOver();
    // The popups go whatever follows.
    EXPECT_FALSE(lv.m->TimeOutHurryup->activeSelf());
    EXPECT_FALSE(lv.m->TimeOutHurryupInFarm->activeSelf());
    if (!c.ends) {
      EXPECT_EQ(lv.decision->stage(), Stage::Playing);
      EXPECT_FALSE(lv.m->isGamePaused);
      EXPECT_FALSE(lv.m->isGameOver);
      EXPECT_FALSE(shown(lv.panels->GameOverProcessingPanel));
      continue;
    }
    ASSERT_TRUE(shown(lv.panels->GameOverProcessingPanel));
    lv.app->frames(1);
    EXPECT_EQ(lv.banner(), c.banner);
    ov::Color colour = lv.panels->GameOverProcessingFadeInOutText->color;
    EXPECT_EQ(colour.g > 0.5f, c.reason == LevelFailReason::None);
    EXPECT_EQ(lv.panels->levelFailReason, c.reason);
  }
}

TEST(GameOver, TheOverlayShowsItsBannerThenItsSecondStageThenTheNextPanel) {
  EndLevel lv(kFruitShop);
  lv.at(10, 60, 2);
  lv.decision->checkGameOver();
  ov::GameObject* overlay = lv.processing();
  ov::GameObject* second = overlay->child(0);
  EXPECT_TRUE(lv.m->isGamePaused);
  EXPECT_EQ(ov::Time::timeScale, 1.f);  // the overlay's waits run while the level is held
  lv.app->runFor(1.9);
  EXPECT_TRUE(lv.panels->GameOverProcessingFadeInOutText->gameObject()->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  lv.app->runFor(0.2);
  EXPECT_FALSE(lv.panels->GameOverProcessingFadeInOutText->gameObject()->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
  lv.app->runFor(1.0);
  EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
  EXPECT_TRUE(overlay->activeSelf());
  lv.app->runFor(0.25);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  // The level waits, paused, and nothing is counted yet.
  EXPECT_FALSE(lv.m->isGameOver);
  EXPECT_EQ(lv.m->totalStarsGained, 0);
  EXPECT_EQ(lv.decision->stage(), Stage::Offering);
}

TEST(GameOver, TheVegShopMakesNoContinueOfferAtMainLevelsOneAndTwo) {
  for (int main : {1, 2, 3}) {
    SCOPED_TRACE(main);
    EndLevel lv(kVegShop, main);
    Prefs::setInt("LevelFailureCount", 4);
    lv.timeUp(10);
    lv.decision->checkGameOver();
    lv.runOverlay();
    if (main <= 2) {
      // Lost at once: the customers leave, the failure panel follows the red banner.
      EXPECT_TRUE(lv.m->isGameOver);
      EXPECT_FALSE(lv.m->pauseButton->activeSelf());
      EXPECT_EQ(Prefs::getInt("LevelFailureCount"), 0);
      EXPECT_EQ(lv.panels->levelFailReason, LevelFailReason::OutOfTime);
      EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
      lv.runToPanel();
      EXPECT_TRUE(shown(lv.panels->gameOverPanel));
      EXPECT_TRUE(shown(lv.panels->LevelFail));
    } else {
      EXPECT_FALSE(lv.m->isGameOver);
      EXPECT_TRUE(lv.m->isGamePaused);
      EXPECT_TRUE(lv.m->isHeld(LevelHold::continueOffer)) << "the offer holds the level";
      EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
      EXPECT_FALSE(shown(lv.panels->gameOverPanel));
    }
  }
}

TEST(GameOver, TheContinuePanelsShowTheBoosterHint) {
  struct Case {
    int shop;
    int helpShown;  // "isBoostersHelpShown"
    bool badges;
  };
  for (Case c : {Case{kVegShop, 0, false}, Case{kVegShop, 1, true}, Case{kAnimalShop, 0, true}, Case{kGrainShop, 0, true}}) {
    SCOPED_TRACE(c.shop * 10 + c.helpShown);
    // The later shops offer a continue from main level 1 on.
    EndLevel lv(c.shop, c.shop == kVegShop ? 6 : 1, [&] { Prefs::setInt("isBoostersHelpShown", c.helpShown); });
    lv.timeUp(0);
    lv.decision->checkGameOver();
    EXPECT_EQ(lv.decision->stage(), Stage::Offering);
    for (auto* b : {&lv.panels->ContinueWithAutoModePanelBoosters, &lv.panels->ContinueWithGemsPanelBoosters,
                    &lv.panels->ContinueWithWatchVideoPanelBoosters})
      EXPECT_EQ((*b)->activeSelf(), c.badges);
    EXPECT_EQ(text(lv.panels->ContinueWithGemsPanelInformation),
              c.badges ? "Watch video Ad and get 60 seconds with boosters" : "Watch video Ad and get 60 seconds");
    EXPECT_EQ(text(lv.panels->ContinueWithWatchVideoPanelInformation), text(lv.panels->ContinueWithGemsPanelInformation));
  }
}

// The continue offer's video line is written in the player's language.
TEST(GameOver, TheContinueLineIsInThePlayersLanguage) {
  struct Case {
    const char* language;
    int helpShown;
    const char* line;
  };
  for (Case c : {Case{"French", 1, "Regardez une vidéo et gagnez 60 secondes avec bonus"},
                 Case{"German", 0, "Sieh ein Video und erhalte 60 Sekunden"}}) {
    SCOPED_TRACE(c.language);
    EndLevel lv(kVegShop, 6, [&] { Prefs::setInt("isBoostersHelpShown", c.helpShown); });
    ASSERT_TRUE(ov::Localization::setLanguage(c.language));
    lv.timeUp(0);
    lv.decision->checkGameOver();
    EXPECT_EQ(text(lv.panels->ContinueWithGemsPanelInformation), c.line);
    EXPECT_EQ(text(lv.panels->ContinueWithWatchVideoPanelInformation), c.line);
    ASSERT_TRUE(ov::Localization::setLanguage("English"));
  }
}

// The video line shows only while a video can be played; with none it would promise a reward
// no button on the panel gives.
TEST(GameOver, TheVideoLineShowsOnlyWhenAVideoCanBePlayed) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready);
    EndLevel lv(kAnimalShop, 1);
    std::optional<endtest::NextVideo> video;
    if (ready) {
      video.emplace();
      RewardVideoAds::instance->RequestRewardedAd();
      lv.app->frames(3);
      ASSERT_TRUE(rewardedVideoReady());
    }
    lv.timeUp(0);
    lv.decision->checkGameOver();
    ASSERT_EQ(lv.decision->stage(), Stage::Offering);
    for (auto* info : {&lv.panels->ContinueWithGemsPanelInformation, &lv.panels->ContinueWithWatchVideoPanelInformation})
      EXPECT_EQ((*info)->gameObject()->activeSelf(), ready);
  }
}

// A time-up at the same moment as a pending spawner check, and checks still pending during the
// overlay: one decision, one offer, one credit.
TEST(GameOver, TheDecisionRunsOncePerLevelEnd) {
  {
    EndLevel lv(kVegShop);  // main level 6: the level was just won for the first time
    Prefs::setInt("TotalCoins", 100);
    Prefs::setInt("TotalGems", 10);
    lv.timeUp(70);
    lv.spawner->startRoutine(lv.spawner->checkGameOver());
    lv.spawner->startRoutine(lv.spawner->checkGameOver());
    lv.decision->checkGameOver();  // the clock
    lv.app->runFor(1.5);           // the spawner's checks come 1 s later
    lv.m->checkGameOver();
    lv.runToPanel();
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 170);
    EXPECT_EQ(Prefs::getInt("TotalGems"), 10 + LevelEndScreen::levelGems());
    EXPECT_EQ(endtest::storedMainLevel(kVegShop), 7);
  }
  {
    EndLevel lv(kFlowerShop);
    Prefs::setInt("LevelFailureCount", 0);
    lv.at(10, 30, 0);
    lv.decision->checkGameOver();
    lv.decision->checkGameOver();
    lv.app->runFor(1.0);
    lv.m->checkGameOver();
    lv.runOverlay();
    // AutoMode counts one gems-only offer.
    EXPECT_EQ(Prefs::getInt("LevelFailureCount"), 1);
    EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
    // Closing twice ends the level once.
    lv.panels->LevelContinuePanelClose();
    lv.panels->LevelContinuePanelClose();
    lv.runToPanel();
    EXPECT_TRUE(lv.m->isGameOver);
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 10);
  }
}

// A level of 10 with 2 tutorial customers: the count comes down to 0 only when the level's own
// 10 have got up.
TEST(GameOver, TutorialCustomersDoNotLowerTheLevelsOwnCount) {
  EndLevel lv(kVegShop);
  lv.spawner->ServableCustomersCount = 10;
  TutorialCustomers* tutorial = ovtest::spawnerPart<TutorialCustomers>(kVegShop);
  ASSERT_TRUE(tutorial);
  tutorial->createHelpCustomers();
  lv.app->runFor(5);
  ASSERT_EQ(lv.spawner->totalActiveCustomers.size(), 2u);
  EXPECT_EQ(tutorial->inPlay(), 2);
  EXPECT_EQ(lv.spawner->ServableCustomersCount, 12);
  EXPECT_EQ(text(lv.spawner->visitingCustomer), "12");
  for (const auto& r : lv.spawner->totalActiveCustomers) {
    auto* c = r->getComponent<CustomerCore>();
    EXPECT_TRUE(c->stopTime);  // their patience stands still
    EXPECT_EQ(c->requiredProductsCount, 1);
  }
  // The level's start, had it come now, counts them beside its own.
  lv.spawner->ServableCustomersCount = 10;
  tutorial->levelStarted();
  EXPECT_EQ(lv.spawner->ServableCustomersCount, 12);

  auto seated = lv.spawner->totalActiveCustomers;
  for (const auto& r : seated) r->getComponent<CustomerCore>()->AssaignEndSeat();
  lv.app->runFor(1.5);
  EXPECT_EQ(lv.spawner->ServableCustomersCount, 10);
  EXPECT_EQ(tutorial->inPlay(), 0);
  EXPECT_EQ(lv.decision->stage(), Stage::Playing);
  EXPECT_FALSE(lv.m->isGameOver);
}

TEST(GameOver, HurryUpPopupsShowTheCountInRed) {
  EndLevel lv(kAnimalShop);
  orchava::use(lv.m->seams().host).checkLastFewCustomersOrTimeHelp(10, true, true);
  orchava::use(lv.m->seams().host).checkLastFewCustomersOrTimeHelp(2, false, true);
  lv.app->frames(1);
  EXPECT_TRUE(lv.m->TimeOutHurryup->activeSelf());
  EXPECT_TRUE(lv.m->TimeOutHurryupInFarm->activeSelf());
  EXPECT_EQ(text(lv.m->TimeOutHurryupText), "Last <color=red>10 Seconds</color> hurry up!");
  EXPECT_EQ(text(lv.m->LastFewCustomerHurryupTextInFarm), "Last <color=red>2 Customers</color> hurry up!");
  EXPECT_TRUE(lv.m->LastFewCustomerHurryup->activeSelf());
}

}  // namespace
