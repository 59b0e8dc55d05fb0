#pragma once
// The roles a shop level's parts play for each other. Each is a small interface that the real
// component implements; a role not built yet is bound to its null implementation in
// NullSeams.h. A scene part reaches them through its scene's ShopContext.
#include <string>

namespace ov {
class GameObject;
}

namespace orchava {

class LevelManagerCore;

// The persistent services as a level uses them: the shared panels and their stack, the scene's
// sound player, the funnel events and toasts, the interstitials and the content-package service.
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  // --- shared panels ---
  virtual void hideCoinsAndDaimondsPanel() = 0;
  virtual void updateCoinsDiamonds() = 0;
  virtual bool isPausePanelShown() = 0;
  virtual void showPausePanel() = 0;
  virtual void closePausePanel() = 0;
  virtual void showPanel(ov::GameObject* panel) = 0;
  virtual void closePanel(ov::GameObject* panel) = 0;
  virtual void showSceneLoadingPanel() = 0;
  virtual bool isGameOverPanelShown() = 0;
  virtual void closeGameOverPanel() = 0;
  virtual void showKitchenUpgradePanel() = 0;
  // The level-challenge panel and its popups.
  virtual void closeLevelChallenge() = 0;
  // The hurry-up popup routine (count, isTimer, showStatus), started on the level manager.
  virtual void checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) = 0;
  // --- advertising ---
  virtual void requestInterstitial() = 0;
  virtual void showHomeButtonInterstitial() = 0;
  // --- the scene's sound player ---
  virtual void playBGM() = 0;
  virtual void passSounds() = 0;
  virtual void unpassSounds() = 0;
  virtual void pauseGameSounds() = 0;
  virtual void unPauseGameSounds() = 0;
  virtual void playAlertBell() = 0;
  virtual void buttonClick() = 0;
  // --- events and toasts ---
  virtual void levelStartEvent(int level, const std::string& shopName) = 0;
  virtual void levelRetryEvent(int level, const std::string& shopName) = 0;
  virtual void playToast(const std::string& term) = 0;
  // --- content packages: the loader opens the home screen next ---
  virtual void setReturningToHomeScene() = 0;
};

// The shop's unlock schedule as the level's start and pause ask it.
class UnlockSchedule {
 public:
  virtual ~UnlockSchedule() = default;
  // True when no tutorial step holds the level's start.
  virtual bool showUnlockPanel(int level) = 0;
  // The tutorial's help icon is on screen (a pause is refused then).
  virtual bool isTutorialHelpIconShown() = 0;
  // The schedule exists and its level-2 lesson is not shown.
  virtual bool maySelectPopupHideOnPause() = 0;
};

// The customers of the level: the spawner and the tutorial customers beside it.
class CustomerFlow {
 public:
  virtual ~CustomerFlow() = default;
  virtual void startCreatingCustomer() = 0;
};

// The shop's level-end screen as the running level asks it.
class LevelEndHost {
 public:
  virtual ~LevelEndHost() = default;
  virtual void ShowTimeBar() = 0;
  virtual void displayTotaCoinsAndGems() = 0;
};

// The decision whether the level is over.
class GameOverCheck {
 public:
  virtual ~GameOverCheck() = default;
  virtual void checkGameOver() = 0;
};

// The shop's farm as the level's pause and exits ask it.
class FarmSide {
 public:
  virtual ~FarmSide() = default;
  virtual void saveFarm() = 0;
  virtual void pauseFarmTime() = 0;
  virtual void resumeFarmTime() = 0;
};

// The Flower shop's bouquet maker.
class BouquetMaker {
 public:
  virtual ~BouquetMaker() = default;
  virtual void startMachine() = 0;
};

// The level manager's idle hints.
class IdleHints {
 public:
  virtual ~IdleHints() = default;
  virtual void checkForScreenSwitchHelp(int remainingSeconds) = 0;
  virtual void showCustomersMostDemandingItem(int idleSeconds) = 0;
};

// The store panel's booster tab.
class StorePanel {
 public:
  virtual ~StorePanel() = default;
  virtual void showStoreBoosterTab() = 0;
};

// The engine's content download cache.
class DownloadCache {
 public:
  virtual ~DownloadCache() = default;
  virtual void clearDownloadCache() = 0;
};

// The toast service's object of the scene's in-game toast.
class ToastHandover {
 public:
  virtual ~ToastHandover() = default;
  virtual void setToastObject(ov::GameObject* toast) = 0;
};

// What the shop floor's stations ask of the level and the shop: the score, the price table, the
// made items' upgrade states and the in-game toast.
class StationHost {
 public:
  virtual ~StationHost() = default;
  // The level score loses the amount, never going below 0.
  virtual void decreaseScore(int amount) = 0;
  virtual int returnPrice(const std::string& code) = 0;
  // A made item's upgrade state (tJuiceStatus, fFriesStatus, ...).
  virtual int itemStatus(const std::string& code) = 0;
  virtual void playToast(const std::string& msg) = 0;
};

// The level manager's hints about the stations.
class StationHints {
 public:
  virtual ~StationHints() = default;
  // Hides the idle tap hints; run at the start of every tap.
  virtual void resetIdleTapHint() = 0;
  // Shows the go-to-farm indicator when it is hidden (an empty basket).
  virtual void showJumpToFarmHelp() = 0;
  // The mixer took an input / its glasses are filled.
  virtual void setJuiceMachineBusy(bool busy) = 0;
};

// The achievements a station's action counts for.
class Achievements {
 public:
  virtual ~Achievements() = default;
  virtual void checkAchievement(const std::string& code) = 0;
};

// The game controller's choice of how items fly from a station.
class MoveStyle {
 public:
  virtual ~MoveStyle() = default;
  // True: a straight line; false: the arc.
  virtual bool isUsingStraightMove() = 0;
};

}  // namespace orchava
