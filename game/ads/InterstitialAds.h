#pragma once
// The two interstitials around a level: `InterstitialAds` loads one at every level start and
// shows it when the level-end screen opens; `HomeButtonPressInterstitialAds` keeps one loaded while
// the remote switch "interstitial_home_button_click" is on and shows it when a level is left by
// its home button.
#include "game/ads/AdComponent.h"

namespace orchava {

struct GameOverInterstitialPolicy {
  static constexpr ov::ads::Format format = ov::ads::Format::Interstitial;
  static constexpr const AdRevenueEvents* revenue = &kSharedAdRevenue;
  static constexpr bool revenueInTesting = false;
  static constexpr const char* switchKey = nullptr;
  static constexpr bool keepAnyHeld = false;
};

struct HomeButtonInterstitialPolicy : GameOverInterstitialPolicy {
  static constexpr const char* switchKey = "interstitial_home_button_click";
};

// What both interstitials do with the SDK's events.
template <class Self, class Policy>
class InterstitialFrame : public AdComponent<Self, Policy> {
  using Base = AdComponent<Self, Policy>;
  friend Base;

 public:
  void awake() override {
    if (!this->claim()) return;
    static_cast<Self*>(this)->writeDefaults();
    ov::ads::MobileAds::Initialize(nullptr);
  }
  void start() override {
    if (Self::instance != static_cast<Self*>(this)) return;
    ov::Ref<Self> self(static_cast<Self*>(this));
    ov::ads::MobileAds::Initialize([self] {
      if (Self* s = self.get()) s->RequestInterstitial();
    });
  }
  void RequestInterstitial() {
    if (this->adRequestStatus == AdRequestStatus::AdRequesting || this->heldShowable()) return;
    this->CleanupAd();
    if (!this->switchOn()) return;
    static_cast<Self*>(this)->requestStarting();
    this->request();
  }

 protected:
  void writeDefaults() {}
  void requestStarting() {}
  void onLoadFailed(const std::optional<ov::ads::AdError>& error) {
    this->PrintStatus(error ? "Interstitial ad failed to load with error: " + error->message
                            : std::string("Interstitial ad failed to load."));
    this->PrintStatus("HandleInterstitialFailedToLoad event received with message: " + (error ? error->message : ""));
  }
  void onLoaded() {
    this->PrintStatus("Interstitial ad loaded.");
    this->PrintStatus("HandleInterstitialLoaded event received.");
    ov::Ref<Self> self(static_cast<Self*>(this));
    this->ad_->OnAdImpressionRecorded = [] { ov::Debug::log("Interstitial ad recorded an impression."); };
    this->ad_->OnAdClicked = [] { ov::Debug::log("Interstitial ad recorded a click."); };
  }
  void onOpened() {
    this->PrintStatus("Interstitial ad opening.");
    this->PrintStatus("Handle Interstitial Opened event received");
  }
  void onClosed() {
    this->PrintStatus("Interstitial ad closed.");
    this->PrintStatus("Handle Interstitial Closed event received");
    RequestInterstitial();
  }
  void onFailedToShow(const ov::ads::AdError& error) {
    this->PrintStatus("Interstitial ad failed to show with error: " + error.message);
    RequestInterstitial();
  }
  void onPaid(const ov::ads::AdValue& v) {
    ov::Debug::log(ov::cat("Interstitial ad received a paid event. (currency: ", v.CurrencyCode, ", value: ", v.Value));
  }
};

class InterstitialAds : public InterstitialFrame<InterstitialAds, GameOverInterstitialPolicy> {
 public:
  // Shows the held interstitial when the frame allows; otherwise the next level start asks again.
  void ShowInterstitialAd();
};

class HomeButtonPressInterstitialAds : public InterstitialFrame<HomeButtonPressInterstitialAds, HomeButtonInterstitialPolicy> {
  friend class InterstitialFrame<HomeButtonPressInterstitialAds, HomeButtonInterstitialPolicy>;

 public:
  void ShowInterstitialAd();

 protected:
  void writeDefaults();
  void requestStarting() { PrintStatus("launch ad requesting..."); }
};

}  // namespace orchava
