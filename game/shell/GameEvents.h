#pragma once
// The persistent analytics service of the home screen: it starts the analytics, remote-values
// and push-messaging service and the social SDK, fetches the remote values and raises the
// success event whose handlers write the tuning assets; it sends the analytics events and shows
// the in-game and native toasts. Its operations live in three files by topic: GameEvents.cpp
// (start-up, fetch, focus), AnalyticsEvents.cpp (events), Toasts.cpp (toasts and texts).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/Connection.h"
#include "engine/services/Messaging.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceApp.h"
#include "engine/services/Task.h"
#include "engine/ui/Signal.h"
#include "game/shell/Persistent.h"
#include "game/shell/Services.h"

namespace ov::ads {
struct AdValue;
}

namespace orchava {

class NativeToast;
struct AdRevenueEvents;
using ov::ads::AdValue;

// Why the game itself is sending the player out of the application (2 is not used).
enum class GameMinimizeStatus : int { Foreground = 0, Ads = 1, Share = 3, Gmail = 4, Facebook = 5, Twitter = 6, Whatsapp = 7 };

// The remote-values success event: handlers run in the order they were added. Each handler is
// guarded on its own, so one that fails (a malformed remote value) is logged and the others
// still run.
class RemoteConfigEvent {
 public:
  // A handler for the rest of the run.
  void add(const std::string& name, std::function<void()> fn);
  // A handler of a component that may go before the run ends: it is removed with the connection.
  [[nodiscard]] ov::Connection subscribe(const std::string& name, std::function<void()> fn);
  void raise();
  // The handlers' names in calling order.
  std::vector<std::string> handlerNames() const;
  std::size_t size() const { return list_->size(); }
  // How many raises this run has seen.
  int raiseCount() const { return raises_; }

 private:
  struct Entry {
    std::size_t id;
    std::string name;
    std::function<void()> fn;
  };
  std::size_t add(Entry e);
  std::shared_ptr<std::vector<Entry>> list_ = std::make_shared<std::vector<Entry>>();
  std::size_t lastId_ = 0;
  int raises_ = 0;
};

// `instance` (from Persistent) is the live service; a copy made by a later home-screen load
// removes itself at creation.
class GameEvents : public Persistent<GameEvents>, public services::GameEventsService {
 public:
  // The success event of this run (it lives as long as the engine, so subscribers need no
  // GameEvents object to exist yet).
  static RemoteConfigEvent& RemoteConfigSuccess();

  // Raised once, when the service reports ready; its handler is ActivateRemoteConfig.
  ov::Signal<> AnalyticsInitialized;
  // True from the moment the service reports ready: funnel and revenue events, the remote
  // labels and the refetch on focus regain wait for it.
  bool isAnalyticsInitialized = false;
  GameMinimizeStatus GameStatus = GameMinimizeStatus::Foreground;

  // Toasts: the object of the last in-game toast; the text and the layer of the last native one.
  ov::Ref<ov::GameObject> toastObj;
  std::string toastString;
  ov::Ref<NativeToast> currentActivity;

  void awake() override;
  void start() override;
  void onApplicationFocus(bool hasFocus) override;

  // --- start-up and remote fetch ---
  void ActivateRemoteConfig();
  ov::ServiceTask<ov::Nothing>::Ptr FetchDataAsync();
  void FetchComplete(const ov::ServiceTask<ov::Nothing>& fetchTask);
  void OnTokenReceived(const std::string& sender, const std::string& token);
  void OnMessageReceived(const std::string& sender, const ov::PushMessage& message);
  void facebookInitialize();
  // A level of a shop scene has started and is not over.
  bool isGamePlayRunning() const;
  void DisplayAllKeys() const;
  ov::Routine Delay();

  // --- analytics events (AnalyticsEvents.cpp) ---
  // One funnel event built from values by position; dropped while the service is not ready
  // and for a name outside the funnel table.
  void LogAnalyticsFunnelEvents(const std::string& eventName, const std::vector<std::string>& values) override;
  void analyticsCustomeEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
  void levelStartEvent(int levelNo, const std::string& shopName) override;
  void levelRetryEvent(int levelNo, const std::string& shopName) override;
  void levelCompletedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) override;
  void levelFailedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) override;
  void levelContinueEvent(int levelNo, const std::string& shopName, const std::string& level_continue_opt_in) override;
  void levelUpEvent(int levelNo, const std::string& shopName, const std::string& level_duration) override;
  void shopProgress(int levelNo, const std::string& shopName) override;
  void unlockShop(const std::string& shopName) override;
  // Advertisement revenue: each does nothing without a live, ready service.
  static void Paid_Ad_Impression(const AdValue& adValue, const std::string& adUnitId);
  static void Daily_Ads_Revenue(const AdValue& adValue);
  static void LogAnalyticsAdRevenueEvent(float cache, const AdValue& adValue);
  // Both revenue events of one paid value, in the variant's order.
  static void logAdRevenue(const AdRevenueEvents& events, const AdValue& adValue, const std::string& adUnitId);
  static void logPaidImpression(const AdRevenueEvents& events, const AdValue& adValue, const std::string& adUnitId);
  static void addDailyRevenue(const AdRevenueEvents& events, const AdValue& adValue);
  // The preference holding revenue not yet reported.
  static constexpr const char* kRevenueCacheKey = "Cache";

  // --- toasts and localised texts (Toasts.cpp) ---
  void playToast(const std::string& msg) override;
  bool toastShows(const std::string& term) const override;
  void endToast(const std::string& term) override;
  void ShowToast(const std::string& msg) override;
  void showToastOnUiThread(const std::string& msg);
  void ShowIOSToastMessage(const std::string& msg);
  // The term's translation in the current language; empty when there is none.
  std::string getLocalizingText(const std::string& term) const override;

 private:
  bool ready() const { return isAnalyticsInitialized; }
  void onDependencies(const ov::ServiceTask<ov::DependencyStatus>& task);
  ov::Connection tokenConnection_, messageConnection_;
  // The cause last warned about, so a refetch failing the same way is not warned again.
  std::string warnedFetchFailure_;
};

}  // namespace orchava
