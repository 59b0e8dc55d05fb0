#pragma once
// The kitchen upgrade panel's rewarded video, on the rewarded frame: its button shows while the
// remote switch "rewarded_video_upgrade_page_status_in_remote_config" is above 0 (requests and
// shows need it too); a video watched to its end grants 200 coins and 2 gems, once, and
// "Reward added successfully!". The first video loads at the first confirm, the next after
// each close.
//
// It also owns the coins-and-gems fly: a "BonusCoinsAnim" / "BonusGemAnim" badge ("+200",
// "+2") made under the kitchen panel, moved under the coin-and-gem bar in its place on screen,
// punched, its three particles 0.1 s apart, a 0.5 s in-quart flight into its counter, a 0.2 s
// shrink, gone 2.3 s after arriving; the gem badge 0.8 s after a coin badge. Without the panel
// the badges start under the bar; without a bar there are none. The fly only shows: the
// callers credit the wallet first.
#include "game/ads/RewardedFrame.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

struct UpgradePageVideoPolicy : RewardedPolicy {
  static constexpr const char* switchKey = "rewarded_video_upgrade_page_status_in_remote_config";
  static constexpr HeldOnRequest held = HeldOnRequest::Leave;
  static constexpr bool hideCanvasOnDirectShow = false;
};

class Rewarded_video_upgrade_page : public RewardedFrame<Rewarded_video_upgrade_page, UpgradePageVideoPolicy>,
                                    public shell::UpgradePageVideo {
  using Frame = RewardedFrame<Rewarded_video_upgrade_page, UpgradePageVideoPolicy>;
  friend class AdComponent<Rewarded_video_upgrade_page, UpgradePageVideoPolicy>;
  friend Frame;

 public:
  static constexpr int kRewardCoins = 200, kRewardGems = 2;
  static constexpr const char* kRewardToast = "Reward added successfully!";
  static constexpr const char* kCoinsBadge = "BonusCoinsAnim";
  static constexpr const char* kGemsBadge = "BonusGemAnim";

  void awake() override;

  // Shows or hides the panel's video button by the switch; answers whether it is shown.
  bool checkUpgradePageVideoStatus() override;
  bool Check_rewarded_video_upgrade_page_status_in_remote_config() { return checkUpgradePageVideoStatus(); }
  // Nothing while the switch is 0 or less; otherwise a video, and its reward when earned.
  void ShowRewardedVideo();

  // `CoinsAndGemsAddingAnimation`, run on this object.
  void playCoinsAndGemsAdding(bool isCoinsRewarded, bool isGemsRewarded, int coins, int gems);
  ov::Routine CoinsAndGemsAddingAnimation(bool isCoinsRewarded, bool isGemsRewarded, int coins, int gems);

 private:
  bool requestAllowed() const { return switchOn(); }
  bool grant();
  // One badge: made, moved under the bar, punched; then its flight into target.
  void launchBadge(const char* name, int amount, float scale, ov::GameObject* target);
  ov::Routine StartMoving(ov::Ref<ov::GameObject> badge, ov::Ref<ov::GameObject> target, bool coins);
  void Added(ov::GameObject* badge, bool coins);
};

}  // namespace orchava
