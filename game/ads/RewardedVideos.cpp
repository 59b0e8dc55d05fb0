#include "game/ads/RewardedVideos.h"

#include "engine/services/Analytics.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/PickerSpinner.h"

namespace orchava {

// --- the daily reward's doubling video ----------------------------------------------------------

void DailyRewardVideoAds::closePanels() {
  Frame::closePanels();
  if (DailyRewards* d = services::live<DailyRewards>()) d->CloseDailyRewardPanel();
}

bool DailyRewardVideoAds::grant() {
  DailyRewards* d = services::live<DailyRewards>();
  Offers* o = services::live<Offers>();
  if (!d || !o) return false;
  if (!d->ResetDailyRewardsPanelActiveStatus(true)) return false;
  o->PlayCoinTrailParticles({50, -30, 0});
  o->PlayDiamondTrailParticles({260, -125, 0});
  return true;
}

// --- the spin wheel's video ----------------------------------------------------------------------

void SpinWheelVideoAds::ShowRewardVideo() {
  ov::Debug::log("ShowRewardVideo called!");
  beginShow();
}

void SpinWheelVideoAds::showing() {
  ov::Debug::log("showing  rewardBasedVideo ...");
  ov::Analytics::logEvent("spinner_watch_video_started");
}

void SpinWheelVideoAds::closePanels() {
  Frame::closePanels();
  if (canvasShown()) AdsLoadingCanvas->setActive(false);
}

bool SpinWheelVideoAds::grant() {
  PickerSpinner* p = services::live<PickerSpinner>();
  if (!p) return false;
  // The watch is counted with the spin's pay (PickerSpinner::spinEnded).
  p->SpinWheel(true);
  return true;
}

void SpinWheelVideoAds::notEarned() { ov::Analytics::logEvent("spinner_watch_video_forceclosed"); }

void SpinWheelVideoAds::closed(bool earned) {
  if (earned) ov::Analytics::logEvent("spinner_watch_video_complete");
}

void SpinWheelVideoAds::failedToShow(const ov::ads::AdError&) {
  if (OffersGameOver* o = OffersGameOver::live()) o->CloseWatchVideoConfirmPanel();
  notEarned();
}

}  // namespace orchava
