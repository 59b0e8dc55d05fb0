#pragma once
// What the shell's shared services (PanelsManager, Offers, the sound and keep-alive components)
// ask of the parts of the game built elsewhere: the shop's level manager and level-end screen,
// the home-screen controller, the kitchen upgrade panel, the advertising objects and the
// content-package service. Each is a small role; the scenes' parts implement them and register
// them in a SceneRoles component on a root of their scene (the shop scenes' ShopContext is one).
// A role not built yet is a named null implementation (NullRoles.h).
//
// A question is asked of the persistent scene's roles first (tests put their fakes there), then
// of the active scene's; the answer is about live objects only: nothing (nullopt / null / false)
// when that object does not exist, for example the level of a shop whose scene is not loaded.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/persistence/Wallet.h"

namespace ov {
class Text;
}

namespace orchava::shell {

// A shop's level manager (`Gamemanager`, `AnimalShopGamemanager`, `FruitShopGameManager`,
// `FlowerShopGameManager`, `GrainShopGameManager` for shops 1 to 5): its flags and calls.
struct LevelFlags {
  bool isGameStarted = false;
  bool isGameOver = false;
  bool isGamePaused = false;
  bool isHelp = false;  // a tutorial step holds the level
};
class LevelControl {
 public:
  virtual ~LevelControl() = default;
  virtual LevelFlags levelFlags() const = 0;
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  // The level end's next action: on to the next level through the loader scene.
  virtual void GameOver_NextButtonClick() = 0;
  // The level being played, as the shop's database manager has it (0 without one).
  virtual int playingLevel() const = 0;
  // The gems go through the shop's wallet operation.
  virtual void buyGems(int no_Of_Gems) = 0;
  // The extra-crop booster's farm count text shows the count; its empty-stock mark goes.
  virtual void showExtraCropBoosterCount(int count) = 0;
  virtual void hideExtraCropBoosterEmptyMark() = 0;
  // The level's time stops under a panel (the store) and runs again.
  virtual void pauseGameTime() = 0;
  virtual void resumeGameTime() = 0;
  // The player gives the failed level up from the level challenge's quit warning: the continue
  // offer closes and the level ends as failed.
  virtual void giveUpLevel() = 0;
};
// The upgrade suggestion after a level.
class UpgradeSuggestion {
 public:
  virtual ~UpgradeSuggestion() = default;
  virtual void chekctUpdateItem() = 0;
};
struct LevelView : LevelFlags {
  LevelControl* control = nullptr;
  UpgradeSuggestion* upgrade = nullptr;
  void PauseGame() const {
    if (control) control->PauseGame();
  }
  void ResumeGame() const {
    if (control) control->ResumeGame();
  }
  void chekctUpdateItem() const {
    if (upgrade) upgrade->chekctUpdateItem();
  }
};

// A shop's level-end screen (`FarmGameUI`, `AnimalGameUI`, `FruitGameUI`, `FlowerGameUI`,
// `GrainGameUI` for shops 1 to 5).
class LevelEndTotals {
 public:
  virtual ~LevelEndTotals() = default;
  virtual ov::Text* farmTotalGemsText() const = 0;  // its gem total text
  virtual void displayTotaCoinsAndGems() = 0;
  virtual int mainLevel() const = 0;  // the main level of the shop's database manager
  // A double-coins video was watched to its end.
  virtual void DoubleCoinsSuccess() = 0;
  // Hides the watch-video panel once the day's free diamonds are taken.
  virtual void showWatchVideoPanel() = 0;
};

// The home-screen controller `UiGamaManager` (only on the home screen).
struct HomeScreenView {
  ov::Ref<ov::GameObject> exitPanel;
  ov::Ref<ov::GameObject> helpCahracter;
  ov::Ref<ov::GameObject> VegetableShop;
  ov::Ref<ov::GameObject> VegetableShopPlayButton;
  ov::Ref<ov::GameObject> CanvasConsent;
  ov::Ref<ov::GameObject> levelPanel;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_playButton;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_upgradeButton;
  // The hint inviting an upgrade and the pointer at the upgrade button of the Veg level-3 lesson.
  ov::Ref<ov::GameObject> TimeForUpgradeTextHint;
  ov::Ref<ov::GameObject> ForceUpgradeButtonHelp;
  // The "!" markers of the daily-reward and spin-wheel buttons.
  ov::Ref<ov::GameObject> dailyRewardsExclamation;
  ov::Ref<ov::GameObject> spinnerExclamation;
  // The controller's `isChangeLanguage` flag (null: never raised).
  bool* isChangeLanguage = nullptr;
  // The home canvas `uiCanvas`: the fly-to-target effect's items fly on it.
  ov::Ref<ov::GameObject> uiCanvas;
};
class HomeScreen {
 public:
  virtual ~HomeScreen() = default;
  virtual HomeScreenView homeScreenView() = 0;
  // The home screen's wallet (`UiGamaManager.buyCoins` / `buyGems`), which keeps the Veg copy.
  virtual void buyCoins(int no_Of_Coins) = 0;
  virtual void buyGems(int no_Of_Gems) = 0;
  // A reward and its record in one commit (Wallet::grant) through that wallet.
  virtual Granted grant(const Reward& reward, const std::function<void()>& record) = 0;
};

// The home screen's download panel and the ways on from it, as the content-package service
// drives them (only on the home screen).
class HomeDownloads {
 public:
  virtual ~HomeDownloads() = default;
  // The download panel opens with the shop's title term, shows a progress (0 to 1) as its
  // percentage and bar, and closes.
  virtual void openDownloadPanel(const std::string& titleTerm) = 0;
  virtual void showDownloadProgress(float progress) = 0;
  virtual void closeDownloadPanel() = 0;
  // The network-error popup in place of the download panel.
  virtual void showNetworkError() = 0;
  // Closes whichever of the download panel and the network-error popup is shown.
  virtual void closeDownloadPopups() = 0;
  // The shop's package is in place: the shop's first levels start at once, a play click opens
  // the level target panel (true: the click was taken), otherwise the level grid opens.
  virtual bool openShopLevels(int shop, bool playClicked) = 0;
  virtual void enterShop(int shopNum) = 0;
};

// The home screen's welcome step `enableWelcome`, taken when the opening intro ends (only on the
// home screen).
class HomeWelcome {
 public:
  virtual ~HomeWelcome() = default;
  virtual void enableWelcome() = 0;
};

// The home screen's end of a free shop unlock (only on the home screen): unlocks the offered
// shop, plays its unlock effect and enters it.
class FreeShopUnlock {
 public:
  virtual ~FreeShopUnlock() = default;
  virtual void UnlockNewShopFreely() = 0;
};

// The kitchen upgrade panel component `KitchenUpgrades`.
class KitchenUpgrades {
 public:
  virtual ~KitchenUpgrades() = default;
  // False while the panel component does not exist.
  virtual bool present() const = 0;
  virtual bool* isAnyItemUpdaradedOnPanelOpen() = 0;
  virtual ov::GameObject* VegShopMixerForceUpgradeHelp() = 0;
  virtual int mainLevel() const = 0;
  virtual ov::GameObject* NextButton() = 0;
  virtual void InitializeKitchenItems() = 0;
  // The panel itself and its free-upgrade video button (the upgrade-page video shows it).
  virtual ov::GameObject* kitchenUpgradePanel() = 0;
  virtual ov::GameObject* upgradePageVideoButton() = 0;
};

// The advertising objects with a loading canvas.
enum class AdService {
  LaunchAds,                   // `LoadingCanvas`
  AppOpenAds,                  // `loadingCanvas`
  RewardVideoAds,              // `AdsLoadingCanvas` of the four rewarded-video services
  DailyRewardVideoAds,
  Rewarded_video_upgrade_page,
  SpinWheelVideoAds,
};
class AdCanvases {
 public:
  virtual ~AdCanvases() = default;
  // The loading canvas of an advertising object; null when that object does not exist.
  virtual ov::GameObject* adLoadingCanvas(AdService s) = 0;
  // The launch has hidden its loading canvas for this run: shown again, nothing would hide it.
  virtual bool launchCanvasReleased() { return false; }
  // The player accepted the home screen's terms page: a launch advertisement held for it goes on.
  virtual void termsAccepted() {}
};

// `Rewarded_video_upgrade_page::Check_rewarded_video_upgrade_page_status_in_remote_config`.
class UpgradePageVideo {
 public:
  virtual ~UpgradePageVideo() = default;
  virtual bool checkUpgradePageVideoStatus() = 0;
};

// The content-package service as the shared services ask it.
class ContentPackages {
 public:
  virtual ~ContentPackages() = default;
  virtual bool contentPackagesExist() = 0;
};

// The playing shop's level as the shared game-over panels (OffersGameOver) reach it: the level
// logic behind their buttons, implemented in game/level and given to the panels by the scene
// builder that makes them.
class PlayingLevelEnd {
 public:
  virtual ~PlayingLevelEnd() = default;
  // The extra customers a continue offers: the offered count, at most the spawner's total.
  virtual int continueExtraCustomers(int offered) = 0;
  // The playing level's coins reached its target.
  virtual bool levelTargetMet() = 0;
  // The processing overlay is done and no continue is offered: the level-end screen shows; a
  // level that waited on an offer is won first.
  virtual void endAfterProcessing(bool offerWaited) = 0;
  // --- the continue panel ---
  virtual void showContinueVideo() = 0;
  virtual void continueWithGems() = 0;
  virtual bool continueLevel(const std::string& source) = 0;
  virtual void closeContinueOffer() = 0;
  // --- the hurry-up popups ---
  virtual ov::Routine hurryUp(int count, bool isTimer, bool showStatus) = 0;
  // --- the game-over, pause and double-coins panels' buttons ---
  virtual void nextLevel() = 0;
  virtual void replayLevel() = 0;
  virtual void showUpgrades() = 0;
  virtual void goHome() = 0;
  virtual void showDoubleCoinsVideo() = 0;
  virtual void showRewardedVideo() = 0;
  virtual void resumeLevel() = 0;
  // The restart runs on the runner, an object that outlives the scene it reloads.
  virtual void restartLevel(ov::Component& runner) = 0;
  virtual void claimCoins() = 0;
};

// The roles of one scene, on one of its roots. A role left null is not in this scene.
class SceneRoles : public ov::Component {
 public:
  explicit SceneRoles(int shopNumber = 0) : rolesShop_(shopNumber) {}
  int rolesShop() const { return rolesShop_; }

  LevelControl* level = nullptr;
  UpgradeSuggestion* upgrade = nullptr;
  LevelEndTotals* levelEnd = nullptr;
  HomeScreen* home = nullptr;
  HomeDownloads* downloads = nullptr;
  FreeShopUnlock* freeUnlock = nullptr;
  HomeWelcome* welcome = nullptr;
  KitchenUpgrades* kitchen = nullptr;
  AdCanvases* adCanvases = nullptr;
  UpgradePageVideo* upgradePageVideo = nullptr;
  // Null: the live package service answers.
  ContentPackages* packages = nullptr;

  // The answers of this scene; tests' fakes answer for any shop.
  virtual LevelControl* levelFor(int shop) { return shop == rolesShop_ ? level : nullptr; }
  virtual LevelEndTotals* levelEndFor(int shop) { return shop == rolesShop_ ? levelEnd : nullptr; }
  virtual HomeScreen* homeRole() { return home; }
  virtual KitchenUpgrades* kitchenRole() { return kitchen; }
  virtual ContentPackages* packagesRole() { return packages; }

 private:
  int rolesShop_;
};

// --- what the shell code calls; each gives the "absent" answer where no scene has the role ---
std::optional<LevelView> levelOf(int shopNumber);
LevelEndTotals* levelEndScreenOf(int shopNumber);
std::optional<HomeScreenView> homeScreen();
// The home screen's controller; null where no home screen is loaded.
HomeScreen* homeScreenRole();
// The home screen's download side; null where no home screen is loaded.
HomeDownloads* homeDownloads();
// The home screen's welcome step; null where no home screen is loaded.
HomeWelcome* homeWelcome();
// The home screen's free unlock; null where no home screen is loaded.
FreeShopUnlock* freeShopUnlock();
KitchenUpgrades* kitchenUpgrades();
ov::GameObject* adLoadingCanvas(AdService s);
bool launchCanvasReleased();
void termsAccepted();
bool checkUpgradePageVideoStatus();
// The content-package service `AssetBundleManager` exists.
bool contentPackagesExist();

// The number of the active scene.
int activeSceneNumber();

}  // namespace orchava::shell
