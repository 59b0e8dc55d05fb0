/*
 * Brings up the analytics service and carries fetched remote values to the handlers of the success
 * event. start hooks ActivateRemoteConfig to AnalyticsInitialized and asks for the dependency
 * check; once that reports Available, onDependencies raises the signal and so begins the first
 * fetch. FetchComplete then activates the values and raises RemoteConfigSuccess, to which start
 * has the live GameController add its handlers. Regaining focus repeats the fetch when the service
 * is ready and the shell is idle.
 */
#include "game/shell/GameEvents.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"
#include "engine/services/Analytics.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/RemoteHandlers.h"
#include "game/shell/Services.h"
#include "game/shell/SocialSdk.h"

namespace orchava {

// --- the success event ------------------------------------------------------------------------

std::size_t RemoteConfigEvent::add(Entry e) {
  // Ids start at 1 and are not reused, so an id still finds its entry after erasures have shifted
  // the positions in the list.
  e.id = ++lastId_;
  list_->push_back(std::move(e));
  return lastId_;
}

void RemoteConfigEvent::add(const std::string& name, std::function<void()> fn) { add(Entry{0, name, std::move(fn)}); }

ov::Connection RemoteConfigEvent::subscribe(const std::string& name, std::function<void()> fn) {
  std::size_t id = add(Entry{0, name, std::move(fn)});
  // The connection holds the list weakly: one that outlives the event finds no list and does
  // nothing, and it does not keep the handlers alive.
  std::weak_ptr<std::vector<Entry>> weak = list_;
  return ov::Connection(weak, [weak, id] {
    if (auto l = weak.lock())
      for (auto it = l->begin(); it != l->end(); ++it)
        if (it->id == id) {
          l->erase(it);
          return;
        }
  });
}

void RemoteConfigEvent::raise() {
  // Counted before the handlers run, so a handler that reads raiseCount during the first raise
  // sees 1.
  ++raises_;
  // Handlers may subscribe or leave while the event runs; this raise calls the list as it was,
  // less those that left meanwhile.
  auto copy = *list_;
  std::string missing;
  // The live list is searched again before each call. With handlers A, B and C, if A removes B and
  // adds D, this raise calls A and C, and D waits for the next one.
  for (auto& e : copy) {
    bool stillThere = false;
    for (auto& live : *list_)
      if (live.id == e.id) stillThere = true;
    if (!stillThere || !e.fn) continue;
    try {
      e.fn();
    } catch (const MissingRemoteValue& ex) {
      // Missing values are gathered into one comma-separated warning after the loop, while other
      // failures are logged at once under the handler's name.
      missing += missing.empty() ? ex.what() : std::string(", ") + ex.what();
    } catch (const std::exception& ex) {
      ov::Debug::logWarning(ov::cat(e.name, ": ", ex.what(), "; its values are left as they were"));
    }
  }
  if (!missing.empty()) ov::Debug::logWarning("remote values not set, their built-in values kept: " + missing);
}

std::vector<std::string> RemoteConfigEvent::handlerNames() const {
  std::vector<std::string> out;
  for (auto& e : *list_) out.push_back(e.name);
  return out;
}

RemoteConfigEvent& GameEvents::RemoteConfigSuccess() { return ov::MainThread::local<RemoteConfigEvent>(); }

// --- life cycle -------------------------------------------------------------------------------

void GameEvents::awake() { claimInstance(); }

void GameEvents::start() {
  AnalyticsInitialized.addListener([this] { ActivateRemoteConfig(); });
  // The signal above is a member, so its listener can hold a plain this. The dependency task may
  // finish after this object is gone, so its continuation holds a Ref and tests it first.
  ov::Ref<GameEvents> self(this);
  ov::ServiceApp::checkAndFixDependenciesAsync()->continueWithOnMainThread(
      [self](const ov::ServiceTask<ov::DependencyStatus>& task) {
        if (self) self->onDependencies(task);
      });
  facebookInitialize();
  if (GameController* gc = services::live<GameController>()) gc->AssignRemoteConfigDelegates();
}

void GameEvents::onDependencies(const ov::ServiceTask<ov::DependencyStatus>& task) {
  // A task that did not complete has no status to read and counts as UnavailableOther. On that
  // path the ready flag stays false, so neither the first fetch nor the refetch on focus takes
  // place.
  ov::DependencyStatus status = task.isCompleted() ? task.result() : ov::DependencyStatus::UnavailableOther;
  if (status != ov::DependencyStatus::Available) {
    ov::Debug::logError(ov::cat("Could not resolve all analytics dependencies: ", ov::toString(status)));
    return;
  }
  ov::Debug::log("Analytics dependencies available; the service is ready");
  // Set before the signal is raised, so its listeners already find the service ready.
  isAnalyticsInitialized = true;
  AnalyticsInitialized.invoke();
  // Both lambdas capture this, so the connections are kept as members to tie the handlers to this
  // object's life.
  tokenConnection_ = ov::Messaging::onTokenReceived(
      [this](const std::string& sender, const std::string& token) { OnTokenReceived(sender, token); });
  messageConnection_ = ov::Messaging::onMessageReceived(
      [this](const std::string& sender, const ov::PushMessage& m) { OnMessageReceived(sender, m); });
  ov::Analytics::logLogin();
}

// --- remote fetch -----------------------------------------------------------------------------

void GameEvents::ActivateRemoteConfig() {
  ov::Debug::log("FetchDataAsync +++++++++++++++++++ ActivateRemoteConfig");
  FetchDataAsync();
}

ov::ServiceTask<ov::Nothing>::Ptr GameEvents::FetchDataAsync() {
  ov::Debug::log("Fetching data...");
  auto task = ov::RemoteConfig::fetchAsync(0);
  ov::Ref<GameEvents> self(this);
  // The completion is handled here whether or not the caller keeps the returned task.
  task->continueWithOnMainThread([self](const ov::ServiceTask<ov::Nothing>& t) {
    if (self) self->FetchComplete(t);
  });
  return task;
}

void GameEvents::FetchComplete(const ov::ServiceTask<ov::Nothing>& fetchTask) {
  if (fetchTask.isCanceled() || fetchTask.isFaulted()) {
    if (fetchTask.isFaulted() && fetchTask.error() != warnedFetchFailure_) {
      warnedFetchFailure_ = fetchTask.error();
      ov::Debug::logWarning(warnedFetchFailure_.empty() ? "remote values not fetched" : warnedFetchFailure_);
    }
    // The handlers still run, on the values active now (an earlier run's, or none).
    ov::RemoteConfig::activateAsync();
    RemoteConfigSuccess().raise();
    ov::Debug::log(fetchTask.isCanceled() ? "Fetch canceled." : "Fetch encountered an error.");
  } else if (fetchTask.isCompleted()) {
    // Forgetting the last cause means the same failure is warned about again if it returns after a
    // good fetch.
    warnedFetchFailure_.clear();
    ov::Debug::log("Fetch completed successfully!");
  }
  // A failed or canceled fetch comes through here too, after its raise above; the switch works
  // from the service's own last status, not from the task.
  const ov::ConfigInfo& info = ov::RemoteConfig::info();
  ov::Debug::log(ov::cat("info.LastFetchStatus ==> ", ov::toString(info.lastFetchStatus)));
  switch (info.lastFetchStatus) {
    case ov::LastFetchStatus::Success:
      // The raise waits for the activation, so the handlers read the newly active values. The
      // lambda captures nothing and the event is static, so this works even if the GameEvents
      // object has gone meanwhile.
      ov::RemoteConfig::activateAsync()->continueWithOnMainThread([](const ov::ServiceTask<bool>&) {
        std::string line = ov::cat("Remote data loaded and ready (last fetch time ",
                                   ov::RemoteConfig::info().fetchTime.toStorageText(), ").");
        ov::Debug::log(line);
        RemoteConfigSuccess().raise();
        // The same line is logged before and after the raise, so whatever the handlers log stands
        // between the two.
        ov::Debug::log(line);
      });
      break;
    case ov::LastFetchStatus::Failure:
      switch (info.lastFetchFailureReason) {
        case ov::FetchFailureReason::Throttled:
          ov::Debug::log("Fetch throttled until " + info.throttledEndTime.toStorageText());
          break;
        case ov::FetchFailureReason::Error: ov::Debug::log("Fetch failed for unknown reason"); break;
        case ov::FetchFailureReason::None: break;
      }
      break;
    case ov::LastFetchStatus::Pending: ov::Debug::log("Latest Fetch call still pending."); break;
  }
}

// --- focus ------------------------------------------------------------------------------------

namespace {
// The shared panels' busy tests: an advertisement on screen, an overlay shown, a level played.
// Without the panels service nothing may act either.
bool shellIsBusy() {
  const Offers* o = services::live<Offers>();
  if (!o) return true;
  return o->IsAnyAdPresentOnScreen() || o->IsAnyRunningProgessOnScreen() || o->IsUserPlayingGamePlay();
}
}  // namespace

void GameEvents::onApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  // The status excuses one return only. With GameStatus at Ads, the first focus gain resets it to
  // Foreground and stops; the next one refetches if the shell is idle and the service ready.
  if (GameStatus != GameMinimizeStatus::Foreground) {
    // Back from a video or the mail: no refetch this time.
    GameStatus = GameMinimizeStatus::Foreground;
    return;
  }
  if (shellIsBusy()) return;
  if (!ready()) return;
  ov::Debug::log("FetchDataAsync +++++++++++++++++++ GAMEVENTS");
  FetchDataAsync();
}

// --- push messages and the social SDK ---------------------------------------------------------

void GameEvents::OnTokenReceived(const std::string& /*sender*/, const std::string& /*token*/) {}

void GameEvents::OnMessageReceived(const std::string& sender, const ov::PushMessage& message) {
  // Only written to the log: nothing in a message is acted on.
  ov::Debug::log("Received a new message from: " + sender);
  if (!message.from.empty()) ov::Debug::log("from: " + message.from);
  ov::Debug::log("data:");
  for (auto& [key, value] : message.data) ov::Debug::log("  " + key + ": " + value);
}

void GameEvents::facebookInitialize() {
  // The activation has to follow initialisation, so it runs at once when the SDK is already up and
  // otherwise from the callback of init.
  if (SocialSdk::isInitialized()) SocialSdk::activateApp();
  else SocialSdk::init([] { SocialSdk::activateApp(); });
}

// --- diagnostics ------------------------------------------------------------------------------

bool GameEvents::isGamePlayRunning() const {
  int scene = shell::activeSceneNumber();
  // Only scenes 1 to 5 are asked for a level, and the answer may still be null, which counts as
  // not running. A paused level counts as running, since only started and over are tested.
  if (scene < 1 || scene > 5) return false;
  auto level = shell::levelOf(scene);
  return level && level->isGameStarted && !level->isGameOver;
}

void GameEvents::DisplayAllKeys() const {
  auto keys = ov::RemoteConfig::keys();
  ov::Debug::log("Current Keys:");
  for (auto& k : keys) ov::Debug::log("    " + k);
  ov::Debug::log("GetKeysByPrefix(\"config_test_s\"):");
  // Searching backwards from position 0 can match only at the start of the key: config_test_size
  // is listed, my_config_test_s is not.
  for (auto& k : keys)
    if (k.rfind("config_test_s", 0) == 0) ov::Debug::log("    " + k);
}

ov::Routine GameEvents::Delay() { co_await ov::seconds(0.1f); }

}  // namespace orchava
