#pragma once
// The home screen's welcome and prompts: the first-visit language panel and help character, the
// prompts on the way back from a shop (spin wheel, seven-day reward, achievements), the
// achievements and free-diamonds buttons, the rating prompt, the update notice and the buttons
// that open shared panels. None of them changes the wallet or the shop files; the panels they
// open are other parts' (HomePromptPanels), and an absent one opens nothing.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/home/HomeSeams.h"
#include "game/shell/SceneRoles.h"

namespace ov {
class Animator;
class Text;
}  // namespace ov

namespace orchava {

class UiGamaManager;

class HomePrompts : public ov::Component, public RewardPrompts, public HomeHelp, public shell::HomeWelcome {
 public:
  static constexpr const char* kHelpText = "Select your shop..!!";
  static constexpr const char* kPromptKey = "SpinnerDailyRewardAchievementShownOnLevelNo";
  static constexpr const char* kDateFormat = "MM/dd/yyyy";
  // Set once the welcome has opened the language panel.
  static constexpr const char* kLanguageOfferedKey = "WelcomeLanguageOffered";

  ov::Ref<UiGamaManager> home;
  ov::Ref<ov::GameObject> achievementButton;
  ov::Ref<ov::Text> achievementCount;  // the button's badge of collectable achievements
  bool isAnyAchievementCompleted = false;
  ov::Ref<ov::GameObject> languagePanel;
  ov::Ref<ov::GameObject> tapHelp;
  ov::Ref<ov::Animator> settingAnimator;
  ov::Ref<ov::GameObject> videoAdDiamondButton;
  ov::Ref<ov::GameObject> GameUpdatePanel;
  std::vector<ov::Ref<ov::GameObject>> objs;

  // The remote switch and the achievements file arrive after the start: the button follows them.
  void update() override;

  // --- welcome ---
  // Taken when the home screen's opening intro ends.
  void enableWelcome() override;
  void CloseLanguage();
  void CloseLanguage2();
  void CheckHelpNeed() override;
  void checkHelp();
  void closeWelcome();
  void enableHelpCharacter(ov::GameObject* refObj, float x, float y, float z, const std::string& info);
  void checkUser(const std::string& id);

  // --- prompts on the way back from a shop ---
  void ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int shopIndex, int mainLevel,
                                                              const std::string& shopName) override;
  void CheckFirstTimeDailyRewardShown() override;
  void ShowDailyReward();

  // --- buttons and their state ---
  void CheckAchievementCount() override;
  void ShowAchievementPanel();
  void checkFreeVideoButton() override;
  void checkSpinnerIsReadyForSpin() override;
  bool checkDailyRewardIsReady() override;
  bool isRewardPanelShown() override;
  void showRating(int currentLevel);
  void CheckGameNewUpdateAvailable();
  void ShowGameUpdatePanel();
  void CloseGameUpdatePanel();
  void UpdateGame();
  void settingButtonClick();
  void ShowSettingsPanel();
  void ShowSpinner();
  void ShowKitchenUpgradePanel();
  // The free-diamonds button: the day's limit, then the confirmation panel whose confirm
  // (`ShowRewardedAd`) asks for the video.
  void ShowDiamondVideo();
  void showVideoAdd();
  void ShowRewardedAd();
  ov::Routine MakeObjectsActive();

  // The return prompt's key of a shop prefix and main level.
  static std::string promptKey(const std::string& shopName, int mainLevel);

 private:
  HomePromptPanels& panels() const;
  int vegMainLevel() const;
  bool welcomeDue() const;
 private:
  int shownAchievementStatus_ = -1, shownAchievementCount_ = -1;
};

}  // namespace orchava
