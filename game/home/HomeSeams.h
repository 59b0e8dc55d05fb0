#pragma once
// The roles the home screen's controller (UiGamaManager) plays with its neighbours: the rewards
// and their prompts, the shop unlocking, the booster toggles, the help and the last level's
// result. Each is a small interface; one not built yet is bound to its named null
// implementation (NullHomeSeams.h). The home scene's builder binds them.
#include <string>

namespace ov {
class GameObject;
}

namespace orchava {

class StorePanel;

// The rewards offered on the home screen: achievements, the free video, the spin wheel and the
// daily reward.
class RewardPrompts {
 public:
  virtual ~RewardPrompts() = default;
  virtual void CheckAchievementCount() = 0;
  virtual void checkFreeVideoButton() = 0;
  virtual void checkSpinnerIsReadyForSpin() = 0;
  virtual bool checkDailyRewardIsReady() = 0;
  virtual void CheckFirstTimeDailyRewardShown() = 0;
  virtual void ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int shop, int mainLevel,
                                                                      const std::string& prefix) = 0;
  // The store, spin-wheel or seven-day reward panel is shown.
  virtual bool isRewardPanelShown() = 0;
};

// Unlocking the shops: the free shop offer and the shops' unlock panels.
class ShopUnlocking {
 public:
  virtual ~ShopUnlocking() = default;
  virtual void GoToFreeUnlockingShopPosition() = 0;
  virtual void UnlockNewShopFreely() = 0;
  // Fills and opens that shop's unlock panel.
  virtual void showShopUnlockPanel(int shop) = 0;
  virtual bool isUnlockingNewShop() = 0;
  virtual void clearUnlockingNewShop() = 0;
  // The shop the free offer names; 0 for none.
  virtual int freeShopUnlockShopNo() = 0;
  virtual void ShowNextFreelyUnlockingShop() = 0;
};

// The booster toggles (`ActivateBooster`) of the level target panel and the level grid.
class BoosterToggles {
 public:
  virtual ~BoosterToggles() = default;
  virtual bool isBoosterArmed(ov::GameObject* toggle) = 0;
  virtual void enableBooster(ov::GameObject* toggle) = 0;
};

// The home screen's help character.
class HomeHelp {
 public:
  virtual ~HomeHelp() = default;
  virtual void CheckHelpNeed() = 0;
};

// The panels and services the home prompts and buttons open, built by other parts of the game:
// the spin wheel, the seven-day reward, the achievements, the rate-us panel and in-app review,
// the update check, the settings panel and the main rewarded video's request.
class HomePromptPanels {
 public:
  virtual ~HomePromptPanels() = default;
  virtual void checkSpinnerIsReadyForSpin() = 0;
  virtual bool checkDailyRewardIsReady() = 0;
  virtual void ShowSpinnerPanel() = 0;
  virtual void ShowDailyRewardsPanel() = 0;
  virtual void ShowAchievementPanel() = 0;
  // The spin-wheel, seven-day reward or store panel is shown.
  virtual bool isRewardPanelShown() = 0;
  // The achievements whose goal is reached and whose reward is not collected.
  virtual int collectableAchievements() = 0;
  // True when the in-app review flow started; false opens the rate-us panel instead.
  virtual bool RequestInAppReview() = 0;
  virtual void ShowRateUsPanel() = 0;
  virtual void CheckGameNewUpdateAvailable() = 0;
  virtual void ShowSettingsPanel() = 0;
  // The main rewarded video's request ahead of need.
  virtual void RequestRewardedAd() = 0;
  virtual void openStorePage() = 0;
};

// Why the last level was lost: 0 None, 1 OutOfTime, 2 OutOfCustomers.
class LastLevelResult {
 public:
  virtual ~LastLevelResult() = default;
  virtual int levelFailReason() = 0;
};

// The home controller's roles; one left unbound answers as its null implementation.
struct HomeRoles {
  RewardPrompts* rewards = nullptr;
  ShopUnlocking* unlocking = nullptr;
  BoosterToggles* boosters = nullptr;
  HomeHelp* help = nullptr;
  LastLevelResult* lastLevel = nullptr;
  StorePanel* store = nullptr;
  HomePromptPanels* panels = nullptr;

  RewardPrompts& rewardsRole() const;
  ShopUnlocking& unlockingRole() const;
  BoosterToggles& boostersRole() const;
  HomeHelp& helpRole() const;
  LastLevelResult& lastLevelRole() const;
  StorePanel& storeRole() const;
  HomePromptPanels& panelsRole() const;
};

}  // namespace orchava
