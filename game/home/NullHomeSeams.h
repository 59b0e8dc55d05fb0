#pragma once
// The home screen's roles that are not built yet, one class each, named for what is missing.
#include "engine/core/NotBuilt.h"
#include "game/home/HomeSeams.h"

namespace orchava {

// A home screen built without its prompts (a test scene): none is ready and no prompt shows.
class NoRewardPrompts final : public RewardPrompts {
 public:
  void CheckAchievementCount() override {}
  void checkFreeVideoButton() override {}
  void checkSpinnerIsReadyForSpin() override {}
  bool checkDailyRewardIsReady() override { return false; }
  void CheckFirstTimeDailyRewardShown() override {}
  void ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int, int, const std::string&) override {}
  bool isRewardPanelShown() override { return false; }
};

// A home screen built without its unlock panels (a test scene): nothing unlocks.
class NoShopUnlocking final : public ShopUnlocking {
 public:
  void GoToFreeUnlockingShopPosition() override {}
  void UnlockNewShopFreely() override {}
  void showShopUnlockPanel(int) override {}
  bool isUnlockingNewShop() override { return false; }
  void clearUnlockingNewShop() override {}
  int freeShopUnlockShopNo() override { return 0; }
  void ShowNextFreelyUnlockingShop() override {}
};

// A home screen built without its booster toggles (a test scene): none is armed.
class NoBoosterToggles final : public BoosterToggles {
 public:
  bool isBoosterArmed(ov::GameObject*) override { return false; }
  void enableBooster(ov::GameObject*) override {}
};

// A home screen built without its help character (a test scene).
class NoHomeHelp final : public HomeHelp {
 public:
  void CheckHelpNeed() override {}
};

// A home built without the shared panels service (a test's): nothing is ready, shown or
// collectable, and nothing opens.
class NoHomePromptPanels final : public HomePromptPanels {
 public:
  void checkSpinnerIsReadyForSpin() override {}
  bool checkDailyRewardIsReady() override { return false; }
  void ShowSpinnerPanel() override {}
  void ShowDailyRewardsPanel() override {}
  void ShowAchievementPanel() override {}
  bool isRewardPanelShown() override { return false; }
  int collectableAchievements() override { return 0; }
  bool RequestInAppReview() override { return false; }
  void ShowRateUsPanel() override {}
  void CheckGameNewUpdateAvailable() override {}
  void ShowSettingsPanel() override {}
  void RequestRewardedAd() override {}
  void openStorePage() override {}
};

// A home screen without the shared game-over panels knows no last result.
class NoLastLevelResult final : public LastLevelResult {
 public:
  int levelFailReason() override { return 0; }
};

}  // namespace orchava
