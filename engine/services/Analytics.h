/*
 * Declares the event types and the static logging interface. An event carries a list of named
 * parameters, each holding text, an integer or a real number, and the overloads of logEvent build
 * that list from plain arguments. The type chosen there decides which JSON key the value is
 * written under.
 */
#pragma once
// Stand-in for the analytics service: named events with typed parameters. Every event is kept
// in memory (tests read it) and appended as one JSON line to analytics-events.jsonl in the
// writable data folder.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"

namespace ov {

// One named value of exactly one type. The constructor picks the type, and a reader should ask
// isText, isInteger or isReal before taking the value out.
struct EventParameter {
  std::string name;
  // The order of the alternatives matters: the is... tests below compare against their index, 0
  // for text, 1 for integer, 2 for real.
  std::variant<std::string, std::int64_t, double> value;

  EventParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  EventParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  EventParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  // Without this overload a plain int would be ambiguous, since its conversions to int64 and to
  // double rank equally. EventParameter("level", 3) thus holds the integer 3, not 3.0.
  EventParameter(std::string n, int v) : name(std::move(n)), value(std::int64_t(v)) {}
  EventParameter(std::string n, double v) : name(std::move(n)), value(v) {}

  bool isText() const { return value.index() == 0; }
  bool isInteger() const { return value.index() == 1; }
  bool isReal() const { return value.index() == 2; }
  // This and the two getters below throw std::bad_variant_access when the value is of another
  // type; 3 stored as an integer can't be read with real().
  const std::string& text() const { return std::get<std::string>(value); }
  std::int64_t integer() const { return std::get<std::int64_t>(value); }
  double real() const { return std::get<double>(value); }
};

struct AnalyticsEvent {
  std::string name;
  std::vector<EventParameter> parameters;
  DateTime time;  // UTC
  const EventParameter* find(const std::string& parameter) const;
};

class Analytics {
 public:
  // The service's predefined events and parameters.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventUnlockAchievement = "unlock_achievement";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kParameterAchievementId = "achievement_id";
  static constexpr const char* kFileName = "analytics-events.jsonl";

  static void logEvent(const std::string& name);
  static void logEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void logEvent(const std::string& name, const std::string& parameter, std::int64_t value);
  // Resolves the same int ambiguity as in EventParameter, by widening to 64 bits.
  static void logEvent(const std::string& name, const std::string& parameter, int value) {
    logEvent(name, parameter, std::int64_t(value));
  }
  static void logEvent(const std::string& name, const std::string& parameter, double value);
  static void logEvent(const std::string& name, std::vector<EventParameter> parameters);
  static void logLogin() { logEvent(kEventLogin); }
  static void logLevelUp(std::int64_t level, const std::string& character);
  static void logUnlockAchievement(const std::string& achievementId);

  // The events of this run, oldest first.
  static const std::vector<AnalyticsEvent>& events();
  // Empties the list in memory; lines already in the file stay.
  static void clearEvents();
};

}  // namespace ov
