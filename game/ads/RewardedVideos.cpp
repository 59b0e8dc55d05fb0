/*
 * Supplies the steps in which two rewarded videos differ, while the frame they derive from holds
 * the request and show logic. Both pay through the grant object found for their own video, and
 * grant() answers false when that object is absent or declines to pay. The spin wheel's class also
 * logs its analytics events.
 */
#include "game/ads/RewardedVideos.h"

#include "engine/services/Analytics.h"
#include "game/shell/Videos.h"

namespace orchava {

// --- the daily reward's doubling video ----------------------------------------------------------

void DailyRewardVideoAds::closePanels() {
  Frame::closePanels();
  if (shell::VideoGrant* g = shell::videoGrant(shell::Video::DailyReward)) g->videoClosed();
}

bool DailyRewardVideoAds::grant() {
  shell::VideoGrant* g = shell::videoGrant(shell::Video::DailyReward);
  Offers* o = services::live<Offers>();
  // Offers is checked before paying because both trails play on it; without it nothing is paid.
  if (!g || !o) return false;
  if (!g->payVideoReward()) return false;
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
  shell::VideoGrant* g = shell::videoGrant(shell::Video::SpinWheel);
  // The watch is counted with the spin's pay (PickerSpinner::spinEnded).
  return g && g->payVideoReward();
}

void SpinWheelVideoAds::notEarned() { ov::Analytics::logEvent("spinner_watch_video_forceclosed"); }

void SpinWheelVideoAds::closed(bool earned) {
  if (earned) ov::Analytics::logEvent("spinner_watch_video_complete");
}

void SpinWheelVideoAds::failedToShow(const ov::ads::AdError&) {
  // A failed show takes the confirm panel down and is logged with the same event as an unearned
  // video.
  if (OffersGameOver* o = OffersGameOver::live()) o->CloseWatchVideoConfirmPanel();
  notEarned();
}

}  // namespace orchava
