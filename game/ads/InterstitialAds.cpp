#include "game/ads/InterstitialAds.h"

namespace orchava {

void InterstitialAds::ShowInterstitialAd() {
  if (!launchAdsPresent()) {
    PrintStatus("LaunchAds instance is null");
    return;
  }
  if (showGate()) ad_->Show();
}

void HomeButtonPressInterstitialAds::writeDefaults() {
  if (!ov::Prefs::hasKey(HomeButtonInterstitialPolicy::switchKey)) ov::Prefs::setInt(HomeButtonInterstitialPolicy::switchKey, 0);
}

void HomeButtonPressInterstitialAds::ShowInterstitialAd() {
  if (!launchAdsPresent()) {
    PrintStatus("LaunchAds instance is null");
    return;
  }
  if (!switchOn()) return;
  // After a failed load nothing is held: this press asks again, so a later one can show.
  if (!ad_) {
    RequestInterstitial();
    return;
  }
  if (!appInForeground() || !ad_->CanShowAd()) {
    RequestInterstitial();
    return;
  }
  if (!adOnScreen()) ad_->Show();
}

}  // namespace orchava
