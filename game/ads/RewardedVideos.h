#pragma once
// The two rewarded videos of the home screen's reward panels, on the rewarded frame:
// `DailyRewardVideoAds` doubles the day's seven-day reward (requested at each opening of the
// daily reward panel, the held video destroyed; the doubled collect one frame after the close),
// and `SpinWheelVideoAds` gives one spin of the wheel (the reachability flag only, three plain
// events, "SpinnerWatchVideoCount" + 1 and the spin one frame after the close).
#include "game/ads/RewardedFrame.h"
#include "game/shell/SpinnerKeys.h"

namespace orchava {

struct DailyRewardVideoPolicy : RewardedPolicy {
  static constexpr HeldOnRequest held = HeldOnRequest::Destroy;
  static constexpr bool grantNextFrame = true;
  static constexpr bool requestAfterClose = false;
};

class DailyRewardVideoAds : public RewardedFrame<DailyRewardVideoAds, DailyRewardVideoPolicy> {
  using Frame = RewardedFrame<DailyRewardVideoAds, DailyRewardVideoPolicy>;
  friend class AdComponent<DailyRewardVideoAds, DailyRewardVideoPolicy>;
  friend Frame;

 public:
  void ShowRewardedVideo() { beginShow(); }

 private:
  void closePanels();
  // `DoubleDailyReward`: the doubled collect and both trails.
  bool grant();
};

struct SpinWheelVideoPolicy : RewardedPolicy {
  static constexpr HeldOnRequest held = HeldOnRequest::Leave;
  static constexpr bool probeAtShow = false;
  static constexpr bool grantNextFrame = true;
  static constexpr bool requestAfterClose = false;
};

class SpinWheelVideoAds : public RewardedFrame<SpinWheelVideoAds, SpinWheelVideoPolicy> {
  using Frame = RewardedFrame<SpinWheelVideoAds, SpinWheelVideoPolicy>;
  friend class AdComponent<SpinWheelVideoAds, SpinWheelVideoPolicy>;
  friend Frame;

 public:
  // This object's own order of the two names; the unit goes by the name.
  enum class AdShowType { Testing = 0, Release = 1 };
  static constexpr const char* kVideoCount = spinner::kVideoCount;

  void setAdShowType(AdShowType t) {
    adShowType = t == AdShowType::Release ? orchava::AdShowType::Release : orchava::AdShowType::Testing;
  }
  void RequestRewardBasedVideo() { RequestRewardedAd(); }
  void ShowRewardVideo();

 private:
  void showing();
  void closePanels();
  // `ContinueGame`: one spin paid by video.
  bool grant();
  void notEarned();
  void closed(bool earned);
  void failedToShow(const ov::ads::AdError&);
};

}  // namespace orchava
