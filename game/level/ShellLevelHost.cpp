#include "game/level/ShellLevelHost.h"

#include "engine/audio/Audio.h"
#include "game/ads/Advertising.h"
#include "game/level/LevelManagerCore.h"
#include "game/shell/PanelStack.h"
#include "game/level/gameover/PlayingShopLevelEnd.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Sounds.h"

namespace orchava {

namespace {

Offers* offers() { return ov::alive(Offers::instance) ? Offers::instance : nullptr; }
PanelsManager* stack() { return ov::alive(PanelsManager::instance) ? PanelsManager::instance : nullptr; }
GameEvents* events() { return ov::alive(GameEvents::instance) ? GameEvents::instance : nullptr; }
bool shownPanel(const ov::GameObject* panel) { return ov::shown(panel); }

}  // namespace

ShellLevelHost::ShellLevelHost(LevelManagerCore* manager, GameSoundController* sounds)
    : manager_(manager), sounds_(sounds) {}

void ShellLevelHost::hideCoinsAndDaimondsPanel() {
  if (Offers* o = offers()) o->HideCoinsAndDaimondsPanel();
}
void ShellLevelHost::updateCoinsDiamonds() {
  if (Offers* o = offers()) o->UpdateCoinsDiamonds();
}
bool ShellLevelHost::isPausePanelShown() { return offers() && shownPanel(offers()->pausePanel.get()); }
void ShellLevelHost::showPausePanel() {
  if (offers() && stack()) stack()->ShowPanel(offers()->pausePanel.get());
}
void ShellLevelHost::closePausePanel() {
  if (offers() && stack()) stack()->ClosePanel(offers()->pausePanel.get());
}
void ShellLevelHost::showPanel(ov::GameObject* panel) {
  if (PanelsManager* p = stack()) p->ShowPanel(panel);
}
void ShellLevelHost::closePanel(ov::GameObject* panel) {
  if (PanelsManager* p = stack()) p->ClosePanel(panel);
}
void ShellLevelHost::showSceneLoadingPanel() {
  if (Offers* o = offers()) o->ShowSceneLoadingPanel();
}
bool ShellLevelHost::isGameOverPanelShown() {
  OffersGameOver* o = OffersGameOver::live();
  return o && shownPanel(o->gameOverPanel.get());
}
void ShellLevelHost::closeGameOverPanel() {
  if (OffersGameOver* o = OffersGameOver::live()) levelend::closePanel(o->gameOverPanel.get());
}
void ShellLevelHost::showKitchenUpgradePanel() {
  if (Offers* o = offers()) o->ShowKitchenUpgradePanel();
}
bool ShellLevelHost::isLevelChallengePanelShown() {
  return offers() && shownPanel(offers()->levelChallengePanel.get());
}
void ShellLevelHost::closeLevelChallenge() {
  if (Offers* o = offers()) levelend::closePanel(o->levelChallengePanel.get());
}
void ShellLevelHost::checkLastFewCustomersOrTimeHelp(int count, bool isTimer, bool showStatus) {
  if (LevelManagerCore* m = manager_.get()) m->startRoutine(PlayingShopLevelEnd::hurryUpOn(manager_, count, isTimer, showStatus));
}
void ShellLevelHost::requestInterstitial() { InterstitialAds::RequestInterstitial(); }
void ShellLevelHost::showHomeButtonInterstitial() { HomeButtonPressInterstitialAds::ShowInterstitialAd(); }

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
void ShellLevelHost::playAlertBell() {
  if (sounds_ && sounds_->buttonSoundSource && sounds_->alertBell) sounds_->buttonSoundSource->playOneShot(sounds_->alertBell);
}
void ShellLevelHost::buttonClick() {
  if (sounds_) sounds_->buttonClick();
}

void ShellLevelHost::levelStartEvent(int level, const std::string& shopName) {
  if (GameEvents* e = events()) e->levelStartEvent(level, shopName);
}
void ShellLevelHost::levelRetryEvent(int level, const std::string& shopName) {
  if (GameEvents* e = events()) e->levelRetryEvent(level, shopName);
}
void ShellLevelHost::playToast(const std::string& term) {
  if (GameEvents* e = events()) e->playToast(term);
}
void ShellLevelHost::setReturningToHomeScene() {
  if (AssetBundleManager* a = AssetBundleManager::bundleManagerInstance; ov::alive(a)) a->isUserReturningToHomeScene = true;
}

}  // namespace orchava
