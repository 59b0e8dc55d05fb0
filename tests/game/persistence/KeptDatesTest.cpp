// A date kept in the preferences is never read later than the latest it can be: a clock moved
// back brings it in and writes it so; a date that does not read stays the caller's to handle.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/persistence/KeptDates.h"
#include "support/TestApp.h"

namespace {

using ov::DateTime;

TEST(KeptDates, ADateLaterThanItCanBeComesBackToTheLatestAndIsWrittenSo) {
  ovtest::TestApp app([](ov::Engine&) {});
  constexpr const char* kPattern = "MM/dd/yyyy HH:mm:ss";
  const DateTime latest = DateTime::make(2026, 5, 1, 12, 0, 0);
  struct Case {
    const char* kept;
    std::optional<DateTime> read;
    const char* stored;
  } cases[] = {
      {"05/01/2026 11:59:59", DateTime::make(2026, 5, 1, 11, 59, 59), "05/01/2026 11:59:59"},
      {"05/01/2026 12:00:00", latest, "05/01/2026 12:00:00"},
      {"05/01/2026 12:00:01", latest, "05/01/2026 12:00:00"},
      {"05/01/2027 12:00:00", latest, "05/01/2026 12:00:00"},
      {"not a date", std::nullopt, "not a date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    ov::Prefs::setString("Due", c.kept);
    EXPECT_EQ(orchava::readKeptDate("Due", kPattern, latest), c.read);
    EXPECT_EQ(ov::Prefs::getString("Due"), c.stored);
  }
  ov::Prefs::deleteKey("Due");
  EXPECT_EQ(orchava::readKeptDate("Due", kPattern, latest), std::nullopt);
  EXPECT_FALSE(ov::Prefs::hasKey("Due")) << "a missing date is not made";
  // A day stamp is compared by its day.
  ov::Prefs::setString("Day", "05/02/2026");
  EXPECT_EQ(orchava::readKeptDate("Day", "MM/dd/yyyy", latest), DateTime::make(2026, 5, 1));
  EXPECT_EQ(ov::Prefs::getString("Day"), "05/01/2026");
}

}  // namespace
