#pragma once
// The local reminders: the notification permission, a daily-reward and a spin-wheel reminder
// scheduled whenever the game goes to the background and cancelled when it comes back, and the
// panel a reminder opens 1.2 s after the game was opened from it. On the desktop the reminders
// due while the game was away show once as a tappable toast when it is next in front; a tap
// stands for opening the game from that reminder.
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/LocalNotifications.h"
#include "game/shell/Persistent.h"

namespace ov {
class Text;
}

namespace orchava {

enum class NotificationClickedType : int { None = 0, DailyReward = 1, Spinner = 2 };

// What the reminders open: the spin wheel and the seven-day reward, built with the meta-game
// rewards; and the seven-day reward's streak check a returning player's launch runs.
class ReminderRewards {
 public:
  virtual ~ReminderRewards() = default;
  virtual bool spinnerPanelExists() = 0;
  virtual void checkSpinnerIsReadyForSpin() = 0;
  virtual void ShowSpinnerPanel() = 0;
  virtual bool dailyRewardPanelExists() = 0;
  virtual bool checkDailyRewardIsReady() = 0;
  virtual void ShowDailyRewardsPanel() = 0;
  // `DailyRewards::getServerDateTime`.
  virtual void checkDailyRewardStreak() = 0;
};

// A scene built without the reward panels (a test's): a reminder opens nothing.
class NoReminderRewards final : public ReminderRewards {
 public:
  bool spinnerPanelExists() override { return false; }
  void checkSpinnerIsReadyForSpin() override {}
  void ShowSpinnerPanel() override {}
  bool dailyRewardPanelExists() override { return false; }
  bool checkDailyRewardIsReady() override { return false; }
  void ShowDailyRewardsPanel() override {}
  void checkDailyRewardStreak() override {}
};

// The role, or the one that opens nothing where none is bound.
ReminderRewards& reminderRewardsOr(ReminderRewards* bound);

class Notification : public Persistent<Notification> {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kDailyData = "Daily Rewards";
  static constexpr const char* kSpinnerData = "Spinner";
  static constexpr double kDailyInterval = 24 * 3600;
  static constexpr double kSpinnerInterval = 3 * 3600;
  static constexpr double kToastSeconds = 5;

  std::string title = "Orchava";
  std::string bonusText = "Collect your daily rewards!";
  bool isDailyRewardReceived = false;
  bool IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED = false;
  bool isAppWasOpenFromNotification = false;
  NotificationClickedType notificationClickedType = NotificationClickedType::None;

  // What the reminders open (unbound: not built yet).
  ReminderRewards* rewards = nullptr;
  // The desktop's reminder toast: a button with its text.
  ov::Ref<ov::GameObject> reminderToast;
  ov::Ref<ov::Text> reminderToastText;

  void awake() override;
  void start() override;
  void onApplicationFocus(bool hasFocus) override;

  void ScheduleDailyRewardsNotification();
  void ScheduleSpinnerNotification();
  ov::Routine ShowNotificationReward();
  // The toast was tapped: the game is opened from its reminder.
  void tapReminderToast();

  bool checkDailyRewardIsReady() { return rewardsRole().checkDailyRewardIsReady(); }
  void ShowDailyRewardsPanel() { rewardsRole().ShowDailyRewardsPanel(); }

 private:
  ReminderRewards& rewardsRole();
  void initializeService();
  void openedFrom(const std::string& data);
  // The reminders that fired while away, then the service cleared.
  void cameToFront();
  ov::Routine showReminders();
  std::deque<ov::LocalNotification> waitingReminders_;
  std::string shownReminderData_;
  ov::RoutineHandle toastsHandle_;
};

}  // namespace orchava
