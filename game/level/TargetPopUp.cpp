/*
 * Plays the goal banner that opens a level. start() raises the app-open hold and launches
 * ShowGoalStrip, which after its two waits calls levelStarts() to start the scene's manager and
 * lift the hold, then hides the banner. The shop classes add only their number.
 */
#include "game/level/TargetPopUp.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"

namespace orchava {

void TargetPopUpStrip::setTargetDisplay(int /*levelNO*/, int targetCoins, int levelTime) {
  if (ov::Text* t = goalStripTime.get()) t->text = std::to_string(levelTime) + "s";
  if (ov::Text* t = goalStripTarget.get()) t->text = std::to_string(targetCoins);
}

void TargetPopUpStrip::start() {
  if (!animator) animator = getComponent<ov::Animator>();
  // No app-open advertisement may show while the strip plays.
  use(ShopContext::seamsOf(this).appOpenAds).setGameplayInitializing(true);
  startRoutine(ShowGoalStrip());
}

ov::Routine TargetPopUpStrip::ShowGoalStrip() {
  if (ov::GameObject* g = goalStrip.get()) g->setActive(true);
  co_await ov::seconds(kAnimationDelay);
  if (ov::Animator* a = animator.get()) a->setEnabled(true);
  co_await ov::seconds(kShowTime);
  levelStarts();
  if (ov::GameObject* g = goalStrip.get()) g->setActive(false);
  if (ov::Animator* a = animator.get()) a->setEnabled(false);
  // Last: deactivating the strip's own object ends this routine.
  gameObject()->setActive(false);
}

void TargetPopUpStrip::levelStarts() {
  // The flag lets gameStart run once even if levelStarts() is called again, while the hold is
  // lifted on each call. It is set before the manager is looked up, so a call that finds no
  // manager is not retried.
  if (!levelStarted_) {
    levelStarted_ = true;
    if (LevelManagerCore* m = ShopContext::managerOf(this)) m->gameStart();
  }
  use(ShopContext::seamsOf(this).appOpenAds).setGameplayInitializing(false);
}

TargetPopUP::TargetPopUP() : TargetPopUpStrip(kVegShop) {}
AnimalTargetPopUp::AnimalTargetPopUp() : TargetPopUpStrip(kAnimalShop) {}
FruitTargetPopUp::FruitTargetPopUp() : TargetPopUpStrip(kFruitShop) {}
FlowerTargetPopUp::FlowerTargetPopUp() : TargetPopUpStrip(kFlowerShop) {}
GrainTargetPopUp::GrainTargetPopUp() : TargetPopUpStrip(kGrainShop) {}

}  // namespace orchava
