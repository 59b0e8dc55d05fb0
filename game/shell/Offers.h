#pragma once
// The shared panels service: the coin-and-gem bar, the not-enough-funds popups, the kitchen
// upgrade panel's frame, the trail effects, the loading and processing overlays and the pause
// panel, all in the persistent canvas; and the three busy tests that decide whether a focus
// change or the back key may act.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/StoreServices.h"
#include "game/shell/Persistent.h"
#include "game/shell/Services.h"

namespace ov {
class Button;
class Text;
class Slider;
}  // namespace ov

namespace orchava {

class Offers : public Persistent<Offers>, public services::SharedPanelsService {
 public:
  // --- coin-and-gem bar ---
  ov::Ref<ov::GameObject> CoinsAndDaimondsPanel;
  ov::Ref<ov::Text> totalCoinsText;
  ov::Ref<ov::Text> totalGemsText;

  // --- trail effects (inside the persistent canvas) ---
  ov::Ref<ov::GameObject> coinTrailParticles;
  ov::Ref<ov::GameObject> diamondTrailParticles;

  // --- popups and panels ---
  ov::Ref<ov::GameObject> coinsErrorPopUp;
  ov::Ref<ov::GameObject> gemsErrorPopUp;
  ov::Ref<ov::GameObject> KitchenUpgradePanel;
  ov::Ref<ov::GameObject> UpgradingItemDetailsPanel;
  ov::Ref<ov::GameObject> pausePanel;
  // The level-end, continue and challenge panels (built with the game-over and reward panels).
  ov::Ref<ov::GameObject> gameOverPanel;
  ov::Ref<ov::GameObject> levelContinuePanel;
  ov::Ref<ov::GameObject> levelChallengePanel;
  ov::Ref<ov::GameObject> gameOverRetryButton;
  ov::Ref<ov::GameObject> gameOverUpgradeButton;

  // --- overlays: shown and hidden directly, never on the panel stack ---
  ov::Ref<ov::GameObject> SceneLoadingPanel;
  ov::Ref<ov::Slider> SceneLoadingPanelSliderFiller;
  ov::Ref<ov::Text> SceneLoadingPanelSliderPercentageText;
  ov::Ref<ov::GameObject> ActivityIndicatorPanel;
  ov::Ref<ov::GameObject> ShopLoadingPanel;
  ov::Ref<ov::GameObject> GameOverProcessingPanel;
  // The shared in-game toast, built on the toast canvas and played by GameEvents::playToast.
  ov::Ref<ov::GameObject> toastMessage;

  // --- sound setting: 1 on, 0 off, with the sound button's two indicators ---
  int status = 1;
  ov::Ref<ov::GameObject> soundOnObj;
  ov::Ref<ov::GameObject> soundOffObj;

  // --- settings panel: swipe setting 1 on, 0 off (stored and shown only), with its indicators ---
  ov::Ref<ov::GameObject> SettingsPanel;
  int SwipeFunctionalityStatus = 0;
  ov::Ref<ov::GameObject> SwipeFunctionalityOnObj;
  ov::Ref<ov::GameObject> SwipeFunctionalityOffObj;
  // --- rate-us panel, and the small panel the desktop shows for the store's review ---
  ov::Ref<ov::GameObject> RateUs;
  ov::Ref<ov::GameObject> StoreReviewPanel;
  // The review information of the request in flight.
  std::optional<ov::ReviewInfo> _playReviewInfo;

  // --- spin wheel: the panel, the free spin's countdown and the panel's buttons ---
  ov::Ref<ov::GameObject> SpinnerPanel;
  int spinTimeInSeconds = 0;
  bool isSpinnerReady = false;
  ov::RoutineHandle spinCountDownTimer;
  ov::Ref<ov::Button> Spin;
  ov::Ref<ov::Text> spinnerButtonTime;
  ov::Ref<ov::GameObject> Watch;
  ov::Ref<ov::GameObject> spinnerButtonsGrid;
  ov::Ref<ov::Button> spinnerPopupCloseButton;

  // Offer switches: read at creation, filled by the offers remote value, copied into their
  // preferences by setFlags. notifications and advancedNotification are kept but read by nothing.
  int freeVideoStatus = 0;
  int freeGems = 0;
  int doubleCoinsStatus = 0;
  int dailyReward = 0;
  int notifications = 0;
  int advancedNotification = 0;
  int achievementStatus = 0;
  bool isJsonDownloaded = false;   // the offer switches have arrived
  bool isSettingJsonFlags = false; // a copy into the preferences is pending

  // Handler of the remote-values success event, added at creation so it runs first: one second
  // later it copies the switches into "FreeVideoFlag", "FreeGems", "DoubleCoins", "DailyReward".
  void setFlags();

  bool isAnyAdPresentOnScreenStatus = false;

  void awake() override;
  void start() override;

 private:
  ov::Routine waiting();

 public:

  // --- coin-and-gem bar ---
  void ShowCoinsAndDaimondsPanel() override;
  void HideCoinsAndDaimondsPanel() override;
  // The bar (and a shop's level-end gem text) from the wallet preferences.
  void UpdateCoinsDiamonds() override;
  void displaycoinsAndGems(int currentScen);
  int returnActiveScene() const;

  // --- trail effects, moved on unscaled time ---
  void PlayCoinTrailParticles(ov::Vec3 initialPosition);
  void PlayDiamondTrailParticles(ov::Vec3 initialPosition);

  // --- not-enough-funds popups ---
  void ShowInsufficientCoinsErrorPanel() override;
  void CloseInsufficientCoinsErrorPanel() override;
  void ShowInsufficientGemsErrorPanel() override;
  void CloseInsufficientGemsErrorPanel() override;

  // --- kitchen upgrade panel ---
  void ShowKitchenUpgradePanel() override;
  void CloseKitchenUpgradePanel() override;
  void ShowUpgradingItemDetailsPanel();
  void CloseUpgradingItemDetailsPanel() override;
  void KitchenUpgradePanelNextButton() override;
  void ShowLevelPanel();
  void ResetUpgradeButtonHighlightAnimation();

  // --- overlays ---
  void ShowSceneLoadingPanel() override;
  void ResetSceneLoadingPanel();
  void CloseSceneLoadingPanel() override;
  void CloseActivityIndicatorPanel();

  // --- busy tests ---
  void SetAdPresentOnScreenStatus(bool adOnScreen);
  bool IsAnyAdPresentOnScreen() const override { return isAnyAdPresentOnScreenStatus; }
  bool IsAnyRunningProgessOnScreen() const override { return progressShown(this); }
  bool IsUserPlayingGamePlay() const override;
  // A consent, advertisement loading or overlay canvas is shown; offers may be absent (its
  // overlays then count as hidden).
  static bool progressShown(const Offers* offers);

  // --- sound setting ---
  void checkSoundStatus();
  void turnOnSound();
  void turnOffSound();
  void soundButtonClick();
  int getSoundStatus() const;
  // After an advertisement: pauses or resumes all audio at the end of the frame, and keeps it
  // paused while the sound is off or a level is paused.
  ov::Routine SetAudioListener(bool adOnScreen);

  // --- settings panel ---
  void ShowSettingsPanel();
  void CloseSettingsPanel();
  void checkSwipeFunctionalityStatus();
  int getSwipeFunctionalityStatus() const;
  void SwipeFunctionalityButtonClick();

  // --- store review and update ---
  ov::Routine RequestInAppReview();
  ov::Routine CheckForUpdate();
  ov::Routine StartFlexibleUpdate(ov::AppUpdateInfo appUpdateInfoResult, bool allowAssetPackDeletion);
  ov::Routine CompleteFlexibleUpdate();
  void CloseStoreReviewPanel();

  // --- rate-us panel and the site's pages ---
  void ShowRateUsPanel();
  void CloseRateUsPanel();
  void TermsOfService();
  void PrivacyPolicy();

  // --- spin wheel ---
  void ShowSpinnerPanel();
  void CloseSpinnerPanel();
  void checkSpinnerIsReadyForSpin();
  void CheckSpinTimerCoroutine();
  ov::Routine StartSpinCountdown();
  void GetSpinTimeDifference();
  int GetSpinnerTimeInSeconds() const { return spinTimeInSeconds; }
  // "7s", "14m 0s", "2h 5m 9s".
  static std::string ConvertToTimeFormat2(int time);

  // --- small queries ---
  // Whole seconds since 1970-01-01 00:00 UTC, as decimal text.
  static std::string getUTCTime();
  static int getCurrentValue(const std::string& key);

  // --- what scene parts read ---
  ov::GameObject* sharedPanel(services::SharedPanel which) const override;
  ov::Text* totalGemsLabel() const override;
  int doubleCoinsOffer() const override { return doubleCoinsStatus; }

  // Writes a preference only when it is absent.
  static void setKey(const std::string& id, int value);

 private:
  void playTrail(ov::GameObject* trail, ov::Vec3 from, ov::Vec3 to);
  ov::Routine hideTrailAfter(ov::Ref<ov::GameObject> trail);
  void openUnlessShown(ov::GameObject* panel);
  void closeIfShown(ov::GameObject* panel);
};

}  // namespace orchava
