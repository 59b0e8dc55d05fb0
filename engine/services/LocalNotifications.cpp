#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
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
  std::string warnedFor;  // the damaged file last warned about
};
State& state() { return MainThread::local<State>(); }

std::string filePath() { return Paths::join(Paths::writable(), LocalNotifications::kFileName); }

DateTime now() { return Engine::current() ? Engine::current()->clock().utcNow() : SystemClock().utcNow(); }

struct Kept {
  LocalNotification n;
  DateTime shownUpTo;  // firings up to here were given to the game
};

// Times are kept to the millisecond, so a firing and the "shown up to" mark read back as they
// were; a file of an earlier version keeps whole seconds and still reads.
constexpr const char* kTimeForm = "yyyy-MM-dd HH:mm:ss";

std::int64_t wholeMillis(DateTime t) { return t.millis(); }

std::string timeText(DateTime t) {
  std::int64_t ms = wholeMillis(t);
  std::int64_t fraction = ((ms % 1000) + 1000) % 1000;
  char tail[8];
  std::snprintf(tail, sizeof tail, ".%03d", int(fraction));
  return DateTime::fromMillis(ms - fraction).format(kTimeForm) + tail;
}

std::optional<DateTime> readTime(const std::string& text) {
  std::size_t dot = text.find('.');
  std::optional<DateTime> whole = DateTime::parse(text.substr(0, dot), kTimeForm);
  if (!whole || dot == std::string::npos) return whole;
  const std::string fraction = text.substr(dot + 1);
  if (fraction.size() != 3 || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return DateTime::fromMillis(whole->millis() + std::stoi(fraction));
}

// One entry of the file; nothing when a field is missing where it is needed or of another type.
std::optional<Kept> readEntry(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  auto text = [&j](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  Kept k;
  std::string due, shown;
  if (!text("title", k.n.title) || !text("text", k.n.text) || !text("data", k.n.data) || !text("due", due) ||
      !text("shownUpTo", shown))
    return std::nullopt;
  if (auto it = j.find("repeat"); it != j.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) return std::nullopt;
    k.n.repeatSeconds = it->get<double>();
  }
  std::optional<DateTime> d = readTime(due);
  if (!d) return std::nullopt;
  k.n.due = *d;
  // No mark: nothing of it was shown yet. An earlier version wrote its "nothing shown" mark in
  // whole seconds, where it reads as the due time itself.
  const bool oldUnshown = shown.find('.') == std::string::npos && due.find('.') == std::string::npos && shown == due;
  if (shown.empty() || oldUnshown) {
    k.shownUpTo = DateTime::fromMicros(k.n.due.micros() - 1);
  } else if (std::optional<DateTime> s = readTime(shown)) {
    k.shownUpTo = *s;
  } else {
    return std::nullopt;
  }
  return k;
}

// A damaged or missing file holds no reminders; an entry that does not read is left out (the
// next store writes the file whole without it).
std::vector<Kept> load() {
  std::vector<Kept> out;
  std::string bytes;
  if (!Paths::readFile(filePath(), bytes)) return out;
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  // Said once for the same damage, however often the file is read.
  auto warn = [&bytes](const std::string& what) {
    if (std::exchange(state().warnedFor, bytes) != bytes) Debug::logWarning(what);
  };
  if (!doc.is_array()) {
    warn("The reminders file is damaged; it holds no reminder");
    return out;
  }
  int dropped = 0;
  for (const auto& j : doc) {
    if (std::optional<Kept> k = readEntry(j)) out.push_back(std::move(*k));
    else ++dropped;
  }
  if (dropped > 0) warn(cat("The reminders file has ", dropped, " entry(ies) that do not read; they are left out"));
  return out;
}

bool store(const std::vector<Kept>& all) {
  nlohmann::json doc = nlohmann::json::array();
  for (const Kept& k : all) {
    nlohmann::json j = {{"title", k.n.title}, {"text", k.n.text}, {"data", k.n.data}, {"due", timeText(k.n.due)},
                        {"repeat", k.n.repeatSeconds}};
    if (k.shownUpTo >= k.n.due) j["shownUpTo"] = timeText(k.shownUpTo);
    doc.push_back(std::move(j));
  }
  std::string error;
  if (Paths::writeFileAtomic(filePath(), doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), &error))
    return true;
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
  k.n = {.title = title, .text = text, .data = data, .due = DateTime::fromMillis(now().addSeconds(delaySeconds).millis()), .repeatSeconds = repeatSeconds};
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
    // Compared as the file keeps them: to the millisecond.
    if (wholeMillis(last) <= wholeMillis(k.shownUpTo)) continue;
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
