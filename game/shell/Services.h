#pragma once
// The one way game code reaches the persistent services: the shared panels (Offers), the panel
// stack (PanelsManager), the shop's sound player (GameSoundController), the analytics and toast
// service (GameEvents), the game controller's tuning assets (GameController) and the language
// panel (SelectedLanguage).
//
// Each accessor answers with the live component through the narrow interface below, which the
// component implements. Where the component is absent (a test scene made without the home
// screen's services) it answers with that service's do-nothing implementation (NullServices.h),
// which says once in the warning log that it stands in, so a missing service is visible and
// never a crash.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/shell/tuning/DataHolder.h"
#include "game/shell/tuning/ShopData.h"

namespace ov {
class AudioSource;
class Text;
}  // namespace ov

namespace orchava {

namespace services {

// The panels of the shared panels service that scene parts read.
enum class SharedPanel { CoinsAndGemsBar, PausePanel, LevelChallengePanel, CoinsErrorPopUp, GemsErrorPopUp };

// `Offers`: the coin-and-gem bar, the not-enough-funds popups, the kitchen upgrade panel's
// frame, the loading overlays and the busy tests.
class SharedPanelsService {
 public:
  virtual ~SharedPanelsService() = default;
  virtual void ShowCoinsAndDaimondsPanel() = 0;
  virtual void HideCoinsAndDaimondsPanel() = 0;
  virtual void UpdateCoinsDiamonds() = 0;
  virtual void ShowInsufficientCoinsErrorPanel() = 0;
  virtual void CloseInsufficientCoinsErrorPanel() = 0;
  virtual void ShowInsufficientGemsErrorPanel() = 0;
  virtual void CloseInsufficientGemsErrorPanel() = 0;
  virtual void ShowKitchenUpgradePanel() = 0;
  virtual void CloseKitchenUpgradePanel() = 0;
  virtual void CloseUpgradingItemDetailsPanel() = 0;
  virtual void KitchenUpgradePanelNextButton() = 0;
  virtual void ShowSceneLoadingPanel() = 0;
  virtual void CloseSceneLoadingPanel() = 0;
  virtual bool IsAnyAdPresentOnScreen() const = 0;
  virtual bool IsUserPlayingGamePlay() const = 0;
  // A consent, advertisement loading or overlay canvas is shown.
  virtual bool IsAnyRunningProgessOnScreen() const = 0;
  // The panel's object; null when the service has none.
  virtual ov::GameObject* sharedPanel(SharedPanel which) const = 0;
  // The bar's gem total.
  virtual ov::Text* totalGemsLabel() const = 0;
  // The double-coins offer switch (1 on).
  virtual int doubleCoinsOffer() const = 0;
};

// `PanelsManager`: the open-panel stack the back key closes from the top.
class PanelStackService {
 public:
  virtual ~PanelStackService() = default;
  virtual void ShowPanel(ov::GameObject* showingPanel) = 0;
  virtual void ClosePanel(ov::GameObject* closingPanel) = 0;
  // False for the do-nothing stack: a caller that shows its panels without a stack (a shop
  // scene loaded on its own) then shows and hides them itself.
  virtual bool keepsPanels() const = 0;
};

// `GameSoundController`: the shop scene's sound effects.
class ShopSoundService {
 public:
  virtual ~ShopSoundService() = default;
  virtual void playMixerSound(int state) = 0;
  virtual void playcPMachineSound(int state) = 0;
  virtual void playFMachineSound(int state) = 0;
  virtual void playPMachineSound(int state) = 0;
  virtual void playFarmSound(ov::GameObject* farmPlot, int state) = 0;
  virtual void playCoinsCollectSound(ov::AudioSource* source) = 0;
  virtual void playCoinsDropSound(ov::AudioSource* source) = 0;
  virtual void playBasketClickSound() = 0;
  virtual void playDustbinSound() = 0;
  virtual void playGameWinSound() = 0;
  virtual void playGameLostSound() = 0;
  virtual void playCustomerSound(ov::AudioSource* source, const std::string& id) = 0;
  virtual void playTablePlacingSouds() = 0;
  virtual void playFishCuttingSound() = 0;
  virtual void playMilkShakeSound(int state) = 0;
  virtual void playIceMachineSound(int state) = 0;
  virtual void playSewingSound(int state) = 0;
  virtual void playRocket(ov::AudioSource* source) = 0;
  virtual void playPanFrySound(ov::AudioSource* source, int state) = 0;
  virtual void playAnimalSound(ov::AudioSource* source, const std::string& id) = 0;
  virtual void playAccpetSound() = 0;
  virtual void playTapSound() = 0;
  virtual void playBBqSound(ov::AudioSource* source, int state) = 0;
  virtual void playBreadMakingSound(ov::AudioSource* source, int state) = 0;
  virtual void coffeePourSound(ov::AudioSource* source, int state) = 0;
  virtual void popcornPrepareSound(ov::AudioSource* source, int state) = 0;
  virtual void sunflowerOilSound(ov::AudioSource* source, int state) = 0;
  virtual void playSauce(ov::AudioSource* source) = 0;
  virtual void playStarSound(int index) = 0;
  virtual void unpassSounds() = 0;
};

// `GameEvents`: analytics events, toasts and localised texts.
class GameEventsService {
 public:
  virtual ~GameEventsService() = default;
  virtual void LogAnalyticsFunnelEvents(const std::string& eventName, const std::vector<std::string>& values) = 0;
  virtual void levelCompletedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) = 0;
  virtual void levelFailedEvent(int levelNo, const std::string& shopName, const std::string& level_duration) = 0;
  virtual void levelStartEvent(int levelNo, const std::string& shopName) = 0;
  virtual void levelRetryEvent(int levelNo, const std::string& shopName) = 0;
  virtual void levelContinueEvent(int levelNo, const std::string& shopName, const std::string& level_continue_opt_in) = 0;
  virtual void levelUpEvent(int levelNo, const std::string& shopName, const std::string& level_duration) = 0;
  virtual void shopProgress(int levelNo, const std::string& shopName) = 0;
  // A later shop was unlocked (its unlock key as the name).
  virtual void unlockShop(const std::string& shopName) = 0;
  virtual void playToast(const std::string& msg) = 0;
  // The in-game toast is showing this term; its end, where it is.
  virtual bool toastShows(const std::string& term) const = 0;
  virtual void endToast(const std::string& term) = 0;
  virtual void ShowToast(const std::string& msg) = 0;
  // The term's translation in the current language; empty when there is none.
  virtual std::string getLocalizingText(const std::string& term) const = 0;
};

// `GameController`: the run's tuning assets (the built-in values until remote values arrive).
class GameTuningService {
 public:
  virtual ~GameTuningService() = default;
  virtual const DataHolder& tuning() const = 0;
  // A shop's levels: the remote values where they came, else its row's built-in ones; all 0 for a
  // number no shop has.
  virtual const ShopLevels& levelTuning(int shop) const = 0;
};

// `SelectedLanguage`: the language panel's memory of the choice.
class LanguageChoiceService {
 public:
  virtual ~LanguageChoiceService() = default;
  virtual void applyAlanguage(const std::string& lan) = 0;
};

// --- the accessors ---
SharedPanelsService& sharedPanels();
PanelStackService& panelStack();
ShopSoundService& sounds();
GameEventsService& events();
GameTuningService& gameTuning();
LanguageChoiceService& language();

// A panel opened and closed through the stack; where there is none (a shop scene loaded on its
// own) it is only shown or hidden.
void showThroughStack(ov::GameObject* panel);
void closeThroughStack(ov::GameObject* panel);

// The live component itself, null when absent: for a service's own code and the builders that
// fill its fields, which need the object rather than its calls.
template <class T>
T* live() {
  return ov::alive(T::instance) ? T::instance : nullptr;
}

}  // namespace services
}  // namespace orchava
