#pragma once
// The shell services over the shell's test scenes: the home screen's persistent objects (with
// the analytics service, the toasts and the language panel) in scene 0, empty shop scenes, and
// helpers that set the remote values the handlers read.
#include <map>
#include <string>

#include "ShellTestSupport.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceApp.h"
#include "engine/storage/Paths.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"

namespace shelltest {

using RemoteValues = std::map<std::string, std::string>;

class ServicesTest : public ShellTest {
 protected:
  static orchava::GameEvents* events() { return orchava::GameEvents::instance; }
  static orchava::GameController* controller() { return orchava::GameController::instance; }
  static orchava::DataHolder& tuning() { return *controller()->dataHolder; }
  static orchava::RemoteConfigEvent& success() { return orchava::GameEvents::RemoteConfigSuccess(); }

  // Loads the home screen and runs until the service has answered and the first fetch has had
  // time to end (a fetch that never ends stays open).
  void startUp() {
    enter(0);
    // The fetch reads its document on the network thread: wait in real time, not in frames.
    // A service that will never be ready starts no fetch at all.
    app().runUntilReal([] {
      return ov::RemoteConfig::info().lastFetchStatus != ov::LastFetchStatus::Pending ||
             ov::ServiceApp::dependencyAnswer() != ov::DependencyStatus::Available;
    }, 10);
    app().frames(8);
  }

  // Loads the home screen with a service that never becomes ready: nothing fetches, so a test
  // raises the success event itself over the values it activated.
  void startWithoutFetch() {
    ov::ServiceApp::dependencyAnswer() = ov::DependencyStatus::UnavailableOther;
    enter(0);
    app().frames(3);
  }

  // Makes these the active remote values (nothing else is active afterwards).
  void activate(const RemoteValues& values) {
    ov::RemoteConfig::script(ov::FetchScript::completeWith(values));
    auto fetch = ov::RemoteConfig::fetchAsync(0);
    ASSERT_TRUE(app().runUntil([&] { return fetch->isDone(); }, 20));
    auto act = ov::RemoteConfig::activateAsync();
    ASSERT_TRUE(app().runUntil([&] { return act->isDone(); }, 20));
  }

  // The shipped remote values, as the stand-in serves them.
  static RemoteValues shippedValues() {
    std::string text, error;
    EXPECT_TRUE(ov::Paths::readFile(ov::Paths::join(ORCHAVA_DEFAULT_DATA_DIR, "remote-config.json"), text));
    auto v = ov::RemoteConfig::parseDocument(text, &error);
    EXPECT_TRUE(v) << error;
    return v ? *v : RemoteValues{};
  }

  static std::vector<const ov::AnalyticsEvent*> eventsNamed(const std::string& name) {
    std::vector<const ov::AnalyticsEvent*> out;
    for (auto& e : ov::Analytics::events())
      if (e.name == name) out.push_back(&e);
    return out;
  }
};

}  // namespace shelltest
