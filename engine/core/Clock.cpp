/*
 * Turns a count of microseconds since 1970-01-01 into calendar fields and text, and back. make()
 * and the date getters rely on two day-number functions that undo each other, with floorDiv
 * keeping times before 1970 on the right day. format() and parse() walk a pattern by runs of the
 * same letter, and parse() ends in make(). SystemClock reads the system time and adds the zone's
 * offset for local time.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace ov {
namespace {

// Howard Hinnant's civil-date algorithms.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end of a year and needs no special
  // case. 1970-01-01 becomes y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 +
  // 135080 - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + std::int64_t(doe) - 719468;
}

struct Civil { int y; unsigned m, d; };
// Inverse of daysFromCivil, working in 400-year eras of 146097 days. The divisions by 1460, 36524
// and 146096 take out the leap days, so that dividing by 365 gives the year of the era. Day 0
// gives doe 135080, yoe 369, doy 306 and mp 10, which is 1 January; the year then goes up by one,
// as January belongs to the March year before.
Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = std::int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {int(y + (m <= 2)), m, d};
}

// Rounds toward minus infinity where C++ division cuts toward zero: -1 by 1000 gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

DateTime DateTime::make(int year, int month, int day, int hour, int minute, int second) {
  std::int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
  return fromMillis(((days * 24 + hour) * 60 + minute) * 60000 + std::int64_t(second) * 1000);
}

std::int64_t DateTime::millis() const { return floorDiv(us_, 1000); }

int DateTime::year() const { return civilFromDays(floorDiv(millis(), 86400000)).y; }
int DateTime::month() const { return int(civilFromDays(floorDiv(millis(), 86400000)).m); }
int DateTime::day() const { return int(civilFromDays(floorDiv(millis(), 86400000)).d); }
// Whole hours less those of the whole days: one millisecond before 1970 is hour -1 of day -1, and
// -1 + 24 gives 23.
int DateTime::hour() const { return int(floorDiv(millis(), 3600000) - floorDiv(millis(), 86400000) * 24); }
int DateTime::minute() const { return int(floorDiv(millis(), 60000) - floorDiv(millis(), 3600000) * 60); }
int DateTime::second() const { return int(floorDiv(millis(), 1000) - floorDiv(millis(), 60000) * 60); }
int DateTime::dayOfWeek() const {
  std::int64_t days = floorDiv(millis(), 86400000);
  return int(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}
DateTime DateTime::date() const { return fromMillis(floorDiv(millis(), 86400000) * 86400000); }

std::string DateTime::format(const std::string& p) const {
  std::string out;
  char buf[16];
  auto two = [&](int v) { std::snprintf(buf, sizeof buf, "%02d", v); out += buf; };
  std::size_t i = 0;
  auto run = [&](char c) {
    std::size_t n = 0;
    while (i + n < p.size() && p[i + n] == c) ++n;
    return n;
  };
  while (i < p.size()) {
    char c = p[i];
    std::size_t n = (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't') ? run(c) : 0;
    if (n == 0) { out += c; ++i; continue; }
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int h12 = hour() % 12 == 0 ? 12 : hour() % 12;
    switch (c) {
      case 'y': std::snprintf(buf, sizeof buf, "%04d", year()); out += buf; break;
      case 'M': if (n >= 4) out += kMonths[month() - 1]; else if (n == 2) two(month()); else out += std::to_string(month()); break;
      case 'd': if (n >= 4) out += kDays[dayOfWeek()]; else if (n == 2) two(day()); else out += std::to_string(day()); break;
      case 'H': if (n == 2) two(hour()); else out += std::to_string(hour()); break;
      case 'h': if (n == 2) two(h12); else out += std::to_string(h12); break;
      case 'm': two(minute()); break;
      case 's': two(second()); break;
      case 't': out += hour() < 12 ? "AM" : "PM"; break;
    }
    i += n;
  }
  return out;
}

std::optional<DateTime> DateTime::parse(const std::string& text, const std::string& p) {
  int y = 1970, mo = 1, d = 1, h = 0, mi = 0, s = 0;
  bool pm = false, hasAmPm = false;
  std::size_t i = 0, t = 0;
  // Takes at most maxDigits digits, so "yyyyMMdd" splits "20260102" without separators; finding no
  // digit is a failure.
  auto num = [&](std::size_t maxDigits, int& v) {
    std::size_t start = t;
    v = 0;
    while (t < text.size() && t - start < maxDigits && text[t] >= '0' && text[t] <= '9') v = v * 10 + (text[t++] - '0');
    return t > start;
  };
  auto word = [&](const char* const* list, int count, int& idx) {
    for (int k = 0; k < count; ++k) {
      std::string w = list[k];
      if (text.compare(t, w.size(), w) == 0) { idx = k; t += w.size(); return true; }
    }
    return false;
  };
  while (i < p.size()) {
    char c = p[i];
    std::size_t n = 0;
    if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't')
      while (i + n < p.size() && p[i + n] == c) ++n;
    if (n == 0) {
      if (t >= text.size() || text[t] != c) return std::nullopt;
      ++t; ++i;
      continue;
    }
    int idx = 0;
    bool ok = true;
    switch (c) {
      case 'y': ok = num(4, y); break;
      case 'M': if (n >= 4) { ok = word(kMonths, 12, idx); mo = idx + 1; } else ok = num(2, mo); break;
      // A day name must be one of kDays, but it is only stepped over and does not affect the date.
      case 'd': if (n >= 4) ok = word(kDays, 7, idx); else ok = num(2, d); break;
      case 'H': ok = num(2, h); break;
      case 'h': ok = num(2, h); break;
      case 'm': ok = num(2, mi); break;
      case 's': ok = num(2, s); break;
      case 't':
        hasAmPm = true;
        if (text.compare(t, 2, "AM") == 0) pm = false;
        else if (text.compare(t, 2, "PM") == 0) pm = true;
        else ok = false;
        t += 2;
        break;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  if (t != text.size()) return std::nullopt;
  // Applied after the loop because tt may stand before the hour in the pattern. 12 AM becomes 0,
  // 12 PM stays 12 and 1 PM becomes 13.
  if (hasAmPm) { if (h == 12) h = 0; if (pm) h += 12; }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return make(y, mo, d, h, mi, s);
}

DateTime SystemClock::utcNow() const {
  using namespace std::chrono;
  return DateTime::fromMillis(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

DateTime SystemClock::localNow() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is the one in force now, daylight saving included; adding it to utcNow() keeps the
  // milliseconds that std::time lacks.
  DateTime u = utcNow();
  return u.addSeconds(double(local.tm_gmtoff));
}

}  // namespace ov
