#pragma once
// The launch advertisement: at every launch the home screen opens behind `LoadingCanvas` (the
// basket logo and a "Loading…" slider); after the consent step one interstitial or app-open
// advertisement (the remote switch "LaunchAdStatusInRemoteConfig") is waited for at most
// "LaunchAdTimeoutInRemoteConfig" seconds of real time, shown, and the canvas hides. The first
// hide of a first launch welcomes the player; a returning player's runs the streak check a second
// later. `LaunchAds` also keeps the application's foreground state for every advertising object
// and starts the player activity's home-button listener.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ads/AdComponent.h"

namespace orchava {
class ReminderRewards;
}

namespace ov {
class Slider;
}

namespace orchava {

struct LaunchAdPolicy {
  static constexpr ov::ads::Format format = ov::ads::Format::Interstitial;
  static constexpr const AdRevenueEvents* revenue = &kLaunchAdRevenue;
  static constexpr bool revenueInTesting = false;
  static constexpr const char* switchKey = nullptr;
  static constexpr bool keepAnyHeld = false;
};

class LaunchAds : public AdComponent<LaunchAds, LaunchAdPolicy> {
  friend class AdComponent<LaunchAds, LaunchAdPolicy>;

 public:
  static constexpr const char* kStatusKey = "LaunchAdStatusInRemoteConfig";
  static constexpr const char* kTimeoutKey = "LaunchAdTimeoutInRemoteConfig";
  static constexpr const char* kFirstLaunchKey = "OrchavaFirstLaunch";

  ov::Ref<ov::GameObject> LoadingCanvas;
  ov::Ref<ov::Slider> LoadingCanvasSliderFiller;
  // The seven-day reward's streak check a returning player's launch runs (unbound: none).
  ReminderRewards* rewards = nullptr;
  std::vector<ov::Ref<ov::GameObject>> objs;
  bool isShowingAppOpenAd = false;
  CurrentAppState currentAppState = CurrentAppState::Foreground;
  std::string currentActivity;
  // True once the first hide of this run has done its first-launch step.
  static inline bool isLaunchHideDone = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The consent step's entry: the connectivity check, then the launch advertisement. While the
  // home screen's terms page waits for the player it is held, and their acceptance goes on.
  void ShowAd();
  void termsAccepted();
  bool heldForTerms() const { return heldForTerms_; }
  void ShowLaunchAd();
  void RequestInterstitialAd();
  void RequestAndLoadAppOpenAd();
  void ShowAppOpenAd();
  void ActivateTimer();
  void StopAdLoadTimer();
  void HideLoadingCanvas();
  void OnAppStateChanged(ov::ads::AppState state);
  void CallHomeButtonListener();
  void ResumePlayer();
  // The format of the held launch advertisement, if any.
  bool holds(ov::ads::Format f) const { return ad_ && ad_->format() == f; }
  bool countdownStarted() const { return countdownStarted_; }

  // Frame hooks.
  void onLoaded();
  void onLoadFailed(const std::optional<ov::ads::AdError>& error);
  void onOpened();
  void onClosed();
  void onFailedToShow(const ov::ads::AdError& error);

 private:
  ov::Routine StartCountdownTimer(float seconds);
  ov::Routine activateObjects();
  ov::Routine hideCanvasLater();
  ov::Routine streakCheckLater();
  void launchLoad(ov::ads::Format f);
  // Shows the held advertisement now or leaves it for the next foreground; releases the canvas
  // when it cannot be shown.
  void showHeldOrRelease();
  bool canvasShown() const;
  void sliderToMax();
  ov::RoutineHandle adLoadWaitingCoroutine;
  bool launchRequested_ = false;
  bool heldForTerms_ = false;
  bool countdownStarted_ = false, countdownRunning_ = false;
  int stateSubscription_ = 0;
};

}  // namespace orchava

#include "game/shell/SceneRoles.h"

namespace orchava {

// The advertising objects' loading canvases, as the busy tests and the app-open rule ask them
// (the four rewarded videos included).
class AdLoadingCanvases final : public ov::Component, public shell::AdCanvases {
 public:
  ov::GameObject* adLoadingCanvas(shell::AdService s) override;
  bool launchCanvasReleased() override { return LaunchAds::isLaunchHideDone; }
  void termsAccepted() override;
};

}  // namespace orchava
