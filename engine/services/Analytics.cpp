/*
 * Records each analytics event twice: as one JSON line appended to a file in the writable folder,
 * and in a list held in memory for the run. The shorter logEvent overloads and the named helpers
 * pack their arguments into a parameter vector and end in the vector overload, which stamps the
 * time, writes the line and then stores the event. A failed or skipped write doesn't stop the
 * event from reaching the list.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

struct State {
  std::vector<AnalyticsEvent> events;
  // Set by the first failed write and not reset here, so a full disk gives one warning instead of
  // one per event.
  bool writeFailed = false;
};
State& state() { return MainThread::local<State>(); }

// One line per event; texts from the game are escaped (and bad UTF-8 replaced) by the writer.
void append(const AnalyticsEvent& e) {
  auto& s = state();
  // With no engine or no writable folder there is no file to write, and the event lives in memory
  // only.
  if (!Engine::current() || Paths::writable().empty()) return;
  nlohmann::json line;
  line["time"] = e.time.toStorageText();
  line["name"] = e.name;
  line["params"] = nlohmann::json::array();
  for (auto& p : e.parameters) {
    nlohmann::json j;
    j["name"] = p.name;
    if (p.isText()) j["text"] = p.text();
    else if (p.isInteger()) j["int"] = p.integer();
    else j["double"] = p.real();
    line["params"].push_back(std::move(j));
  }
  std::ofstream out(Paths::join(Paths::writable(), Analytics::kFileName), std::ios::app | std::ios::binary);
  // An indent of -1 keeps the object on one line, which the line-per-event format depends on. The
  // default error handler would throw on bad UTF-8.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Buffered output may fail only when it is flushed, so the stream is tested after this.
  out.flush();
  if (!out && !s.writeFailed) {
    s.writeFailed = true;
    Debug::logWarning("analytics events cannot be written to the data folder; they are kept in memory only");
  }
}

}  // namespace

// The first parameter of that name wins, or null if there is none. The pointer goes into this
// event's vector and is valid only while that stays unchanged.
const EventParameter* AnalyticsEvent::find(const std::string& parameter) const {
  for (auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

void Analytics::logEvent(const std::string& name) { logEvent(name, std::vector<EventParameter>{}); }

void Analytics::logEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  logEvent(name, {EventParameter(parameter, value)});
}

void Analytics::logEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
  logEvent(name, {EventParameter(parameter, value)});
}

void Analytics::logEvent(const std::string& name, const std::string& parameter, double value) {
  logEvent(name, {EventParameter(parameter, value)});
}

void Analytics::logEvent(const std::string& name, std::vector<EventParameter> parameters) {
  AnalyticsEvent e;
  e.name = name;
  e.parameters = std::move(parameters);
  // Without an engine the time keeps its default value.
  if (Engine::current()) e.time = engine().clock().utcNow();
  // Must come before the push, which moves the event's contents away.
  append(e);
  state().events.push_back(std::move(e));
}

void Analytics::logLevelUp(std::int64_t level, const std::string& character) {
  logEvent(kEventLevelUp, {EventParameter(kParameterLevel, level), EventParameter(kParameterCharacter, character)});
}

void Analytics::logUnlockAchievement(const std::string& achievementId) {
  logEvent(kEventUnlockAchievement, kParameterAchievementId, achievementId);
}

const std::vector<AnalyticsEvent>& Analytics::events() { return state().events; }

void Analytics::clearEvents() { state().events.clear(); }

}  // namespace ov
