#pragma once
// The do-nothing services the accessors of Services.h answer with where the live component is
// absent (a test scene made without the home screen's services): one class each, named for what
// is missing. Each says once in the warning log, at its first use, that it stands in.
#include <map>
#include <string>

#include "game/shell/Services.h"
#include "game/shell/tuning/DataHolder.h"
#include "game/shell/tuning/ShopData.h"

namespace orchava::services {

// Says once that a service is absent.
class AbsentServiceNote {
 public:
  // The accessor is answering with this stand-in: said at the first use.
  void noteUse();
  bool reported() const { return reported_; }

 protected:
  explicit AbsentServiceNote(const char* what) : what_(what) {}

 private:
  const char* what_;
  bool reported_ = false;
};

// No shared panels service: no bar, popups or overlays; nothing is busy.
class NoSharedPanels final : public SharedPanelsService, public AbsentServiceNote {
 public:
  NoSharedPanels() : AbsentServiceNote("the shared panels service (Offers)") {}
  // The one stand-in, which the accessor answers with.
  static NoSharedPanels& one();
  void ShowCoinsAndDaimondsPanel() override {}
  void HideCoinsAndDaimondsPanel() override {}
  void UpdateCoinsDiamonds() override {}
  void ShowInsufficientCoinsErrorPanel() override {}
  void CloseInsufficientCoinsErrorPanel() override {}
  void ShowInsufficientGemsErrorPanel() override {}
  void CloseInsufficientGemsErrorPanel() override {}
  void ShowKitchenUpgradePanel() override {}
  void CloseKitchenUpgradePanel() override {}
  void CloseUpgradingItemDetailsPanel() override {}
  void KitchenUpgradePanelNextButton() override {}
  void ShowSceneLoadingPanel() override {}
  void CloseSceneLoadingPanel() override {}
  bool IsAnyAdPresentOnScreen() const override { return false; }
  bool IsUserPlayingGamePlay() const override { return false; }
  bool IsAnyRunningProgessOnScreen() const override;
  ov::GameObject* sharedPanel(SharedPanel) const override { return nullptr; }
  ov::Text* totalGemsLabel() const override { return nullptr; }
  int doubleCoinsOffer() const override { return 0; }
};

// No open-panel stack: it lists nothing.
class NoPanelStack final : public PanelStackService, public AbsentServiceNote {
 public:
  NoPanelStack() : AbsentServiceNote("the open-panel stack (PanelsManager)") {}
  // The one stand-in, which the accessor answers with.
  static NoPanelStack& one();
  void ShowPanel(ov::GameObject*) override {}
  void ClosePanel(ov::GameObject*) override {}
  bool keepsPanels() const override { return false; }
};

// No sound player in the scene: silence.
class NoShopSounds final : public ShopSoundService, public AbsentServiceNote {
 public:
  NoShopSounds() : AbsentServiceNote("the scene's sound player (GameSoundController)") {}
  // The one stand-in, which the accessor answers with.
  static NoShopSounds& one();
  void playMixerSound(int) override {}
  void playcPMachineSound(int) override {}
  void playFMachineSound(int) override {}
  void playPMachineSound(int) override {}
  void playFarmSound(ov::GameObject*, int) override {}
  void playCoinsCollectSound(ov::AudioSource*) override {}
  void playCoinsDropSound(ov::AudioSource*) override {}
  void playBasketClickSound() override {}
  void playDustbinSound() override {}
  void playGameWinSound() override {}
  void playGameLostSound() override {}
  void playCustomerSound(ov::AudioSource*, const std::string&) override {}
  void playTablePlacingSouds() override {}
  void playFishCuttingSound() override {}
  void playMilkShakeSound(int) override {}
  void playIceMachineSound(int) override {}
  void playSewingSound(int) override {}
  void playRocket(ov::AudioSource*) override {}
  void playPanFrySound(ov::AudioSource*, int) override {}
  void playAnimalSound(ov::AudioSource*, const std::string&) override {}
  void playAccpetSound() override {}
  void playTapSound() override {}
  void playBBqSound(ov::AudioSource*, int) override {}
  void playBreadMakingSound(ov::AudioSource*, int) override {}
  void coffeePourSound(ov::AudioSource*, int) override {}
  void popcornPrepareSound(ov::AudioSource*, int) override {}
  void sunflowerOilSound(ov::AudioSource*, int) override {}
  void playSauce(ov::AudioSource*) override {}
  void playStarSound(int) override {}
  void unpassSounds() override {}
};

// No analytics and toast service: no events are sent, no toasts shown, no texts translated.
class NoGameEvents final : public GameEventsService, public AbsentServiceNote {
 public:
  NoGameEvents() : AbsentServiceNote("the analytics and toast service (GameEvents)") {}
  // The one stand-in, which the accessor answers with.
  static NoGameEvents& one();
  void LogAnalyticsFunnelEvents(const std::string&, const std::vector<std::string>&) override {}
  void levelCompletedEvent(int, const std::string&, const std::string&) override {}
  void levelFailedEvent(int, const std::string&, const std::string&) override {}
  void levelStartEvent(int, const std::string&) override {}
  void levelRetryEvent(int, const std::string&) override {}
  void levelContinueEvent(int, const std::string&, const std::string&) override {}
  void levelUpEvent(int, const std::string&, const std::string&) override {}
  void shopProgress(int, const std::string&) override {}
  void unlockShop(const std::string&) override {}
  void playToast(const std::string&) override {}
  bool toastShows(const std::string&) const override { return false; }
  void endToast(const std::string&) override {}
  void ShowToast(const std::string&) override {}
  std::string getLocalizingText(const std::string&) const override { return {}; }
};

// No game controller: the built-in tuning values, with the emoji bubbles off since no remote
// switch has turned them on. The controller answers with the same values for an asset it lacks.
class NoGameController final : public GameTuningService, public AbsentServiceNote {
 public:
  NoGameController() : AbsentServiceNote("the game controller (GameController)") { tuning_.EmojiStatus = false; }
  // The one stand-in, which the accessor answers with; its values serve the controller too.
  static NoGameController& one();
  const DataHolder& tuning() const override { return tuning_; }
  const ShopLevels& levelTuning(int shop) const override;

 private:
  DataHolder tuning_;
  mutable std::map<int, ShopLevels> levels_;  // each shop's built-in levels, made at first ask
};

// No language panel: the choice is not remembered.
class NoLanguageChoice final : public LanguageChoiceService, public AbsentServiceNote {
 public:
  NoLanguageChoice() : AbsentServiceNote("the language panel (SelectedLanguage)") {}
  // The one stand-in, which the accessor answers with.
  static NoLanguageChoice& one();
  void applyAlanguage(const std::string&) override {}
};

}  // namespace orchava::services
