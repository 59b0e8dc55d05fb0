#pragma once
// Rewarded videos in tests, on the advertising stand-in: the next rewarded load fills at once
// with a video that runs a second (its reward earned, or closed early), and a run of frames
// that watches the video asked for to its close.
#include <optional>

#include "engine/net/Connectivity.h"
#include "engine/services/Ads.h"
#include "game/ads/RewardVideoAds.h"
#include "support/TestApp.h"

namespace ovtest {

struct NextVideo {
  explicit NextVideo(bool earned = true) {
    saved_ = ov::Network::reachabilityOverride;
    ov::Network::reachabilityOverride = ov::Reachability::ViaLocalAreaNetwork;
    ov::ads::MobileAds::script(video(earned));
  }
  ~NextVideo() { ov::Network::reachabilityOverride = saved_; }
  NextVideo(const NextVideo&) = delete;
  NextVideo& operator=(const NextVideo&) = delete;

  static ov::ads::LoadScript video(bool earned) {
    ov::ads::LoadScript s = ov::ads::LoadScript::fill();
    s.delay = 0;
    s.duration = 1;
    s.closeEarly = !earned;
    s.only = ov::ads::Format::Rewarded;
    return s;
  }

 private:
  std::optional<ov::Reachability> saved_;
};

// Runs the video asked for to its close and a few frames past it; answers the kind of the main
// rewarded video it was shown for (NONE when no video came within 5 s, or another object's).
inline orchava::RewardVideo watchVideo(TestApp& app) {
  using orchava::RewardVideo;
  RewardVideo kind = RewardVideo::NONE;
  if (!app.runUntil([] { return ov::ads::MobileAds::showing() != nullptr; }, 300)) return kind;
  if (orchava::RewardVideoAds* v = orchava::RewardVideoAds::instance) kind = v->rewardID;
  app.runUntil([] { return ov::ads::MobileAds::showing() == nullptr; }, 300);
  app.frames(3);
  return kind;
}

}  // namespace ovtest
