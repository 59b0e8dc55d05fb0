/*
 * Keeps one shared table of hooks through which shell code asks about other parts of the game, and
 * wraps each call so that an unset hook gives an absent answer. Only the level hook is filled by
 * default.
 */
#include "game/shell/Neighbours.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/level/LevelManagerCore.h"

namespace orchava::shell {

namespace {

std::optional<LevelView> levelFlowManager(int shopNumber) {
  LevelManagerCore* m = LevelManagerCore::forShop(shopNumber);
  if (!ov::alive(m)) return std::nullopt;
  LevelView v;
  // The flags are copies taken now, so ask again for fresh ones. chekctUpdateItem stays empty here
  // and must be tested before a call.
  v.isGameStarted = m->isGameStarted;
  v.isGameOver = m->isGameOver;
  v.isGamePaused = m->isGamePaused;
  v.isHelp = m->isHelp;
  // The calls hold a reference, not the raw pointer, so a view kept after the manager is gone does
  // nothing.
  ov::Ref<LevelManagerCore> ref(m);
  v.PauseGame = [ref] {
    if (LevelManagerCore* lm = ref.get()) lm->PauseGame();
  };
  v.ResumeGame = [ref] {
    if (LevelManagerCore* lm = ref.get()) lm->ResumeGame();
  };
  return v;
}

Neighbours defaults() {
  Neighbours n;
  n.level = levelFlowManager;
  return n;
}

}  // namespace

Neighbours& neighbours() {
  static Neighbours n = defaults();
  return n;
}

void resetNeighbours() { neighbours() = defaults(); }

std::optional<LevelView> levelOf(int shopNumber) {
  auto& h = neighbours().level;
  // Calling an empty std::function would throw, hence the test here and in the wrappers below.
  return h ? h(shopNumber) : std::nullopt;
}

std::optional<LevelEndScreenView> levelEndScreenOf(int shopNumber) {
  auto& h = neighbours().levelEndScreen;
  return h ? h(shopNumber) : std::nullopt;
}

std::optional<HomeScreenView> homeScreen() {
  auto& h = neighbours().homeScreen;
  return h ? h() : std::nullopt;
}

std::optional<KitchenUpgradesView> kitchenUpgrades() {
  auto& h = neighbours().kitchenUpgrades;
  return h ? h() : std::nullopt;
}

ov::GameObject* adLoadingCanvas(AdService s) {
  auto& h = neighbours().adLoadingCanvas;
  return h ? h(s) : nullptr;
}

bool contentPackagesExist() {
  auto& h = neighbours().contentPackagesExist;
  return h && h();
}

int storedShopNumber() { return ov::Prefs::getInt("UserPlayingShop"); }

int activeSceneNumber() {
  ov::Engine* e = ov::Engine::current();
  // Without an engine the answer is -1, which matches no shop number.
  return e ? e->activeSceneIndex() : -1;
}

bool shown(const ov::GameObject* go) { return ov::alive(go) && go->activeInHierarchy(); }

}  // namespace orchava::shell
