/*
 * Drives one crop plot through its cycle and the popups around it. placeSeeds starts the timer and
 * a per-frame routine that watches the remaining seconds, changes the picture at half growth and
 * calls becameReady at zero; cuttingTheCrop then hands the yield to the hub and empties the plot.
 * The flags isEmptyField, isPrepared and startPreparing choose what a tap does, while fieldState
 * is the number written to the saved row. The popups belong to the farm manager and are shared by
 * the plots, so a plot records itself there when it opens one to sow or harvest. The row's values
 * have to be in the plot before start runs, because start unlocks and restores from them.
 */
#include "game/farm/FarmingLand.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/customers/ShopItems.h"
#include "game/effects/Feedback.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmTool.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/SeedsGrowing.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/ShopContext.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/Services.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

namespace {

constexpr const char* kGrowingTip = "Crops are growing, you get notifed when ready.";
constexpr const char* kCollectTip = "Collect crop, serve customers";
constexpr const char* kCropReadyHelp = "Tap here to collect it..!!";
constexpr float kPopupDepth = 100;

// The pointer to member lets one helper read whichever popup slot of the farm manager the caller
// names. The result can be null, so callers test it or go through a shown check.
ov::GameObject* popup(const ov::Component* in, ov::Ref<ov::GameObject> VegFarmManager::*which) {
  VegFarmManager* f = farm::side(in);
  return f ? (f->*which).get() : nullptr;
}

void deactivateCurrentPopUp(const ov::Component* in) {
  if (VegFarmManager* f = farm::side(in)) f->deactivateCurrentPopUp();
}

void setCurrentPopUp(const ov::Component* in, ov::GameObject* p) {
  if (Gamemanager* m = farm::vegManager(in)) m->popUpOpened(p);
}

void setCurrentFarmingLand(FarmingLand* land) {
  if (VegFarmManager* f = farm::side(land)) f->currentFarmingLand = land;
}

void showTip(const ov::Component* in, const std::string& msg) {
  if (VegFarmManager* f = farm::side(in)) f->ShowFarmStatusTipMsg(msg);
}

// The farm steps of the tutorial of the scene a plot is in.
FarmTutorial& farmSteps(const ov::Component* plot) { return use(ShopContext::seamsOf(plot).farmTutorial); }

void hideFarmHelpIcon(const ov::Component* plot) {
  if (ov::GameObject* icon = farmSteps(plot).farmHelpIcon()) icon->setActive(false);
}

void closeFarmStep(const ov::Component* plot, const char* id) { farmSteps(plot).disabelFarmIcon(1, id); }

// The Veg picture of a name: the sprite lookup, or the shipped Veg package without one.
ov::SpriteRef vegSprite(const ov::Component* in, const std::string& name) {
  if (ov::SpriteRef s = FarmSpriteController::sprite(in, name)) return s;
  return packageSprite("vegshop", name);
}

ov::GameObject* childAt(ov::GameObject* g, std::size_t i) { return g && g->childCount() > i ? g->child(i) : nullptr; }

// The object is made active before its trigger is set, so the trigger goes to an animator on an
// active object.
void fireAnimation(ov::GameObject* g, const std::string& trigger) {
  if (!g) return;
  g->setActive(true);
  if (auto* a = g->getComponent<ov::Animator>()) a->setTrigger(trigger);
}

// Camera::main() is used only when the manager has no camera object. An object without a Camera
// component gives null, which onMouseUpAsButton answers by using the plot's own position.
ov::Camera* farmCamera(const ov::Component* in) {
  Gamemanager* m = farm::vegManager(in);
  ov::GameObject* cam = m ? m->mainCamera.get() : nullptr;
  return cam ? cam->getComponent<ov::Camera>() : ov::Camera::main();
}

}  // namespace

// The match is exact, so "tomato" and an empty string both fail. An emptied plot holds "", which
// is why restoreFromRow refuses it.
bool FarmingLand::isCrop(const std::string& code) {
  return std::any_of(std::begin(kCrops), std::end(kCrops), [&](const char* c) { return code == c; });
}

// The short tutorial time ends with the first harvest attempt, since cuttingTheCrop sets
// kCropHelpCompleted. A restored crop also gets its total from here, so it uses the time valid now
// and not the one it was sown with. Without a SeedsGrowing object the result is 0.
int FarmingLand::growTimeOf(const std::string& crop) const {
  if (crop == "Tomato" && !farm::done(farm::kCropHelpCompleted)) return kTutorialTomatoGrowTime;
  const SeedsGrowing* g = vegParts(this).growing.get();
  return g ? g->growTime(crop) : 0;
}

// --- start ---------------------------------------------------------------------------------

void FarmingLand::start() {
  ov::GameObject* go = gameObject();
  spriteRenderer = go->getComponent<ov::SpriteRenderer>();
  boxCollider2D = go->getComponent<ov::BoxCollider2D>();
  popUpOffset = {-2.5f, 0.4f, 0};
  popUpOffsetForTopField = {-2.5f, -0.5f, 0};
  if (!db) db = farm::vegDatabase(this);
  // unlockLand comes first because it paints the bare soil, and a restored crop then paints over
  // it. When nothing can be restored, fieldState goes to 0 so that the next save records an empty
  // plot.
  if (unlockId == 1) {
    unlockLand();
    if (!restoreFromRow()) fieldState = 0;
  }
}

bool FarmingLand::restoreFromRow() {
  // Only states 1 to 3 describe a crop, and the name must be a known one because it becomes part
  // of the sprite name. These tests and the date check run before any flag is changed, so a
  // refusal leaves the plot empty.
  if (fieldState < 1 || fieldState > 3 || !isCrop(fieldHolding)) return false;
  std::optional<ov::DateTime> target = readPlotDate(preparingTime);
  if (!target) {
    ov::Debug::logWarning(ov::cat("Field ", fieldId, ": the ready date '", preparingTime,
                                  "' cannot be read; the field starts empty"));
    return false;
  }
  isEmptyField = false;
  timeTocompletePrepare = growTimeOf(fieldHolding);
  timer.restore(farm::now(), *target, timeTocompletePrepare);
  // A ready crop is found ready again by the first growth step.
  fieldState = std::min(fieldState, 2);
  UpdateSeeds(fieldState == 1 ? 0 : 1);
  startPreparing = true;
  // A restored crop is reported as sown, as a new one is in CalculateTime, so the manager gets the
  // sown call before the ripe and harvested calls that follow.
  if (Gamemanager* m = farm::vegManager(this)) m->cropSown();
  startGrowthCheck();
  return true;
}

// Runs both from start, for a plot whose row says it is bought, and from FieldPlacing::unlockField
// after a purchase.
void FarmingLand::unlockLand() {
  isUnlocked = true;
  setPicture(unlockLandSprite);
  // The tag is what taps and saving go by: FieldPlacing::UpdateFields skips a plot without it.
  gameObject()->tag = kFieldTag;
  if (ov::GameObject* lock = gameObject()->find("Lock")) lock->setActive(false);
  VegFarmManager* f = farm::side(this);
  FieldPlacing* placing = f && f->fieldPlacingObject ? f->fieldPlacingObject.get() : farm::placing(this);
  if (placing) {
    auto& active = placing->totalActiveFields;
    // A plot must be in the active list only once, because pauseLandTime and resumeLandTime walk
    // that list and would otherwise reach the same timer twice.
    bool listed = std::any_of(active.begin(), active.end(), [&](const ov::Ref<ov::GameObject>& r) {
      return r.get() == gameObject();
    });
    if (!listed) active.push_back(gameObject());
  }
  ov::setShown(UnlockLandHandIndicator, false);
  startGrowthCheck();
}

// --- taps ----------------------------------------------------------------------------------

void FarmingLand::onMouseUpAsButton() {
  // A release over a widget belongs to the widget, so the plot neither acts nor plays its sound.
  if (ov::Input::isPointerOverWidget()) return;
  if (gameObject()->tag == kLockedTag) {
    openLockedPopup();
  } else if (isEmptyField) {
    openSeedingPopup(true);
  } else if (isPrepared) {
    placePopup(popup(this, &VegFarmManager::sickelPopUp));
    hideFarmHelpIcon(this);
    // After the tutorial, a tap on a ready plot harvests at once if the sickle popup is already on
    // screen, and otherwise opens it. The test is only that the shared popup is shown, so one
    // opened from another plot also counts. During the tutorial a tap just opens the popup.
    if (farm::done(farm::kCropHelpCompleted) && ov::shown(popup(this, &VegFarmManager::sickelPopUp))) {
      deactivateCurrentPopUp(this);
      cuttingTheCrop();
      if (!FarmTool::isHold(this))
        if (VegFarmManager* f = farm::side(this)) f->StartFarmIdleTimeChecker();
    } else {
      openSickelPopup();
    }
  } else if (startPreparing) {
    ov::Camera* cam = farmCamera(this);
    // The countdown bar opens where the tap landed, turned into world coordinates; without a
    // camera it opens at the plot.
    ov::Vec3 at = cam ? cam->screenToWorldPoint(ov::Vec3(ov::Input::mousePosition())) : gameObject()->position();
    showCropStatusBar(at.x, at.y, kPopupDepth);
  }
  farm::playFarmSound(gameObject(), 0);
}

// The plot is stored in unlockField before the panel appears, because FieldPlacing::unlockField
// reads it there to know what is being bought. The game time paused here is resumed by
// FieldPlacing::closePopupAndResume, whether or not the plot was bought.
void FarmingLand::openLockedPopup() {
  deactivateCurrentPopUp(this);
  VegFarmManager* f = farm::side(this);
  if (f) f->unlockField = this;
  farm::showPanel(popup(this, &VegFarmManager::unlockLandPopUp));
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  if (Gamemanager* m = farm::vegManager(this)) m->pauseGameTime();
}

void FarmingLand::placePopup(ov::GameObject* p) const {
  if (!ov::alive(p)) return;
  // With the offsets from start, a plot at (4, 3) puts the popup at (1.5, 3.4), or at (1.5, 2.5)
  // for a top field. The plot's own z is replaced by the popup depth.
  ov::Vec3 at = gameObject()->position() + (isTopField ? popUpOffsetForTopField : popUpOffset);
  p->setPosition({at.x, at.y, kPopupDepth});
}

// The previous popup is put away before this one is recorded as current, and only then is this one
// shown. The hint is asked for by a direct tap and not by the next-task button, and it appears
// only on main level 1 until the first sowing.
void FarmingLand::openSeedingPopup(bool withLeastStockHint) {
  ov::GameObject* seeding = popup(this, &VegFarmManager::seedingPopUp);
  placePopup(seeding);
  hideFarmHelpIcon(this);
  deactivateCurrentPopUp(this);
  setCurrentPopUp(this, seeding);
  hideSickelPopUp();
  if (seeding) seeding->setActive(true);
  SeedingPopUpAnimation::playOn(seeding);
  setCurrentFarmingLand(this);
  if (withLeastStockHint && !farm::done(farm::kSeedingHelpCompleted) && farm::vegMainLevel(this) == 1)
    if (VegFarmManager* f = farm::side(this)) f->ShowLeastCountHavingItem();
}

// Does not move the popup, so callers run placePopup first; otherwise it would appear beside the
// plot it was last placed at.
void FarmingLand::openSickelPopup() {
  ov::GameObject* sickle = popup(this, &VegFarmManager::sickelPopUp);
  deactivateCurrentPopUp(this);
  setCurrentPopUp(this, sickle);
  hideSeedingPopUp();
  if (sickle) sickle->setActive(true);
  setCurrentFarmingLand(this);
}

void FarmingLand::ShowUnlockLandPopup() {
  if (gameObject()->tag == kLockedTag) openLockedPopup();
}

// Takes the same branches as a tap with three differences: it does nothing while a tool is held,
// it opens the sickle popup but does not harvest, and it puts the countdown bar at the plot
// instead of at the pointer.
void FarmingLand::ShowFarmFieldNextTaskClicked() {
  if (FarmTool::isHold(this)) return;
  if (gameObject()->tag == kLockedTag) {
    openLockedPopup();
  } else if (isEmptyField) {
    openSeedingPopup(false);
  } else if (isPrepared) {
    placePopup(popup(this, &VegFarmManager::sickelPopUp));
    hideFarmHelpIcon(this);
    openSickelPopup();
  } else if (startPreparing) {
    ov::Vec3 p = gameObject()->position();
    showCropStatusBar(p.x, p.y, kPopupDepth);
  }
  farm::playFarmSound(gameObject(), 0);
}

// --- sowing and growth -----------------------------------------------------------------------

void FarmingLand::placeSeeds(const std::string& id, float x, float y, float z) {
  // Repeated calls on the same plot stop here, since the first accepted one clears isEmptyField.
  if (!isEmptyField || !isCrop(id)) return;
  closeFarmStep(this, "Disable Sowing Help");
  hideSeedingPopUp();
  // Sowing once completes the seeding tutorial, which also turns off the stock hint in
  // openSeedingPopup.
  ov::Prefs::setInt(farm::kSeedingHelpCompleted, 1);
  if (FingerTouch* t = ShopContext::touchOf(this)) ov::setShown(t->vegShopFarmSeedingHelp, false);

  farm::playFarmSound(gameObject(), 1);
  copySowingEffect();
  Gamemanager* m = farm::vegManager(this);
  if (m && m->isDoubleCrop) ov::setShown(ExtraCropBoosterFx, true);

  isEmptyField = false;
  fieldHolding = id;
  UpdateSeeds(0);
  // The state and the grow time are set before CalculateTime, which starts the timer from that
  // time and launches the routine that looks for state 1 to detect half growth.
  fieldState = 1;
  timeTocompletePrepare = growTimeOf(id);
  CalculateTime();

  // A bar already on screen stays as it is, so sowing several plots in a row keeps the countdown
  // of the first.
  if (!ov::shown(popup(this, &VegFarmManager::cropStatusBar))) showCropStatusBar(x, y, z);
  showTip(this, kGrowingTip);
}

void FarmingLand::CalculateTime() {
  timer.start(farm::now(), timeTocompletePrepare);
  UpdateSeeds(0);
  // This flag must be true before startGrowthCheck, because the routine ends as soon as it finds
  // it false.
  startPreparing = true;
  if (Gamemanager* m = farm::vegManager(this)) m->cropSown();
  timer.clamp(farm::now(), timeTocompletePrepare);
  startGrowthCheck();
}

void FarmingLand::startGrowthCheck() {
  // A plot keeps a single growth routine, so a running one is stopped before its handle is
  // replaced. Unlocking, restoring and sowing all come through here.
  if (growth_.running()) stopRoutine(growth_);
  growth_ = startRoutine(updateCoroutine());
}

ov::Routine FarmingLand::updateCoroutine() {
  for (;;) {
    // Ends the routine for an empty plot and, on the step after becameReady, for a ripe one.
    if (!startPreparing) co_return;
    // While the level is paused the routine stays alive but does not look at the timer, so no crop
    // ripens. It also takes the countdown bar off the screen.
    if (isGamePaused) {
      if (ov::GameObject* bar = popup(this, &VegFarmManager::cropStatusBar); ov::shown(bar)) {
        bar->setActive(false);
        ov::setShown(UnlockLandHandIndicator, false);
      }
    } else {
      // One reading of the clock serves the clamp, the remaining time and the half-growth test, so
      // the three agree within a step.
      ov::DateTime now = farm::now();
      timer.clamp(now, timeTocompletePrepare);
      tsp = timer.remaining(now);
      if (tsp <= 0) becameReady();
      // Checked after becameReady, which sets state 3. A crop sown in state 1 whose time ran out
      // while the player was away therefore goes straight to the ripe picture, without stage 1
      // being painted over it.
      if (fieldState == 1 && timer.halfGrown(now)) {
        fieldState = 2;
        UpdateSeeds(1);
      }
    }
    co_await ov::nextFrame();
  }
}

void FarmingLand::becameReady() {
  Gamemanager* m = farm::vegManager(this);
  if (m && m->isDoubleCrop) ov::setShown(ExtraCropBoosterFx, false);
  isPrepared = true;
  if (m) m->cropRipe();
  showTip(this, kCollectTip);
  // Clearing this ends the growth routine at its next step and makes taps take the harvest branch
  // instead of the countdown one.
  startPreparing = false;
  fieldState = 3;

  ov::GameObject* sickle = popup(this, &VegFarmManager::sickelPopUp);
  ov::GameObject* seeding = popup(this, &VegFarmManager::seedingPopUp);
  // Ripening must not interrupt the player: with a tool in hand or a sowing or harvest popup open,
  // only the tip and the picture change. Otherwise the sickle popup opens by itself, or the help
  // icon does while the tutorial is running.
  if (!FarmTool::isHold(this) && !ov::shown(sickle) && !ov::shown(seeding)) {
    if (farm::done(farm::kCropHelpCompleted)) {
      placePopup(sickle);
      openSickelPopup();
    } else {
      FarmTutorial& t = farmSteps(this);
      t.setFarmHelpText(ov::Localization::localize(kCropReadyHelp));
      t.enableFarmHelpIcon(1, gameObject()->position(), kCropReadyHelp, "CropReady");
      if (ov::GameObject* icon = t.farmHelpIcon()) icon->setActive(true);
      hideSeedingPopUp();
      hideSickelPopUp();
    }
  }
  UpdateSeeds(2);
}

// The sprite name is the crop followed by the stage, so Corn at half growth is "Corn1". Stages run
// 0 to 2, one less than fieldState 1 to 3.
void FarmingLand::UpdateSeeds(int stage) { setPicture(vegSprite(this, fieldHolding + std::to_string(stage))); }

void FarmingLand::setPicture(const ov::SpriteRef& s) {
  // The component is looked up directly as long as start has not cached the renderer.
  if (ov::SpriteRenderer* r = spriteRenderer ? spriteRenderer.get() : getComponent<ov::SpriteRenderer>()) r->sprite = s;
}

void FarmingLand::hideSeedingPopUp() {
  if (ov::GameObject* p = popup(this, &VegFarmManager::seedingPopUp); ov::shown(p)) p->setActive(false);
}

void FarmingLand::hideSickelPopUp() {
  if (ov::GameObject* p = popup(this, &VegFarmManager::sickelPopUp); ov::shown(p)) p->setActive(false);
}

void FarmingLand::copySowingEffect() {
  if (ov::GameObject* fx = look->sowingEffect(gameObject())) {
    fx->localPosition = {};
    // The copy is handed to a delayed destroy, so no caller has to keep or clear it.
    ov::destroy(fx, 2.0f);
  }
}

// --- harvest ---------------------------------------------------------------------------------

void FarmingLand::cuttingTheCrop() {
  if (!isPrepared) return;
  showTip(this, kCollectTip);
  // Set before the hub is asked, so the tutorial counts as done even if the hub takes nothing.
  ov::Prefs::setInt(farm::kCropHelpCompleted, 1);
  hideSickelPopUp();
  farm::playFarmSound(gameObject(), 2);
  copySowingEffect();

  Gamemanager* m = farm::vegManager(this);
  ProductPlacing* hub = vegParts(this).hub.get();
  bool doubleCrop = m && m->isDoubleCrop;
  // boosterHarvest gets two callables, one that asks the hub for kYield of this crop and one that
  // shows a floating text. Without a hub the request reports failure. The result's taken flag
  // alone decides whether the plot is emptied; when it is false, the crop stays ripe and can be
  // harvested again.
  bool accepted = farm::boosterHarvest(
                      doubleCrop, kYield, [&] { return hub && hub->collectCrop(fieldHolding, kYield); },
                      [&](const std::string& info, float rise, float delay, ov::Color c) {
                        startRoutine(ShowCropText(info, rise, delay, c.r, c.g, c.b, c.a));
                      })
                      .taken;
  if (doubleCrop) ov::setShown(ExtraCropBoosterFx, false);

  if (accepted) {
    closeFarmStep(this, "Collecting Tomatos Help");
    // Has to run before fieldHolding is cleared, because it picks the particles and the animation
    // by that name and does nothing for an empty one.
    playCuttingParticles();
    const SeedManager* seeds = vegParts(this).seeds.get();
    setPicture(seeds ? seeds->emptyLand : unlockLandSprite);
    fieldHolding = "";
    fieldState = 0;
    isEmptyField = true;
    isPrepared = false;
    startPreparing = false;
    totalSecondsRequiredToPrepare = 0;
    if (ov::GameObject* deco = childAt(gameObject(), 0)) {
      deco->setActive(false);
      if (ov::Animator* a = animatorOf(deco)) a->setEnabled(false);
    }
    if (m) m->cropHarvested();
  }
  // The tip panel is hidden whether or not the hub accepted the crop.
  if (farm::placing(this))
    if (VegFarmManager* f = farm::side(this)) f->hideFarmTipPanel();
}

// The text is taken by value because the routine resumes after the delay, when the caller's string
// may be gone.
ov::Routine FarmingLand::ShowCropText(std::string info, float rise, float delay, float r, float g, float b, float a) {
  co_await ov::seconds(delay);
  Gamemanager* m = farm::vegManager(this);
  ov::GameObject* canvas = m ? m->farmCanvas.get() : nullptr;
  showYieldText(*look, canvas ? canvas : gameObject(), gameObject()->position(), info, ov::Color(r, g, b, a), rise);
}

void FarmingLand::playCuttingParticles() {
  if (!isCrop(fieldHolding)) return;
  look->cuttingParticles(gameObject(), vegSprite(this, fieldHolding));
  // The routine receives its own copy of the crop name, since cuttingTheCrop clears fieldHolding
  // right after this returns.
  startRoutine(playCuttngAnimation(fieldHolding));
}

ov::Routine FarmingLand::playCuttngAnimation(std::string crop) {
  ov::GameObject* cutting = childAt(gameObject(), 1);
  ov::Ref<ov::GameObject> cut0 = childAt(cutting, 0);
  ov::Ref<ov::GameObject> cut1 = childAt(cutting, 1);
  ov::Ref<ov::GameObject> collected = childAt(gameObject(), 2);
  fireAnimation(cut0.get(), crop);
  co_await ov::seconds(0.2);
  fireAnimation(cut1.get(), crop);
  co_await ov::seconds(1.8);
  ov::setShown(cut0, false);
  ov::setShown(cut1, false);
  if (ov::GameObject* c = collected.get()) {
    assaignCollectedProduct(c, crop);
    fireAnimation(c, "Collect");
  }
  co_await ov::seconds(1.0);
  ov::setShown(collected, false);
}

void FarmingLand::assaignCollectedProduct(ov::GameObject* parent, const std::string& crop) {
  ov::SpriteRef picture = vegSprite(this, crop);
  // Only the first two children get the crop's picture, and fewer are accepted.
  for (std::size_t i = 0; i < 2 && i < parent->childCount(); ++i)
    if (auto* r = parent->child(i)->getComponent<ov::SpriteRenderer>()) r->sprite = picture;
}

ov::Animator* FarmingLand::animatorOf(ov::GameObject* go) const { return go ? go->getComponent<ov::Animator>() : nullptr; }

// --- countdown bar, save, pause ----------------------------------------------------------------

void FarmingLand::showCropStatusBar(float x, float y, float z) {
  // The target date is clamped before it is given to the bar, so the countdown starts from the
  // same corrected value the growth routine uses.
  timer.clamp(farm::now(), timeTocompletePrepare);
  ov::GameObject* bar = popup(this, &VegFarmManager::cropStatusBar);
  if (!bar) return;
  bar->setActive(false);
  if (auto* status = bar->getComponent<CropStatus>())
    status->countDownTo(targetPrepareDate, timeTocompletePrepare, totalSecondsRequiredToPrepare);
  bar->setPosition({x, y, z});
  deactivateCurrentPopUp(this);
  setCurrentPopUp(this, bar);
  // Showing comes last because the bar may itself be the current popup that was closed two steps
  // earlier. It is also hidden while its new countdown is set.
  bar->setActive(true);
}

void FarmingLand::updateFields() {
  DatabaseManagement* d = db ? db.get() : farm::vegDatabase(this);
  if (!d) return;
  ov::Vec3 p = gameObject()->localPosition;
  // The position is cut to whole numbers towards zero, so 2.7 is saved as 2 and -2.7 as -2.
  d->updateFieldInformation("F", fieldId, fieldState, fieldHolding, plotDateText(targetPrepareDate), int(p.x),
                            int(p.y), 0);
}

void FarmingLand::pauseLandTime() {
  Gamemanager* m = farm::vegManager(this);
  if (!m || m->isGameOver) return;
  // The pause starts at the manager's own pause date and not at the moment of this call, so plots
  // paused one after another share the same start. After game over neither pausing nor resuming
  // touches the timer.
  timer.pause(m->gamePauseDate);
}

void FarmingLand::resumeLandTime() {
  Gamemanager* m = farm::vegManager(this);
  if (!m || m->isGameOver) return;
  timer.resume(farm::now());
}

}  // namespace orchava
