#include "game/farm/PlotFarmSide.h"

#include <map>

#include "game/farm/Animals.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ViewSwitch.h"

namespace orchava {

namespace {

std::map<int, PlotFarmSide*>& sides() {
  static std::map<int, PlotFarmSide*> s;
  return s;
}

}  // namespace

// Registered at once, so the scene's builder finds the side while it wires the floor to it.
PlotFarmSide::PlotFarmSide(const PlotKind& kind) : kind_(&kind) { sides()[kind.shop] = this; }

PlotFarmSide::~PlotFarmSide() {
  auto it = sides().find(kind_->shop);
  if (it != sides().end() && it->second == this) sides().erase(it);
}

void PlotFarmSide::awake() { sides()[kind_->shop] = this; }

void PlotFarmSide::onDestroy() {
  auto it = sides().find(kind_->shop);
  if (it != sides().end() && it->second == this) sides().erase(it);
}

PlotFarmSide* PlotFarmSide::forShop(int shop) {
  auto it = sides().find(shop);
  return it != sides().end() && ov::alive(it->second) ? it->second : nullptr;
}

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
  if (anyFarmPopupShown()) co_return;
  if (PlotController* p = plots.get()) p->ShowFarmFieldNextTask();
  else if (AnimalController* a = animals.get()) a->ShowFarmFieldNextTask();
}

void PlotFarmSide::deactivateCurrentPopUp() {
  LevelManagerCore* m = manager.get();
  ov::GameObject* current = m ? m->currentPopUp.get() : nullptr;
  if (ov::shown(current)) current->setActive(false);
}

}  // namespace orchava
