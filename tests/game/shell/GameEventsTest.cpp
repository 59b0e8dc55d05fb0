// The analytics service's start-up, the remote fetch and its outcomes, the order of the success
// event's handlers and the refetch on focus regain.
#include "ShellServicesSupport.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "game/shell/GetRemoteConfigValue.h"
#include "game/shell/RemoteHandlers.h"
#include "game/shell/SocialSdk.h"

namespace {

using namespace shelltest;
using ov::FetchScript;

// FetchOutcomeTest below is a fixture of its own because gtest wants one fixture class per suite,
// and only that one carries a parameter.
class GameEventsTest : public ServicesTest {};

TEST_F(GameEventsTest, StartingFetchesTheShippedValuesAndLogsTheLogin) {
  startUp();
  ASSERT_TRUE(events());
  EXPECT_TRUE(events()->isAnalyticsInitialized);
  EXPECT_EQ(success().raiseCount(), 1);
  EXPECT_EQ(ov::RemoteConfig::info().lastFetchStatus, ov::LastFetchStatus::Success);
  EXPECT_EQ(eventsNamed(ov::Analytics::kEventLogin).size(), 1u);
  std::string file;
  ASSERT_TRUE(ov::Paths::readFile(ov::Paths::join(app().dataDir(), ov::Analytics::kFileName), file));
  EXPECT_NE(file.find("\"name\":\"login\""), std::string::npos) << file;

  // The shipped values reached the assets and the mirrors.
  RemoteValues shipped = shippedValues();
  // The expected numbers are parsed from the shipped values, so a changed shipped value needs no
  // change here. A missing key makes at() throw, which fails the test.
  EXPECT_EQ(tuning().LaunchAdTimeout, std::stoi(shipped.at("LaunchAdTimeoutInSeconds")));
  EXPECT_EQ(app().prefs().getInt("LaunchAdTimeoutInRemoteConfig"), std::stoi(shipped.at("LaunchAdTimeoutInSeconds")));
  EXPECT_EQ(tuning().CustomerPatienceTimeInSeconds, std::stoi(shipped.at("CustomerPatienceTimeInSeconds")));
  EXPECT_EQ(orchava::SocialSdk::activations(), 1) << "the social SDK reports the activation once initialised";
}

// One row of the outcome table: raises is the total of success events after start-up and the 30
// frames that follow it, not the raises of a single step.
struct Outcome {
  const char* name;
  FetchScript script;
  int raises;
};

// gtest finds this by argument lookup and prints the row's name in failure messages; without it a
// row would be printed as raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

// Sets the task's end and the last fetch status independently, so the two can disagree, as in a
// cancelled task whose last fetch succeeded. Only a Success status carries values; their 41 is the
// number the cancelled-fetch test below waits for.
FetchScript withStatus(ov::TaskStatus task, ov::LastFetchStatus status, ov::FetchFailureReason reason = {}) {
  FetchScript s;
  s.task = task;
  s.status = status;
  s.reason = reason;
  if (status == ov::LastFetchStatus::Success) s.values = RemoteValues{{"CustomerPatienceTimeInSeconds", "41"}};
  return s;
}

class FetchOutcomeTest : public ServicesTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(FetchOutcomeTest, RaisesTheSuccessEventAsOftenAsTheOutcomeSays) {
  // The script has to be in place before startUp(), which sets the fetch going.
  ov::RemoteConfig::script(GetParam().script);
  startUp();
  // The extra frames give a late second raise time to arrive, so a count of 0 or 1 also shows that
  // no more followed.
  app().frames(30);
  EXPECT_EQ(success().raiseCount(), GetParam().raises);
}

using ov::FetchFailureReason;
using ov::LastFetchStatus;
using ov::TaskStatus;
// A cancelled or faulted task still raises once, and a last fetch status of Success adds a second
// raise, giving 2. A completed task raises once with Success and not at all with Failure or
// Pending. The names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    ::testing::Values(
        Outcome{"Completed", withStatus(TaskStatus::Completed, LastFetchStatus::Success), 1},
        Outcome{"Cancelled", FetchScript::cancelled(), 1},
        Outcome{"CancelledWhileTheLastFetchSucceeded", withStatus(TaskStatus::Cancelled, LastFetchStatus::Success), 2},
        Outcome{"Faulted", FetchScript::failWith(FetchFailureReason::Error), 1},
        Outcome{"FaultedThrottled", FetchScript::failWith(FetchFailureReason::Throttled), 1},
        Outcome{"FaultedWhileTheLastFetchSucceeded", withStatus(TaskStatus::Faulted, LastFetchStatus::Success), 2},
        Outcome{"CompletedWithFailureStatus",
                withStatus(TaskStatus::Completed, LastFetchStatus::Failure, FetchFailureReason::Error), 0},
        Outcome{"CompletedWithPendingStatus", withStatus(TaskStatus::Completed, LastFetchStatus::Pending), 0},
        Outcome{"NeverEnds", FetchScript::pending(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEventsTest, ACancelledFetchRunsTheHandlersOnTheEarlierValuesThenOnTheNewOnes) {
  // Values an earlier run activated.
  activate({{"CustomerPatienceTimeInSeconds", "55"}});
  // The raise for the cancellation comes while 55 is still the active value; the raise for the
  // successful status comes after 41 has replaced it, hence {55, 41}.
  ov::RemoteConfig::script(withStatus(TaskStatus::Cancelled, LastFetchStatus::Success));
  enter(0);
  std::vector<int> seen;
  // Added after the scene is entered and before the frames that bring the raises. It reads the
  // tuning asset, so it sees 41 only if the handler that fills the asset has already run within
  // the same raise.
  success().add("probe", [&] { seen.push_back(tuning().CustomerPatienceTimeInSeconds); });
  app().frames(30);
  EXPECT_EQ(seen, (std::vector<int>{55, 41}));
}

TEST_F(GameEventsTest, HandlersRunInTheirFixedOrderAndAHomeReloadAddsNoneTwice) {
  // Must be set before startUp() builds the home screen. The label's component adds one more
  // handler, expected at the very end of the list.
  buildHomeExtras = [] {
    ov::GameObject* label = ov::ui::create("RemoteLabel", nullptr);
    label->addComponent<ov::Text>();
    label->addComponent<orchava::GetRemoteConfigValue>()->parameter = "CustomerPatienceTimeInSeconds";
  };
  startUp();
  auto names = success().handlerNames();
  const auto& table = orchava::RemoteHandlers::table();
  // Handlers may stand ahead of the table's first one, so the fixed order is checked from that
  // position and not from the start of the list.
  auto first = std::find(names.begin(), names.end(), table[0].name);
  ASSERT_NE(first, names.end());
  for (auto it = names.begin(); it != first; ++it)
    EXPECT_EQ(it->rfind("Offers", 0), 0u) << "only the shared panels' handler may run before: " << *it;
  // The 43 reach from the table's first handler to the end of the list, so they include what was
  // added behind it. A handler added or removed in that stretch changes this number.
  ASSERT_EQ(names.end() - first, 43);
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(first[long(i)], table[i].name) << i;
  EXPECT_EQ(names.back(), "GetRemoteConfigValue.DisplayText");
  EXPECT_EQ(app().find("RemoteLabel")->getComponent<ov::Text>()->text, shippedValues().at("CustomerPatienceTimeInSeconds"));

  // Kept to show that the reload leaves the same service object in place instead of building a
  // second one.
  orchava::GameEvents* service = events();
  enter(6);
  enter(0);
  app().frames(5);
  EXPECT_EQ(events(), service);
  int copies = 0;
  for (ov::GameObject* root : app().engine().allRoots())
    if (root->name == "GameEvents" || root->name == "GameController") ++copies;
  // One GameEvents and one GameController; a duplicate kept from the second home screen would make
  // it 3 or more.
  EXPECT_EQ(copies, 2);
  // The first home screen's label left with its scene; the new one took its place.
  EXPECT_EQ(success().handlerNames(), names);
  int raises = success().raiseCount();
  success().raise();  // reaches only the live label
  EXPECT_EQ(success().raiseCount(), raises + 1);
}

TEST_F(GameEventsTest, FocusRegainRefetchesUnlessBusyOrBackFromTheVideoOrTheMail) {
  // More scripts than the three fetches expected here, so that a refetch that should not happen
  // would succeed too and show up as a higher count.
  for (int i = 0; i < 10; ++i) ov::RemoteConfig::script(FetchScript::completeWith({}));
  startUp();
  ASSERT_EQ(success().raiseCount(), 1);
  // Returns the running total, not the raises of this one return: a blocked return repeats the
  // previous number.
  auto regain = [&] {
    app().engine().applicationFocus(false);
    app().engine().applicationFocus(true);
    app().frames(8);
    return success().raiseCount();
  };
  EXPECT_EQ(regain(), 2);

  // Each of the two states swallows one return and falls back to Foreground, so it is set anew for
  // each pass.
  for (auto status : {orchava::GameMinimizeStatus::Ads, orchava::GameMinimizeStatus::Gmail}) {
    events()->GameStatus = status;
    EXPECT_EQ(regain(), 2) << "the return itself does not fetch";
    EXPECT_EQ(events()->GameStatus, orchava::GameMinimizeStatus::Foreground);
  }

  // Each obstacle is removed before the next is set up, so an unchanged count has a single cause.
  offers()->SetAdPresentOnScreenStatus(true);
  EXPECT_EQ(regain(), 2) << "an advertisement on screen";
  offers()->SetAdPresentOnScreenStatus(false);

  offers()->SceneLoadingPanel->setActive(true);
  EXPECT_EQ(regain(), 2) << "a loading overlay";
  offers()->SceneLoadingPanel->setActive(false);

  fakes().packagesExist = [] { return true; };
  setShop(2);
  levels[2] = FakeLevel{};
  EXPECT_EQ(regain(), 2) << "a level being played";
  levels.erase(2);

  // With the obstacles gone the fetch works again, so the 2s above came from them and not from
  // refetching having stopped.
  EXPECT_EQ(regain(), 3);
}

TEST_F(GameEventsTest, AFailedFetchWarnsOnceWithItsCause) {
  // A copy, put back at the end, because settings() hands out shared settings that later tests use
  // as well.
  ov::RemoteConfigSettings keep = ov::RemoteConfig::settings();
  ov::RemoteConfig::settings().address =
      ov::WebRequest::fileUrl(ov::Paths::join(app().dataDir(), "no-such-remote-values.json"));
  auto warningsAbout = [](const std::string& log) {
    std::vector<std::string> found;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
      if (line.find("remote values not fetched") != std::string::npos) found.push_back(line);
    return found;
  };
  testing::internal::CaptureStderr();
  startUp();
  auto first = warningsAbout(testing::internal::GetCapturedStderr());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("no-such-remote-values.json"), std::string::npos) << "the cause is said: " << first[0];

  // A refetch on focus that fails the same way is not warned again.
  testing::internal::CaptureStderr();
  app().engine().applicationFocus(false);
  app().engine().applicationFocus(true);
  // The wait lets the second fetch really end. Without it the log could be empty merely because
  // the failure had not arrived yet.
  app().runUntilReal([] { return ov::RemoteConfig::info().lastFetchStatus != ov::LastFetchStatus::Pending; }, 10);
  app().frames(8);
  EXPECT_TRUE(warningsAbout(testing::internal::GetCapturedStderr()).empty());
  ov::RemoteConfig::settings() = keep;
}

TEST_F(GameEventsTest, AServiceThatNeverBecomesReadyLeavesTheBuiltInValues) {
  ov::ServiceApp::dependencyAnswer() = ov::DependencyStatus::UnavailableMissing;
  // The error count runs on across tests, so only its growth from here means anything.
  int errors = ov::Debug::errorCount;
  startUp();
  EXPECT_FALSE(events()->isAnalyticsInitialized);
  EXPECT_GT(ov::Debug::errorCount, errors);
  EXPECT_NE(ov::Debug::lastError.find("UnavailableMissing"), std::string::npos) << ov::Debug::lastError;
  app().engine().applicationFocus(false);
  app().engine().applicationFocus(true);
  app().frames(10);
  EXPECT_EQ(success().raiseCount(), 0);
  EXPECT_TRUE(eventsNamed(ov::Analytics::kEventLogin).empty());
  // A freshly constructed DataHolder supplies the built-in value to compare with.
  EXPECT_EQ(tuning().LaunchAdTimeout, orchava::DataHolder{}.LaunchAdTimeout);
  EXPECT_EQ(app().prefs().getInt("LaunchAdTimeoutInRemoteConfig"), 15) << "the launch advertisement's own default";
}

}  // namespace
