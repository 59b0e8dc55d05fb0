#pragma once
// The home screen's roles that are not built yet, one class each, named for what is missing.
#include "game/home/HomeSeams.h"

namespace orchava {

// The home rewards (achievements, the free video, the spin wheel, the daily reward) are not
// built: none is ready and no prompt shows.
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

// Unlocking shops (the free shop offer, the unlock panels) is not built.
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

// The booster toggles are not built: none is armed.
class NoBoosterToggles final : public BoosterToggles {
 public:
  bool isBoosterArmed(ov::GameObject*) override { return false; }
  void enableBooster(ov::GameObject*) override {}
};

// The home screen's help character is not built.
class NoHomeHelp final : public HomeHelp {
 public:
  void CheckHelpNeed() override {}
};

// A home screen without the shared game-over panels knows no last result.
class NoLastLevelResult final : public LastLevelResult {
 public:
  int levelFailReason() override { return 0; }
};

}  // namespace orchava
