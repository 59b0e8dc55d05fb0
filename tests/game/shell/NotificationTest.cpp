// The local reminders: what a focus loss schedules, what a focus regain clears and shows, and
// the panel a reminder opens 1.2 s after the game is opened from it.
#include "ShellTestSupport.h"

#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/Text.h"
#include "game/ads/GDPRScript.h"
#include "game/shell/Notification.h"

namespace {

using namespace shelltest;
using orchava::Notification;
using ov::LocalNotifications;

constexpr const char* kPattern = "MM/dd/yyyy HH:mm:ss";

struct FakeRewards final : orchava::ReminderRewards {
  bool dailyReady = true;
  int spinnerChecks = 0, spinnerShown = 0, dailyShown = 0;
  bool spinnerPanelExists() override { return true; }
  void checkSpinnerIsReadyForSpin() override { ++spinnerChecks; }
  void ShowSpinnerPanel() override { ++spinnerShown; }
  bool dailyRewardPanelExists() override { return true; }
  bool checkDailyRewardIsReady() override { return dailyReady; }
  void ShowDailyRewardsPanel() override { ++dailyShown; }
  void checkDailyRewardStreak() override {}
};

class NotificationTest : public ShellTest {
 protected:
  NotificationTest() { fakes().packagesExist = [] { return true; }; }
  void TearDown() override { ov::Time::timeScale = 1; }
  // The home screen past its consent step, which wakes the reminders' object as it ends (in the
  // first frame); their start comes in the next.
  void enterPastConsent() {
    enter(0);
    ASSERT_FALSE(orchava::GDPRScript::pending());
    app().frames(1);
  }
  // With the test's reward panels.
  void start() {
    enterPastConsent();
    Notification::instance->rewards = &rewards;
  }
  void focus(bool on) {
    app().engine().applicationFocus(on);
    app().frames(1);
  }
  ov::DateTime now() { return app().clock().localNow(); }
  void spinDueIn(double seconds) { app().prefs().setString("SpinnerTime", now().addSeconds(seconds).format(kPattern)); }
  // Seconds from now to each reminder's first firing, by its data.
  std::map<std::string, std::pair<double, double>> scheduled() {
    std::map<std::string, std::pair<double, double>> out;
    for (const ov::LocalNotification& n : LocalNotifications::scheduled())
      out[n.data] = {std::round(n.due.secondsSince(app().clock().utcNow())), n.repeatSeconds};
    return out;
  }
  ov::GameObject* toast() { return Notification::instance->reminderToast.get(); }
  FakeRewards rewards;
};

TEST_F(NotificationTest, AFocusLossSchedulesTheDailyAndTheSpinRemindersAsTheNextSpinStands) {
  start();
  const double h = 3600;
  struct Case {
    const char* what;
    std::optional<double> spinIn;  // none: no "SpinnerTime"
    std::optional<double> spinAfter;
  } cases[] = {
      {"spin 2 h 10 min away", 2 * h + 600, 2 * h + 600},
      {"spin due", -300, std::nullopt},
      {"spin due this second", 0, std::nullopt},
      {"never spun", std::nullopt, 15 * 60},
      // Only a clock moved back leaves the next spin further than a paid spin's 3 h away.
      {"spin a day and 2 h away comes back to 3 h", 26 * h, 3 * h},
  };
  for (const Case& c : cases) {
    if (c.spinIn) spinDueIn(*c.spinIn);
    else app().prefs().deleteKey("SpinnerTime");
    const std::string fifteenMinutesOn = now().addSeconds(15 * 60).format(kPattern);
    focus(false);
    if (!c.spinIn) {
      EXPECT_EQ(app().prefs().getString("SpinnerTime"), fifteenMinutesOn);
    }
    auto s = scheduled();
    EXPECT_EQ(s["Daily Rewards"], std::make_pair(24 * h, 24 * h)) << c.what;
    if (c.spinAfter) {
      EXPECT_EQ(s["Spinner"], std::make_pair(*c.spinAfter, 3 * h)) << c.what;
    } else {
      EXPECT_FALSE(s.count("Spinner")) << c.what;
    }
    EXPECT_EQ(s.size(), c.spinAfter ? 2u : 1u) << c.what;
    focus(true);
    EXPECT_TRUE(LocalNotifications::scheduled().empty()) << c.what << ": front, back, front leaves none";
  }
  app().prefs().setInt("OVNotificationStatus", 1);
  focus(false);
  EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST_F(NotificationTest, TappingTheSpinReminderOpensTheWheelOnePointTwoSecondsLaterAndHoldsWhilePaused) {
  start();
  spinDueIn(2 * 3600 + 600);
  focus(false);
  app().clock().advance(2 * 3600 + 600);
  focus(true);
  ASSERT_TRUE(ov::shown(toast()));
  EXPECT_EQ(Notification::instance->reminderToastText->text, "Orchava: Spin is ready to give rewards");
  EXPECT_TRUE(LocalNotifications::scheduled().empty());

  ov::Analytics::clearEvents();
  ASSERT_TRUE(app().tap(toast()));
  EXPECT_FALSE(ov::shown(toast()));
  EXPECT_TRUE(Notification::instance->isAppWasOpenFromNotification);
  // Game time: a paused level holds the wheel back.
  ov::Time::timeScale = 0;
  app().frames(120);
  EXPECT_EQ(rewards.spinnerShown, 0);
  ov::Time::timeScale = 1;
  app().frames(70);
  EXPECT_EQ(rewards.spinnerShown, 0);
  app().frames(2);
  EXPECT_EQ(rewards.spinnerShown, 1);
  EXPECT_EQ(rewards.spinnerChecks, 1);
  // Before the first spin the free spin is made due now.
  EXPECT_EQ(app().prefs().getString("SpinnerTime"), now().format(kPattern));
  EXPECT_FALSE(Notification::instance->isAppWasOpenFromNotification);
  EXPECT_EQ(Notification::instance->notificationClickedType, orchava::NotificationClickedType::None);
  ASSERT_FALSE(ov::Analytics::events().empty());
  EXPECT_EQ(ov::Analytics::events().back().name, "spinner_notification_click");
}

TEST_F(NotificationTest, TheDailyReminderOpensItsPanelOnlyWhenTheRewardIsReady) {
  start();
  for (bool ready : {false, true}) {
    rewards.dailyReady = ready;
    spinDueIn(-300);
    focus(false);
    app().clock().advance(24 * 3600);
    focus(true);
    ASSERT_TRUE(ov::shown(toast()));
    EXPECT_EQ(Notification::instance->reminderToastText->text, "Orchava: Collect your daily rewards!");
    ASSERT_TRUE(app().tap(toast()));
    app().runFor(1.3);
    EXPECT_EQ(rewards.dailyShown, ready ? 1 : 0);
  }
}

TEST_F(NotificationTest, RemindersShowOnceAndAnUntappedToastGoesAway) {
  start();
  app().prefs().deleteKey("SpinnerTime");
  focus(false);
  app().clock().advance(25 * 3600);
  focus(true);
  // Both fired while away, the spin's ninth at 24 h 15 min after the daily one at 24 h: each
  // shows once, in firing order.
  ASSERT_TRUE(ov::shown(toast()));
  EXPECT_EQ(Notification::instance->reminderToastText->text, "Orchava: Collect your daily rewards!");
  app().frames(int(Notification::kToastSeconds * 60) + 1);
  ASSERT_TRUE(ov::shown(toast()));
  EXPECT_EQ(Notification::instance->reminderToastText->text, "Orchava: Spin is ready to give rewards");
  app().frames(int(Notification::kToastSeconds * 60) + 1);
  EXPECT_FALSE(ov::shown(toast()));
  focus(false);
  focus(true);
  EXPECT_FALSE(ov::shown(toast()));
  EXPECT_EQ(rewards.spinnerShown + rewards.dailyShown, 0);
}

void buildHome(ov::Engine& e) {
  e.registerScene(0, "Home", [](ov::Scene&) { orchava::scenes::buildPersistentObjects(); });
}

TEST(NotificationPermission, IsAskedAtEachStartUntilPlainlyDenied) {
  struct Case {
    ov::NotificationPermission answer;
    int deniedKey;
  } cases[] = {
      {ov::NotificationPermission::Granted, 0},
      {ov::NotificationPermission::Denied, 1},
      {ov::NotificationPermission::DeniedDontAskAgain, 0},
  };
  for (const Case& c : cases) {
    ovtest::TestApp app(buildHome);
    ov::installLayers(app.engine());
    LocalNotifications::grantedSetting() = false;
    LocalNotifications::answerSetting() = c.answer;
    app.load(0);
    app.frames(2);  // the consent step ends in the first frame; the reminders start in the second
    ASSERT_TRUE(Notification::instance);
    EXPECT_TRUE(Notification::instance->IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED);
    app.frames(1);
    EXPECT_FALSE(Notification::instance->IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED);
    EXPECT_EQ(app.prefs().getInt("POST_NOTIFICATIONS_PermissionDenied"), c.deniedKey);
    EXPECT_EQ(LocalNotifications::permissionRequests(), 1);
  }
  // A plain denial is kept: the next start does not ask.
  ovtest::TestApp app(buildHome);
  ov::installLayers(app.engine());
  LocalNotifications::grantedSetting() = false;
  app.prefs().setInt("POST_NOTIFICATIONS_PermissionDenied", 1);
  app.load(0);
  app.frames(3);
  EXPECT_EQ(LocalNotifications::permissionRequests(), 0);
}

}  // namespace

namespace {

// The whole way: away for 2 h 10 min, back, the toast tapped, and the shared spin wheel opens
// 1.2 s of game time later.
TEST_F(NotificationTest, TheSpinReminderOpensTheSharedSpinWheel) {
  enterPastConsent();
  spinDueIn(2 * 3600 + 600);
  focus(false);
  app().clock().advance(2 * 3600 + 600);
  focus(true);
  ASSERT_TRUE(app().tap(toast()));
  app().frames(71);
  EXPECT_FALSE(ov::shown(offers()->SpinnerPanel.get()));
  app().frames(2);
  EXPECT_TRUE(ov::shown(offers()->SpinnerPanel.get()));
}

}  // namespace
