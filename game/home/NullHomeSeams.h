#pragma once
// The home screen's roles that are not built yet, one class each, named for what is missing.
#include "engine/core/NotBuilt.h"
#include "game/home/HomeSeams.h"

namespace orchava {

// The home rewards (achievements, the free video, the spin wheel, the daily reward) are not
// built: none is ready and no prompt shows.
class NoRewardPrompts final : public RewardPrompts {
 public:
  static inline const ov::NotBuilt notBuilt{"the home screen's reward check"};
  void CheckAchievementCount() override { notBuilt.say(); }
  void checkFreeVideoButton() override { notBuilt.say(); }
  void checkSpinnerIsReadyForSpin() override { notBuilt.say(); }
  bool checkDailyRewardIsReady() override { notBuilt.say(); return false; }
  void CheckFirstTimeDailyRewardShown() override { notBuilt.say(); }
  void ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int, int, const std::string&) override { notBuilt.say(); }
  bool isRewardPanelShown() override { notBuilt.say(); return false; }
};

// Unlocking shops (the free shop offer, the unlock panels) is not built.
class NoShopUnlocking final : public ShopUnlocking {
 public:
  static inline const ov::NotBuilt notBuilt{"shop unlocking"};
  void GoToFreeUnlockingShopPosition() override { notBuilt.say(); }
  void UnlockNewShopFreely() override { notBuilt.say(); }
  void showShopUnlockPanel(int) override { notBuilt.say(); }
  bool isUnlockingNewShop() override { notBuilt.say(); return false; }
  void clearUnlockingNewShop() override { notBuilt.say(); }
  int freeShopUnlockShopNo() override { notBuilt.say(); return 0; }
  void ShowNextFreelyUnlockingShop() override { notBuilt.say(); }
};

// The booster toggles are not built: none is armed.
class NoBoosterToggles final : public BoosterToggles {
 public:
  static inline const ov::NotBuilt notBuilt{"the booster choice before a level"};
  bool isBoosterArmed(ov::GameObject*) override { notBuilt.say(); return false; }
  void enableBooster(ov::GameObject*) override { notBuilt.say(); }
};

// The home screen's help character is not built.
class NoHomeHelp final : public HomeHelp {
 public:
  static inline const ov::NotBuilt notBuilt{"the home screen's help character"};
  void CheckHelpNeed() override { notBuilt.say(); }
};

// The spin wheel, the seven-day reward, the achievements, the rate-us panel, the in-app review
// and update services, the settings panel and the rewarded video are not built: nothing is
// ready, shown or collectable, and what would open one says once in the log that it is missing.
class NoHomePromptPanels final : public HomePromptPanels {
 public:
  void checkSpinnerIsReadyForSpin() override {}
  bool checkDailyRewardIsReady() override { return false; }
  void ShowSpinnerPanel() override { missing(); }
  void ShowDailyRewardsPanel() override { missing(); }
  void ShowAchievementPanel() override { missing(); }
  bool isRewardPanelShown() override { return false; }
  int collectableAchievements() override { return 0; }
  bool RequestInAppReview() override { return false; }
  void ShowRateUsPanel() override { missing(); }
  void CheckGameNewUpdateAvailable() override { missing(); }
  void ShowSettingsPanel() override { missing(); }
  void RequestRewardedAd() override { missing(); }
  void ShowDiamondVideo() override { missing(); }
  void openStorePage() override { missing(); }

 private:
  void missing();
  bool said_ = false;
};

// A home screen without the shared game-over panels knows no last result.
class NoLastLevelResult final : public LastLevelResult {
 public:
  int levelFailReason() override { return 0; }
};

}  // namespace orchava
