// The advertising stand-in: what --ads accepts, when scripted loads answer, the advertisement
// card's life on screen, the application state, the consent service and the home button.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/Ads.h"
#include "engine/storage/Prefs.h"
#include "support/TestApp.h"

namespace {

using namespace ov::ads;

class AdsTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](ov::Engine&) {}};

  // Loads one advertisement of the format; the answer is kept.
  struct Answer {
    bool answered = false;
    AdPtr ad;
    std::optional<AdError> error;
  };
  std::shared_ptr<Answer> load(Format f = Format::Interstitial) {
    auto a = std::make_shared<Answer>();
    MobileAds::Load(f, testUnit(f), AdRequest{}, [a](AdPtr ad, std::optional<AdError> e) {
      a->answered = true;
      a->ad = std::move(ad);
      a->error = std::move(e);
    });
    return a;
  }
  // The events of a shown advertisement, in order.
  std::vector<std::string> events;
  void record(const AdPtr& ad) {
    ad->OnAdFullScreenContentOpened = [this] { events.push_back("opened"); };
    ad->OnAdFullScreenContentClosed = [this] { events.push_back("closed"); };
    ad->OnAdImpressionRecorded = [this] { events.push_back("impression"); };
    ad->OnAdFullScreenContentFailed = [this](AdError) { events.push_back("failed"); };
    ad->OnAdPaid = [this](AdValue v) { events.push_back("paid " + std::to_string(v.Value)); };
  }
};

TEST(AdsSpec, TheCommandLineSpecIsReadWholeOrRefused) {
  struct Case {
    const char* text;
    bool ok;
    LoadScript::Outcome outcome;
    double delay, duration, expire;
    int fillCount;
    std::int64_t paid;
  };
  using O = LoadScript::Outcome;
  const Case cases[] = {
      {"fill", true, O::Fill, 1, 5, 0, -1, 4000},
      {"never", true, O::NoFill, 0, 5, 0, -1, 4000},
      {"fail-after=2,delay=0.5,duration=3", true, O::Fill, 0.5, 3, 0, 2, 4000},
      {"fill,expire=10,paid=25000", true, O::Fill, 1, 5, 10, -1, 25000},
      {"fill,null", true, O::Null, 1, 5, 0, -1, 4000},
      {"", false, O::Fill, 0, 0, 0, 0, 0},
      {"sometimes", false, O::Fill, 0, 0, 0, 0, 0},
      {"fill,delay=-1", false, O::Fill, 0, 0, 0, 0, 0},
      {"fill,duration=0", false, O::Fill, 0, 0, 0, 0, 0},
      {"fill,paid=lots", false, O::Fill, 0, 0, 0, 0, 0},
      {"delay=1,fill", false, O::Fill, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoadScript s;
    std::string error;
    ASSERT_EQ(parseLoadScript(c.text, &s, &error), c.ok) << error;
    if (!c.ok) {
      EXPECT_NE(error.find("--ads"), std::string::npos);
      continue;
    }
    EXPECT_EQ(s.outcome, c.outcome);
    EXPECT_DOUBLE_EQ(s.delay, c.delay);
    EXPECT_DOUBLE_EQ(s.duration, c.duration);
    EXPECT_DOUBLE_EQ(s.expire, c.expire);
    EXPECT_EQ(s.fillCount, c.fillCount);
    EXPECT_EQ(s.paid, c.paid);
  }
}

TEST_F(AdsTest, ScriptedLoadsAnswerAfterTheirDelayAndTheDefaultAfterThem) {
  EXPECT_EQ(MobileAds::defaultScript().outcome, LoadScript::Outcome::NoFill) << "a fresh engine never fills";
  LoadScript slow = LoadScript::fill();
  slow.delay = 1;
  MobileAds::script(slow);
  MobileAds::script(LoadScript::pending());
  auto a = load(), b = load(), c = load();
  app.frames(59);
  EXPECT_FALSE(a->answered);
  app.frames(2);
  ASSERT_TRUE(a->answered);
  EXPECT_TRUE(a->ad && !a->error && a->ad->CanShowAd());
  EXPECT_TRUE(c->answered && !c->ad && c->error) << "the default answers no fill at once";
  app.frames(600);
  EXPECT_FALSE(b->answered) << "a pending load never answers";
  EXPECT_EQ(MobileAds::loadsAsked(Format::Interstitial), 3);

  LoadScript some;
  ASSERT_TRUE(parseLoadScript("fail-after=1,delay=0", &some, nullptr));
  MobileAds::setDefault(some);
  auto d = load(Format::AppOpen), e = load(Format::AppOpen);
  app.frames(1);
  EXPECT_TRUE(d->ad);
  EXPECT_TRUE(!e->ad && e->error) << "fills stop after the count";
}

TEST_F(AdsTest, AShownAdIsACardThatClosesAfterItsDurationOrByItsCross) {
  LoadScript s = LoadScript::fill();
  s.delay = 0;
  s.duration = 2;
  MobileAds::script(s);
  MobileAds::script(s);
  auto a = load();
  app.frames(1);
  ASSERT_TRUE(a->ad);
  record(a->ad);
  a->ad->Show();
  EXPECT_FALSE(a->ad->CanShowAd()) << "shown once only";
  app.frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 4000"}));
  ASSERT_NE(app.find("AdvertisementCard"), nullptr);
  EXPECT_EQ(app.text("AdvertisementCard/Countdown"), "Closes in 2 s");
  app.frames(60);
  EXPECT_EQ(app.text("AdvertisementCard/Countdown"), "Closes in 1 s");
  app.frames(61);
  EXPECT_EQ(app.find("AdvertisementCard"), nullptr);
  EXPECT_EQ(events.back(), "closed");

  // A second one while none is up, closed early by the player's tap on its cross.
  auto b = load();
  app.frames(1);
  ASSERT_TRUE(b->ad);
  events.clear();
  record(b->ad);
  b->ad->Show();
  app.frames(1);
  ASSERT_TRUE(app.tap("AdvertisementCard/CloseButton"));
  app.frames(1);
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(MobileAds::showing(), nullptr);
}

TEST_F(AdsTest, AnAdThatCannotShowReportsAFailureAndOpensNoCard) {
  LoadScript expiring = LoadScript::fill(), failing = LoadScript::fill(), plain = LoadScript::fill();
  expiring.delay = failing.delay = plain.delay = 0;
  expiring.expire = 1;
  failing.showFails = true;
  for (const LoadScript& s : {expiring, failing, plain, plain}) MobileAds::script(s);
  auto ex = load(), fa = load(), p1 = load(), p2 = load();
  app.frames(61);
  struct Case {
    const char* what;
    AdPtr ad;
  };
  p1->ad->Show();  // on screen while the others try
  for (const Case& c : {Case{"expired", ex->ad}, Case{"show-fails", fa->ad}, Case{"another is up", p2->ad}}) {
    SCOPED_TRACE(c.what);
    events.clear();
    record(c.ad);
    c.ad->Show();
    app.frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
  }
  EXPECT_EQ(MobileAds::showing(), p1->ad);
  p1->ad->Destroy();
  EXPECT_EQ(app.find("AdvertisementCard"), nullptr) << "a destroyed one takes its card away";
}

TEST_F(AdsTest, ARewardedVideoRewardsOnlyWhenWatchedToItsEnd) {
  struct Case {
    const char* what;
    bool closeEarly, tapCross;
    bool rewarded;
  };
  for (const Case& c : {Case{"watched", false, false, true}, Case{"crossed early", false, true, false},
                        Case{"closes early itself", true, false, false}}) {
    SCOPED_TRACE(c.what);
    LoadScript s = LoadScript::fill();
    s.delay = 0;
    s.duration = 1;
    s.closeEarly = c.closeEarly;
    MobileAds::script(s);
    auto a = load(Format::Rewarded);
    app.frames(1);
    ASSERT_TRUE(a->ad);
    events.clear();
    record(a->ad);
    a->ad->Show([this](Reward) { events.push_back("earned"); });
    app.frames(1);
    EXPECT_EQ(app.text("AdvertisementCard/Countdown"), "Reward in 1 s");
    if (c.tapCross) app.tap("AdvertisementCard/CloseButton");
    app.frames(70);
    bool earned = std::find(events.begin(), events.end(), "earned") != events.end();
    EXPECT_EQ(earned, c.rewarded);
    EXPECT_EQ(events.back(), "closed");
  }
}

TEST_F(AdsTest, FocusAndMinimisingMoveTheAppStateAndTheHomeButtonFlag) {
  std::vector<AppState> seen;
  int id = MobileAds::subscribeAppState([&](AppState s) { seen.push_back(s); });
  app.engine().applicationPause(true);
  EXPECT_FALSE(PlayerActivity::GetIsHomeButtonPressed()) << "no listener yet";
  app.engine().applicationPause(false);
  PlayerActivity::StartHomeButtonListner("activity");
  app.engine().applicationFocus(false);
  EXPECT_FALSE(PlayerActivity::GetIsHomeButtonPressed()) << "switching away is not the home button";
  app.engine().applicationPause(true);
  EXPECT_TRUE(PlayerActivity::GetIsHomeButtonPressed());
  app.engine().applicationPause(false);
  EXPECT_EQ(MobileAds::appState(), AppState::Background) << "still without focus";
  app.engine().applicationFocus(true);
  EXPECT_EQ(seen, (std::vector<AppState>{AppState::Background, AppState::Foreground, AppState::Background,
                                         AppState::Foreground}));
  PlayerActivity::ResetIsHomeButtonPressed();
  EXPECT_FALSE(PlayerActivity::GetIsHomeButtonPressed());
  MobileAds::unsubscribeAppState(id);
}

TEST_F(AdsTest, TheConsentServiceAsksInTheEeaOnceAndKeepsTheChoice) {
  std::vector<std::string> got;
  auto update = [&](ConsentRequestParameters p = {}) {
    ConsentInformation::Update(p, [&](std::optional<FormError> e) { got.push_back(e ? "error" : "ok"); });
    app.frames(1);
  };
  update();
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::NotRequired) << "outside the EEA";
  ConsentRequestParameters debug;
  debug.debugSettings = ConsentDebugSettings{DebugGeography::EEA, {"DEVICE"}};
  update(debug);
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required) << "a test device is placed in the EEA";
  EXPECT_EQ(ConsentInformation::testDevices(), std::vector<std::string>{"DEVICE"});

  std::shared_ptr<ConsentForm> form;
  ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = std::move(f); });
  app.frames(1);
  ASSERT_TRUE(form);
  form->Show([&](std::optional<FormError> e) { got.push_back(e ? "shown error" : "chosen"); });
  app.frames(1);
  ASSERT_TRUE(app.find("ConsentForm"));
  EXPECT_TRUE(app.find("ConsentForm/Card/DoNotConsentButton"));
  ASSERT_TRUE(app.tap("ConsentForm/Card/ConsentButton"));
  app.frames(1);
  EXPECT_EQ(app.find("ConsentForm"), nullptr);
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
  update(debug);
  EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained) << "the choice is kept";

  ConsentInformation::setRegion(ConsentRegion::Error);
  update();
  EXPECT_EQ(got, (std::vector<std::string>{"ok", "ok", "chosen", "ok", "error"}));
}

}  // namespace
