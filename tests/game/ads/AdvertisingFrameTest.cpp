// The advertising objects on the local stand-in: the revenue events, the consent step, the launch
// advertisement and its canvas, the app-open advertisement on a return by the home button, and
// the game-over and home-button interstitials around a Veg level.
#include <gtest/gtest.h>

#include "../level/LevelEndSupport.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Widgets.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/GDPRScript.h"
#include "game/ads/InterstitialAds.h"
#include "game/ads/LaunchAds.h"
#include "engine/services/LocalNotifications.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Notification.h"
#include "game/shell/Offers.h"
#include "game/shell/OpenHyperlinks.h"

namespace {

using namespace orchava;
using ov::ads::Format;
using ov::ads::LoadScript;
using ov::ads::MobileAds;

LoadScript quickFill(double duration = 30) {
  LoadScript s = LoadScript::fill();
  s.delay = 0;
  s.duration = duration;
  return s;
}

int eventCount(const std::string& name) {
  int n = 0;
  for (const ov::AnalyticsEvent& e : ov::Analytics::events()) n += e.name == name;
  return n;
}

// The home scene with its persistent objects, over a folder kept between launches.
class Launch : public ::testing::Test {
 protected:
  endtest::Connectivity online{true};
  std::string dir = ovtest::makeTempDir("orchava-ads");
  std::unique_ptr<ovtest::TestApp> app;
  // Past the terms page of a first start, unless a test meets it.
  bool termsAccepted = true;

  // A launch; `before` runs with the new run's stand-in in place, before the home is made.
  void launch(const std::function<void()>& before = nullptr) {
    app.reset();
    ov::ads::PlayerActivity::ResetIsHomeButtonPressed();
    app = std::make_unique<ovtest::TestApp>(
        [](ov::Engine& e) {
          registerGame(e);
          ov::ServiceApp::dependencyAnswer() = ov::DependencyStatus::UnavailableOther;
        },
        dir);
    if (termsAccepted) app->prefs().setInt(AppOpenAds::kTermsKey, 1);
    if (before) before();
    app->load(kHomeScene);
  }
  ov::GameObject* canvas() const { return LaunchAds::instance ? LaunchAds::instance->LoadingCanvas.get() : nullptr; }
  float slider() const { return LaunchAds::instance->LoadingCanvasSliderFiller->value; }
  ~Launch() override {
    app.reset();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(Launch, WithoutConsentNeededTheLaunchAdShowsForItsTimeThenTheWelcome) {
  launch([] { MobileAds::script(quickFill(5)); });
  app->frames(3);
  EXPECT_FALSE(ov::shown(GDPRScript::instance->gameObject())) << "consent not required: the step is over";
  ASSERT_NE(MobileAds::showing(), nullptr) << "the launch interstitial";
  EXPECT_EQ(MobileAds::showing()->format(), Format::Interstitial);
  app->frames(60 * 5 + 5);
  EXPECT_EQ(MobileAds::showing(), nullptr);
  EXPECT_FALSE(ov::shown(canvas()));
  EXPECT_EQ(slider(), 15.f) << "the slider jumps to its end";
  EXPECT_EQ(app->prefs().getInt("Welcome"), 2);
  EXPECT_EQ(app->prefs().getInt("OrchavaFirstLaunch"), 1);
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  ASSERT_TRUE(home);
  EXPECT_TRUE(ov::shown(home->helpCahracter)) << "the first launch's welcome character";
  EXPECT_FALSE(ov::shown(home->VegetableShopPlayButton));

  // The next launch asks for one more and, after it, gives the play button instead.
  launch();
  app->frames(5);
  EXPECT_FALSE(ov::shown(canvas())) << "no fill: the canvas goes at once";
  home = shell::homeScreen();
  EXPECT_FALSE(ov::shown(home->helpCahracter));
  EXPECT_TRUE(ov::shown(home->VegetableShopPlayButton));
}

TEST_F(Launch, TheConsentFormComesFirstAndIsAskedOnce) {
  launch([] {
    ov::ads::ConsentInformation::setRegion(ov::ads::ConsentRegion::Eea);
    MobileAds::setDefault(quickFill(5));
  });
  app->frames(30);
  ASSERT_NE(app->find("ConsentForm"), nullptr);
  EXPECT_TRUE(ov::shown(canvas())) << "the launch waits behind its canvas";
  EXPECT_EQ(MobileAds::showing(), nullptr) << "no launch advertisement until the consent step has ended";
  EXPECT_FALSE(LaunchAds::instance->countdownStarted());
  ASSERT_TRUE(app->tap("ConsentForm/Card/ConsentButton"));
  app->frames(5);
  EXPECT_EQ(app->find("ConsentForm"), nullptr);
  EXPECT_NE(MobileAds::showing(), nullptr) << "the launch advertisement after the choice";
  app->frames(60 * 6);
  // The home is entered again in the same run, then the game starts again: neither asks.
  app->load(kHomeScene);
  app->frames(10);
  EXPECT_EQ(app->find("ConsentForm"), nullptr);
  launch([] {
    ov::ads::ConsentInformation::setRegion(ov::ads::ConsentRegion::Eea);
    MobileAds::setDefault(LoadScript::noFill());
  });
  app->frames(10);
  EXPECT_EQ(app->find("ConsentForm"), nullptr) << "the choice was kept";
  EXPECT_FALSE(ov::shown(canvas()));
}

// The reminders ask for their permission only once the consent step is over, after the launch
// advertisement was asked for: not while the consent form waits for the player.
TEST_F(Launch, TheRemindersWakeWhenTheConsentStepEndsAndAskTheirPermissionAFrameLater) {
  launch([] {
    ov::ads::ConsentInformation::setRegion(ov::ads::ConsentRegion::Eea);
    MobileAds::setDefault(LoadScript::pending());
    ov::LocalNotifications::grantedSetting() = false;
  });
  app->frames(60);
  ASSERT_NE(app->find("ConsentForm"), nullptr);
  EXPECT_FALSE(ov::alive(Notification::instance)) << "asleep under the consent form";
  EXPECT_EQ(ov::LocalNotifications::permissionRequests(), 0);
  EXPECT_FALSE(LaunchAds::instance->countdownStarted()) << "nor the launch advertisement";

  ASSERT_TRUE(app->tap("ConsentForm/Card/ConsentButton"));
  int frames = 0;
  while (GDPRScript::pending() && frames < 10) {
    app->frames(1);
    ++frames;
  }
  ASSERT_FALSE(GDPRScript::pending());
  ASSERT_TRUE(ov::alive(Notification::instance)) << "woken by the step's end";
  EXPECT_EQ(ov::LocalNotifications::permissionRequests(), 0) << "it asks at its start, not at its waking";
  EXPECT_TRUE(LaunchAds::instance->countdownStarted()) << "the launch advertisement was asked for first";
  app->frames(1);
  EXPECT_EQ(ov::LocalNotifications::permissionRequests(), 1);
  EXPECT_TRUE(Notification::instance->IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED);
}

// A first start's terms screen covers the home screen until Play; Play keeps the acceptance under
// the key the app-open advertisement reads, and no later start shows the screen.
TEST_F(Launch, TheTermsScreenHoldsAFirstStartUntilPlayAndNeverComesBack) {
  termsAccepted = false;
  launch([] { MobileAds::setDefault(LoadScript::noFill()); });
  app->frames(30);
  std::optional<shell::HomeScreenView> home = shell::homeScreen();
  ASSERT_TRUE(home);
  ov::GameObject* terms = home->CanvasConsent.get();
  ASSERT_TRUE(ov::shown(terms));
  EXPECT_TRUE(Offers::instance->IsAnyRunningProgessOnScreen());
  app->tap("VegShopButton");  // a first start's tap plays Veg level 1 at once
  app->frames(30);
  EXPECT_EQ(app->engine().activeSceneIndex(), kHomeScene) << "the screen takes the taps";

  ASSERT_TRUE(app->tap("CanvasConsent/PlayButton"));
  app->frames(1);
  EXPECT_EQ(app->prefs().getInt(AppOpenAds::kTermsKey), 1);
  EXPECT_FALSE(ov::shown(terms));
  EXPECT_FALSE(Offers::instance->IsAnyRunningProgessOnScreen());

  launch();
  app->frames(1);
  home = shell::homeScreen();
  ASSERT_TRUE(home);
  EXPECT_FALSE(ov::shown(home->CanvasConsent));
}

// The launch advertisement and the home intro wait for the terms page of a first start: nothing
// comes over terms the player has not accepted, nor plays hidden under them, whichever of the
// consent form and the page is answered first.
TEST_F(Launch, TheLaunchAdvertisementAndTheIntroWaitForTheTerms) {
  termsAccepted = false;
  for (bool formFirst : {true, false}) {
    SCOPED_TRACE(formFirst ? "consent form, then Play" : "terms accepted while the consent step runs");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    launch([] {
      ov::ads::ConsentInformation::setRegion(ov::ads::ConsentRegion::Eea);
      MobileAds::setDefault(quickFill(5));
    });
    app->frames(30);
    ov::GameObject* home = app->find("HomeCanvas");
    ASSERT_NE(home, nullptr);
    ov::GameObject* intro = home->find("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->activeInHierarchy()) << "held under the page";
    if (formFirst) {
      ASSERT_TRUE(app->tap("ConsentForm/Card/ConsentButton"));
      app->frames(60 * 3);
      EXPECT_FALSE(GDPRScript::pending());
      EXPECT_EQ(MobileAds::showing(), nullptr) << "not over the unaccepted terms";
      EXPECT_FALSE(LaunchAds::instance->countdownStarted());
      EXPECT_TRUE(LaunchAds::instance->heldForTerms());
      EXPECT_TRUE(ov::shown(canvas())) << "the launch canvas waits under the page";
      ASSERT_TRUE(app->tap("CanvasConsent/PlayButton"));
    } else {
      // The form's veil takes a tap; the acceptance itself, as a slow consent service allows it.
      ov::GameObject* text = app->find("CanvasConsent/ConsentText");
      ASSERT_NE(text, nullptr);
      text->getComponent<OpenHyperlinks>()->PlayButtonClick();
      app->frames(5);
      EXPECT_EQ(MobileAds::showing(), nullptr) << "the consent step still comes first";
      ASSERT_TRUE(app->tap("ConsentForm/Card/ConsentButton"));
    }
    app->frames(5);
    EXPECT_TRUE(intro->activeInHierarchy()) << "the intro plays once the page is gone";
    ASSERT_NE(MobileAds::showing(), nullptr) << "the launch advertisement follows the acceptance";
    EXPECT_FALSE(ov::shown(app->find("CanvasConsent")));
    app->frames(60 * 7);
    EXPECT_FALSE(ov::shown(canvas()));
    EXPECT_EQ(app->prefs().getInt("OrchavaFirstLaunch"), 1);
  }
}

// Play gives the screen up for the launch canvas only while the launch runs: a canvas already
// hidden (the launch of a start whose page came back after its acceptance was lost) is not
// brought back, where nothing would hide it again.
TEST_F(Launch, PlayLeavesAFinishedLaunchsCanvasHidden) {
  launch([] { MobileAds::script(LoadScript::noFill()); });
  app->frames(30);
  EXPECT_FALSE(ov::shown(canvas()));
  ov::GameObject* terms = shell::homeScreen()->CanvasConsent.get();
  terms->setActive(true);
  ASSERT_TRUE(app->tap("CanvasConsent/PlayButton"));
  app->frames(2);
  EXPECT_FALSE(ov::shown(canvas()));
  EXPECT_FALSE(ov::shown(terms));
}

TEST_F(Launch, AConsentServiceFailureEndsTheStepLikeAnAnswer) {
  launch([] { ov::ads::ConsentInformation::setRegion(ov::ads::ConsentRegion::Error); });
  app->frames(5);
  EXPECT_FALSE(GDPRScript::pending());
  EXPECT_FALSE(ov::shown(canvas()));
  EXPECT_EQ(MobileAds::loadsAsked(Format::Interstitial), 2) << "the launch and the interstitials asked";
}

TEST_F(Launch, TheSwitchAndTheTimeoutDecideHowLongTheCanvasWaits) {
  struct Case {
    const char* what;
    int status;
    LoadScript load;
    int frames;        // when the canvas is checked
    bool canvasShown;
    float sliderValue;  // -1: at its maximum
  };
  LoadScript slow = LoadScript::fill();
  slow.delay = 3.2;
  const Case cases[] = {
      {"switch 0: no request", 0, quickFill(), 3, false, -1},
      {"switch 3: no request", 3, quickFill(), 3, false, -1},
      {"no fill for 15 s: still waiting at 14", 1, LoadScript::pending(), 60 * 14 + 30, true, 14},
      {"no fill for 15 s: gone at 15", 1, LoadScript::pending(), 60 * 15 + 30, false, 15},
      {"a load after 3.2 s stops the slider at 3", 2, slow, 60 * 4, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    launch([&] {
      app->prefs().setInt(LaunchAds::kStatusKey, c.status);
      MobileAds::script(c.load);
    });
    app->frames(c.frames);
    EXPECT_EQ(ov::shown(canvas()), c.canvasShown);
    EXPECT_EQ(slider(), c.sliderValue < 0 ? LaunchAds::instance->LoadingCanvasSliderFiller->maxValue : c.sliderValue);
    if (c.status != 1 && c.status != 2) EXPECT_EQ(MobileAds::loadsAsked(Format::AppOpen), 1) << "only the app-open object's";
  }
  // The last case's app-open advertisement is on screen; its close hides the canvas.
  ASSERT_NE(MobileAds::showing(), nullptr);
  EXPECT_EQ(MobileAds::showing()->format(), Format::AppOpen);
  MobileAds::closeShowing();
  app->frames(2);
  EXPECT_FALSE(ov::shown(canvas()));
}

TEST_F(Launch, AnAdThatExpiredInTheBackgroundReleasesTheCanvas) {
  LoadScript expiring = LoadScript::fill();
  expiring.delay = 0.5;
  expiring.expire = 2;
  launch([&] { MobileAds::script(expiring); });
  app->frames(2);
  app->engine().applicationFocus(false);
  app->frames(60 * 4);
  EXPECT_EQ(MobileAds::showing(), nullptr) << "nothing shows in the background";
  EXPECT_TRUE(ov::shown(canvas())) << "the loaded one waits for the return";
  app->engine().applicationFocus(true);
  app->frames(2);
  EXPECT_EQ(MobileAds::showing(), nullptr);
  EXPECT_FALSE(ov::shown(canvas())) << "released as on a failed load, not left up";
}

TEST_F(Launch, AppOpenAdsSwitchedOffNeverLoad) {
  launch([this] {
    app->prefs().setInt(AppOpenPolicy::switchKey, 0);
    app->prefs().setInt(AppOpenAds::kTermsKey, 1);
    MobileAds::setDefault(quickFill());
  });
  app->frames(5);
  ov::ads::PlayerActivity::pressHomeButton();
  app->engine().applicationFocus(false);
  app->engine().applicationFocus(true);
  app->frames(90);
  EXPECT_EQ(MobileAds::loadsAsked(Format::AppOpen), 0);
  EXPECT_FALSE(ov::shown(AppOpenAds::instance->loadingCanvas));
}

// The revenue events of every object but the launch's, and the launch's own.
TEST_F(Launch, PaidValuesGatherIntoTheirOwnSumsAndTestingDropsAllButRewarded) {
  launch();
  app->frames(3);
  GameEvents::instance->isAnalyticsInitialized = true;
  ov::Analytics::clearEvents();
  const ov::ads::AdValue v{4000, "EUR", ov::ads::AdPrecision::Estimated};
  for (int i = 0; i < 3; ++i) GameEvents::logAdRevenue(kSharedAdRevenue, v, "unit");
  EXPECT_EQ(eventCount("paid_ad_impression"), 3);
  ASSERT_EQ(eventCount("Daily_Ads_Revenue"), 1) << "one event when the sum reaches a cent";
  EXPECT_NEAR(ov::Analytics::events().back().find("value")->real(), 0.012, 1e-6);
  EXPECT_EQ(ov::Analytics::events().back().name, "Daily_Ads_Revenue") << "after the impression";
  EXPECT_EQ(app->prefs().getFloat("Cache"), 0.f);

  ov::Analytics::clearEvents();
  GameEvents::logAdRevenue(kLaunchAdRevenue, v, "launch-unit");
  EXPECT_EQ(eventCount("paid_ad_impression_new"), 1);
  EXPECT_NEAR(app->prefs().getFloat("AdsCache"), 0.004, 1e-6);
  EXPECT_EQ(app->prefs().getFloat("Cache"), 0.f) << "the two sums never mix";

  // Through an interstitial: Release logs both events, Testing neither.
  for (AdShowType type : {AdShowType::Release, AdShowType::Testing}) {
    SCOPED_TRACE(int(type));
    ov::Analytics::clearEvents();
    InterstitialAds* ads = InterstitialAds::instance;
    ads->adShowType = type;
    MobileAds::script(quickFill(1));
    ads->RequestInterstitial();
    app->frames(3);
    ASSERT_TRUE(ads->heldShowable());
    EXPECT_EQ(ads->chosenUnit, ov::ads::testUnit(Format::Interstitial));
    ads->ShowInterstitialAd();
    app->frames(2);
    EXPECT_EQ(eventCount("paid_ad_impression"), type == AdShowType::Release ? 1 : 0);
    app->frames(70);
  }
}

TEST_F(Launch, ARequestIsNeverDoubledAndNothingShowsInTheBackgroundOrOverAnAd) {
  launch();
  app->frames(3);
  InterstitialAds* ads = InterstitialAds::instance;
  int before = MobileAds::loadsAsked(Format::Interstitial);
  LoadScript slow = quickFill();
  slow.delay = 1;
  MobileAds::script(slow);
  ads->RequestInterstitial();
  app->frames(2);
  ads->RequestInterstitial();
  app->frames(2);
  EXPECT_EQ(MobileAds::loadsAsked(Format::Interstitial), before + 1);
  app->frames(60);
  ASSERT_TRUE(ads->heldShowable());
  ads->RequestInterstitial();
  app->frames(2);
  EXPECT_EQ(MobileAds::loadsAsked(Format::Interstitial), before + 1) << "a showable one is kept";

  app->engine().applicationFocus(false);
  ads->ShowInterstitialAd();
  app->frames(2);
  EXPECT_EQ(MobileAds::showing(), nullptr) << "not in the background";
  app->engine().applicationFocus(true);
  Offers::instance->SetAdPresentOnScreenStatus(true);
  ads->ShowInterstitialAd();
  app->frames(2);
  EXPECT_EQ(MobileAds::showing(), nullptr) << "not over another advertisement";
  Offers::instance->SetAdPresentOnScreenStatus(false);
  ads->ShowInterstitialAd();
  app->frames(2);
  EXPECT_NE(MobileAds::showing(), nullptr);
}

// --- around a Veg level ------------------------------------------------------------------------

struct VegLevel {
  endtest::Connectivity online{true};
  std::unique_ptr<endtest::EndLevel> lv;
  int mainLevel;
  VegLevel(int main, LoadScript loads, int homeButtonSwitch = 0) : mainLevel(main) {
    lv = std::make_unique<endtest::EndLevel>(kVegShop, mainLevel, [=] {
      // No launch advertisement over the level, and no level-3 lesson holding it.
      ov::Prefs::setInt(LaunchAds::kStatusKey, 0);
      ov::Prefs::setInt("isLevel3HelpShowingCompleted", 1);
      ov::Prefs::setInt(HomeButtonInterstitialPolicy::switchKey, homeButtonSwitch);
      MobileAds::setDefault(loads);
    });
  }
  ovtest::TestApp& app() { return *lv->app; }
  void lose() {
    lv->timeUp(0);
    lv->decision->checkGameOver();
    lv->runOverlay();
    if (mainLevel > 2) lv->panels->LevelContinuePanelClose();
    lv->runToPanel();
  }
};

TEST(AroundALevel, ALostVegLevelShowsTheGameOverInterstitialFromMainLevelThree) {
  struct Case {
    int mainLevel;
    bool doubledCoins;
    bool shown;
  };
  for (Case c : {Case{2, false, false}, Case{3, false, true}, Case{3, true, false}}) {
    SCOPED_TRACE(c.mainLevel * 10 + c.doubledCoins);
    VegLevel v(c.mainLevel, quickFill());
    ASSERT_TRUE(InterstitialAds::instance->heldShowable()) << "loaded at the level start";
    v.lv->screen->isWatchedDoubleCoinsVideo = c.doubledCoins;
    v.lose();
    EXPECT_TRUE(ov::shown(v.lv->panels->LevelFail));
    ov::ads::AdPtr up = MobileAds::showing();
    EXPECT_EQ(up != nullptr, c.shown);
  }
}

TEST(AroundALevel, TheHomeButtonInterstitialFollowsItsSwitchAndIsAskedAgainAfterAFailedLoad) {
  {
    VegLevel off(3, quickFill(), 0);
    EXPECT_FALSE(HomeButtonPressInterstitialAds::instance->heldAd()) << "switch 0: never loaded";
    off.lv->m->homeButton();
    off.app().frames(3);
    EXPECT_EQ(MobileAds::showing(), nullptr);
  }
  {
    // The first load fails; the press asks again, and the next press shows it.
    VegLevel on(3, LoadScript::noFill(), 1);
    EXPECT_FALSE(HomeButtonPressInterstitialAds::instance->heldAd());
    MobileAds::setDefault(quickFill());
    HomeButtonPressInterstitialAds::instance->ShowInterstitialAd();
    on.app().frames(3);
    EXPECT_EQ(MobileAds::showing(), nullptr);
    ASSERT_TRUE(HomeButtonPressInterstitialAds::instance->heldShowable());
    on.lv->m->homeButton();
    on.app().frames(3);
    ASSERT_NE(MobileAds::showing(), nullptr) << "shown over the scene change";
    MobileAds::closeShowing();
    on.app().frames(3);
    EXPECT_TRUE(HomeButtonPressInterstitialAds::instance->heldShowable()) << "the next is loaded after a close";
  }
}

TEST(AroundALevel, AReturnByTheHomeButtonPausesTheLevelAndShowsTheAppOpenAd) {
  VegLevel v(3, quickFill(5));
  AppOpenAds* ads = AppOpenAds::instance;
  auto away = [&](bool byHomeButton) {
    if (byHomeButton) ov::ads::PlayerActivity::pressHomeButton();
    v.app().engine().applicationFocus(false);
    v.app().frames(2);
    v.app().engine().applicationFocus(true);
  };
  // Before the terms are accepted nothing happens and the flag stays.
  away(true);
  v.app().frames(2);
  EXPECT_FALSE(ov::shown(ads->loadingCanvas));
  EXPECT_TRUE(ov::ads::PlayerActivity::GetIsHomeButtonPressed());
  ov::Prefs::setInt(AppOpenAds::kTermsKey, 1);
  // The start-up load found no fill: this return only loads one, the next shows it.
  ASSERT_FALSE(ads->heldAd());
  away(true);
  v.app().frames(90);
  EXPECT_EQ(MobileAds::showing(), nullptr);
  EXPECT_FALSE(ov::shown(ads->loadingCanvas));
  ASSERT_TRUE(ads->heldAd());

  away(false);
  v.app().frames(90);
  EXPECT_EQ(MobileAds::showing(), nullptr) << "switching away without the home button";

  ads->IsGameplayInitializing = true;
  away(true);
  v.app().frames(90);
  EXPECT_EQ(MobileAds::showing(), nullptr) << "the target strip plays";
  EXPECT_FALSE(ov::ads::PlayerActivity::GetIsHomeButtonPressed()) << "the flag is cleared all the same";
  ads->IsGameplayInitializing = false;

  away(true);
  v.app().frames(2);
  EXPECT_TRUE(ov::shown(ads->loadingCanvas));
  EXPECT_TRUE(v.lv->m->isGamePaused) << "the level pauses under the canvas";
  EXPECT_EQ(MobileAds::showing(), nullptr);
  v.app().frames(60);
  ASSERT_NE(MobileAds::showing(), nullptr) << "a second later";
  EXPECT_EQ(MobileAds::showing()->format(), Format::AppOpen);
  MobileAds::closeShowing();
  v.app().frames(3);
  EXPECT_TRUE(v.lv->m->isGamePaused) << "the player resumes from the pause panel";
  EXPECT_FALSE(ov::shown(ads->loadingCanvas));
  EXPECT_TRUE(ads->heldAd()) << "the next is loaded at once";
}

}  // namespace
