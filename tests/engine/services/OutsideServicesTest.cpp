/*
 * Covers the services that reach outside the game: opening addresses, launching other apps, store
 * review and update, and local reminders. In a headless run these record requests or answer from
 * scripted settings, and the asynchronous ones answer when a frame is stepped. Reminders go
 * through a file in the app's data directory, which lets tests plant content there and read it
 * back through the service. Reminder times follow the TestApp clock, so tests move that clock
 * instead of waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/StoreServices.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Paths.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

// The table fixes three rules: the scheme is matched without regard to case ("HTTP:" passes),
// something must follow it ("https:" alone fails), and a newline anywhere refuses the address.
TEST(UrlOpener, OpensOnlyTheGamesSchemesAndNoControlCharacters) {
  struct Case {
    const char* address;
    bool accepted;
  } cases[] = {
      {"https://example.com/p/privacy-policy.html", true},
      {"HTTP://example.com", true},
      {"mailto:help@example.com?subject=a%20b", true},
      {"market://details?id=com.example", true},
      {"fb://page/12345", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https:", false},
      {"example.com", false},
      {"https://example.com/\nrm -rf ~", false},
      {"", false},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed address names the row
  // that failed.
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::accepts(c.address), c.accepted) << c.address;
}

TEST(UrlOpener, AHeadlessRunRecordsWhatItIsAskedAndRefusesTheRest) {
  ovtest::TestApp app([](Engine&) {});
  // Shell characters stay part of the one argument: nothing here is read as a command.
  const std::string odd = "https://example.com/a b;$(touch x)|y";
  EXPECT_TRUE(UrlOpener::openURL(odd));
  EXPECT_FALSE(UrlOpener::openURL("file:///tmp"));
  // Only the accepted address is recorded; the refused file address leaves no entry.
  ASSERT_EQ(UrlOpener::opened().size(), 1u);
  EXPECT_EQ(UrlOpener::opened()[0], odd);
  EXPECT_FALSE(AppLauncher::startPackage("com.example.other"));
  // Unlike a refused address, a launch that returns false is still recorded as asked.
  EXPECT_EQ(AppLauncher::asked().size(), 1u);
}

TEST(StoreServices, ReviewAndUpdateAnswerAtTheNextFrameAsScripted) {
  ovtest::TestApp app([](Engine&) {});
  int shown = 0;
  StoreServices::setReviewPresenter([&] { ++shown; });
  auto review = StoreServices::requestReviewFlow();
  EXPECT_FALSE(review->isDone());
  app.frames(1);
  ASSERT_TRUE(review->isCompleted());
  // The launch takes the result of the finished request, so the request must complete first. The
  // presenter runs once for the launch.
  auto launch = StoreServices::launchReviewFlow(review->result());
  app.frames(1);
  EXPECT_TRUE(launch->isCompleted());
  EXPECT_EQ(shown, 1);

  // Set before the request it should affect; the next request then faults instead of completing.
  StoreServices::script().reviewError = "offline";
  auto failed = StoreServices::requestReviewFlow();
  app.frames(1);
  EXPECT_TRUE(failed->isFaulted());

  // The desktop has no update unless a test says so.
  auto info = StoreServices::getAppUpdateInfo();
  app.frames(1);
  ASSERT_TRUE(info->isCompleted());
  EXPECT_FALSE(info->result().updateAvailable);
  // Starting an update from an info that reports none faults the task, and does so at the next
  // frame like the other answers.
  auto start = StoreServices::startUpdate(info->result(), false);
  app.frames(1);
  EXPECT_TRUE(start->isFaulted());
}

std::string remindersFile(const ovtest::TestApp& app) { return Paths::join(app.dataDir(), LocalNotifications::kFileName); }

TEST(LocalNotifications, RemindersAreKeptInAFileAndFireOnTheEngineClockOnceEach) {
  ovtest::TestApp app([](Engine&) {});
  LocalNotifications::initialize("channel_id", "Default Channel", "Generic notifications");
  EXPECT_EQ(LocalNotifications::channelId(), "channel_id");
  // First due after 7800 s (2 h 10 min), then every 10800 s.
  ASSERT_TRUE(LocalNotifications::scheduleRepeating("Orchava", "Spin", 2 * 3600 + 600, 3 * 3600, "Spinner"));
  ASSERT_TRUE(LocalNotifications::scheduleRepeating("Orchava", "Daily", 86400, 86400, "Daily Rewards"));
  EXPECT_TRUE(std::filesystem::exists(remindersFile(app)));
  ASSERT_EQ(LocalNotifications::scheduled().size(), 2u);

  // 7200 + 599 = 7799 s, one second short. The next advance lands exactly on 7800, which already
  // counts as due.
  app.clock().advance(2 * 3600 + 599);
  EXPECT_TRUE(LocalNotifications::takeFired().empty());
  app.clock().advance(1);
  auto fired = LocalNotifications::takeFired();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].data, "Spinner");
  // Shown once: taken again at the same moment gives nothing.
  EXPECT_TRUE(LocalNotifications::takeFired().empty());
  // Three more spin repeats and the daily one pass while away: each reminder shows once.
  app.clock().advance(24 * 3600);
  // The clock stands at 7800 + 86400 = 94200 s. Daily fell due at 86400 and the latest spin repeat
  // at 7800 + 8 * 10800 = 94200, so Daily comes first although it was scheduled second.
  fired = LocalNotifications::takeFired();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].data, "Daily Rewards");
  EXPECT_EQ(fired[1].data, "Spinner");

  // Initializing again empties the schedule, so reminders have to be scheduled after it.
  LocalNotifications::initialize("channel_id", "Default Channel", "Generic notifications");
  EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST(LocalNotifications, ADamagedFileHoldsNoReminderAndIsReplacedWhole) {
  ovtest::TestApp app([](Engine&) {});
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // service reads it.
  std::ofstream(remindersFile(app)) << "{not json";
  EXPECT_TRUE(LocalNotifications::scheduled().empty());
  EXPECT_TRUE(LocalNotifications::takeFired().empty());
  ASSERT_TRUE(LocalNotifications::scheduleRepeating("Orchava", "Daily", 60, 0, "Daily Rewards"));
  EXPECT_EQ(LocalNotifications::scheduled().size(), 1u);
}

TEST(LocalNotifications, AnEntryOfTheWrongShapeIsLeftOutWithOneWarningAndTheFileIsWrittenWhole) {
  // Due a day after the test clock's start, so takeFired() below has no reason to show it.
  const std::string good = R"({"title":"Orchava","text":"Daily","data":"Daily Rewards","due":"2026-01-02 12:00:00","repeat":86400})";
  const char* bad[] = {
      R"({"title": true})",
      R"({"title":"t","text":5,"due":"2026-01-02 12:00:00"})",
      R"({"data":["x"],"due":"2026-01-02 12:00:00"})",
      R"({"due":20260102})",
      R"({"due":"tomorrow"})",
      R"({"due":"2026-01-02 12:00:00.5"})",
      R"({"due":"2026-01-02 12:00:00","repeat":"daily"})",
      R"({"due":"2026-01-02 12:00:00","repeat":-5})",
      R"({"due":"2026-01-02 12:00:00","shownUpTo":false})",
      R"({"due":"2026-01-02 12:00:00","shownUpTo":"never"})",
      R"(null)",
      R"("text")",
  };
  for (const char* entry : bad) {
    SCOPED_TRACE(entry);
    // A new app for each entry, so that one bad shape at a time is measured against one warning.
    ovtest::TestApp app([](Engine&) {});
    // The bad entry stands first: a reader that gave up there would lose the good one after it.
    std::ofstream(remindersFile(app)) << "[" << entry << "," << good << "]";
    const int warnings = Debug::warningCount;
    std::vector<LocalNotification> kept;
    // Reading a JSON value as the wrong type throws in the library, and that must not reach the
    // caller. The vector is declared outside because the macro runs its statement in a block of
    // its own.
    ASSERT_NO_THROW(kept = LocalNotifications::scheduled());
    ASSERT_EQ(kept.size(), 1u) << "the readable entry stays";
    EXPECT_EQ(kept[0].data, "Daily Rewards");
    EXPECT_NO_THROW(LocalNotifications::takeFired());
    EXPECT_EQ(Debug::warningCount, warnings + 1) << "one warning, however often the file is read";
    // The next store writes only what reads.
    ASSERT_TRUE(LocalNotifications::scheduleRepeating("Orchava", "Spin", 60, 0, "Spinner"));
    // The good entry plus the new one. The bad entry is gone from the file, so reading it again
    // adds no warning.
    EXPECT_EQ(LocalNotifications::scheduled().size(), 2u);
    EXPECT_EQ(Debug::warningCount, warnings + 1);
  }
}

TEST(LocalNotifications, AReminderDueWhileAwayOffAWholeSecondShowsOnce) {
  // Fractions of a second test how times survive the file. With 0.25 the reminder is due at 600.75
  // and the clock moves to 601.25; a shown mark read back earlier than 600.75 would make it show
  // twice.
  for (double offset : {0.0, 0.25, 0.5, 0.999, 0.0000004}) {
    SCOPED_TRACE(offset);
    ovtest::TestApp app([](Engine&) {});
    app.clock().advance(offset);
    ASSERT_TRUE(LocalNotifications::scheduleRepeating("Orchava", "Spin", 600.5, 3 * 3600, "Spinner"));
    app.clock().advance(601);
    auto fired = LocalNotifications::takeFired();
    ASSERT_EQ(fired.size(), 1u) << "due while away shows";
    EXPECT_TRUE(LocalNotifications::takeFired().empty()) << "and shows once";
    // For 0.25 the repeat is due at 600.75 + 10800 = 11400.75 and the clock reaches 11401.25.
    app.clock().advance(3 * 3600);
    EXPECT_EQ(LocalNotifications::takeFired().size(), 1u) << "the next repeat";
    EXPECT_TRUE(LocalNotifications::takeFired().empty());
  }
}

TEST(LocalNotifications, AFileOfWholeSecondsStillReads) {
  ovtest::TestApp app([](Engine&) {});
  // Now is 2026-01-01 12:00:00. The first is not shown yet (its mark equals its due time in the
  // old form), the second was shown at 11:00 and repeats hourly.
  std::ofstream(remindersFile(app))
      << R"([{"title":"Orchava","text":"Daily","data":"Daily Rewards","due":"2026-01-01 11:30:00","repeat":0,"shownUpTo":"2026-01-01 11:30:00"},)"
      << R"({"title":"Orchava","text":"Spin","data":"Spinner","due":"2026-01-01 10:00:00","repeat":3600,"shownUpTo":"2026-01-01 11:00:00"}])";
  // Daily is overdue since 11:30. Spin was marked at 11:00 and repeats after 3600 s, so its next
  // time is 12:00, exactly now.
  auto fired = LocalNotifications::takeFired();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].data, "Daily Rewards");
  EXPECT_EQ(fired[1].data, "Spinner");
  EXPECT_TRUE(LocalNotifications::takeFired().empty());
  // Stops a second before the 13:00 spin. Daily has a repeat of 0 and does not come back, which
  // leaves one reminder at 13:00.
  app.clock().advance(3599);
  EXPECT_TRUE(LocalNotifications::takeFired().empty());
  app.clock().advance(1);
  EXPECT_EQ(LocalNotifications::takeFired().size(), 1u);
}

TEST(LocalNotifications, TheOpeningDataIsReadOnceAndThePermissionAnswersLater) {
  ovtest::TestApp app([](Engine&) {});
  EXPECT_EQ(LocalNotifications::takeOpeningData(), "");
  LocalNotifications::openFrom("Spinner");
  EXPECT_EQ(LocalNotifications::takeOpeningData(), "Spinner");
  EXPECT_EQ(LocalNotifications::takeOpeningData(), "");

  LocalNotifications::grantedSetting() = false;
  LocalNotifications::answerSetting() = NotificationPermission::Denied;
  // Empty means not answered yet, which a plain value could not tell apart from Denied.
  std::optional<NotificationPermission> answer;
  LocalNotifications::requestPermission([&](NotificationPermission a) { answer = a; });
  EXPECT_FALSE(answer);
  app.frames(1);
  EXPECT_EQ(answer, NotificationPermission::Denied);
  EXPECT_FALSE(LocalNotifications::permissionGranted());
}

}  // namespace
