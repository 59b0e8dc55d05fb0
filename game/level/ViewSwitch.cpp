/*
 * Moves the player between the shop view and the farm view. jumpToFarm() and jumpToShop() fetch
 * the shop's list of steps, and run() carries them out in order until one refuses. Two of the
 * steps, VegToFarm and VegToShop, each hold a whole switch with its tutorial helps, level holds
 * and popups. lateUpdate() then keeps the strip that points at the Farm button from clashing with
 * the toast and the tutorial.
 */
#include "game/level/ViewSwitch.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/shell/BoosterStock.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

constexpr const char* kSeedingHelpCompleted = "vegShopFarmSeedingHelpCompleted";
constexpr const char* kCropHelpCompleted = "vegShopFarmCropHelpCompleted";
constexpr const char* kPlantSeedsHelp = "Tap here to plant seeds...!!";
constexpr const char* kDragSickleHelp = "Drag sickle to collect crop...!!";

bool done(const char* key) { return ov::Prefs::getInt(key) == 1; }

// The stock object is asked first; the saved count serves only when no stock object is current.
int extraCropStock() {
  if (BoosterStock* s = BoosterStock::current()) return s->GetBoosterCount(Boosters::EXTRACROP);
  return ov::Prefs::getInt(BoosterStock::kExtraCropBoosterCount);
}

int boostersHelpLevel() {
  return services::gameTuning().tuning().ShowBoostersHelpAtLevelNo;
}

// The localised text of a term; the term itself when it has no translation.
std::string localized(const std::string& term) {
  std::string t = ov::Localization::getTranslation(term);
  return t.empty() ? term : t;
}

void setBlocksRaycasts(const ov::Ref<ov::GameObject>& canvas, bool on) {
  if (ov::GameObject* c = canvas.get())
    if (auto* group = c->getComponent<ov::CanvasGroup>()) group->blocksRaycasts = on;
}

}  // namespace

// A manager already destroyed counts as none. Many steps below use the pointer unchecked, so the
// entry points test it before running any step.
LevelManagerCore* ViewSwitch::manager() const {
  auto* m = getComponent<LevelManagerCore>();
  return ov::alive(m) ? m : nullptr;
}

int ViewSwitch::shop() const {
  LevelManagerCore* m = manager();
  return m ? m->shopNumber() : kVegShop;
}

// Without a manager the level is 0, which is why the popup test in vegJumpToFarm also asks for a
// level above 0.
int ViewSwitch::mainLevel() const {
  LevelManagerCore* m = manager();
  return m ? m->figures().mainLevel : 0;
}
int ViewSwitch::currentLevel() const {
  LevelManagerCore* m = manager();
  return m ? m->figures().currentPlayingLevel : 0;
}

void ViewSwitch::jumpToFarm() {
  // Drops a strip that lateUpdate() was to bring back, since the player is already heading for the
  // farm.
  stripAfterToast = false;
  if (manager()) run(viewSwitchSteps(shop()).toFarm);
}

void ViewSwitch::jumpToShop() {
  if (!manager()) return;
  // Comes before the steps, so the farm popups are dealt with even when a step ends the list
  // early.
  leaveFarm();
  run(viewSwitchSteps(shop()).toShop);
}

void ViewSwitch::leaveFarm() {
  FarmView& farm = use(seams().farmView);
  // A true answer means a timed popup was still pending and has been called off, so its offer is
  // given back for a later visit.
  if (farm.cancelTimedPopup()) offerUnlockLandPopupAgain();
  farm.closePausingPopup();
}

std::string ViewSwitch::unlockLandPopupKey() const { return kUnlockLandPopupShownOnLevel + std::to_string(mainLevel()); }

void ViewSwitch::offerUnlockLandPopupAgain() {
  // vegJumpToFarm tests both the member and the saved key, so both are cleared; with either left
  // set the popup would not come again on this level.
  isUnlockLandPopupShownOnLevel = false;
  ov::Prefs::setInt(unlockLandPopupKey(), 0);
}

// Steps before a refusal keep their effect and those after it never run, so the place of
// StopWhileTutorialHelp in a list matters: a click listed before it still sounds, a camera change
// listed after it does not happen.
void ViewSwitch::run(std::span<const SwitchStep> steps) {
  for (SwitchStep s : steps)
    if (!step(s)) return;
}

bool ViewSwitch::step(SwitchStep s) {
  LevelManagerCore* m = manager();
  switch (s) {
    case SwitchStep::ResetSwitchHelps: use(seams().hints).resetScreenSwitchHelps(); break;
    case SwitchStep::ResetIdleTapHint: use(seams().stationHints).resetIdleTapHint(); break;
    // The one step that can end the list: false while the tutorial help is showing.
    case SwitchStep::StopWhileTutorialHelp: return !use(seams().tutorial).isTutorialHelpShowing();
    case SwitchStep::ButtonClick: use(m->seams().host).buttonClick(); break;
    case SwitchStep::FarmCamera: showFarmCamera(true); break;
    case SwitchStep::ShopCamera: showFarmCamera(false); break;
    case SwitchStep::ShowFarmCanvas: setShown(m->farmCanvas, true); break;
    case SwitchStep::FarmTakesTouches: farmTakesTouches(true); break;
    case SwitchStep::ShopTakesTouches: farmTakesTouches(false); break;
    case SwitchStep::FarmSwipe: setSwipeFlags(true); break;
    case SwitchStep::ShopSwipe: setSwipeFlags(false); break;
    case SwitchStep::HideFarmButtonHint:
      // The hint is the button's first child; the count test covers a button without children.
      if (ov::GameObject* b = m->jumpToFarmButton.get(); b && b->childCount() > 0) b->child(0)->setActive(false);
      break;
    case SwitchStep::HideSelectPopup: setShown(m->selectPopup, false); break;
    case SwitchStep::HideCurrentPopup: setShown(m->currentPopUp, false); break;
    case SwitchStep::DisableEnterFarmHelp: use(seams().tutorial).disableEnterFarmHelp(); break;
    case SwitchStep::HideEnterFarmPanel: hideEnterFarmPanel(); break;
    case SwitchStep::HideEnterShopPanel: hideEnterShopPanel(); break;
    case SwitchStep::FirstFarmEntryAtCurrentLevel: use(seams().tutorial).EnterToFirstTimeinFarm(currentLevel()); break;
    case SwitchStep::FirstFarmEntryAtMainLevel: use(seams().tutorial).EnterToFirstTimeinFarm(mainLevel()); break;
    case SwitchStep::RefreshExtraCrop: refreshExtraCropButton(); break;
    case SwitchStep::HidePlotPopup: use(seams().farmView).hidePlotPopup(); break;
    case SwitchStep::ShowNextTask: use(seams().farmView).showFarmFieldNextTask(); break;
    case SwitchStep::FarmTaskIfFarm:
      if (use(seams().farmView).farmExists()) {
        use(seams().farmView).hidePlotPopup();
        use(seams().farmView).showFarmFieldNextTask();
      }
      break;
    case SwitchStep::FirstReturnToShop: firstReturnToShop(viewSwitchSteps(shop()).firstReturnKey); break;
    case SwitchStep::Help1Completed: use(seams().tutorial).help1Completed(); break;
    case SwitchStep::HideSecondHelpIcon: use(seams().tutorial).hideSecondHelpIcon(); break;
    case SwitchStep::HideCollectTextUnlessReady:
      if (use(seams().farmView).farmExists() && !use(seams().farmView).isCropReady()) use(seams().farmView).hideCollectText();
      break;
    case SwitchStep::VegToFarm: vegJumpToFarm(); break;
    case SwitchStep::VegToShop: vegJumpToShop(); break;
  }
  return true;
}

void ViewSwitch::switchGameScene() {
  if (LevelManagerCore* m = manager()) {
    // The cameras are set directly first, so the shop is in view even if jumpToShop() stops before
    // its camera step.
    setShown(m->secondCamera, true);
    setShown(m->mainCamera, false);
  }
  jumpToShop();
}

// --- shared steps --------------------------------------------------------------------------------

void ViewSwitch::showFarmCamera(bool farm) {
  LevelManagerCore* m = manager();
  // Despite the names, mainCamera shows the farm and secondCamera the shop; one is switched on as
  // the other goes off.
  setShown(m->mainCamera, farm);
  setShown(m->secondCamera, !farm);
}

void ViewSwitch::farmTakesTouches(bool farm) {
  LevelManagerCore* m = manager();
  // Only one canvas takes touches at a time, so a tap in one view cannot press a button of the
  // other.
  setBlocksRaycasts(m->farmCanvas, farm);
  setBlocksRaycasts(m->shopCanvas, !farm);
}

void ViewSwitch::setSwipeFlags(bool farm) {
  if (FingerTouch* f = ShopContext::touchOf(this)) {
    f->isShop = !farm;
    f->isFarm = farm;
  }
}

void ViewSwitch::refreshExtraCropButton() {
  LevelManagerCore* m = manager();
  int stock = extraCropStock();
  setShown(m->ExtraCropBoosterInFarm, true);
  if (ov::Text* t = m->ExtraCropBoosterCountText.get()) t->text = std::to_string(stock);
  // The active mark is cleared on each refresh and set again below only while the double crop is
  // running.
  setShown(m->ExtraCropBoosterInFarmActive, false);
  setShown(m->ExtraCropBoosterCountZeroSprite, stock <= 0);
  if (m->isDoubleCrop) setShown(m->ExtraCropBoosterInFarmActive, true);
}

void ViewSwitch::firstReturnToShop(const char* key) {
  // The key makes this a one-time event: the first return writes 1, releases the help hold,
  // unpauses the swipe and shows the button; later returns leave here.
  if (ov::Prefs::getInt(key) != 0) return;
  LevelManagerCore* m = manager();
  ov::Prefs::setInt(key, 1);
  m->release(LevelHold::help, "first return to the shop");
  if (FingerTouch* f = ShopContext::touchOf(this)) f->isPause = false;
  setShown(m->jumpToShopButton, true);
}

void ViewSwitch::hideEnterFarmPanel() { setShown(use(seams().tutorial).enterToFarmHelpPanel(), false); }
void ViewSwitch::hideEnterShopPanel() { setShown(use(seams().tutorial).enterToShopHelpPanel(), false); }

// --- Veg -----------------------------------------------------------------------------------------

void ViewSwitch::vegJumpToFarm() {
  LevelManagerCore* m = manager();
  // A help that sent the player here is closed, and its hold released, only once the crop help is
  // done.
  if (shown(ForceGoToFarmHelp) && done(kCropHelpCompleted)) {
    services::panelStack().ClosePanel(ForceGoToFarmHelp.get());
    setShown(ForceGoToFarmHelp, false);
    m->release(LevelHold::help, "went to the farm as the help asked");
  }
  if (done(kCropHelpCompleted)) use(seams().stationHints).resetIdleTapHint();
  else m->idleTimeInSeconds = 2;

  // A showing tutorial help refuses the switch: the shop camera is put back, a toast explains, and
  // the canvases and swipe flags stay as they were. What was done above stands.
  if (use(seams().tutorial).isTutorialHelpShowing()) {
    showFarmCamera(false);
    playToast(kHelpsToast);
    return;
  }

  setShown(FarmToShopHelpIndicaror, false);
  setShown(m->selectPopup, false);
  use(seams().tutorial).disableEnterFarmHelp();
  hideEnterFarmPanel();
  use(seams().tutorial).EnterToFirstTimeinFarm(currentLevel());

  setShown(m->farmCanvas, true);
  showFarmCamera(true);
  farmTakesTouches(true);
  setSwipeFlags(true);
  if (FingerTouch* f = ShopContext::touchOf(this)) f->SetFarmLandAnimations(true);

  int main = mainLevel();
  // From main level 2 both helps count as done. On level 1 with nothing saved, the first visit
  // asks for seeding, and the sickle help comes only after seeding is marked done.
  if (main > 1) {
    ov::Prefs::setInt(kCropHelpCompleted, 1);
    ov::Prefs::setInt(kSeedingHelpCompleted, 1);
  }
  const char* help = !done(kSeedingHelpCompleted) ? kPlantSeedsHelp
                     : !done(kCropHelpCompleted)  ? kDragSickleHelp
                                                  : nullptr;
  if (help) {
    setShown(m->currentPopUp, false);
    use(seams().tutorial).setFarmHelpText(localized(help));
    // This hold outlasts the visit: vegJumpToShop releases it on level 1 only when both helps are
    // done.
    m->hold(LevelHold::help, help);
  }
  if (use(seams().farmView).farmExists() && shown(m->jumpToShopButton)) use(seams().farmView).showFarmFieldNextTask();
  ov::Debug::log(ov::cat("mainLevel:---- ", main));

  // The comparison is strict: with the setting at 4, level 4 skips the booster and level 5 shows
  // it.
  if (main > boostersHelpLevel()) {
    refreshExtraCropButton();
    if (!m->isDoubleCrop) {
      // The text popup appears on the first such visit only; the next one finds the key set and
      // hides it. While a double crop runs, neither the key nor the popup is touched.
      bool seen = ov::Prefs::getInt(kBoosterHelpShown) != 0;
      if (!seen) ov::Prefs::setInt(kBoosterHelpShown, 1);
      setShown(m->ExtraCropBoosterInFarmTextHelpPopup, !seen);
    }
  }

  // The member flag limits the hand to one showing for the life of this object, from main level 3
  // on.
  if (use(seams().farmView).farmExists() && !isUnlockLandIndicatorShownOnLevel && main >= 3) {
    isUnlockLandIndicatorShownOnLevel = true;
    use(seams().farmView).showLockedLandHand();
  }
  std::string popupKey = unlockLandPopupKey();
  // Due on main levels 5, 10, 15 and so on. Both marks are set before the popup starts, so a
  // second visit does not start it twice; leaveFarm() clears them if it is called off in time.
  if (main > 0 && main % 5 == 0 && !isUnlockLandPopupShownOnLevel && ov::Prefs::getInt(popupKey) == 0) {
    ov::Prefs::setInt(popupKey, 1);
    isUnlockLandPopupShownOnLevel = true;
    use(seams().farmView).startUnlockLandPopup();
  }
}

void ViewSwitch::vegJumpToShop() {
  LevelManagerCore* m = manager();
  if (shown(ForceGoToShopHelp) && done(kCropHelpCompleted)) {
    setShown(ForceGoToShopHelp, false);
    m->release(LevelHold::help, "went to the shop as the help asked");
  }
  if (done(kCropHelpCompleted)) use(seams().stationHints).resetIdleTapHint();
  int main = mainLevel();
  // Leaving with a help unfinished skips this release, so the hold set on entering the farm stays.
  if (main <= 1 && done(kSeedingHelpCompleted) && done(kCropHelpCompleted))
    m->release(LevelHold::help, "the farm helps are done");
  setShown(CustomerWaitingMoreIndicator, false);
  setShown(JumpToFarmHelpIndicator, false);
  ResetFarmCropStatus();
  use(seams().farmView).deactivateCurrentPopUp();
  farmTakesTouches(false);
  use(seams().tutorial).disableEnterShopHelp();
  hideEnterShopPanel();
  use(seams().tutorial).SwipeHelpCompleted(currentLevel());
  showFarmCamera(false);
  setSwipeFlags(false);
  if (FingerTouch* f = ShopContext::touchOf(this)) f->SetFarmLandAnimations(false);
  use(seams().stations).hideStationHelps();
  if (use(seams().farmView).farmExists() && !use(seams().farmView).isCropReady() && main > 5) setShown(JumpToFarmHelpIndicator, false);
}

void ViewSwitch::ResetFarmCropStatus() {
  // These fields belong to the Veg manager; for another shop's manager, or none, the cast gives
  // null and nothing happens.
  if (auto* veg = dynamic_cast<Gamemanager*>(manager())) {
    veg->isCropSeeded = false;
    veg->isCropCollected = false;
    veg->totalNoOfTimesCropedCount = 0;
  }
}

void ViewSwitch::playSickelCutAnimation() {
  if (auto* veg = dynamic_cast<Gamemanager*>(manager())) {
    setShown(veg->sickelCutAnimationChild0, true);
    setShown(veg->sickelCutAnimationChild1, true);
  }
}

void ViewSwitch::stopSickelCutAnimation() {
  if (auto* veg = dynamic_cast<Gamemanager*>(manager())) {
    setShown(veg->sickelCutAnimationChild0, false);
    setShown(veg->sickelCutAnimationChild1, false);
  }
}

void ViewSwitch::playToast(const std::string& msg) const {
  LevelManagerCore* m = manager();
  // Without a manager the toast goes through the shared events service instead.
  if (m) use(m->seams().host).playToast(msg);
  else services::events().playToast(msg);
}

bool ViewSwitch::farmButtonHidden() const {
  LevelManagerCore* m = manager();
  // A missing manager or a missing button counts as not hidden; only a button that exists and is
  // not shown does.
  return m && m->jumpToFarmButton && !shown(m->jumpToFarmButton);
}

bool ViewSwitch::tutorialFarmHelpShown() const { return shown(use(seams().tutorial).enterToFarmHelpPanel()); }

void ViewSwitch::lateUpdate() {
  if (shown(use(seams().tutorial).enterToShopHelpPanel())) setShown(FarmToShopHelpIndicaror, false);
  // The tutorial's own panel wins: strip and toast both end and the strip is not kept for later.
  if (tutorialFarmHelpShown()) {
    setShown(JumpToFarmHelpIndicator, false);
    services::events().endToast(kGoToFarmToast);
    stripAfterToast = false;
  } else if (services::events().toastShows(kGoToFarmToast) || farmButtonHidden()) {
    // The strip points at the Farm button: it waits for the toast, and while a tutorial keeps
    // the button hidden, rather than point at nothing.
    if (shown(JumpToFarmHelpIndicator)) {
      // Hidden but remembered. Say the toast appears over a shown strip: the strip goes and the
      // flag is set; once the toast has ended and the button is visible, the branch below shows
      // the strip again and clears the flag.
      setShown(JumpToFarmHelpIndicator, false);
      stripAfterToast = true;
    }
  } else if (stripAfterToast) {
    stripAfterToast = false;
    LevelManagerCore* m = manager();
    // The strip returns only while the shop camera is on; in the farm view it is dropped.
    if (m && shown(m->secondCamera)) setShown(JumpToFarmHelpIndicator, true);
  }
}

bool toastDue(const ov::Component* c, const std::string& msg) {
  // Only the go-to-farm toast can be withheld, and only while the tutorial's farm panel is
  // showing; a scene without a ViewSwitch lets it through.
  if (msg != kGoToFarmToast) return true;
  const ViewSwitch* v = ShopContext::managerPartOf<ViewSwitch>(c);
  return !v || !v->tutorialFarmHelpShown();
}

bool ViewSwitch::detectHit() const {
  LevelManagerCore* m = manager();
  ov::GameObject* camObject = m ? m->mainCamera.get() : nullptr;
  // The test goes through the farm's camera, so it answers false whenever the shop is in view.
  if (!camObject || !camObject->activeInHierarchy()) return false;
  auto* cam = camObject->getComponent<ov::Camera>();
  if (!cam) return false;
  ov::Vec3 w = cam->screenToWorldPoint(ov::Vec3(ov::Input::mousePosition()));
  // The depth is dropped: the touch counts as a hit when any 2D collider lies under that world
  // point.
  return ov::Physics2D::overlapPoint({w.x, w.y}) != nullptr;
}

}  // namespace orchava
