/*
 * Sets repeating local reminders when the game loses focus, and turns an opened reminder into a
 * reward panel. Both ways in, regaining focus and tapping the toast, pass the reminder's data
 * string to openedFrom, which records the kind of click and starts a delayed routine that opens
 * the panel through the bound ReminderRewards. Fired reminders wait in a queue that one toast
 * routine empties. The start and focus handlers do nothing on an object that is not the claimed
 * instance.
 */
#include "game/shell/Notification.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/persistence/KeptDates.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/SpinnerKeys.h"

namespace orchava {

namespace {

constexpr const char* kSpinnerTimePattern = spinner::kTimePattern;

// Now as the preferences keep it: written and read back, whole seconds.
ov::DateTime localNowWhole() {
  // The round trip drops whatever the pattern does not hold, so differences from a stored time
  // compare like with like. If the text cannot be parsed back, the unrounded time is returned.
  ov::DateTime now = ov::engine().clock().localNow();
  return ov::DateTime::parse(now.format(kSpinnerTimePattern), kSpinnerTimePattern).value_or(now);
}

}  // namespace

ReminderRewards& reminderRewardsOr(ReminderRewards* bound) {
  static NoReminderRewards none;
  return bound ? *bound : none;
}

ReminderRewards& Notification::rewardsRole() { return reminderRewardsOr(rewards); }

void Notification::awake() { claimInstance(); }

void Notification::initializeService() {
  ov::LocalNotifications::initialize(kChannelId, "Default Channel", "Generic notifications");
}

void Notification::start() {
  if (instance != this) return;
  cameToFront();
  IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED = false;
  if (!ov::LocalNotifications::permissionGranted() && ov::Prefs::getInt("POST_NOTIFICATIONS_PermissionDenied") == 0) {
    IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED = true;
    // The answer may arrive after this object is gone, so the callback holds a Ref and tests it
    // before touching any member.
    ov::Ref<Notification> self(this);
    ov::LocalNotifications::requestPermission([self](ov::NotificationPermission answer) {
      Notification* n = self.get();
      if (!n) return;
      n->IS_POST_NOTIFICATIONS_PERMISSION_REQUESTED = false;
      // Denied for good asks again at the next start; the system then answers without asking.
      if (answer == ov::NotificationPermission::Denied) {
        ov::Prefs::setInt("POST_NOTIFICATIONS_PermissionDenied", 1);
        ov::Prefs::save();
      }
    });
  }
}

void Notification::onApplicationFocus(bool hasFocus) {
  if (instance != this) return;
  if (!hasFocus) {
    if (ov::Prefs::getInt("OVNotificationStatus") != 0) return;
    ScheduleDailyRewardsNotification();
    ScheduleSpinnerNotification();
    return;
  }
  openedFrom(ov::LocalNotifications::takeOpeningData());
  cameToFront();
}

void Notification::openedFrom(const std::string& data) {
  // The type must be set before the routine starts, because the routine reads it 1.2 s later to
  // choose the panel. Any other data, including an empty string, changes nothing.
  if (data == kDailyData) notificationClickedType = NotificationClickedType::DailyReward;
  else if (data == kSpinnerData) notificationClickedType = NotificationClickedType::Spinner;
  else return;
  isAppWasOpenFromNotification = true;
  startRoutine(ShowNotificationReward());
}

void Notification::cameToFront() {
  for (ov::LocalNotification& n : ov::LocalNotifications::takeFired()) waitingReminders_.push_back(std::move(n));
  initializeService();
  // A running routine tests the queue again after each toast and so picks up what was just added;
  // starting a second one would have both driving the same toast object.
  if (!toastsHandle_.running()) toastsHandle_ = startRoutine(showReminders());
}

void Notification::ScheduleDailyRewardsNotification() {
  ov::LocalNotifications::scheduleRepeating(title, bonusText, kDailyInterval, kDailyInterval, kDailyData);
}

void Notification::ScheduleSpinnerNotification() {
  ov::DateTime now = localNowWhole();
  // With no stored time the first spin falls 15 minutes from now, so the code below finds 900
  // seconds left.
  if (!ov::Prefs::hasKey("SpinnerTime")) {
    ov::Prefs::setString("SpinnerTime", now.addSeconds(15 * 60).format(kSpinnerTimePattern));
    ov::Prefs::save();
  }
  std::optional<ov::DateTime> due =
      readKeptDate("SpinnerTime", kSpinnerTimePattern, now.addSeconds(spinner::kNextSpinSeconds));
  if (!due) {
    ov::Debug::logWarning("The next free spin's time cannot be read; no spin reminder is set");
    return;
  }
  // Example: due at 14:30:00 and now 13:00:00 gives 5400, so the first reminder comes after 90
  // minutes and then repeats every 3 hours.
  double left = std::trunc(due->secondsSince(now));
  if (left <= 0) return;  // the free spin is already due
  // The whole time left, days included, so a spin due in more than a day is not called early.
  ov::LocalNotifications::scheduleRepeating("Orchava", "Spin is ready to give rewards", left, kSpinnerInterval,
                                            kSpinnerData);
}

ov::Routine Notification::ShowNotificationReward() {
  co_await ov::seconds(1.2);
  if (shell::contentPackagesExist()) {
    ReminderRewards& r = rewardsRole();
    if (notificationClickedType == NotificationClickedType::Spinner) {
      ov::Analytics::logEvent("spinner_notification_click");
      if (r.spinnerPanelExists()) {
        r.checkSpinnerIsReadyForSpin();
        // Until SpinnerHelp is 1, the stored time becomes the present. While that value stands,
        // ScheduleSpinnerNotification finds no time left and sets no reminder.
        if (ov::Prefs::getInt("SpinnerHelp") != 1) {
          ov::Prefs::setString("SpinnerTime", localNowWhole().format(kSpinnerTimePattern));
          ov::Prefs::save();
        }
        r.ShowSpinnerPanel();
      }
    } else if (notificationClickedType == NotificationClickedType::DailyReward) {
      ov::Analytics::logEvent("daily_rewards_notification_click");
      if (r.dailyRewardPanelExists() && r.checkDailyRewardIsReady()) r.ShowDailyRewardsPanel();
    }
  }
  // Reset on every path, also when no panel could be opened, so a handled click does not linger.
  isAppWasOpenFromNotification = false;
  notificationClickedType = NotificationClickedType::None;
}

// ------------------------------------------------------------------ the desktop's toast

// One toast at a time, each for a few seconds of real time (a paused level holds no toast).
ov::Routine Notification::showReminders() {
  while (!waitingReminders_.empty() && ov::alive(reminderToast.get())) {
    // The entry is moved out before the wait, since the queue can grow or be cleared while this
    // routine is suspended.
    ov::LocalNotification n = std::move(waitingReminders_.front());
    waitingReminders_.pop_front();
    shownReminderData_ = n.data;
    if (ov::Text* t = reminderToastText.get()) t->text = n.title + ": " + n.text;
    setShown(reminderToast.get(), true);
    co_await ov::realtimeSeconds(kToastSeconds);
    setShown(reminderToast.get(), false);
    shownReminderData_.clear();
  }
}

void Notification::tapReminderToast() {
  if (!ov::shown(reminderToast.get()) || shownReminderData_.empty()) return;
  // Taking the data and emptying the member in one step makes a second tap return at the test
  // above. The routine is stopped next, so it cannot go on to another toast, and the reminders
  // still waiting are dropped.
  std::string data = std::exchange(shownReminderData_, std::string());
  stopRoutine(toastsHandle_);
  setShown(reminderToast.get(), false);
  waitingReminders_.clear();
  ov::LocalNotifications::openFrom(data);
  openedFrom(ov::LocalNotifications::takeOpeningData());
}

}  // namespace orchava
