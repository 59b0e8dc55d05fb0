// The level-end screens: the coins credited (won or lost), the stars kept when higher, the
// first-clear rewards (main level, unlock schedule, level gems) once and none on a replay, the
// double-coins reward once, the result banner, level 40, and the panels as drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../engine/ui/UiTestSupport.h"
#include "LevelEndSupport.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/ads/RewardVideoAds.h"
#include "game/level/LevelScore.h"
#include "game/stations/fruit/CakeOven.h"
#include "game/stations/fruit/FruitParts.h"

namespace {

using namespace endtest;

std::string bannerTitle(OffersGameOver* o) { return o->timeOutInfo->child(1)->getComponent<ov::Text>()->text; }

int starsShown(OffersGameOver* o) {
  int n = 0;
  for (auto* s : {&o->levelSuccessStars1, &o->levelSuccessStars2, &o->levelSuccessStars3}) n += shown(*s);
  return n;
}

// Done when: a Veg level played to its end through its clock shows the success panel with its
// stars, and the wallet, the stars and the main level are stored.
TEST(LevelEnd, AVegLevelPlayedToItsEndShowsThePanelWithItsStars) {
  EndLevel lv(kVegShop);
  tuning().FreeGemsEveryLevelComplete = "5";
  Prefs::setInt("TotalCoins", 200);
  Prefs::setInt("TotalGems", 20);
  lv.setFigures(8, 30);
  lv.spawner->ServableCustomersCount = 2;
  lv.app->runFor(2);
  lv.m->getComponent<LevelScore>()->updateScore(35, {0, 0, 0});  // customers paid
  lv.app->runUntil([&] { return lv.m->isGameOver; }, 20 * 60);
  ASSERT_TRUE(lv.m->isGameOver);
  EXPECT_EQ(lv.m->timeLeftInSeconds, 8);
  lv.runToPanel();

  OffersGameOver* o = lv.panels;
  EXPECT_TRUE(shown(o->gameOverPanel));
  EXPECT_TRUE(shown(o->LevelSuccess));
  EXPECT_FALSE(shown(o->LevelFail));
  EXPECT_EQ(bannerTitle(o), "LEVEL COMPLETED!");
  EXPECT_EQ(starsShown(o), 3);
  EXPECT_EQ(text(o->gameOverSuccessLevelNo), "Level  6");
  EXPECT_EQ(text(o->levelSuccessEarnedCoinsCount), "35");
  EXPECT_EQ(text(o->levelSuccessEarnedGemsCount), "5");

  EXPECT_EQ(Prefs::getInt("TotalCoins"), 235);
  EXPECT_EQ(Prefs::getInt("TotalGems"), 25);
  EXPECT_EQ(endtest::fileInt("FarmingDB", "SELECT Coins FROM MainTable"), 235);
  EXPECT_EQ(endtest::fileInt("FarmingDB", "SELECT Gems FROM MainTable"), 25);
  EXPECT_EQ(endtest::storedStars(kVegShop, 6), 3);
  EXPECT_EQ(endtest::storedMainLevel(kVegShop), 7);
  EXPECT_EQ(Prefs::getInt("LevelFailureCount"), 0);
}

TEST(LevelEnd, ALostLevelStillCreditsItsCoins) {
  struct Case {
    int mainLevel;
    int coins;
    bool upgrade;  // the upgrade button and its hint
  };
  for (Case c : {Case{2, 37, false}, Case{2, 0, false}, Case{4, 37, true}}) {
    SCOPED_TRACE(c.mainLevel * 100 + c.coins);
    EndLevel lv(kVegShop, c.mainLevel);
    Prefs::setInt("TotalCoins", 100);
    lv.timeUp(c.coins);
    lv.decision->checkGameOver();
    lv.runOverlay();
    if (c.mainLevel > 2) lv.panels->LevelContinuePanelClose();
    lv.runToPanel();
    OffersGameOver* o = lv.panels;
    EXPECT_TRUE(shown(o->LevelFail));
    EXPECT_EQ(bannerTitle(o), "Time Out!");
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 100 + c.coins);
    EXPECT_EQ(text(o->levelFailRewardCoinsCount), std::to_string(c.coins));
    EXPECT_EQ(text(o->levelFailRewardCount), std::to_string(c.coins));
    EXPECT_EQ(text(o->levelFailTargetCount), "50");
    EXPECT_EQ(shown(o->gameOverUpgradeButton), c.upgrade);
    EXPECT_EQ(shown(o->TimeForUpgradeTextHint), c.upgrade);
    EXPECT_FALSE(shown(o->moreButtons));
    EXPECT_EQ(endtest::storedMainLevel(kVegShop), c.mainLevel);  // nothing raised
    // The buttons shown stand evenly about the card's middle: a hidden one leaves no gap.
    lv.app->frames(1);
    std::vector<float> xs;
    for (const auto* b : {&o->gameOverHomeButton, &o->gameOverRetryButton, &o->gameOverUpgradeButton, &o->moreButtons})
      if (shown(*b)) xs.push_back((*b)->getComponent<ov::RectTransform>()->anchoredPosition().x);
    ASSERT_EQ(xs.size(), c.upgrade ? 3u : 2u);
    EXPECT_NEAR(xs.front() + xs.back(), 0, 1);
    for (std::size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1);
  }
}

TEST(LevelEnd, FirstClearGemsOnceAndNoneOnAReplayWhileStarsOnlyRise) {
  // Level 8: level 7's start waits for its sauce panel's button on every play.
  EndLevel lv(kGrainShop, 8);
  tuning().FreeGemsEveryLevelComplete = "5";
  Prefs::setInt("TotalGems", 0);
  std::vector<int> unlocked;
  spies::LevelOpeningsSpy openings;
  openings.f = [&](int level) { unlocked.push_back(level); };
  auto play = [&](int stars) {
    orchava::ShopContext::of(lv.m)->seams.openings = &openings;
    lv.m->noOfCustomerMissed = stars == 3 ? 0 : 1;
    lv.timeUp(60);
    lv.decision->checkGameOver();
    lv.runToPanel();
  };
  struct Run {
    int mainBefore, stars;
    int storedStars, mainAfter, totalGems;
    const char* gemsText;
  };
  // First clear with 2 stars, a replay with 3, a replay with 2.
  const Run runs[] = {{8, 2, 2, 9, 5, "5"}, {9, 3, 3, 9, 5, "0"}, {9, 2, 3, 9, 5, "0"}};
  for (std::size_t i = 0; i < std::size(runs); ++i) {
    const Run& r = runs[i];
    SCOPED_TRACE(i);
    if (i > 0) lv.enter(r.mainBefore, 8);
    play(r.stars);
    EXPECT_EQ(endtest::storedStars(kGrainShop, 8), r.storedStars);
    EXPECT_EQ(endtest::storedMainLevel(kGrainShop), r.mainAfter);
    EXPECT_EQ(Prefs::getInt("TotalGems"), r.totalGems);
    EXPECT_EQ(text(lv.panels->levelSuccessEarnedGemsCount), r.gemsText);
  }
  EXPECT_EQ(unlocked, std::vector<int>{8});  // the unlock schedule ran for the first clear only
}

TEST(LevelEnd, DoubleCoinsCountTheLevelTwiceAndOnlyOnce) {
  struct Case {
    const char* what;
    int main, current;
    int gemsCredited;  // by the panel and the video together
  };
  for (Case c : {Case{"first clear", 6, 6, 10}, Case{"replay", 9, 6, 5}}) {
    SCOPED_TRACE(c.what);
    EndLevel lv(kVegShop, c.main);
    if (c.current != c.main) lv.enter(c.main, c.current);
    Offers::instance->doubleCoinsStatus = 1;
    tuning().FreeGemsEveryLevelComplete = "5";
    Prefs::setInt("TotalCoins", 0);
    Prefs::setInt("TotalGems", 0);
    lv.timeUp(120);
    lv.decision->checkGameOver();
    lv.runToPanel();
    OffersGameOver* o = lv.panels;
    ASSERT_TRUE(shown(o->gameOverDoubleCoinsButton));
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 120);

    {
      endtest::NextVideo video;
      o->GameOverDoubleCoinsButtonClick();
      EXPECT_EQ(endtest::watchVideo(*lv.app), RewardVideo::DOUBLECOINS);
    }
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 240);
    EXPECT_EQ(text(o->levelSuccessEarnedCoinsCount), "240");
    EXPECT_EQ(Prefs::getInt("TotalGems"), c.gemsCredited);
    EXPECT_EQ(text(o->levelSuccessEarnedGemsCount), std::to_string(c.gemsCredited));
    EXPECT_FALSE(shown(o->gameOverDoubleCoinsButton));

    // A second reward, and collecting afterwards, credit nothing more.
    lv.screen->DoubleCoinsSuccess();
    o->DoubleCoinsPanelCollectButtonClick();
    lv.app->runFor(1);
    EXPECT_EQ(Prefs::getInt("TotalCoins"), 240);
    EXPECT_EQ(Prefs::getInt("TotalGems"), c.gemsCredited);
    EXPECT_EQ(endtest::storedMainLevel(kVegShop), c.main == c.current ? 7 : c.main);
  }
}

TEST(LevelEnd, TheDoubleCoinsOfferFollowsTheSwitchAndTheShop) {
  struct Case {
    int shop, main;
    int doubleCoins;  // the remote switch
    bool offered;
  };
  for (Case c : {Case{kVegShop, 2, 1, false}, Case{kVegShop, 3, 1, true}, Case{kAnimalShop, 1, 1, true},
                 Case{kFruitShop, 5, 0, false}}) {
    SCOPED_TRACE(c.shop * 100 + c.main);
    EndLevel lv(c.shop, c.main);
    Offers::instance->doubleCoinsStatus = c.doubleCoins;
    lv.timeUp(80);
    lv.decision->checkGameOver();
    lv.runToPanel();
    EXPECT_EQ(shown(lv.panels->gameOverDoubleCoinsButton), c.offered);
    // The time bars go with the offer (the Veg screen hides them in any case).
    EXPECT_EQ(shown(lv.screen->TimeBar), !c.offered && c.shop != kVegShop);
  }
}

TEST(LevelEnd, TheBannerNamesTheResultByTheCoinsAndTheWholeSeconds) {
  struct Case {
    int coins;
    float tm;
    const char* title;
  };
  for (Case c : {Case{10, 59.9f, "Out of Customers!"}, Case{10, 60.f, "Time Out!"}, Case{50, 20.f, "LEVEL COMPLETED!"}}) {
    SCOPED_TRACE(c.title);
    EndLevel lv(kFlowerShop);
    lv.m->gainedCoins = c.coins;
    lv.m->tm = c.tm;
    lv.m->endLevel("test");
    lv.screen->checkIslevelSuccess();
    lv.app->frames(2);
    EXPECT_EQ(bannerTitle(lv.panels), c.title);
  }
}

TEST(LevelEnd, TheFirstClearOfLevelFortyCompletesTheShop) {
  for (int run : {0, 1}) {
    SCOPED_TRACE(run);
    EndLevel lv(kFruitShop, 40, [&] { Prefs::setInt("FruitComplete", run); });
    spies::FreeShopOfferSpy freeShop;
    freeShop.allUnlocked = false;
    orchava::ShopContext::of(lv.m)->seams.freeShop = &freeShop;
    int& freeShopOffers = freeShop.offers;
    lv.timeUp(60);
    lv.decision->checkGameOver();
    lv.runToPanel();
    EXPECT_EQ(Prefs::getInt("FruitComplete"), 1);
    // The popup opens only when the shop is completed now.
    EXPECT_EQ(shown(lv.screen->allLevelsCompletedPopUp), run == 0);
    EXPECT_EQ(freeShopOffers, 1);
    EXPECT_EQ(endtest::storedMainLevel(kFruitShop), 41);
  }
}

// A cake choice left open when the clock runs out would stay over the level-end panel.
TEST(LevelEnd, TheFruitPanelClosesTheCakeOvensOpenChoice) {
  EndLevel lv(kFruitShop, 13);
  orchava::CakeOven* oven = orchava::fruitParts(lv.m).cakeOven.get();
  ASSERT_TRUE(oven && oven->cakeSelectPopup);
  oven->cakeSelectPopup->setActive(true);
  lv.timeUp(60);
  lv.decision->checkGameOver();
  lv.runToPanel();
  EXPECT_TRUE(shown(lv.panels->gameOverPanel));
  EXPECT_FALSE(oven->cakeSelectPopup->activeSelf());
}

// --- drawn ---

using ovtest::near;
using ovtest::pixelAt;

void keep(const std::string& name) {
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) ov::saveScreenshot(std::string(dir) + "/" + name);
}

// The later shops' screens can ask for a fresh free-diamonds video, but only in place of a held
// one that can no longer be shown and with free videos on; the Veg screen has no such preload.
TEST(LevelEnd, TheLaterScreensReplaceAStaleFreeDiamondsVideo) {
  enum class Held { None, Showable, Stale };
  struct Case {
    const char* what;
    Held held;
    int freeVideoFlag;
    bool reloads;  // on a later shop's screen
  };
  const Case cases[] = {
      {"stale, free videos on", Held::Stale, 1, true},
      {"stale, the flag above 1", Held::Stale, 2, true},
      {"stale, free videos off", Held::Stale, 0, false},
      {"still showable", Held::Showable, 1, false},
      {"none held", Held::None, 1, false},
  };
  for (int shop : {kVegShop, kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    EndLevel lv(shop);
    endtest::Connectivity net(true);
    RewardVideoAds& video = *RewardVideoAds::instance;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(shop) + ": " + c.what);
      video.CleanupAd();
      if (c.held != Held::None) {
        ov::ads::LoadScript s = NextVideo::video(true);
        if (c.held == Held::Stale) s.expire = 0.5;
        ov::ads::MobileAds::script(s);
        video.RequestRewardedAd();
        lv.app->frames(60);
      }
      ASSERT_EQ(video.heldAd() != nullptr, c.held != Held::None);
      ASSERT_EQ(video.IsRewardedAdLoaded(), c.held == Held::Showable);
      ASSERT_NE(video.adRequestStatus, AdRequestStatus::AdRequesting);
      Prefs::setInt("FreeVideoFlag", c.freeVideoFlag);
      int loads = ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded);
      lv.screen->loadVideoAdd();
      lv.app->frames(3);
      bool expected = c.reloads && shop != kVegShop;
      EXPECT_EQ(ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded), loads + (expected ? 1 : 0));
      if (c.held == Held::Showable) {
        EXPECT_TRUE(video.IsRewardedAdLoaded()) << "a showable video is kept";
      }
    }
  }
}

TEST(LevelEnd, ThePanelsDrawOverTheShop) {
  const ov::Color card = ov::Color::rgb8(255, 248, 230);
  {
    EndLevel lv(kVegShop);
    lv.timeUp(60);
    lv.decision->checkGameOver();
    lv.app->runFor(1);
    keep("level-end-banner.png");
    lv.runToPanel();
    keep("level-end-success.png");
    ov::SurfacePtr s = ov::renderScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1920);
    EXPECT_EQ(s->h, 1080);
    // The card fills the middle of the screen, its buttons along its bottom.
    EXPECT_TRUE(near(pixelAt(s.get(), 960 - 600, 540 + 300), card, 0.05f));
    EXPECT_FALSE(near(pixelAt(s.get(), 960 - 450, 540 - 340), card, 0.05f));
  }
  {
    EndLevel lv(kGrainShop);
    lv.at(10, 30, 0);
    lv.decision->checkGameOver();
    lv.app->runFor(1);
    keep("level-end-out-of-customers.png");
    lv.runOverlay();
    keep("level-end-continue.png");
    lv.panels->LevelContinuePanelClose();
    lv.runToPanel();
    keep("level-end-failure.png");
    ov::SurfacePtr s = ov::renderScreen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(near(pixelAt(s.get(), 960 - 600, 540 + 300), card, 0.05f));
  }
}

}  // namespace
