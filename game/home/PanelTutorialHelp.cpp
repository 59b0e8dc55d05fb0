// The panel tutorials of the Animal and Fruit shops: each level's panel at its start, level 1's
// start and the trip to the farm and back, played from the shop's script on the shared runner.
#include "game/home/PanelTutorialHelp.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/TutorialCustomers.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

PanelTutorialHelp::PanelTutorialHelp(const PanelTutorialScript& script, LevelManagerCore* manager)
    : showEnterFarmHelpAfterNoOfCustomer(script.tripAfterServed), script_(&script), manager_(manager) {}

void PanelTutorialHelp::setSwipePause(bool on) {
  if (FingerTouch* f = ShopContext::touchOf(manager_.get())) f->isPause = on;
}

void PanelTutorialHelp::startCustomers() {
  if (LevelManagerCore* m = manager_.get(); m && !m->isGameStarted) m->enableCustomers();
}

bool PanelTutorialHelp::open(const std::string& name) {
  auto it = panels.find(name);
  ov::GameObject* p = it == panels.end() ? nullptr : it->second.get();
  if (!p) return false;
  open_ = p;
  TutorialRunner::showPanel(p);
  return true;
}

// --- the level's start ---------------------------------------------------------------------------

bool PanelTutorialHelp::showUnlockPanel(int currentLevel) {
  runner.levelStarts(manager_.get());
  playingLevel = currentLevel;
  setSwipePause(false);
  if (currentLevel == 1) {
    if (TutorialRunner::done(script_->startKey)) return true;
    setSwipePause(true);
    help1Completed();
    // Level 1's start already done leaves the customers to the level manager: nothing else would
    // start them.
    LevelManagerCore* m = manager_.get();
    if (m && m->isGameStarted) return false;
    setSwipePause(false);
    return true;
  }
  for (const HelpPanel& p : script_->panels) {
    if (p.level != currentLevel || TutorialRunner::done(p.key)) continue;
    if (p.flavourText) {
      auto pic = [this](const char* name) {
        auto it = pictures.find(name);
        return it == pictures.end() ? ov::SpriteRef{} : it->second;
      };
      setFlavorHelpInformation(p.flavourText, pic(p.flavourItem), pic(p.flavourPicture));
    }
    // Without its panel nothing could start the customers: the level starts at once and the
    // lesson stays untaught.
    if (!open(p.name)) return true;
    if (!p.keyByButton) TutorialRunner::setDone(p.key);
    return false;
  }
  return true;
}

void PanelTutorialHelp::help1Completed() {
  // Every return to the shop asks this: the enter-shop help has done its work then.
  TutorialRunner::hideEnterHelp(enterShop);
  if (TutorialRunner::done(script_->doneKey)) return;
  setSwipePause(false);
  TutorialRunner::setDone(script_->startKey);
  startCustomers();
  if (LevelManagerCore* m = manager_.get())
    if (ov::GameObject* b = m->jumpToShopButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
  TutorialRunner::setDone(script_->doneKey);
}

void PanelTutorialHelp::closeHelpWindow() {
  TutorialRunner::closePanel(open_.get());
  open_ = nullptr;
  startCustomers();
}

void PanelTutorialHelp::setFlavorHelpInformation(const std::string& info, const ov::SpriteRef& item,
                                                 const ov::SpriteRef& flavor) {
  if (ov::Text* t = helpFlavorInformation.get()) t->text = TutorialRunner::localized(info);
  if (ov::Image* i = helpFlavorItem.get()) i->sprite = item;
  if (ov::Image* i = helpFlavorSprite.get()) i->sprite = flavor;
}

void PanelTutorialHelp::playHelpCustomers() {
  ShopContext* ctx = ShopContext::of(manager_.get());
  CustomerSpawner* sp = ctx ? ctx->spawner.get() : nullptr;
  auto* tc = sp ? sp->getComponent<TutorialCustomers>() : nullptr;
  if (!tc) return;
  tc->showEnterFarmHelpAfterNoOfCustomer = showEnterFarmHelpAfterNoOfCustomer;
  tc->createHelpCustomers();
}

void PanelTutorialHelp::setHelpId(const std::string& id) { ov::Prefs::setInt(id, 1); }
int PanelTutorialHelp::getHelpId(const std::string& id) { return ov::Prefs::getInt(id); }
void PanelTutorialHelp::SetId(const std::string& id, int value) { ov::Prefs::setInt(id, value); }

// --- the trip to the farm and back ---------------------------------------------------------------

void PanelTutorialHelp::showEnterFarmHelp() {
  ++helpServed;
  if (helpServed != showEnterFarmHelpAfterNoOfCustomer || TutorialRunner::done(script_->tripKey)) return;
  LevelManagerCore* m = manager_.get();
  // The hold's release is the farm button and the farm behind it: without them it would hold
  // for ever.
  if (!m || !m->jumpToFarmButton || !use(ShopContext::seamsOf(m).farmView).farmExists()) return;
  TutorialRunner::hold(m, "two items handed over: to the farm");
  setSwipePause(false);
  ov::setShown(m->jumpToFarmButton, true);
  TutorialRunner::showEnterHelp(enterFarm);
  if (script_->tripReleasesTools) {
    if (FingerTouch* f = ShopContext::touchOf(m)) f->isHold = false;
    use(ShopContext::seamsOf(m).farmView).hideCollectText();
  }
  open(script_->tripPanel);
}

void PanelTutorialHelp::showEnterShopHelp() {
  LevelManagerCore* m = manager_.get();
  if (!TutorialRunner::done(script_->tripKey)) {
    TutorialRunner::setDone(script_->tripKey);
    TutorialRunner::release(m, "the farm's produce was collected");
    setSwipePause(false);
    TutorialRunner::showEnterHelp(enterShop);
  }
  if (m) ov::setShown(m->jumpToShopButton, true);
}

void PanelTutorialHelp::EnterToFirstTimeinFarm(int level) {
  // Every switch to the farm asks this: the enter-farm help has done its work then.
  TutorialRunner::hideEnterHelp(enterFarm);
  if (open_ && open_->name == script_->tripPanel) TutorialRunner::closePanel(open_.get());
  if (level != 1 || runner.recorded("SwipeHelp")) return;
  if (script_->farmEntryWhileStartOpen && TutorialRunner::done(script_->doneKey)) return;
  // Only the trip's own helps lift the swipe's block again: once it is taught, nothing would.
  if (TutorialRunner::done(script_->tripKey)) return;
  setSwipePause(true);
  runner.record("SwipeHelp");
}

bool PanelTutorialHelp::isEnterHelpShown() const {
  return TutorialRunner::enterHelpShown(enterFarm) || TutorialRunner::enterHelpShown(enterShop);
}

}  // namespace orchava
