#pragma once
// Stand-in for the local-notifications service: one channel, repeating notifications and the
// data of the notification that opened the application, and the notification permission.
// Desktop notifiers cannot schedule and need a daemon, so the reminders are kept in a file in
// the writable folder (reminders.json), due on the engine's clock. When the game is next in
// front, the game takes those due (each once, however many repeats passed) and shows them
// itself; a tap on one stands for opening the application from it (openFrom).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace ov {

struct LocalNotification {
  std::string title;
  std::string text;
  std::string data;
  DateTime due;               // UTC, the first time it fires
  double repeatSeconds = 0;   // 0: once
  // The first firing at or after `at`, or `due` when that is later.
  DateTime nextAt(DateTime at) const;
};

enum class NotificationPermission { Granted, Denied, DeniedDontAskAgain };

class LocalNotifications {
 public:
  static constexpr const char* kFileName = "reminders.json";

  // Registers the channel and cancels every notification scheduled before.
  static void initialize(const std::string& channelId, const std::string& name, const std::string& description);
  // Schedules a repeating notification `delaySeconds` from now. False when it could not be kept
  // (the folder refused the file; logged).
  static bool scheduleRepeating(const std::string& title, const std::string& text, double delaySeconds,
                                double repeatSeconds, const std::string& data);
  // What is scheduled now, from the file.
  static std::vector<LocalNotification> scheduled();
  // The notifications that fired up to now since they were scheduled, in firing order; each is
  // taken once (taken ones are not given again until scheduled anew).
  static std::vector<LocalNotification> takeFired();

  // The data of the notification that opened the application, read once: empty when none did.
  static std::string takeOpeningData();
  // The player opened the application from a notification with this data.
  static void openFrom(const std::string& data);

  // --- permission ---
  static bool permissionGranted();
  // Asks the player; the answer comes at the next frame. The desktop grants.
  static void requestPermission(std::function<void(NotificationPermission)> answer);
  // Settings for tests: the permission held and the player's answer.
  static bool& grantedSetting();
  static NotificationPermission& answerSetting();
  static int permissionRequests();
  static const std::string& channelId();
};

}  // namespace ov
