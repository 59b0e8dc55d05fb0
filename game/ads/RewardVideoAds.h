#pragma once
// The main rewarded video: eight reward kinds, the caller naming the kind at each show. A video
// watched to its end grants its kind once, at the close, then shows its toast; the funnel
// "rewarded_opt_in", "rewarded_completed", "rewarded_failed" follows each video; the next one is
// requested at once.
#include <functional>
#include <string>

#include "game/ads/Advertising.h"
#include "game/ads/RewardedFrame.h"

namespace orchava {

struct RewardVideoPolicy : RewardedPolicy {};

class RewardVideoAds : public RewardedFrame<RewardVideoAds, RewardVideoPolicy> {
  using Frame = RewardedFrame<RewardVideoAds, RewardVideoPolicy>;
  friend class AdComponent<RewardVideoAds, RewardVideoPolicy>;
  friend Frame;

 public:
  static constexpr int kVideoCoins = 200;

  RewardVideo rewardID = RewardVideo::NONE;
  std::string ToastMessage;
  bool enableToast = false;
  // The achievement row that asked for a double-gems video.
  static inline AchievementDoubleReward* rememberedAchievementRow = nullptr;

  void start() override;
  // The single entry point for callers.
  void ShowRewardedVideo(RewardVideo kind);
  std::string GetPlacement() const;

  // The grants, one per kind; false where what the grant needs is not there.
  bool RewardSuccessCoins();
  bool RewardSuccessGems();
  bool RewardSuccessDoubleCoins();
  bool FreezeBoosterReward();
  bool CropBoosterReward();
  bool LevelContinueReward();
  bool RewardSuccessDoubleAchievementGems();
  bool RewardWantMoreDiamonds();
  // Wallet credit of a grant by the scene: the home screen's wallet at home, else the totals.
  // The video's credit (with what it counts, in one commit); false when it was not saved (the
  // player is told, and no "Added Successfully" follows).
  bool buyCoins(int amount, int scene);
  bool buyGems(int amount, int scene, const std::function<void()>& record = {});

 private:
  // Frame hooks.
  void opened();
  void earned();
  void closePanels();
  bool grant();
  void notEarned();
  void closed(bool earned);
  void funnel(const char* event);
};

}  // namespace orchava
