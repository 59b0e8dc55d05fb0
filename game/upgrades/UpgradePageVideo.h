#pragma once
// The kitchen upgrade panel's rewarded video: its button shows while the remote switch
// "rewarded_video_upgrade_page_status_in_remote_config" is above 0, and a video watched to its
// end grants 200 coins and 2 gems, once. The videos come through the RewardVideoAds stand-in.
#include "engine/core/Object.h"
#include "game/shell/Persistent.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

class Rewarded_video_upgrade_page : public Persistent<Rewarded_video_upgrade_page>, public shell::UpgradePageVideo {
 public:
  static constexpr int kRewardCoins = 200, kRewardGems = 2;
  static constexpr const char* kRewardToast = "Reward added successfully!";

  void awake() override { claimInstance(); }

  // Shows or hides the panel's video button by the switch; answers whether it is shown.
  bool checkUpgradePageVideoStatus() override;
  bool Check_rewarded_video_upgrade_page_status_in_remote_config() { return checkUpgradePageVideoStatus(); }
  // Nothing while the switch is 0 or less; otherwise a video, and its reward when earned.
  void ShowRewardedVideo();

 private:
  void grantReward();
};

}  // namespace orchava
