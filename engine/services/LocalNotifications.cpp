#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

struct State {
  std::string channel;
  std::string openingData;
  bool granted = true;
  NotificationPermission answer = NotificationPermission::Granted;
  int requests = 0;
};
State& state() { return MainThread::local<State>(); }

std::string filePath() { return Paths::join(Paths::writable(), LocalNotifications::kFileName); }

DateTime now() { return Engine::current() ? Engine::current()->clock().utcNow() : SystemClock().utcNow(); }

struct Kept {
  LocalNotification n;
  DateTime shownUpTo;  // firings up to here were given to the game
};

// A damaged or missing file holds no reminders.
std::vector<Kept> load() {
  std::vector<Kept> out;
  std::string bytes;
  if (!Paths::readFile(filePath(), bytes)) return out;
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_array()) {
    Debug::logWarning("The reminders file is damaged; it holds no reminder");
    return out;
  }
  for (const auto& j : doc) {
    if (!j.is_object()) continue;
    Kept k;
    k.n.title = j.value("title", "");
    k.n.text = j.value("text", "");
    k.n.data = j.value("data", "");
    k.n.repeatSeconds = j.value("repeat", 0.0);
    auto due = DateTime::fromStorageText(j.value("due", ""));
    if (!due) continue;
    k.n.due = *due;
    k.shownUpTo = DateTime::fromStorageText(j.value("shownUpTo", "")).value_or(DateTime::fromMicros(k.n.due.micros() - 1));
    out.push_back(std::move(k));
  }
  return out;
}

bool store(const std::vector<Kept>& all) {
  nlohmann::json doc = nlohmann::json::array();
  for (const Kept& k : all)
    doc.push_back({{"title", k.n.title}, {"text", k.n.text}, {"data", k.n.data}, {"due", k.n.due.toStorageText()},
                   {"repeat", k.n.repeatSeconds}, {"shownUpTo", k.shownUpTo.toStorageText()}});
  std::string error;
  if (Paths::writeFileAtomic(filePath(), doc.dump(1), &error)) return true;
  Debug::logWarning(cat("The reminders could not be kept: ", error));
  return false;
}

}  // namespace

DateTime LocalNotification::nextAt(DateTime at) const {
  if (at <= due || repeatSeconds <= 0) return due;
  double periods = std::ceil(at.secondsSince(due) / repeatSeconds);
  return due.addSeconds(periods * repeatSeconds);
}

void LocalNotifications::initialize(const std::string& channelId, const std::string&, const std::string&) {
  state().channel = channelId;
  if (Paths::exists(filePath())) store({});
}

bool LocalNotifications::scheduleRepeating(const std::string& title, const std::string& text, double delaySeconds,
                                           double repeatSeconds, const std::string& data) {
  std::vector<Kept> all = load();
  Kept k;
  k.n = {.title = title, .text = text, .data = data, .due = now().addSeconds(delaySeconds), .repeatSeconds = repeatSeconds};
  k.shownUpTo = DateTime::fromMicros(k.n.due.micros() - 1);
  all.push_back(k);
  return store(all);
}

std::vector<LocalNotification> LocalNotifications::scheduled() {
  std::vector<LocalNotification> out;
  for (Kept& k : load()) out.push_back(k.n);
  return out;
}

std::vector<LocalNotification> LocalNotifications::takeFired() {
  std::vector<Kept> all = load();
  DateTime at = now();
  std::vector<std::pair<DateTime, LocalNotification>> fired;
  bool changed = false;
  for (Kept& k : all) {
    // The last firing at or before now.
    if (at < k.n.due) continue;
    DateTime last = k.n.due;
    if (k.n.repeatSeconds > 0) last = k.n.due.addSeconds(std::floor(at.secondsSince(k.n.due) / k.n.repeatSeconds) * k.n.repeatSeconds);
    if (last <= k.shownUpTo) continue;
    k.shownUpTo = last;
    fired.emplace_back(last, k.n);
    changed = true;
  }
  if (changed) store(all);
  std::stable_sort(fired.begin(), fired.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LocalNotification> out;
  for (auto& f : fired) out.push_back(std::move(f.second));
  return out;
}

std::string LocalNotifications::takeOpeningData() { return std::exchange(state().openingData, std::string()); }
void LocalNotifications::openFrom(const std::string& data) { state().openingData = data; }

bool LocalNotifications::permissionGranted() { return state().granted; }

void LocalNotifications::requestPermission(std::function<void(NotificationPermission)> answer) {
  ++state().requests;
  MainThread::post([answer = std::move(answer)] {
    NotificationPermission a = state().answer;
    state().granted = a == NotificationPermission::Granted;
    if (answer) answer(a);
  });
}

bool& LocalNotifications::grantedSetting() { return state().granted; }
NotificationPermission& LocalNotifications::answerSetting() { return state().answer; }
int LocalNotifications::permissionRequests() { return state().requests; }
const std::string& LocalNotifications::channelId() { return state().channel; }

}  // namespace ov
