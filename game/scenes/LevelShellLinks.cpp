// A shop level's links to the persistent services: the shared panels, the stack, the sounds,
// the funnel events, the toasts and the content-package service. Each hook looks the service up
// when called, so a service that is absent (a test scene) leaves the hook doing nothing.
#include "engine/core/Object.h"
#include "game/level/LevelManagerCore.h"
#include "game/scenes/Scenes.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Sounds.h"

namespace orchava::scenes {

namespace {

// Wraps an action so that Offers::instance is tested and read at each call, not when the level is
// linked. The closure captures only the action, so the overlay may appear or go away after linking
// and the hook still acts on the current one.
template <class F>
auto withOffers(F f) {
  return [f] {
    if (ov::alive(Offers::instance)) f(*Offers::instance);
  };
}

// Unlike withOffers, this is bound to one given object: the closure holds its own copy of the Ref
// and tests it on each call, so an empty Ref gives a hook that can be called and does nothing.
template <class F>
auto withSounds(ov::Ref<GameSoundController> sounds, F f) {
  return [sounds, f] {
    if (sounds) f(*sounds);
  };
}

// A null panel counts as not shown, and so does one whose parent is switched off, since the
// hierarchy state is read rather than the panel's own flag.
bool shownPanel(ov::GameObject* panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

void linkLevelToShell(LevelManagerCore* m, GameSoundController* soundPlayer) {
  if (!m) return;
  LevelLinks& l = m->links;
  l.hideCoinsAndDaimondsPanel = withOffers([](Offers& o) { o.HideCoinsAndDaimondsPanel(); });
  l.updateCoinsDiamonds = withOffers([](Offers& o) { o.UpdateCoinsDiamonds(); });
  l.showSceneLoadingPanel = withOffers([](Offers& o) { o.ShowSceneLoadingPanel(); });
  l.showKitchenUpgradePanel = withOffers([](Offers& o) { o.ShowKitchenUpgradePanel(); });
  // Without Offers the answer is false, so a level with no overlay reads as not paused.
  l.isPausePanelShown = [] { return ov::alive(Offers::instance) && shownPanel(Offers::instance->pausePanel.get()); };
  // Two services are needed: Offers holds the panel and PanelsManager opens it. If either is gone,
  // nothing opens.
  l.showPausePanel = [] {
    if (ov::alive(Offers::instance) && ov::alive(PanelsManager::instance))
      PanelsManager::instance->ShowPanel(Offers::instance->pausePanel.get());
  };
  l.closePausePanel = [] {
    if (ov::alive(Offers::instance) && ov::alive(PanelsManager::instance))
      PanelsManager::instance->ClosePanel(Offers::instance->pausePanel.get());
  };
  l.showPanel = [](ov::GameObject* panel) {
    if (ov::alive(PanelsManager::instance)) PanelsManager::instance->ShowPanel(panel);
  };
  l.closePanel = [](ov::GameObject* panel) {
    if (ov::alive(PanelsManager::instance)) PanelsManager::instance->ClosePanel(panel);
  };

  // The raw pointer goes into a Ref once, and each sound hook below copies that Ref. A null
  // soundPlayer therefore still leaves these hooks callable.
  ov::Ref<GameSoundController> sounds(soundPlayer);
  l.playBGM = withSounds(sounds, [](GameSoundController& s) { s.playBGM(); });
  l.passSounds = withSounds(sounds, [](GameSoundController& s) { s.passSounds(); });
  l.unpassSounds = withSounds(sounds, [](GameSoundController& s) { s.unpassSounds(); });
  l.pauseGameSounds = withSounds(sounds, [](GameSoundController& s) { s.pauseGameSounds(); });
  l.unPauseGameSounds = withSounds(sounds, [](GameSoundController& s) { s.unPauseGameSounds(); });
  l.buttonClick = withSounds(sounds, [](GameSoundController& s) { s.buttonClick(); });
  // Written out instead of using withSounds, because the audio source and the clip must be present
  // as well as the controller.
  l.playAlertBell = [sounds] {
    if (sounds && sounds->buttonSoundSource && sounds->alertBell) sounds->buttonSoundSource->playOneShot(sounds->alertBell);
  };

  l.levelStartEvent = [](int level, const std::string& shop) {
    if (ov::alive(GameEvents::instance)) GameEvents::instance->levelStartEvent(level, shop);
  };
  l.levelRetryEvent = [](int level, const std::string& shop) {
    if (ov::alive(GameEvents::instance)) GameEvents::instance->levelRetryEvent(level, shop);
  };
  l.playToast = [](const std::string& term) {
    if (ov::alive(GameEvents::instance)) GameEvents::instance->playToast(term);
  };
  // Only raises a flag on the bundle manager; the hook loads no scene and never clears the flag.
  l.setReturningToHomeScene = [] {
    if (ov::alive(AssetBundleManager::bundleManagerInstance))
      AssetBundleManager::bundleManagerInstance->isUserReturningToHomeScene = true;
  };
}

}  // namespace orchava::scenes
