#pragma once
// The home screen's achievements panel: a row per achievement with its progress, its reward and
// Collect (or ×2 by a video), and the badge of rewards waiting on the home screen's button.
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "game/ads/Advertising.h"

namespace ov {
class Image;
class Text;
class Scrollbar;
}  // namespace ov

namespace orchava {

class AchievementsHolder;
class UiGamaManager;

class AchievementButton : public ov::Component, public AchievementDoubleReward {
 public:
  std::size_t achievement = 0;  // the record's place in the game controller's list
  ov::Ref<AchievementsHolder> holder;
  ov::Ref<ov::Text> infoDisplay, progressText, rewardGems;
  ov::Ref<ov::Image> progressImage, achievementIcon;
  ov::Ref<ov::GameObject> activeCollectButton, achievementDoubleButton, inActiveCollectButton;
  ov::Ref<ov::Text> inActiveText;
  ov::Ref<ov::GameObject> CheckMark;
  ov::Ref<ov::Text> rewardGemsCountTextInCollectButton, rewardGemsCountTextInDoubleButton;

  void onEnable() override { InitializeInfo(); }
  void onDestroy() override;
  void InitializeInfo();
  void CheckCollectButton();
  void CollectReward(bool isDoubleGemsReward);
  void AchievementDouble();
  void ShowRewardedAd();
  void RewardSuccessDoubleAchievementGems() override;
};

class AchievementsHolder : public ov::Component {
 public:
  ov::Ref<ov::GameObject> achievementParent;
  // The engine template of one row, made once per record.
  std::string achievementButton = "AchievementRow";
  int rewardCount = 0;
  ov::Ref<ov::GameObject> rewardCountButton;
  ov::Ref<ov::Text> rewardCountText;
  bool* isAnyAchievementCompleted = nullptr;  // the home screen's flag
  ov::Ref<UiGamaManager> home;  // its wallet credits the rewards

  void start() override { CreateAchievementsButtons(); }
  void CreateAchievementsButtons();
  void UpdateActiveReward(int count);

 private:
  bool created_ = false;
};

}  // namespace orchava
