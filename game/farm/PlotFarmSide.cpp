/*
 * Links the farm's plots and animals to the rest of their scene: it is found through the scene's
 * farm role, passes on level manager state and runs the delayed next-task hint. The getters answer
 * null or false when the manager or view is gone, so callers have to test the result.
 */
#include "game/farm/PlotFarmSide.h"

#include "game/farm/Animals.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"

namespace orchava {

PlotFarmSide::PlotFarmSide(const PlotKind& kind) : kind_(&kind) {}

// The scene's farm role is played by the farm's controller, which holds the side.
PlotFarmSide* PlotFarmSide::of(const ov::GameObject* go) {
  FarmSide* farm = ShopContext::seamsOf(go).farm;
  PlotFarmSide* s = nullptr;
  if (auto* plots = dynamic_cast<PlotController*>(farm)) s = plots->side.get();
  else if (auto* animals = dynamic_cast<AnimalController*>(farm)) s = animals->side.get();
  // A side that has already been destroyed is answered as null, so callers need just one test.
  return ov::alive(s) ? s : nullptr;
}

PlotFarmSide* PlotFarmSide::of(const ov::Component* c) { return of(c ? c->gameObject() : nullptr); }

ov::GameObject* PlotFarmSide::FarmToShopHelpIndicaror() const {
  const ViewSwitch* v = view.get();
  return v ? v->FarmToShopHelpIndicaror.get() : nullptr;
}

ov::GameObject* PlotFarmSide::jumpToShopButton() const {
  const LevelManagerCore* m = manager.get();
  return m ? m->jumpToShopButton.get() : nullptr;
}

ov::GameObject* PlotFarmSide::farmCanvas() const {
  const LevelManagerCore* m = manager.get();
  return m ? m->farmCanvas.get() : nullptr;
}

void PlotFarmSide::setCropState(int state) {
  // The kind's accessor gives null when the manager is not of its shop's class, and then nothing
  // is written. The row must supply the accessor itself, because it is called untested.
  if (LevelManagerCore* m = manager.get())
    if (int* s = kind_->cropState(m)) *s = state;
}

bool PlotFarmSide::isDoubleCrop() const {
  const LevelManagerCore* m = manager.get();
  return m && m->isDoubleCrop;
}

bool PlotFarmSide::isGameOver() const {
  const LevelManagerCore* m = manager.get();
  return m && m->isGameOver;
}

bool PlotFarmSide::isGamePaused() const {
  const LevelManagerCore* m = manager.get();
  return m && m->isGamePaused;
}

void PlotFarmSide::StartFarmIdleTimeChecker() {
  // A pending hint is dropped first, so the delay counts from the latest call: with 0.5 s, calls
  // at 0 s and 0.3 s give one hint at 0.8 s.
  if (farmIdleTimeCheckerCoroutine.running()) stopRoutine(farmIdleTimeCheckerCoroutine);
  farmIdleTimeCheckerCoroutine = startRoutine(FarmIdleTimeCheckThenShowFieldNextTask());
}

bool PlotFarmSide::anyFarmPopupShown() const {
  for (const ov::Ref<ov::GameObject>* p : {&growPopUp, &statusPopUp, &cowFeedPopUp, &henFeedPopUp, &sheepFeedPopUp})
    if (ov::shown(p->get())) return true;
  return false;
}

ov::Routine PlotFarmSide::FarmIdleTimeCheckThenShowFieldNextTask() {
  co_await ov::seconds(kind_->idleDelay);
  // Tested after the wait, so a popup opened during the delay also suppresses the hint.
  if (anyFarmPopupShown()) co_return;
  if (PlotController* p = plots.get()) p->ShowFarmFieldNextTask();
  else if (AnimalController* a = animals.get()) a->ShowFarmFieldNextTask();
}

void PlotFarmSide::deactivateCurrentPopUp() {
  LevelManagerCore* m = manager.get();
  ov::GameObject* current = m ? m->currentPopUp.get() : nullptr;
  // The manager's currentPopUp still refers to the hidden object afterwards; whether it is open
  // must be read from its shown state.
  if (ov::shown(current)) current->setActive(false);
}

}  // namespace orchava
