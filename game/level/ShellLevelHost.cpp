/*
 * Passes the level's requests on to the shared panels, the panel stack, the advertisements, the
 * event service and the scene's sound player. The host keeps only the two references given at
 * construction, and either may be null: without a manager the hurry-up routine is not started, and
 * without a sound player the sound calls do nothing. The methods do not depend on each other, so
 * they need no order of calls.
 */
#include "game/level/ShellLevelHost.h"

#include "engine/audio/Audio.h"
#include "game/ads/Advertising.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/InterstitialAds.h"
#include "game/level/LevelManagerCore.h"
#include "game/shell/PanelStack.h"
#include "game/level/gameover/PlayingShopLevelEnd.h"
#include "game/meta/LevelChallenges.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/Services.h"
#include "game/shell/Sounds.h"

namespace orchava {

namespace {

bool shownPanel(const ov::GameObject* panel) { return ov::shown(panel); }
// Fetched again on each call rather than kept, so the host holds no pointer to a panel that may be
// replaced or destroyed between calls.
ov::GameObject* pausePanel() { return services::sharedPanels().sharedPanel(services::SharedPanel::PausePanel); }
ov::GameObject* challengePanel() {
  return services::sharedPanels().sharedPanel(services::SharedPanel::LevelChallengePanel);
}

}  // namespace

ShellLevelHost::ShellLevelHost(LevelManagerCore* manager, GameSoundController* sounds)
    : manager_(manager), sounds_(sounds) {}

void ShellLevelHost::hideCoinsAndDaimondsPanel() { services::sharedPanels().HideCoinsAndDaimondsPanel(); }
void ShellLevelHost::updateCoinsDiamonds() { services::sharedPanels().UpdateCoinsDiamonds(); }
bool ShellLevelHost::isPausePanelShown() { return shownPanel(pausePanel()); }
// The null test keeps a missing pause panel from reaching the panel stack. The general showPanel
// and closePanel below pass on whatever the caller gives them.
void ShellLevelHost::showPausePanel() {
  if (ov::GameObject* p = pausePanel()) services::panelStack().ShowPanel(p);
}
void ShellLevelHost::closePausePanel() {
  if (ov::GameObject* p = pausePanel()) services::panelStack().ClosePanel(p);
}
void ShellLevelHost::showPanel(ov::GameObject* panel) { services::panelStack().ShowPanel(panel); }
void ShellLevelHost::closePanel(ov::GameObject* panel) { services::panelStack().ClosePanel(panel); }
void ShellLevelHost::showSceneLoadingPanel() { services::sharedPanels().ShowSceneLoadingPanel(); }
// Without a live OffersGameOver the answer is false, so a caller cannot tell an absent screen from
// a hidden one.
bool ShellLevelHost::isGameOverPanelShown() {
  OffersGameOver* o = OffersGameOver::live();
  return o && shownPanel(o->gameOverPanel.get());
}
void ShellLevelHost::closeGameOverPanel() {
  if (OffersGameOver* o = OffersGameOver::live()) levelend::closePanel(o->gameOverPanel.get());
}
void ShellLevelHost::showKitchenUpgradePanel() { services::sharedPanels().ShowKitchenUpgradePanel(); }
bool ShellLevelHost::isLevelChallengePanelShown() { return shownPanel(challengePanel()); }
// The popups are closed through their own object, so they are dealt with even when the challenge
// panel itself was not open.
void ShellLevelHost::closeLevelChallenge() {
  levelend::closePanel(challengePanel());
  if (LevelChallenges* c = services::live<LevelChallenges>()) c->CloseLevelChallengePanelPopups();
}
// The routine is started on the manager because the host is not a component and cannot run one
// itself.
void ShellLevelHost::checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) {
  if (LevelManagerCore* m = manager_.get()) m->startRoutine(PlayingShopLevelEnd::hurryUpOn(manager_, count, isTimer, showStatus));
}
void AppOpenAdsGameplayHold::setGameplayInitializing(bool on) {
  if (AppOpenAds* live = services::live<AppOpenAds>()) live->IsGameplayInitializing = on;
}

// The instance is a static pointer, so it is tested for being alive before use; the same test
// guards the home button advertisement below.
void ShellLevelHost::requestInterstitial() {
  if (ov::alive(InterstitialAds::instance)) InterstitialAds::instance->RequestInterstitial();
}
void ShellLevelHost::showHomeButtonInterstitial() {
  if (ov::alive(HomeButtonPressInterstitialAds::instance)) HomeButtonPressInterstitialAds::instance->ShowInterstitialAd();
}

void ShellLevelHost::playBGM() {
  if (sounds_) sounds_->playBGM();
}
void ShellLevelHost::passSounds() {
  if (sounds_) sounds_->passSounds();
}
void ShellLevelHost::unpassSounds() {
  if (sounds_) sounds_->unpassSounds();
}
void ShellLevelHost::pauseGameSounds() {
  if (sounds_) sounds_->pauseGameSounds();
}
void ShellLevelHost::unPauseGameSounds() {
  if (sounds_) sounds_->unPauseGameSounds();
}
// Needs three things at once: the player, its button source and the bell clip. If one is missing
// the bell is skipped without a message.
void ShellLevelHost::playAlertBell() {
  if (sounds_ && sounds_->buttonSoundSource && sounds_->alertBell) sounds_->buttonSoundSource->playOneShot(sounds_->alertBell);
}
void ShellLevelHost::buttonClick() {
  if (sounds_) sounds_->buttonClick();
}

void ShellLevelHost::levelStartEvent(int level, const std::string& shopName) {
  services::events().levelStartEvent(level, shopName);
}
void ShellLevelHost::levelRetryEvent(int level, const std::string& shopName) {
  services::events().levelRetryEvent(level, shopName);
}
void ShellLevelHost::playToast(const std::string& term) { services::events().playToast(term); }
// Only sets a flag on the bundle manager; the scene change itself is not started here.
void ShellLevelHost::setReturningToHomeScene() {
  if (AssetBundleManager* a = AssetBundleManager::bundleManagerInstance; ov::alive(a)) a->isUserReturningToHomeScene = true;
}

}  // namespace orchava
