#pragma once
// What a level manager asks of its neighbours: the shared panels, sounds, analytics, the shop's
// unlock schedule, customer spawner, plot manager and level-end screen, and the later parts of
// the level flow (game-over decision, screen-switch help, idle hints). The shop scene's builder
// fills the hooks with the scene's and the persistent objects' operations; a hook left empty
// does nothing (an answering hook gives the answer noted beside it).
#include <functional>
#include <string>
#include <utility>

namespace ov {
class GameObject;
}

namespace orchava {

struct LevelLinks {
  // --- shared panels (`Offers`, `PanelsManager`) ---
  std::function<void()> hideCoinsAndDaimondsPanel;  // Offers::HideCoinsAndDaimondsPanel
  std::function<void()> updateCoinsDiamonds;        // Offers::UpdateCoinsDiamonds
  std::function<bool()> isPausePanelShown;          // Offers' pause panel on screen (empty: false)
  std::function<void()> showPausePanel;             // PanelsManager::ShowPanel(Offers.pausePanel)
  std::function<void()> closePausePanel;            // PanelsManager::ClosePanel(Offers.pausePanel)
  std::function<void(ov::GameObject*)> showPanel;   // PanelsManager::ShowPanel
  std::function<void(ov::GameObject*)> closePanel;  // PanelsManager::ClosePanel
  std::function<void()> showSceneLoadingPanel;      // Offers::ShowSceneLoadingPanel
  std::function<bool()> isGameOverPanelShown;       // Offers' game-over panel on screen (empty: false)
  std::function<void()> closeGameOverPanel;         // PanelsManager::ClosePanel(Offers.gameOverPanel)
  std::function<void()> showKitchenUpgradePanel;    // Offers::ShowKitchenUpgradePanel
  std::function<void()> closeLevelChallenge;        // the level-challenge panel and its popups (Veg)
  // The hurry-up popup routine Offers::CheckLastFewCustomersOrTimeHelp(count, isTimer,
  // showStatus), started on the manager.
  std::function<void(int count, bool isTimer, bool showStatus)> checkLastFewCustomersOrTimeHelp;

  // --- advertising ---
  std::function<void()> requestInterstitial;  // InterstitialAds::RequestInterstitial
  std::function<void()> showHomeButtonInterstitial;  // HomeButtonPressInterstitialAds::ShowInterstitialAd

  // --- sounds (`GameSoundController`) ---
  std::function<void()> playBGM;
  std::function<void()> passSounds;
  std::function<void()> unpassSounds;
  std::function<void()> pauseGameSounds;
  std::function<void()> unPauseGameSounds;
  std::function<void()> playAlertBell;  // the alertBell clip, once, on buttonSoundSource
  std::function<void()> buttonClick;

  // --- analytics and toasts (`GameEvents`) ---
  std::function<void(int level, const std::string& shopName)> levelStartEvent;
  std::function<void(int level, const std::string& shopName)> levelRetryEvent;
  std::function<void(ov::GameObject*)> setToastObject;  // the scene's toast object
  std::function<void(const std::string& term)> playToast;  // the in-game toast

  // --- store panel (`InApp_NoAds`) and content packages (`AssetBundleManager`) ---
  std::function<void()> showStoreBoosterTab;       // ShowInAppPanel, then OpenBoosterPopup
  std::function<void()> clearDownloadCache;        // the engine's content download cache
  std::function<void()> setReturningToHomeScene;   // AssetBundleManager.isUserReturningToHomeScene

  // --- swipe input (`FingerTouch`) ---
  std::function<bool()> isFarmShown;  // FingerTouch.isFarm (empty: false)

  // --- the shop's unlock schedule (UnlockTable, GrainUnlock, AnimalUnlock, ...) ---
  // showUnlockPanel(level): true when no tutorial step holds the start (empty: true).
  std::function<bool(int level)> showUnlockPanel;
  // Veg: the tutorial help icon is shown (empty: false).
  std::function<bool()> isTutorialHelpIconShown;
  // Veg: the unlock schedule exists and its level-2 lesson is not shown (empty: false).
  std::function<bool()> maySelectPopupHideOnPause;

  // --- the shop's customer spawner, level-end screen, plot manager, bouquet maker ---
  std::function<void()> startCreatingCustomer;
  std::function<void()> showTimeBar;               // the level-end screen's ShowTimeBar
  std::function<void()> displayTotaCoinsAndGems;   // the level-end screen's gem text
  std::function<void()> saveFarm;                  // FieldPlacing::saveDatatoDataBase, ...
  std::function<void()> pauseFarmTime;             // FieldPlacing::pauseLandTime, ...
  std::function<void()> resumeFarmTime;            // FieldPlacing::resumeLandTime, ...
  std::function<void()> startBouquetMaker;         // BoquetMaking::startMachine (Flower)

  // --- later parts of the level flow ---
  std::function<void()> checkGameOver;                    // the game-over decision
  std::function<void(int remaining)> checkForScreenSwitchHelp;
  std::function<void(int idleSeconds)> showCustomersMostDemandingItem;
};

// Calls a hook when it is set.
template <class F, class... A>
void callLink(const F& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

// Asks an answering hook, or gives the answer of an empty one.
template <class R, class... P, class... A>
R askLink(const std::function<R(P...)>& hook, R whenEmpty, A&&... args) {
  return hook ? hook(std::forward<A>(args)...) : whenEmpty;
}

}  // namespace orchava
