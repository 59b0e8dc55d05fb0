// The help side of GrainUnlock: level 1's pointer and its trip to the farm and back, the machine
// steps of levels 3, 6, 10 and 13, the sauce panel of level 7 and the stations' first-use hints,
// the script of GrainTutorialScript.h played on the shared runner.
#include "game/home/grain/GrainTutorialHelp.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/grain/GrainTutorialScript.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

namespace gt = graintutorial;

namespace {

// The pointer goes this far above the station a step opens at.
constexpr float kAbove = 150;

}  // namespace

void GrainTutorialHelp::setSwipePause(bool on) {
  if (FingerTouch* f = ShopContext::touchOf(manager_.get())) f->isPause = on;
}

void GrainTutorialHelp::startCustomers() {
  if (LevelManagerCore* m = manager_.get(); m && !m->isGameStarted) m->enableCustomers();
}

// --- the level's start ---------------------------------------------------------------------------

bool GrainTutorialHelp::showUnlockPanel(int currentLevel) {
  LevelManagerCore* m = manager_.get();
  runner.levelStarts(m);
  playingLevel = currentLevel;
  setSwipePause(false);
  if (currentLevel == gt::kSauceLevel) {
    // The sauce panel opens on every play; its button starts the customers. Without the panel
    // nothing could start them, so they start at once.
    if (!sauceHelp) return true;
    TutorialRunner::showPanel(sauceHelp.get());
    return false;
  }
  const gt::StartStep* s = gt::startStep(currentLevel);
  if (!s || !runner.isNewLevel) return true;
  const ov::Ref<ov::GameObject>* targets[] = {&wheatBasket, &breadMaker, &oilPress, &coffeeMaker, &cornBasket};
  ov::GameObject* at = targets[int(s->target)]->get();
  if (currentLevel == 1) {
    setSwipePause(true);
    if (at) TutorialRunner::point(pointer(), at->position(), {0, kAbove, 0}, s->text, true);
    TutorialRunner::pointAtPlot(farmPointer(), farmPlot.get(), gt::kFarmStartText);
    help1Completed();
    return false;
  }
  // A machine step points only at a machine the floor shows; it holds nothing.
  if (ov::shown(at)) enableHelpIcon(s->level, at->position(), s->text, s->id);
  return true;
}

void GrainTutorialHelp::help1Completed() {
  if (!playing(1) || !runner.record("Level1Help")) return;
  setSwipePause(false);
  startCustomers();
  if (LevelManagerCore* m = manager_.get())
    if (ov::GameObject* b = m->jumpToShopButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
  ov::setShown(helpIcon2, false);
}

void GrainTutorialHelp::sauceCompleted() {
  TutorialRunner::closePanel(sauceHelp.get());
  startCustomers();
}

void GrainTutorialHelp::closeHelpWindow() { startCustomers(); }

void GrainTutorialHelp::playHelpCustomers() { startCustomers(); }

void GrainTutorialHelp::setHelpId(const std::string& id) { ov::Prefs::setInt(id, 1); }
int GrainTutorialHelp::getHelpId(const std::string& id) { return ov::Prefs::getInt(id); }

// --- pointer steps -------------------------------------------------------------------------------

void GrainTutorialHelp::enableHelpIcon(int levelReq, ov::Vec3 at, const std::string& msg, const std::string& uniqueID) {
  enableHelpIcon(levelReq, at, {0, kAbove, 0}, msg, uniqueID);
}

void GrainTutorialHelp::enableHelpIcon(int levelReq, ov::Vec3 at, ov::Vec3 offset, const std::string& msg,
                                       const std::string& uniqueID) {
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  const gt::Step* s = gt::step(uniqueID);
  offset.x += s ? s->shiftX : 0;
  TutorialRunner::point(pointer(), at, offset, msg, true);
}

void GrainTutorialHelp::disabelIcon(int levelReq, const std::string& uniqueID) {
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  ov::setShown(helpIcon, false);
}

void GrainTutorialHelp::enableFarmHelpIcon(int levelReq, const std::string& msg, const std::string& uniqueID) {
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  TutorialRunner::pointAtPlot(farmPointer(), farmPlot.get(), msg);
}

void GrainTutorialHelp::disabelFarmHelpIcon(int levelReq) {
  if (playing(levelReq)) ov::setShown(farmHelpIcon, false);
}

void GrainTutorialHelp::setFarmHelpText(const std::string& text) {
  if (ov::Text* t = farmHelpText.get()) t->text = text;
}

bool GrainTutorialHelp::isPointerShown() { return ov::shown(helpIcon); }

bool GrainTutorialHelp::isTutorialHelpIconShown() {
  // The pause stays open to a player whose level the trip holds.
  return ov::shown(helpIcon) && !TutorialRunner::held(manager_.get());
}

// --- the level-1 trip to the farm and back -------------------------------------------------------

void GrainTutorialHelp::showEnterFarmHelp() {
  ++helpWheat;
  if (helpWheat != showEnterFarmHelpAfterNoOfCustomer || !playing(1) || TutorialRunner::done(gt::kTripKey)) return;
  LevelManagerCore* m = manager_.get();
  // The hold's release is the farm button and the farm behind it: without them it would hold
  // for ever.
  if (!m || !m->jumpToFarmButton || !use(ShopContext::seamsOf(m).farmView).farmExists()) return;
  TutorialRunner::hold(m, "two wheat served: to the farm");
  setSwipePause(false);
  ov::setShown(m->jumpToFarmButton, true);
  TutorialRunner::showEnterHelp(enterFarm);
}

void GrainTutorialHelp::showEnterShopHelp() {
  LevelManagerCore* m = manager_.get();
  if (playing(1) && !TutorialRunner::done(gt::kTripKey)) {
    TutorialRunner::setDone(gt::kTripKey);
    TutorialRunner::release(m, "the wheat was harvested");
    setSwipePause(false);
    TutorialRunner::showEnterHelp(enterShop);
  }
  if (m) ov::setShown(m->jumpToShopButton, true);
}

void GrainTutorialHelp::EnterToFirstTimeinFarm(int level) {
  if (level != 1 || !runner.isNewLevel || runner.recorded("SwipeHelp")) return;
  setSwipePause(true);
  runner.record("SwipeHelp");
}

void GrainTutorialHelp::disableEnterFarmHelp() {
  TutorialRunner::hideEnterHelp(enterFarm);
  disabelIcon(1, "Disable Enter Farm Help");
}

void GrainTutorialHelp::disableEnterShopHelp() { TutorialRunner::hideEnterHelp(enterShop); }

bool GrainTutorialHelp::isEnterHelpShown() const {
  return TutorialRunner::enterHelpShown(enterFarm) || TutorialRunner::enterHelpShown(enterShop);
}

// --- first-use hints -----------------------------------------------------------------------------

void GrainTutorialHelp::hideFirstUseHint(const std::string& hint) {
  LaterShopUnlock* u = unlock_.get();
  if (!u) return;
  auto g = u->objects.find(hint);
  if (g == u->objects.end()) return;
  for (const ov::Ref<ov::GameObject>& go : g->second) ov::setShown(go, false);
}

}  // namespace orchava
