#pragma once
// The level's host: the persistent services, each looked up when called, so a service that is
// absent (a test scene) does nothing, and the scene's sound player.
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace orchava {

class GameSoundController;

// The target strip's hold on the app-open advertisement (`AppOpenAds.IsGameplayInitializing`).
class AppOpenAdsGameplayHold final : public AppOpenAdsHold {
 public:
  void setGameplayInitializing(bool on) override;
};

class ShellLevelHost : public LevelHost {
 public:
  ShellLevelHost(LevelManagerCore* manager, GameSoundController* sounds);

  void hideCoinsAndDaimondsPanel() override;
  void updateCoinsDiamonds() override;
  bool isPausePanelShown() override;
  void showPausePanel() override;
  void closePausePanel() override;
  void showPanel(ov::GameObject* panel) override;
  void closePanel(ov::GameObject* panel) override;
  void showSceneLoadingPanel() override;
  bool isGameOverPanelShown() override;
  void closeGameOverPanel() override;
  void showKitchenUpgradePanel() override;
  bool isLevelChallengePanelShown() override;
  void closeLevelChallenge() override;
  void checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) override;
  void requestInterstitial() override;
  void showHomeButtonInterstitial() override;
  void playBGM() override;
  void passSounds() override;
  void unpassSounds() override;
  void pauseGameSounds() override;
  void unPauseGameSounds() override;
  void playAlertBell() override;
  void buttonClick() override;
  void levelStartEvent(int level, const std::string& shopName) override;
  void levelRetryEvent(int level, const std::string& shopName) override;
  void playToast(const std::string& term) override;
  void setReturningToHomeScene() override;

 private:
  ov::Ref<LevelManagerCore> manager_;
  ov::Ref<GameSoundController> sounds_;
};

}  // namespace orchava
