/*
 * Checks the preference store, the date and clock types and atomic file writing against real
 * files. The tests that touch the disk work in their own temporary directory and remove it at the
 * end. Durability is tested by opening a second store on the same path and reading back what the
 * first one wrote. Clock tests use a hand-moved clock, so their results don't depend on the time
 * of day.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "support/TestApp.h"

using namespace ov;
namespace fs = std::filesystem;

namespace {

TEST(Prefs, TypedKeysDefaultsAndDeletion) {
  auto dir = ovtest::makeTempDir();
  PrefStore p(dir + "/prefs.sqlite");
  EXPECT_FALSE(p.hasKey("TotalCoins"));
  EXPECT_EQ(p.getInt("TotalCoins", 7), 7);
  p.setInt("TotalCoins", 250);
  p.setFloat("Cache", 0.25f);
  p.setString("Language", "English");
  EXPECT_EQ(p.getInt("TotalCoins"), 250);
  EXPECT_FLOAT_EQ(p.getFloat("Cache"), 0.25f);
  EXPECT_EQ(p.getString("Language"), "English");
  EXPECT_EQ(p.getInt("Language", -1), -1) << "a key of another type reads as the default";
  p.deleteKey("TotalCoins");
  EXPECT_FALSE(p.hasKey("TotalCoins"));
  fs::remove_all(dir);
}

TEST(Prefs, ValuesSurviveReopenAndAKilledProcess) {
  auto dir = ovtest::makeTempDir();
  std::string file = dir + "/prefs.sqlite";
  {
    PrefStore p(file);
    p.setInt("A", 1);
  }
  // The first store is closed by the end of its block before the fork, so the child inherits no
  // open store and opens the file itself.
  pid_t pid = fork();
  if (pid == 0) {
    PrefStore p(file);
    p.setInt("B", 2);
    p.setString("C", "it's");
    _exit(0);  // no destructors, no save: as if killed
  }
  // The parent waits for the child to end before it reopens the file; otherwise B and C might not
  // be written yet.
  int status = 0;
  waitpid(pid, &status, 0);
  PrefStore again(file);
  EXPECT_EQ(again.getInt("A"), 1);
  EXPECT_EQ(again.getInt("B"), 2);
  // The apostrophe would end an SQL text literal early if the value were pasted into a statement.
  EXPECT_EQ(again.getString("C"), "it's");
  fs::remove_all(dir);
}

TEST(Prefs, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  auto dir = ovtest::makeTempDir();
  std::string file = dir + "/prefs.sqlite";
  {
    std::ofstream o(file, std::ios::binary);
    o << "this is not a database at all, just some bytes that are long enough to look like a header....";
  }
  // The warning count is a running total shared by the process, so the test compares it with its
  // value before the store opens.
  int warnings = Debug::warningCount;
  PrefStore p(file);
  EXPECT_GT(Debug::warningCount, warnings);
  EXPECT_FALSE(p.damagedCopy().empty());
  EXPECT_TRUE(fs::exists(p.damagedCopy()));
  p.setInt("X", 3);
  PrefStore again(file);
  EXPECT_EQ(again.getInt("X"), 3);
  fs::remove_all(dir);
}

TEST(Clock, FormatsAndParsesTheGamesDateTexts) {
  DateTime d = DateTime::make(2026, 12, 27, 14, 5, 9);
  EXPECT_EQ(d.format("MM/dd/yyyy"), "12/27/2026");
  EXPECT_EQ(d.format("MM/dd/yyyy HH:mm:ss"), "12/27/2026 14:05:09");
  EXPECT_EQ(d.format("dddd, MMMM d, yyyy h:mm:ss tt"), "Sunday, December 27, 2026 2:05:09 PM");
  auto back = DateTime::parse("Sunday, December 27, 2026 2:05:09 PM", "dddd, MMMM d, yyyy h:mm:ss tt");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
  EXPECT_EQ(DateTime::fromStorageText(d.toStorageText()), d);
  // Month 13 and day 45 are out of range, and in the next line the text left over after a full
  // match makes the parse fail too.
  EXPECT_FALSE(DateTime::parse("13/45/2026", "MM/dd/yyyy"));
  EXPECT_FALSE(DateTime::parse("12/27/2026 junk", "MM/dd/yyyy"));
  EXPECT_DOUBLE_EQ(d.addDays(1).secondsSince(d), 86400.0);
  EXPECT_EQ(DateTime::make(2024, 2, 29).addDays(1).format("MM/dd/yyyy"), "03/01/2024");
}

TEST(Clock, ManualClockMovesForTests) {
  // The second argument is the local offset in seconds: 00:01:30 local less 3600 s is 23:01:30 UTC
  // on the day before.
  ManualClock c(DateTime::make(2026, 1, 1, 0, 0, 0), 3600);
  c.advance(90);
  EXPECT_EQ(c.localNow().format("HH:mm:ss"), "00:01:30");
  EXPECT_EQ(c.utcNow().format("yyyy-MM-dd HH:mm"), "2025-12-31 23:01");
}

// The headless run steps the clock by 1/60 s a frame: frames and seconds agree exactly (the farm
// timers come due on frame seconds x 60), not 16 ms a frame.
TEST(Clock, FrameStepsAddUpToWholeSecondsOverAnHour) {
  const DateTime start = DateTime::make(2026, 12, 28, 9, 59, 59);
  ManualClock c(start);
  struct Due {
    long frame;
    std::int64_t micros;
  };
  // Each total is the frame number / 60 s, rounded to a microsecond: frame 1 is 16666.67, so
  // 16667, and frame 2 is 33333.33, so 33333. Adding a rounded 16667 each frame would be 72 ms too
  // far after 216,000 frames.
  const Due table[] = {{1, 16667}, {2, 33333}, {3, 50000}, {720, 12'000'000}, {751, 12'516'667},
                       {900, 15'000'000}, {216'000, 3'600'000'000}};
  long frame = 0;
  for (const Due& due : table) {
    // The frame counter carries on from row to row, so the rows must stay in rising order.
    for (; frame < due.frame; ++frame) c.advance(1.0 / 60.0);
    SCOPED_TRACE(due.frame);
    EXPECT_EQ(c.localNow().micros() - start.micros(), due.micros);
  }
  EXPECT_EQ(c.localNow().secondsSince(start), 3600.0);
  EXPECT_EQ(c.localNow().format("yyyy-MM-dd HH:mm:ss"), "2026-12-28 10:59:59");
  // Setting the clock drops what a step left over.
  c.set(start);
  c.advance(1.0 / 60.0);
  c.set(start);
  for (int i = 0; i < 3; ++i) c.advance(1.0 / 60.0);
  EXPECT_EQ(c.localNow().micros() - start.micros(), 50000);
}

TEST(Paths, AtomicWriteLeavesNoPartialFile) {
  auto dir = ovtest::makeTempDir();
  // The test doesn't create the "sub" folder, so the write has to.
  std::string f = dir + "/sub/file.bin";
  ASSERT_TRUE(Paths::writeFileAtomic(f, "hello"));
  std::string back;
  ASSERT_TRUE(Paths::readFile(f, back));
  EXPECT_EQ(back, "hello");
  EXPECT_FALSE(fs::exists(f + ".part"));
  fs::remove_all(dir);
}

}  // namespace
