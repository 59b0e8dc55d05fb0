#pragma once
// Wall-clock date-times. Farm growth, daily rewards and timers read the clock through the
// engine so tests can move it.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace ov {

// A calendar date-time without a zone (local or UTC by how it was obtained), microsecond
// resolution, so a 1/60 s frame step is not cut to 16 ms. Kept as microseconds since
// 1970-01-01 00:00:00 of its own reckoning.
class DateTime {
 public:
  DateTime() = default;
  static DateTime fromMillis(std::int64_t ms) { return fromMicros(ms * 1000); }
  static DateTime fromMicros(std::int64_t us) { DateTime d; d.us_ = us; return d; }
  static DateTime make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  std::int64_t millis() const;  // rounded down
  std::int64_t micros() const { return us_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int dayOfWeek() const;  // 0 = Sunday
  DateTime date() const;  // midnight of the same day
  // To the nearest microsecond.
  DateTime addSeconds(double s) const { return fromMicros(us_ + std::llround(s * 1e6)); }
  DateTime addDays(double d) const { return addSeconds(d * 86400.0); }
  double secondsSince(DateTime earlier) const { return double(us_ - earlier.us_) / 1e6; }
  auto operator<=>(const DateTime&) const = default;

  // Patterns: yyyy MM M dd d HH H hh h mm ss tt dddd MMMM and literal text.
  std::string format(const std::string& pattern) const;
  // Parses text written by format() with the same pattern.
  static std::optional<DateTime> parse(const std::string& text, const std::string& pattern);
  // The culture-free text form the game stores: "yyyy-MM-dd HH:mm:ss".
  std::string toStorageText() const { return format("yyyy-MM-dd HH:mm:ss"); }
  static std::optional<DateTime> fromStorageText(const std::string& text) {
    return parse(text, "yyyy-MM-dd HH:mm:ss");
  }

 private:
  std::int64_t us_ = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime utcNow() const = 0;
  virtual DateTime localNow() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime utcNow() const override;
  DateTime localNow() const override;
};

// A clock the tests set and move. Steps finer than a microsecond (a 1/60 s frame) carry their
// remainder to the next step, so n frames of 1/60 s move it n/60 s exactly, however many.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime local = DateTime::make(2026, 1, 1, 12, 0, 0), int utcOffsetSeconds = 0)
      : local_(local), offset_(utcOffsetSeconds) {}
  DateTime utcNow() const override { return local_.addSeconds(-offset_); }
  DateTime localNow() const override { return local_; }
  void set(DateTime local) {
    local_ = local;
    carryMicros_ = 0;
  }
  void advance(double seconds) {
    double us = seconds * 1e6 + carryMicros_;
    double whole = std::round(us);
    carryMicros_ = us - whole;
    local_ = DateTime::fromMicros(local_.micros() + std::int64_t(whole));
  }

 private:
  DateTime local_;
  int offset_;
  double carryMicros_ = 0;
};

}  // namespace ov
