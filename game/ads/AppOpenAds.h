#pragma once
// The app-open advertisement on a return by the device's home button: its own loading canvas
// covers the screen, a running level pauses, and the advertisement shows a second later. One is
// kept loaded from start-up on and the next loaded after each close. Nothing happens before the
// terms are accepted ("OrchavaConsentDialog" 1), while a scene loads, a level's target strip
// plays, another advertisement is on screen or loading, or the notification permission is asked.
#include "engine/core/Routine.h"
#include "game/ads/AdComponent.h"

namespace orchava {

struct AppOpenPolicy {
  static constexpr ov::ads::Format format = ov::ads::Format::AppOpen;
  static constexpr const AdRevenueEvents* revenue = &kSharedAdRevenue;
  static constexpr bool revenueInTesting = false;
  static constexpr const char* switchKey = "AppResumeAppOpenAdStatusInRemoteConfig";
  static constexpr bool keepAnyHeld = true;
};

class AppOpenAds : public AdComponent<AppOpenAds, AppOpenPolicy> {
  friend class AdComponent<AppOpenAds, AppOpenPolicy>;

 public:
  static constexpr const char* kTermsKey = "OrchavaConsentDialog";
  ov::Ref<ov::GameObject> loadingCanvas;
  // True while a level's target strip plays.
  bool IsGameplayInitializing = false;

  void awake() override;
  void start() override;
  void onApplicationFocus(bool hasFocus) override;

  void RequestAndLoadAppOpenAd();
  bool IsAnyRewardVideoAdLoading() const;
  void PauseGame();
  void HidePanel();
  void ResumePlayer();

  void onLoaded();
  void onLoadFailed(const std::optional<ov::ads::AdError>& error);
  void onOpened();
  void onClosed();
  void onFailedToShow(const ov::ads::AdError& error);

 private:
  ov::Routine ShowAppOpenAdWithLoading();
  ov::Routine fadeOut();
  ov::Routine hideLaunchCanvasAtFrameEnd();
  ov::RoutineHandle fade_;
};

}  // namespace orchava
