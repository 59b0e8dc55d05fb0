// The help side of UnlockTable: the Veg tutorials (levels 1, 2, 3, 5, 8 and 10 and the level-1
// trip to the farm and back), the script of VegTutorialScript.h played on the shared runner.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/TutorialCustomers.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/VegFarmManager.h"
#include "game/home/veg/UnlockTable.h"
#include "game/home/veg/VegTutorialScript.h"
#include "game/level/NullSeams.h"
#include "game/level/ShopContext.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/Services.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

namespace vt = vegtutorial;

namespace {

// Which field of the table holds each highlight.
struct HighlightField {
  const char* name;
  // A pointer to member names a field, not an object, so one static table serves any UnlockTable:
  // the reader supplies the instance, as in (owner_->*h.field). TomatoPlateHelp and JuiceGlassHelp
  // are inherited from the base class, and their pointers convert to this type implicitly.
  ov::Ref<ov::GameObject> UnlockTable::*field;
};
// highlight() finds objects through this table and refreshVeil() walks it. A highlight without a
// row can't be lit by a script step and doesn't count towards the veil. The names must match the
// lightOn, lightOff and hides strings of the script letter for letter.
const HighlightField kHighlightFields[] = {
    {"TomatoBasketHelp", &UnlockTable::TomatoBasketHelp},
    {"TomatoPlateHelp", &UnlockTable::TomatoPlateHelp},
    {"JuiceMixerHelp", &UnlockTable::JuiceMixerHelp},
    {"JuicePopUpTomatoHelp", &UnlockTable::JuicePopUpTomatoHelp},
    {"JuiceGlassHelp", &UnlockTable::JuiceGlassHelp},
    {"LockImageHelp", &UnlockTable::LockImageHelp},
    {"PotatoBasketHelp", &UnlockTable::PotatoBasketHelp},
    {"FriesMachineHelp", &UnlockTable::FriesMachineHelp},
    {"FrenchFryHelp", &UnlockTable::FrenchFryHelp},
    {"CornBasketHelp", &UnlockTable::CornBasketHelp},
    {"CornPeelerMachineHelp", &UnlockTable::CornPeelerMachineHelp},
    {"CornBowlHelp", &UnlockTable::CornBowlHelp},
    {"PopCornMachineHelp", &UnlockTable::PopCornMachineHelp},
    {"PopCornBowlHelp", &UnlockTable::PopCornBowlHelp},
};

// A null key, which completedKey() gives for a level without help, counts as not done.
bool done(const char* key) { return key && TutorialRunner::done(key); }

// The text is taken by value, so the coroutine frame keeps its own handle through the wait instead
// of a reference to the caller's.
ov::Routine showAfter(ov::Ref<ov::GameObject> text, float seconds) {
  co_await ov::seconds(seconds);
  ov::setShown(text, true);
}

}  // namespace

// steps points at this object's own help member, so a member-wise copy of the table would still
// point into the first one. Handing out `this` here is fine because the help constructor only
// stores it.
UnlockTable::UnlockTable() : help(this), steps(&help) {}

ov::GameObject* UnlockTable::highlight(std::string_view name) const {
  for (const HighlightField& h : kHighlightFields)
    if (name == h.name) return (this->*h.field).get();
  return nullptr;
}

void UnlockTable::onDestroy() {
  ShopContext* ctx = ShopContext::of(this);
  if (!ctx) return;
  ShopSeams& s = ctx->seams;
  if (s.unlock == &help) s.unlock = ctx->own<NoUnlockSchedule>();
  if (s.tutorialPauses == &help) s.tutorialPauses = ctx->own<NoTutorialPauses>();
  if (s.farmTutorial == &help) s.farmTutorial = ctx->own<NoVegFarmTutorial>();
}

void UnlockTable::enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                                 const std::string& uniqueID) {
  // Station calls go through steps, so whatever is installed there receives them. Calls that
  // VegTutorialHelp makes on itself, such as the opening step in showUnlockPanel(), go straight to
  // its own methods.
  steps->enableHelpIcon(levelReq, iconPosition, offset, msg, uniqueID);
}

void UnlockTable::disabelIcon(int levelReq, const std::string& uniqueID) { steps->disabelIcon(levelReq, uniqueID); }

void UnlockTable::showEnterFarmHelp() { steps->showEnterFarmHelp(); }

// --- the help side's parts ---------------------------------------------------------------------

Gamemanager* VegTutorialHelp::manager() const { return vegParts(owner_).manager.get(); }

HelpPointer VegTutorialHelp::pointer() const { return {owner_->helpIcon, owner_->helpText}; }
// The farm has its own icon and text, so closing a shop step with disabelIcon() leaves the farm
// pointer as it is.
HelpPointer VegTutorialHelp::farmPointer() const { return {owner_->farmHelpIcon, owner_->farmHelpText}; }
EnterHelp VegTutorialHelp::enterFarm() const { return {owner_->enterToFarmHelpPanel, owner_->EnterToFarmHelpBackground}; }
EnterHelp VegTutorialHelp::enterShop() const { return {owner_->enterToShopPanel, owner_->EnterToShopHelpBackground}; }

void VegTutorialHelp::setSwipePause(bool on) {
  if (FingerTouch* f = ShopContext::touchOf(owner_)) f->isPause = on;
}

// The veil has no state of its own: it is worked out again from all the highlights after each
// change. When "Item Drag Help" puts out the basket and lights the plate, the veil may go off and
// come back on within the same call.
void VegTutorialHelp::refreshVeil() {
  bool any = false;
  for (const HighlightField& h : kHighlightFields) any = any || ov::shown((owner_->*h.field).get());
  ov::setShown(owner_->helpVeil, any);
}

void VegTutorialHelp::light(const char* name, bool on, const ov::Vec3* at) {
  if (!name) return;
  ov::GameObject* h = owner_->highlight(name);
  if (!h) return;
  // The highlight is moved before it is switched on, so it doesn't appear at its old place first.
  // With a null `at` it keeps its position.
  if (on && at) h->setPosition(*at);
  h->setActive(on);
  refreshVeil();
}

void VegTutorialHelp::raiseCustomers(bool raised) {
  ov::GameObject* group = owner_->CustomersWaitingGo.get();
  auto* canvas = group ? group->getComponent<ov::Canvas>() : nullptr;
  // The raised_ check keeps calls from stacking. A second raise would otherwise save the already
  // raised order as the one to restore, and the customers would stay above the overlay after the
  // step closed.
  if (!canvas || raised == raised_) return;
  // Above the help overlay's canvas while a serve step shows, back in its place after.
  if (raised) customersOrder_ = canvas->sortingOrder;
  ov::GameObject* veil = owner_->helpVeil.get();
  auto* overlay = veil && veil->parent() ? veil->parent()->getComponent<ov::Canvas>() : nullptr;
  // With the customers at order 3 and the overlay at 20, raising gives 21 and lowering gives 3
  // again. If no overlay canvas is found, raising gives 3 + 10 = 13.
  canvas->sortingOrder = raised ? (overlay ? overlay->sortingOrder + 1 : customersOrder_ + 10) : customersOrder_;
  raised_ = raised;
}

// Asked twice for a lesson: showUnlockPanel() opens a station lesson only if this is true, and
// HelpGamePause() holds the level only if it is still true when the customer arrives.
bool VegTutorialHelp::closerUsable(int lvl) const {
  const VegParts& parts = vegParts(owner_);
  const MachineController* mc = parts.machines.get();
  switch (lvl) {
    case 1: return !owner_->allBaskets.empty() && ov::shown(owner_->allBaskets.front());
    case 2: return mc && ov::shown(mc->fullJMachine);
    // The lesson teaches the third plate, index 2. If the lock of plate 0 or 1 still shows,
    // getUnlockHelpId() answers that lower index and the lesson stays closed.
    case 3: return owner_->tableUpgradeInLevel && getUnlockHelpId() == 2;
    case 5: return mc && ov::shown(mc->fMachine);
    case 8: return mc && std::any_of(mc->cpMachines.begin(), mc->cpMachines.end(), [](auto& g) { return ov::shown(g); });
    case 10: return mc && ov::shown(mc->cMachine);
    default: return false;
  }
}

int VegTutorialHelp::getUnlockHelpId() const {
  for (std::size_t i = 0; i < owner_->allLockImages.size(); ++i)
    if (ov::shown(owner_->allLockImages[i])) return int(i);
  return 2;
}

// --- the level's start ---------------------------------------------------------------------------

bool VegTutorialHelp::showUnlockPanel(int currentLevel) {
  Gamemanager* m = manager();
  runner.levelStarts(m);
  // Must be set before any step opens: enableHelpIcon() compares the step's level with it through
  // playing(), and openHelpAnimation() picks its panel by it.
  playingLevel = currentLevel;
  setSwipePause(false);
  if (!runner.isNewLevel) return true;
  const char* key = vt::completedKey(currentLevel);
  // Level 1 is let through even when its help is done, because its case still has to hide the jump
  // buttons while the farm trip is outstanding.
  if (currentLevel != 1 && (!key || done(key))) return true;
  const MachineController* mc = vegParts(owner_).machines.get();
  // Opens a scripted step at an object's position. An unknown id or a null object opens nothing,
  // so the cases below can pass null for a missing station.
  auto open = [this](const char* id, ov::GameObject* at) {
    const vt::Step* s = vt::step(id);
    if (s && at) enableHelpIcon(s->level, at->position(), s->offset, s->text, s->id);
  };
  switch (currentLevel) {
    case 1:
      setSwipePause(true);
      if (!done(key)) {
        if (m) {
          ov::setShown(m->jumpToFarmButton, false);
          ov::setShown(m->jumpToShopButton, false);
        }
        owner_->isLevel1HelpShowing = true;
        // The leading space belongs to the id. kSteps and the test in enableHelpIcon() spell it
        // the same way, and without it the step would not be found.
        open(" Item Place Machine", owner_->allBaskets.empty() ? nullptr : owner_->allBaskets.front().get());
        TutorialRunner::setText(farmPointer(), "Tap here to plant seeds...!!");
      } else {
        setSwipePause(false);
        // The lesson is done but the trip is not: the buttons stay hidden until
        // showEnterFarmHelp() or showEnterShopHelp() brings them back.
        if (m && !done(vt::kTripKey) && m->figures().mainLevel == 1) {
          ov::setShown(m->jumpToFarmButton, false);
          ov::setShown(m->jumpToShopButton, false);
        }
      }
      break;
    case 2:
      // The lesson shows while its mixer is there to tap.
      if (!closerUsable(2)) break;
      if (ov::Button* b = owner_->isLevel2PopupHelpCloseButton.get()) b->interactable = false;
      owner_->isLevel2HelpShowing = true;
      open("Juice Drag Help", mc ? mc->fullJMachine.get() : nullptr);
      openHelpAnimation();
      break;
    case 3:
      if (!closerUsable(3)) break;
      owner_->isLevel3HelpShowing = true;
      // Index 2 is the plate closerUsable(3) has just checked; the size test covers a scene with
      // fewer than three plates.
      open("InstantUnlockHelp", owner_->allTablePlaces.size() > 2 ? owner_->allTablePlaces[2].get() : nullptr);
      break;
    case 5:
      if (!closerUsable(5)) break;
      owner_->isLevel5HelpShowing = true;
      open("Fries Drag Help", mc ? mc->fMachine.get() : nullptr);
      openHelpAnimation();
      break;
    case 8:
      if (!closerUsable(8)) break;
      owner_->isLevel8HelpShowing = true;
      open("CBowl Drag Help", mc && !mc->cpMachines.empty() ? mc->cpMachines.front().get() : nullptr);
      openHelpAnimation();
      break;
    case 10:
      if (!closerUsable(10)) break;
      owner_->isLevel10HelpShowing = true;
      open("Popcorn Drag Help", mc ? mc->cMachine.get() : nullptr);
      openHelpAnimation();
      break;
    default: break;
  }
  return true;
}

// --- pointer steps ---------------------------------------------------------------------------------

void VegTutorialHelp::enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                                     const std::string& uniqueID) {
  // A step is shown only in a first play of its own level and only if its id isn't recorded yet. A
  // step refused here or by the completion key below is not recorded.
  if (!playing(levelReq) || runner.recorded(uniqueID)) return;
  if (done(vt::completedKey(levelReq))) return;
  runner.record(uniqueID);
  // The first basket step is prepared but kept hidden: its text and position are set now, and
  // isFirstHelpShow tells ShowFirstHelp() that an icon is waiting to be revealed. Its highlight is
  // still lit below.
  bool waitsForSeat = uniqueID == " Item Place Machine";
  TutorialRunner::point(pointer(), iconPosition, offset, msg, !waitsForSeat);
  if (waitsForSeat) {
    ov::setShown(owner_->helpIcon, false);
    owner_->isFirstHelpShow = true;
  }
  const vt::Step* s = vt::step(uniqueID);
  if (!s) return;
  // kStayPut is a marker, not a place to go to, so the highlight must not be moved to it and is
  // lit where it stands.
  bool stayPut = iconPosition == TutorialRunner::kStayPut;
  light(s->lightOff, false, nullptr);
  light(s->lightOn, true, stayPut ? nullptr : &iconPosition);
  if (s->raised) raiseCustomers(true);
  // Added to the position the icon already has, so this has to come after point() has placed it.
  // designToWorld() turns the 35 design units into a world distance.
  if (s->plus35)
    if (ov::GameObject* icon = owner_->helpIcon.get()) icon->setPosition(icon->position() + TutorialRunner::designToWorld(icon, {0, 35, 0}));
}

void VegTutorialHelp::disabelIcon(int levelReq, const std::string& uniqueID) {
  if (!playing(levelReq)) return;
  // A repeated close is not ignored: the highlights and the icon are hidden again on each call,
  // and `first` only separates the extras below. An id without a kCloses row still hides the icon.
  bool first = runner.record(uniqueID);
  if (const vt::Close* c = vt::close(uniqueID)) {
    for (const char* h : c->hides) light(h, false, nullptr);
    if (c->lowers) raiseCustomers(false);
  }
  if (!first && uniqueID == "Disable CPMachine Help") light("CornBowlHelp", false, nullptr);
  ov::setShown(owner_->helpIcon, false);
  if (first) ov::setShown(owner_->newTomotoServeHelp, false);
  if (uniqueID == "Disable Enter Farm Help") {
    // With neither seeding key set, the first close opens the panel and writes nothing, the second
    // opens it again and writes the shown key, and a third leaves it closed. Once seeding is
    // completed, no close opens it.
    bool open = first ? !done(vt::kSeedingCompletedKey) : !done(vt::kSeedingCompletedKey) && !done(vt::kSeedingShownKey);
    if (open) {
      if (!first) TutorialRunner::setDone(vt::kSeedingShownKey);
      TutorialRunner::showPanel(owner_->vegShopFarmSeedingHelpWithAnim.get());
    }
  }
}

ov::Routine VegTutorialHelp::ShowFirstHelp() {
  if (!owner_->isFirstHelpShow) co_return;
  // The scene may go away during the wait. The handle lives in the coroutine frame, and after the
  // wait only its result is used, never `this` or owner_, since this helper is part of the table.
  ov::Ref<UnlockTable> table = owner_;
  co_await ov::seconds(0.5);
  UnlockTable* t = table.get();
  if (!t) co_return;
  ov::setShown(t->helpIcon, true);
  t->isFirstHelpShow = false;
}

// --- holds -----------------------------------------------------------------------------------------

void VegTutorialHelp::HelpGamePause(int lvl, int customer) {
  // Only customer number 1 of a first play can hold the level; for others the call does nothing.
  if (customer != 1 || !runner.isNewLevel) return;
  const char* key = vt::completedKey(lvl);
  if (!key) return;
  Gamemanager* m = manager();
  // A lesson holds the level only where its closing station is there to use: a hold nobody can
  // release would stop the level for good.
  if (!done(key) && closerUsable(lvl)) TutorialRunner::hold(m, key);
}

void VegTutorialHelp::HelpGameUnpause(int lvl) {
  Gamemanager* m = manager();
  if (!TutorialRunner::held(m)) return;
  // Level 1 is not released here. Its hold lasts through the trip to the farm and ends in
  // SwipeHelpCompleted(), or in showEnterFarmHelp() if there are tomatoes again.
  if (lvl == 1) {
    ov::setShown(m->jumpToFarmButton, true);
    TutorialRunner::showEnterHelp(enterFarm());
    return;
  }
  TutorialRunner::release(m, "the lesson's first customer paid");
}

// --- the level-1 trip to the farm and back -----------------------------------------------------------

void VegTutorialHelp::showEnterFarmHelp() {
  if (!playing(1) || done(vt::kTripKey)) return;
  Gamemanager* m = manager();
  const ProductPlacing* hub = vegParts(owner_).hub.get();
  // A scene without a hub counts as having tomatoes, so the trip isn't started there.
  bool basketEmpty = hub && !hub->returnProductStatus("Tomato");
  if (basketEmpty && !runner.recorded("EnterToShop")) {
    // The hold must come first: HelpGameUnpause(1) returns at once when the level isn't held, and
    // the way to the farm would not be shown.
    TutorialRunner::hold(m, "the tomatoes are gone: to the farm");
    HelpGameUnpause(1);
    setSwipePause(false);
    if (m) ov::setShown(m->jumpToFarmButton, true);
    services::sharedPanels().HideCoinsAndDaimondsPanel();
  } else if (!runner.recorded("EnterToShop") && TutorialRunner::held(m)) {
    TutorialRunner::release(m, "a tomato was served");
    setSwipePause(false);
    ov::setShown(m->jumpToFarmButton, false);
  }
}

void VegTutorialHelp::EnterToFirstTimeinFarm(int lvl) {
  // The "SwipeHelp" record makes this a one-time pause; later visits leave swiping as it is.
  // showEnterShopHelp() lifts the pause again.
  if (lvl != 1 || !runner.isNewLevel || runner.recorded("SwipeHelp") || done(vt::completedKey(1))) return;
  setSwipePause(true);
  runner.record("SwipeHelp");
}

void VegTutorialHelp::showEnterShopHelp() {
  Gamemanager* m = manager();
  if (!runner.recorded("EnterToShop") && playingLevel == 1 && TutorialRunner::held(m) && !done(vt::kTripKey)) {
    // The trip counts as done once the way back is offered, not on arrival. From here on
    // showEnterFarmHelp() returns at its first line, while the level stays held until
    // SwipeHelpCompleted().
    TutorialRunner::setDone(vt::kTripKey);
    setSwipePause(false);
    runner.record("EnterToShop");
    ov::setShown(m->jumpToShopButton, true);
    TutorialRunner::showEnterHelp(enterShop());
    services::sharedPanels().HideCoinsAndDaimondsPanel();
  }
  // Outside the lesson this is the whole effect of the call: the button to the shop is shown.
  if (m) ov::setShown(m->jumpToShopButton, true);
}

void VegTutorialHelp::SwipeHelpCompleted(int lvl) {
  Gamemanager* m = manager();
  if (lvl != 1 || !TutorialRunner::held(m)) return;
  if (ov::GameObject* b = m->jumpToShopButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
  TutorialRunner::release(m, "back in the shop");
  setSwipePause(false);
}

// --- the farm pointer ----------------------------------------------------------------------------------

void VegTutorialHelp::enableFarmHelpIcon(int levelReq, ov::Vec3 position, const std::string& msg,
                                         const std::string& uniqueID) {
  // The order of the test matters: record() runs only when the level matches, so a call for
  // another level doesn't use up the id.
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  TutorialRunner::point(farmPointer(), position, {}, msg, true);
}

void VegTutorialHelp::disabelFarmIcon(int levelReq, const std::string& uniqueID) {
  // Unlike disabelIcon(), a repeated close does nothing here, so it can't hide a farm pointer that
  // a later step has put up.
  if (!playing(levelReq) || !runner.record(uniqueID)) return;
  ov::setShown(owner_->farmHelpIcon, false);
  if (uniqueID == "Disable Enter Shop Help") TutorialRunner::hideEnterHelp(enterShop());
}

void VegTutorialHelp::ShowFarmSeedingHelp() {
  const VegParts& parts = vegParts(owner_);
  // Points without asking playing() or recording an id, so it works on each call. Only the field's
  // x and y are used; z is fixed at 100. With no active field the pointer is left alone, but the
  // panel is still closed at the end.
  if (const FieldPlacing* placing = parts.placing.get(); placing && !placing->totalActiveFields.empty())
    if (ov::GameObject* field = placing->totalActiveFields.front().get()) {
      ov::Vec3 p = field->position();
      TutorialRunner::point(farmPointer(), {p.x, p.y, 100}, {}, "Tap here to plant seeds...!!", true);
    }
  if (VegFarmManager* f = parts.farm.get()) {
    if (ov::shown(f->sickelPopUp) || ov::shown(f->seedingPopUp)) {
      ov::setShown(f->sickelPopUp, false);
      ov::setShown(f->seedingPopUp, false);
    }
  }
  TutorialRunner::closePanel(owner_->vegShopFarmSeedingHelpWithAnim.get());
}

// --- panels ---------------------------------------------------------------------------------------------

void VegTutorialHelp::help1Completed() {
  Gamemanager* m = manager();
  // The button has an effect only before the game starts; a later press must not enable the
  // customers again.
  if (!m || m->isGameStarted) return;
  m->enableCustomers();
  if (ov::GameObject* b = m->jumpToShopButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
  ov::setShown(owner_->farmHelpIcon, false);
  owner_->startRoutine(showAfter(owner_->letsPlayText, 1));
}

void VegTutorialHelp::openHelpAnimation() {
  Gamemanager* m = manager();
  switch (playingLevel) {
    // These levels have no how-to panel, so the call goes straight to letting the customers in,
    // unless the game has already started.
    case 1: case 4: case 7: case 12: case 13: case 15: case 16: case 18:
      if (m && !m->isGameStarted) m->enableCustomers();
      break;
    case 2: TutorialRunner::showPanel(owner_->makingJuiceHelp.get()); break;
    case 5: TutorialRunner::showPanel(owner_->makingFFriesHelp.get()); break;
    case 8: TutorialRunner::showPanel(owner_->cornPeelingHelp.get()); break;
    case 10: TutorialRunner::showPanel(owner_->makingPopCornHelp.get()); break;
    default: break;
  }
}

void VegTutorialHelp::playHelpAgain(ov::GameObject* help) {
  if (auto* a = help ? help->getComponent<ov::Animator>() : nullptr) a->setTrigger("PlayAgain");
}

void VegTutorialHelp::playHelpCustomers() {
  ShopContext* ctx = ShopContext::of(owner_);
  CustomerSpawner* sp = ctx ? ctx->spawner.get() : nullptr;
  auto* t = sp ? sp->getComponent<TutorialCustomers>() : nullptr;
  if (!t) return;
  // A station lesson's customers want what it teaches, so that its last step (serving it) can
  // close; they come once a scene.
  const char* taught = vt::taughtItem(playingLevel);
  // The once-a-scene limit applies only to levels with a taught item. For other levels `taught` is
  // null, record() isn't reached and each call creates customers.
  if (taught && !runner.record("Help Customers")) return;
  // Set before createHelpCustomers() so the new customers can order it; on level 2 it is "TJuice".
  t->item = taught ? taught : "";
  t->createHelpCustomers();
}

void VegTutorialHelp::closeHowToPanel(ov::GameObject* panel) {
  TutorialRunner::closePanel(panel);
  if (lessonRunning()) playHelpCustomers();
}

// Needs both the flag showUnlockPanel() sets on opening the lesson and a completion key that isn't
// set. A lesson skipped because its machine isn't shown therefore doesn't count as running.
bool VegTutorialHelp::lessonRunning() const {
  switch (playingLevel) {
    case 2: return owner_->isLevel2HelpShowing && !done(vt::completedKey(2));
    case 5: return owner_->isLevel5HelpShowing && !done(vt::completedKey(5));
    case 8: return owner_->isLevel8HelpShowing && !done(vt::completedKey(8));
    case 10: return owner_->isLevel10HelpShowing && !done(vt::completedKey(10));
    default: return false;
  }
}

void VegTutorialHelp::setHelpId(const std::string& id) { ov::Prefs::setInt(id, 1); }
int VegTutorialHelp::getHelpId(const std::string& id) { return ov::Prefs::getInt(id); }

// --- the level roles ---------------------------------------------------------------------------------------

bool VegTutorialHelp::isPointerShown() { return ov::shown(owner_->helpIcon); }

// Differs from isPointerShown() only while the level is held: with the icon up, that one answers
// true and this one false.
bool VegTutorialHelp::isTutorialHelpIconShown() {
  // The pause stays open to a player whose level a lesson holds: its panel is the way out.
  return ov::shown(owner_->helpIcon) && !TutorialRunner::held(manager());
}

bool VegTutorialHelp::maySelectPopupHideOnPause() { return !owner_->isLevel2HelpShowing; }

bool VegTutorialHelp::isFirstHelpShow() { return owner_->isFirstHelpShow; }
void VegTutorialHelp::showFirstHelp() { owner_->startRoutine(ShowFirstHelp()); }

ov::GameObject* VegTutorialHelp::farmHelpIcon() { return owner_->farmHelpIcon.get(); }
void VegTutorialHelp::setFarmHelpText(const std::string& text) {
  if (ov::Text* t = owner_->farmHelpText.get()) t->text = text;
}
ov::GameObject* VegTutorialHelp::enterToFarmHelpPanel() { return owner_->enterToFarmHelpPanel.get(); }
ov::GameObject* VegTutorialHelp::enterToShopPanel() { return owner_->enterToShopPanel.get(); }
ov::GameObject* VegTutorialHelp::EnterToFarmHelpBackground() { return owner_->EnterToFarmHelpBackground.get(); }
ov::GameObject* VegTutorialHelp::EnterToShopHelpBackground() { return owner_->EnterToShopHelpBackground.get(); }

}  // namespace orchava
