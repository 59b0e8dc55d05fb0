/*
 * Tests remote configuration against a loopback HTTP server, the shipped defaults and scripted
 * outcomes, then the service dependency check. Values move in two steps: a fetch obtains them, and
 * getValue() sees them only after an activation. Fetches end while frames are pumped, so tests
 * wait through pumpUntil instead of blocking. Settings are shared static state, which the fixture
 * saves before each test and restores after it.
 */
#include <gtest/gtest.h>

#include "../net/Loopback.h"
#include "engine/core/Engine.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceApp.h"

using namespace ov;
using ovtest::Loopback;
using ovtest::pumpUntil;

namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The app member already exists when SetUp runs, so this copy holds the settings as they stand
    // after the app's start.
    keep_ = RemoteConfig::settings();
    server.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(R"({"Shops": {"Animal": [5000, 50]}, "AppOpenAdStatus": 1, "Emojis": "", "Word": "ON"})",
                      "application/json");
    });
    // Cut-off JSON, which does not parse. The /list route below parses, but as an array and not an
    // object of keys; both must count as failed fetches.
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"Shops\": ", "application/json");
    });
    server.server.Get("/list", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("[1, 2]", "application/json");
    });
    server.start();
  }
  void TearDown() override { RemoteConfig::settings() = keep_; }

  // Fetches, waits for the continuation and returns the task's status.
  TaskStatus fetch(double cacheAge = 0) {
    auto task = RemoteConfig::fetchAsync(cacheAge);
    bool continued = false;
    // The flag is captured by reference, so the wait below must finish before this function
    // returns. Waiting for the continuation, not just the task, proves that it runs.
    task->continueWithOnMainThread([&](const ServiceTask<Nothing>&) { continued = true; });
    EXPECT_TRUE(pumpUntil(app, [&] { return continued; }));
    return task->status();
  }
  // The result is true when fetched values became active, and false when nothing new was waiting.
  bool activate() {
    auto t = RemoteConfig::activateAsync();
    EXPECT_TRUE(pumpUntil(app, [&] { return t->isDone(); }));
    return t->result();
  }

  // Members are destroyed in reverse order, so the app goes away while the server still exists.
  Loopback server;
  // Atomic because the server's handler threads count while the test's thread reads.
  std::atomic<int> hits{0};
  ovtest::TestApp app{[](Engine&) {}};
  RemoteConfigSettings keep_;
};

TEST_F(RemoteConfigTest, ServesTheShippedDefaultsThroughAFileAddress) {
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(RemoteConfig::address().rfind("file://", 0), 0u);
  EXPECT_EQ(RemoteConfig::getValue("GameOverDoubleDiamonds"), "") << "nothing is active before the first activation";
  EXPECT_EQ(fetch(), TaskStatus::Completed);
  EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(RemoteConfig::info().fetchTime, app.clock().utcNow());
  EXPECT_EQ(RemoteConfig::getValue("GameOverDoubleDiamonds"), "") << "fetched values wait for activation";
  EXPECT_TRUE(activate());
  EXPECT_EQ(RemoteConfig::getValue("GameOverDoubleDiamonds"), "ON");
  EXPECT_EQ(RemoteConfig::getValue("NoSuchKey"), "");
  EXPECT_FALSE(activate()) << "activating again changes nothing";
}

TEST_F(RemoteConfigTest, AServerCanServeTheValuesAndActivatedValuesLastIntoTheNextRun) {
  RemoteConfig::settings().address = server.url("/config");
  EXPECT_EQ(fetch(), TaskStatus::Completed);
  ASSERT_TRUE(activate());
  EXPECT_EQ(RemoteConfig::getValue("Word"), "ON");
  EXPECT_EQ(RemoteConfig::getValue("AppOpenAdStatus"), "1") << "a number reads as its text";
  EXPECT_EQ(RemoteConfig::getValue("Shops"), R"({"Animal":[5000,50]})") << "an object reads as JSON text";
  EXPECT_EQ(RemoteConfig::getValue("Emojis"), "");

  // A second app on the same data directory stands for the next run. Activated values come back
  // from there, while the fetch status starts afresh.
  ovtest::TestApp next([](Engine&) {}, app.dataDir());
  EXPECT_EQ(RemoteConfig::getValue("Word"), "ON");
  EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Pending) << "no fetch yet in this run";
}

TEST_F(RemoteConfigTest, AFetchThatGetsNoUsableDocumentFaultsAndKeepsTheActiveValues) {
  RemoteConfig::settings().address = server.url("/config");
  fetch();
  activate();
  int closedPort = ovtest::closedPort();
  // Four kinds of failure: a path with no route, cut-off JSON, JSON of the wrong kind, and a port
  // where nothing listens.
  for (std::string address : {server.url("/missing"), server.url("/broken"), server.url("/list"),
                              "http://127.0.0.1:" + std::to_string(closedPort) + "/"}) {
    SCOPED_TRACE(address);
    RemoteConfig::settings().address = address;
    EXPECT_EQ(fetch(), TaskStatus::Faulted);
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(RemoteConfig::info().lastFetchFailureReason, FetchFailureReason::Error);
    // The good fetch was already activated before the loop and the failed one adds nothing, so
    // there is nothing to activate and "Word" keeps its value.
    EXPECT_FALSE(activate());
    EXPECT_EQ(RemoteConfig::getValue("Word"), "ON");
  }
}

TEST_F(RemoteConfigTest, ACacheAgeServesARecentFetchWithoutAskingAgain) {
  RemoteConfig::settings().address = server.url("/config");
  fetch(0);
  EXPECT_EQ(hits, 1);
  // No time has passed since the last fetch, so it is within 3600 s and the server is not asked.
  // After the clock moves 7200 s the same age is too old and the count rises to 2.
  EXPECT_EQ(fetch(3600), TaskStatus::Completed);
  EXPECT_EQ(hits, 1);
  app.clock().advance(2 * 3600);
  fetch(3600);
  EXPECT_EQ(hits, 2);
  fetch(0);
  EXPECT_EQ(hits, 3) << "a cache age of zero always asks";
}

TEST_F(RemoteConfigTest, ScriptedFetchesEndAsTheTestSays) {
  DateTime until = app.clock().utcNow().addSeconds(600);
  FetchScript throttled = FetchScript::failWith(FetchFailureReason::Throttled);
  throttled.throttledEndTime = until;
  // Task status and service status are separate: here the task completes while info() reports
  // Failure, so callers have to look at both.
  FetchScript completedButFailed;  // a task that completes while the service reports a failure
  completedButFailed.status = LastFetchStatus::Failure;
  completedButFailed.reason = FetchFailureReason::None;
  struct Case {
    const char* what;
    FetchScript script;
    TaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
  };
  std::vector<Case> cases = {
      {"complete", FetchScript::completeWith({{"Word", "OFF"}}), TaskStatus::Completed, LastFetchStatus::Success,
       FetchFailureReason::None},
      {"fail", FetchScript::failWith(), TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
      {"throttled", throttled, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
      {"cancelled", FetchScript::cancelled(), TaskStatus::Cancelled, LastFetchStatus::Failure, FetchFailureReason::None},
      {"completed with a failure", completedButFailed, TaskStatus::Completed, LastFetchStatus::Failure,
       FetchFailureReason::None},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the call, because a script decides the outcome of the fetch that follows it.
    RemoteConfig::script(c.script);
    auto task = RemoteConfig::fetchAsync(0);
    bool continued = false;
    task->continueWithOnMainThread([&](const ServiceTask<Nothing>& t) {
      continued = true;
      EXPECT_EQ(t.status(), c.task);
    });
    // Callers may rely on finishing their own setup before the continuation runs, even when the
    // outcome is known at once.
    EXPECT_FALSE(continued) << "never inside the call";
    ASSERT_TRUE(pumpUntil(app, [&] { return continued; }));
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, c.status);
    EXPECT_EQ(RemoteConfig::info().lastFetchFailureReason, c.reason);
  }
  // Still set although two more fetches ended after the throttled one.
  EXPECT_EQ(RemoteConfig::info().throttledEndTime, until);
  // The first row's values are still waiting: the four unsuccessful fetches after it did not
  // discard them.
  EXPECT_TRUE(activate());
  EXPECT_EQ(RemoteConfig::getValue("Word"), "OFF");
}

TEST_F(RemoteConfigTest, APendingFetchStaysPendingBesideANewOneUntilCancelled) {
  RemoteConfig::script(FetchScript::pending());
  auto stuck = RemoteConfig::fetchAsync(0);
  RemoteConfig::settings().address = server.url("/config");
  // The script was used up by the first fetch, so this one goes to the server.
  auto second = RemoteConfig::fetchAsync(0);
  ASSERT_TRUE(pumpUntil(app, [&] { return second->isDone(); }));
  EXPECT_TRUE(second->isCompleted()) << "two fetches can be outstanding; each ends on its own";
  app.frames(30);
  EXPECT_FALSE(stuck->isDone());
  RemoteConfig::script(FetchScript::pending());
  RemoteConfig::fetchAsync(0);
  EXPECT_EQ(RemoteConfig::info().lastFetchStatus, LastFetchStatus::Pending);
  // Reaches the first stuck fetch too, not just the newest one.
  RemoteConfig::cancelPending();
  EXPECT_TRUE(stuck->isCanceled());
}

TEST_F(RemoteConfigTest, TheDependencyCheckAnswersAtTheNextFrame) {
  // Readiness depends on the check having answered Available; before any check, and after an
  // unavailable answer, it stays false.
  EXPECT_FALSE(ServiceApp::isReady());
  ServiceApp::dependencyAnswer() = DependencyStatus::UnavailableUpdaterequired;
  auto no = ServiceApp::checkAndFixDependenciesAsync();
  EXPECT_FALSE(no->isDone());
  app.frames(1);
  ASSERT_TRUE(no->isCompleted());
  EXPECT_EQ(no->result(), DependencyStatus::UnavailableUpdaterequired);
  EXPECT_STREQ(toString(no->result()), "UnavailableUpdaterequired");
  EXPECT_FALSE(ServiceApp::isReady());

  ServiceApp::dependencyAnswer() = DependencyStatus::Available;
  auto yes = ServiceApp::checkAndFixDependenciesAsync();
  // Starts at a value that neither answer uses, so a continuation that never ran would show.
  DependencyStatus heard = DependencyStatus::UnavailableOther;
  yes->continueWithOnMainThread([&](const ServiceTask<DependencyStatus>& t) { heard = t.result(); });
  app.frames(2);
  EXPECT_EQ(heard, DependencyStatus::Available);
  EXPECT_TRUE(ServiceApp::isReady());
}

}  // namespace
