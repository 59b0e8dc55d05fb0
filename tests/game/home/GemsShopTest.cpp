// The gems shop on the home screen, its due dates read from a time server on the loopback:
// the first due date, collections at both rates, paying to collect now, the upgrade, and what
// the time server's clock decides against a device clock set forward.
#include "HomeTestSupport.h"

#include "../../engine/net/FakeTimeServer.h"
#include "../../engine/net/Loopback.h"
#include "engine/input/Simulate.h"
#include "engine/net/Connectivity.h"
#include "engine/net/NetworkTime.h"
#include "engine/ui/Image.h"
#include "game/home/GemsShop.h"
#include "game/persistence/Wallet.h"

namespace {

using orchava::Currency;
using orchava::GemsShop;
using orchava::Wallet;
using ov::DateTime;
using Fault = ovtest::FakeTimeServer::Fault;

constexpr const char* kFormat = GemsShop::kDateFormat;

class GemsShopTest : public hometest::HomeTest {
 protected:
  GemsShopTest() {
    keep_ = ov::NetworkTime::settings();
    server.use();
    ov::Network::reachabilityOverride = ov::Reachability::ViaLocalAreaNetwork;
    // The device and the server agree until a test moves one of them (the clock is UTC).
    app->clock().set(serverNow);
    server.answer(serverNow);
  }
  ~GemsShopTest() override {
    end();
    ov::Network::reachabilityOverride.reset();
    ov::NetworkTime::settings() = keep_;
  }

  // The home screen (re)loaded, as a restart shows it, once its time readings are answered.
  GemsShop* start() {
    loadHome();
    app->frames(1);
    return settle();
  }
  GemsShop* shop() const {
    ov::GameObject* go = ov::GameObject::findByName("GemsShop");
    GemsShop* s = go ? go->getComponent<GemsShop>() : nullptr;
    return ov::alive(s) ? s : nullptr;
  }
  GemsShop* settle() {
    EXPECT_TRUE(ovtest::pumpUntil(*app, [&] { return shop() && !shop()->busy(); }));
    return shop();
  }
  // The server's clock (and the device's, unless a test holds it) moved on.
  void later(double seconds, bool deviceToo = true) {
    serverNow = serverNow.addSeconds(seconds);
    server.answer(serverNow);
    if (deviceToo) app->clock().set(serverNow);
  }
  // A fresh run over a fresh folder.
  void newRun() {
    end();
    app = std::make_unique<ovtest::TestApp>();
    ov::installLayers(app->engine());
  }
  std::string dueDate() { return app->prefs().getString(GemsShop::kDailyGemDate); }
  int coins() { return Wallet::total(Currency::Coins); }
  int gems() { return Wallet::total(Currency::Gems); }
  void setTotals(int c, int g) {
    Wallet::setTotal(Currency::Coins, c);
    Wallet::setTotal(Currency::Gems, g);
  }
  bool shown(const ov::Ref<ov::GameObject>& go) { return ov::shown(go.get()) || (go && go->activeSelf()); }
  bool coinsPopupShown() {
    ov::GameObject* p = ov::GameObject::findByName("CoinsErrorPopUp");
    return p && p->activeInHierarchy();
  }
  // A gem made due: the first day waited out over a restart.
  GemsShop* dueAfterTheFirstDay() {
    start();
    later(86400);
    GemsShop* s = start();
    EXPECT_TRUE(s->isGemReady);
    return s;
  }

  ovtest::FakeTimeServer server;
  DateTime serverNow = DateTime::make(2027, 3, 4, 10, 0, 0);
  ov::NetworkTimeSettings keep_;
};

TEST_F(GemsShopTest, TheFirstOnlineStartSetsTheFirstGemADayAheadAndCountsItDown) {
  GemsShop* s = start();
  ASSERT_TRUE(s);
  EXPECT_EQ(app->prefs().getInt(GemsShop::kDailyGem), 1);
  EXPECT_EQ(dueDate(), serverNow.addSeconds(86400).format(kFormat));
  EXPECT_FALSE(s->exceptionCatched);
  EXPECT_FALSE(shown(s->shopButton)) << "the shop is introduced when its first gem is due";
  app->runFor(1.0);
  EXPECT_EQ(s->dailyGemTime->text, "00:23:59:59");
  // Each step waits a second and then a frame: two more steps take 2 × 61 frames.
  app->frames(2 * 61);
  EXPECT_EQ(s->dailyGemTime->text, "00:23:59:57");
  EXPECT_LT(s->timeLoader->fillAmount, 1.f);
  EXPECT_FALSE(s->isGemReady);

  // A second start keeps the first due date.
  later(3600);
  start();
  EXPECT_EQ(dueDate(), DateTime::make(2027, 3, 5, 10, 0, 0).format(kFormat));
}

TEST_F(GemsShopTest, WithoutANetworkNothingIsSetAndTheEntryOpensTheNetworkError) {
  ov::Network::reachabilityOverride = ov::Reachability::NotReachable;
  ov::ConnectivityProbe::settings().probeAddress = "http://127.0.0.1:" + std::to_string(ovtest::closedPort()) + "/";
  GemsShop* s = start();
  EXPECT_EQ(app->prefs().getInt(GemsShop::kDailyGem), 0);
  EXPECT_EQ(dueDate(), "");
  EXPECT_EQ(server.requests(), 0);
  s->enterToShop();
  settle();
  EXPECT_TRUE(ov::shown(home()->networkErrorPopUp.get()));
  EXPECT_FALSE(ov::shown(s->rewardPanel.get()));
  ov::ConnectivityProbe::settings() = {};
}

TEST_F(GemsShopTest, TheFirstDueGemIntroducesTheShopAndEachCollectionPaysItsRate) {
  GemsShop* s = dueAfterTheFirstDay();
  EXPECT_EQ(app->prefs().getInt(GemsShop::kRewardShop), 1);
  EXPECT_TRUE(shown(s->shopButton));
  EXPECT_TRUE(shown(s->exclamation));
  EXPECT_TRUE(shown(home()->rewardsHelpScreen));
  EXPECT_EQ(s->treasure->sprite, s->openTreasure);
  s->enterToShop();
  settle();
  EXPECT_FALSE(shown(home()->rewardsHelpScreen)) << "entering the shop ends its introduction";
  EXPECT_TRUE(ov::shown(s->rewardPanel.get()));
  EXPECT_TRUE(ov::shown(s->collectButton.get()));
  EXPECT_FALSE(ov::shown(s->timerButton.get()));

  struct Case {
    int status, gems, daysToNext;
  } cases[] = {{0, 1, 4}, {1, 2, 2}};
  for (const Case& c : cases) {
    app->prefs().setInt(GemsShop::kRewardShopStatus, c.status);
    s = start();
    ASSERT_TRUE(s->isGemReady) << c.status;
    s->enterToShop();
    settle();
    const int before = gems();
    ov::GameObject* canvas = home()->uiCanvas.get();
    const std::size_t children = canvas->childCount();
    s->collectGem();
    s->collectGem();  // a second tap while the first is collecting pays nothing more
    settle();
    EXPECT_EQ(gems(), before + c.gems) << c.status;
    EXPECT_EQ(dueDate(), serverNow.addDays(c.daysToNext).format(kFormat)) << c.status;
    EXPECT_FALSE(s->isGemReady);
    EXPECT_FALSE(shown(s->exclamation));
    EXPECT_TRUE(ov::shown(s->timerButton.get()));
    EXPECT_FALSE(ov::shown(s->collectButton.get()));
    EXPECT_EQ(canvas->childCount(), children + 1) << "the gem flies to the bar";
    s->collectGem();
    settle();
    EXPECT_EQ(gems(), before + c.gems) << "nothing more until the next gem is due";
    // The next gem comes at its own rate's wait, not before.
    later(double(c.daysToNext) * 86400 - 60);
    EXPECT_FALSE(start()->isGemReady) << c.status;
    later(60);
  }
}

// Collect gives way to "Collect now" in the same place: the second tap of a double tap on
// Collect does not buy the next gem.
TEST_F(GemsShopTest, ADoubleTapOnCollectDoesNotLandOnCollectNow) {
  for (int gap : {1, 2}) {
    SCOPED_TRACE(gap);
    GemsShop* s = dueAfterTheFirstDay();
    s->enterToShop();
    settle();
    app->frames(60);
    setTotals(20000, 7);
    ov::Vec2 at;
    ASSERT_TRUE(ov::input::screenPointOf(s->collectButton.get(), at));
    app->tapAt(at);
    settle();
    app->frames(gap);
    ASSERT_TRUE(ov::shown(s->timerButton.get()));
    app->tapAt(at);
    settle();
    EXPECT_EQ(gems(), 8);
    EXPECT_EQ(coins(), 20000) << "nothing bought";
    EXPECT_FALSE(s->isGemReady);
    app->frames(30);
    ASSERT_TRUE(app->tap(s->timerButton.get()));
    app->frames(1);
    EXPECT_EQ(coins(), 20000 - GemsShop::kCollectNowCoins) << "a tap of its own buys";
    later(86400 * 5);
  }
}

TEST_F(GemsShopTest, CollectingNowCostsFiveThousandCoinsOnceAndSurvivesARestart) {
  GemsShop* s = start();
  setTotals(4999, 7);
  s->collectNow();
  app->frames(1);
  EXPECT_TRUE(coinsPopupShown());
  EXPECT_EQ(coins(), 4999);
  EXPECT_FALSE(s->isGemReady);
  EXPECT_EQ(dueDate(), serverNow.addSeconds(86400).format(kFormat));

  setTotals(5000, 7);
  s->collectNow();
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(s->isGemReady);
  EXPECT_FALSE(ov::shown(s->timerButton.get()));
  setTotals(5000, 7);
  s->collectNow();
  EXPECT_EQ(coins(), 5000) << "a gem already due is not bought again";

  s = start();
  EXPECT_TRUE(s->isGemReady) << "the bought gem is still due after a restart";
  s->collectGem();
  settle();
  EXPECT_EQ(gems(), 8);
}

TEST_F(GemsShopTest, TheUpgradeCostsThirtyThousandCoinsOnceAndItsButtonStaysGone) {
  GemsShop* s = start();
  EXPECT_TRUE(shown(s->updateButton));
  setTotals(29999, 0);
  s->updateShop();
  app->frames(1);
  EXPECT_TRUE(coinsPopupShown());
  EXPECT_EQ(app->prefs().getInt(GemsShop::kRewardShopStatus), 0);
  EXPECT_EQ(coins(), 29999);

  setTotals(30000, 0);
  s->updateShop();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(app->prefs().getInt(GemsShop::kRewardShopStatus), 1);
  EXPECT_FALSE(shown(s->updateButton));
  setTotals(30000, 0);
  s->updateShop();
  EXPECT_EQ(coins(), 30000) << "there is no second upgrade to pay for";
  EXPECT_EQ(app->prefs().getInt(GemsShop::kRewardShopStatus), 1);

  s = start();
  EXPECT_FALSE(shown(s->updateButton)) << "after a restart";
}

TEST_F(GemsShopTest, TheServersClockDecidesWhileItAnswersAndTheDevicesWhenItCannot) {
  start();
  // The device clock set five days forward; the server says an hour has passed.
  later(3600, false);
  app->clock().set(serverNow.addDays(5));
  GemsShop* s = start();
  EXPECT_FALSE(s->isGemReady) << "no early gem from a clock set forward";
  EXPECT_FALSE(s->exceptionCatched);

  // Without an answer the device's clock stands in.
  server.answer(serverNow, Fault::Silent);
  s = start();
  EXPECT_TRUE(s->exceptionCatched);
  EXPECT_TRUE(s->isGemReady);
}

TEST_F(GemsShopTest, ATimeServerFarFromTheDeviceClockNeitherPaysEarlyNorLocks) {
  const DateTime first = serverNow;
  const DateTime firstDue = first.addSeconds(86400);
  struct Case {
    const char* what;
    double serverOff, deviceOff;  // seconds from the first start, at the restart
    bool ready;
    DateTime due;
  } cases[] = {
      {"server 10 days ahead", 10 * 86400.0 + 3600, 3600, false, firstDue},
      {"server 20 h ahead of the device, within a day", 20 * 3600.0, 0, false, firstDue},
      {"server a day and an hour on, device too", 86400.0 + 3600, 86400.0 + 3600, true, firstDue},
      {"server 10 days behind", -10 * 86400.0, 3600, false, firstDue},
      {"device 5 days forward, server an hour on", 3600, 5 * 86400.0, false, firstDue},
      {"device 5 days forward, server 10 days behind", -10 * 86400.0, 5 * 86400.0, true, firstDue},
      // NTP seconds at their wrap, 2036-02-07.
      {"server at the 2036 wrap", DateTime::make(2036, 2, 7, 6, 28, 15).secondsSince(first), 3600, false, firstDue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newRun();
    serverNow = first;
    app->clock().set(first);
    server.answer(first);
    start();
    ASSERT_EQ(dueDate(), firstDue.format(kFormat));
    server.answer(first.addSeconds(c.serverOff));
    app->clock().set(first.addSeconds(c.deviceOff));
    GemsShop* s = start();
    EXPECT_EQ(s->isGemReady, c.ready);
    EXPECT_EQ(dueDate(), c.due.format(kFormat));
  }
}

TEST_F(GemsShopTest, AServerAheadAtEachStartPaysNoGemEarly) {
  start();
  const DateTime device = serverNow;
  for (int n = 1; n <= 4; ++n) {
    server.answer(device.addDays(2 * n));
    app->clock().set(device.addSeconds(60 * n));
    GemsShop* s = start();
    EXPECT_FALSE(s->isGemReady) << n;
  }
}

TEST_F(GemsShopTest, ADeviceClockSetAYearAheadAndBackWaitsNoLongerThanTheRate) {
  // No server: the device clock decides, as the shop's rule says.
  server.answer(serverNow, Fault::Silent);
  const DateTime real = serverNow;
  app->clock().set(real.addDays(365));
  GemsShop* s = start();
  ASSERT_EQ(dueDate(), real.addDays(366).format(kFormat));
  app->clock().set(real);
  s = start();
  EXPECT_EQ(dueDate(), real.addDays(1).format(kFormat)) << "back to the first gem's day from now";
  EXPECT_FALSE(s->isGemReady);
  app->clock().set(real.addDays(1));
  s = start();
  EXPECT_TRUE(s->isGemReady);
}

TEST_F(GemsShopTest, AnUnreadableDueDateIsADayFromNowAndTheTimerReadsFromIt) {
  app->prefs().setInt(GemsShop::kDailyGem, 1);
  app->prefs().setString(GemsShop::kDailyGemDate, "next Tuesday");
  GemsShop* s = start();
  EXPECT_EQ(dueDate(), serverNow.addSeconds(86400).format(kFormat));
  EXPECT_FALSE(s->isGemReady);
}

TEST(GemsShopTime, TheCountdownShowsDaysHoursMinutesAndSeconds) {
  struct Case {
    long long seconds;
    const char* text;
  } cases[] = {{0, "00:00:00:00"},      {59, "00:00:00:59"},       {86399, "00:23:59:59"},
               {345600, "04:00:00:00"}, {9 * 86400 + 3661, "09:01:01:01"}, {-5, "00:00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(GemsShop::displayTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
