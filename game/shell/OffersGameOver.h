#pragma once
// The shared half of a level's end, one persistent object for all five shops beside the shared
// panels service: the game-over processing overlay and its status banner, the continue offer
// of a lost level (its three variants, the gem payment, the rewarded video), the hurry-up
// popups, and the buttons of the game-over, pause and double-coins panels. What an action does
// to the playing shop's level is the level's (shell::PlayingLevelEnd, bound by the scene builder
// that makes these panels); this part keeps the panels.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/Persistent.h"
#include "game/shell/SceneRoles.h"

namespace ov {
class Text;
class Button;
}  // namespace ov

namespace orchava {

// Why the last level was lost; the home screen's level target panel recommends a booster by it.
enum class LevelFailReason : int { None = 0, OutOfTime = 1, OutOfCustomers = 2 };

class OffersGameOver : public Persistent<OffersGameOver> {
 public:
  // The decision's status texts; the first two are also the continue panels' title terms.
  static constexpr const char* kOutOfTime = "OUT OF TIME";
  static constexpr const char* kOutOfCustomers = "OUT OF CUSTOMERS";
  static constexpr const char* kLevelCompleted = "LEVEL COMPLETED";
  static constexpr const char* kNoConnection = "Please check your internet connection and try again.. !";
  // Seconds that a video taken on the automatic variant's right-hand offer gives (and shows).
  static constexpr int kAutoModeVideoSeconds = 5;
  // The free-gems video's confirm line; {0} is the gem count.
  static constexpr const char* kWatchForGems = "Watch video Ad to receive\n <color=blue>{0}</color> Gems";

  LevelFailReason levelFailReason = LevelFailReason::None;

  // --- the continue panel and its three variants ---
  ov::Ref<ov::GameObject> levelContinuePanel;
  ov::Ref<ov::GameObject> continueWithWatchVideoPanel, continueWithGemsPanel, continueWithAutoModePanel;
  ov::Ref<ov::Text> continueWithWatchVideoPanelTitle, continueWithWatchVideoPanelExtraTimeText,
      continueWithWatchVideoPanelExtraCustomersText, ContinueWithWatchVideoPanelTimerText;
  ov::Ref<ov::Text> continueWithGemsPanelTitle, continueWithGemsPanelGemsText, continueWithGemsPanelExtraTimeText,
      continueWithGemsPanelExtraCustomersText, ContinueWithGemsPanelTimerText;
  ov::Ref<ov::Text> continueWithAutoModePanelTitle, continueWithAutoModePanelLeftPopUpGemsText,
      continueWithAutoModePanelLeftPopUpExtraTimeText, continueWithAutoModePanelRightPopUpExtraTimeText,
      ContinueWithAutoModePanelRightTimerText;
  ov::Ref<ov::GameObject> ContinueWithWatchVideoPanelBoosters, ContinueWithGemsPanelBoosters,
      ContinueWithAutoModePanelBoosters;
  ov::Ref<ov::Text> ContinueWithWatchVideoPanelInformation, ContinueWithGemsPanelInformation;

  // --- the processing overlay (the shared panels' one): its first child is its second stage ---
  ov::Ref<ov::GameObject> GameOverProcessingPanel;
  ov::Ref<ov::Text> GameOverProcessingFadeInOutText;

  // --- the game-over panel, filled by the playing shop's level-end screen ---
  ov::Ref<ov::GameObject> gameOverPanel, LevelSuccess, LevelFail, moreButtons, challengeButton;
  ov::Ref<ov::GameObject> gameOverContinueButton, gameOverDoubleCoinsButton, gameOverRetryButton,
      gameOverUpgradeButton, gameOverHomeButton, freeVideoButton;
  ov::Ref<ov::Text> gameOverSuccessLevelNo, gameOverFailedLevelNo, levelSuccessEarnedCoinsCount,
      levelSuccessEarnedGemsCount, levelFailRewardCoinsCount, levelFailRewardCount, levelFailTargetCount;
  ov::Ref<ov::GameObject> happyFarmer, sadFarmer, TimeForUpgradeTextHint;
  ov::Ref<ov::GameObject> levelSuccessStarParent, levelSuccessStars1, levelSuccessStars2, levelSuccessStars3;
  // The result banner at the panel's top: first child an icon, second child the title.
  ov::Ref<ov::GameObject> timeOutInfo;

  // --- the double-coins panel and the two rewarded-video panels ---
  ov::Ref<ov::GameObject> doubleCoinsPanel;
  ov::Ref<ov::GameObject> WatchVideoConfirmPanel;
  ov::Ref<ov::Text> WatchVideoConfirmRewardCount;
  ov::Ref<ov::Button> WatchVideoConfirmButton;
  ov::Ref<ov::GameObject> WantMoreDiamondsPanel;

  void awake() override { claimInstance(); }

  // The playing shop's level behind the panels' actions; unbound, they reach no level.
  void bindLevel(std::unique_ptr<shell::PlayingLevelEnd> level) { level_ = std::move(level); }
  shell::PlayingLevelEnd& level();

  // Copies the panels this part owns into the shared panels service's fields and takes its
  // processing overlay, when that service exists.
  void linkSharedPanels();

  // --- the decision's side ---
  // Fills the continue variant that ContinueGameMode asks for and starts the processing
  // overlay with it.
  void CheckContinueGameWithDaimondsOrWatchVideo(const std::string& levelFailReasonText);
  // The processing overlay: banner 2 s, second stage 1 s, then the continue panel (a lost level
  // still below its target) or the playing shop's level-end screen; gone 0.2 s later.
  ov::Routine WaitUntillGameOverProcessingPanelComplete(ov::Ref<ov::GameObject> continuePanel,
                                                        std::string gameOverStatus);
  int GetLevelFailureCount() const;
  void SetLevelFailureCount();
  void ResetLevelFailureCount();

  // --- the continue panel's actions ---
  void ContinueWithWatchVideo();
  void ShowContinueWithWatchVideoRewardVideoAd();
  void LevelContinueWithGems();
  // Continues the playing shop's level; false when it cannot (no level waiting on an offer).
  bool LevelContinue(const std::string& levelContinuedSource);
  void LevelContinuePanelClose();

  // --- the hurry-up popups of the playing shop's level ---
  ov::Routine CheckLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus);

  // --- game-over, pause and double-coins panel buttons ---
  void GameOverNextButtonClick();
  void GameOverReplayButtonClick();
  void GameOverUpgradeButtonClick();
  void GameOverHomeButtonClick();
  void GameOverDoubleCoinsButtonClick();
  void ShowRewardedAd();
  void PausePanelResumeButtonClick();
  void PausePanelRestartButtonClick();
  void PausePanelHomeButtonClick();
  void DoubleCoinsPanelCollectButtonClick();
  void DoubleCoinsPanelDoubleButtonClick();
  void GameOverWatchVideoButtonClick();
  void ShowWatchVideoConfirmPanel();
  void CloseWatchVideoConfirmPanel();
  void ShowWantMoreDiamondsPanel();
  void CloseWantMoreDiamondsPanel();
  void WantMoreDiamondsWatchVideoClick();

  // The playing shop: the stored shop number.
  static int playingShop();
  // The live object, or null.
  static OffersGameOver* live();

 private:
  std::unique_ptr<shell::PlayingLevelEnd> level_;
  void fillGemsVariant(int extraCustomers);
  void closePausePanel();
};

}  // namespace orchava
