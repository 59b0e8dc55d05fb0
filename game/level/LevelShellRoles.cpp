/*
 * Answers the shared services and the swipe on behalf of a running level. ShopSwipeLevel holds
 * Refs to the manager and the view switch, and its view() is the common gate: once either is gone,
 * swipes are refused and jumps and toasts do nothing.
 */
#include "game/level/LevelShellRoles.h"

#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ViewSwitch.h"
#include "game/level/gameover/GameOverDecision.h"

namespace orchava {

// --- the level manager as the shared services' LevelControl ---

int LevelManagerCore::playingLevel() const { return figures().currentPlayingLevel; }

// Ends the level through the GameOverDecision on the same object; without one, nothing happens.
void LevelManagerCore::giveUpLevel() {
  if (auto* d = getComponent<GameOverDecision>()) d->ShowGameOver();
}

void LevelManagerCore::showExtraCropBoosterCount(int count) {
  if (ov::Text* t = ExtraCropBoosterCountText.get()) t->text = std::to_string(count);
}

void LevelManagerCore::hideExtraCropBoosterEmptyMark() {
  if (ov::GameObject* zero = ExtraCropBoosterCountZeroSprite.get()) zero->setActive(false);
}

// --- the swipe's level ---

ShopSwipeLevel::ShopSwipeLevel(LevelManagerCore* manager, ViewSwitch* view) : manager_(manager), view_(view) {}

// The switch counts only while its level manager is there.
ViewSwitch* ShopSwipeLevel::view() const { return manager_ ? view_.get() : nullptr; }

bool ShopSwipeLevel::takesSwipe() {
  LevelManagerCore* m = manager_.get();
  // view() has to be tested first: it is null when the manager is gone, which keeps m from being
  // dereferenced then.
  return view() && !m->isGameOver && !m->isGamePaused;
}

void ShopSwipeLevel::jumpToFarm() {
  if (ViewSwitch* v = view()) v->jumpToFarm();
}

void ShopSwipeLevel::jumpToShop() {
  if (ViewSwitch* v = view()) v->jumpToShop();
}

void ShopSwipeLevel::playToast(const std::string& msg) {
  if (ViewSwitch* v = view()) v->playToast(msg);
}

// Needs only the manager, not the view switch, and gives 0 without one.
int ShopSwipeLevel::mainLevel() {
  LevelManagerCore* m = manager_.get();
  return m ? m->figures().mainLevel : 0;
}

}  // namespace orchava
