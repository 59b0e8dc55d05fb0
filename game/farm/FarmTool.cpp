/*
 * Moves a farm tool between its popup and the finger and turns what lies under the finger into
 * calls on plots. A drag lifts the tool onto the root canvas and raises the scene's hold flag; its
 * moves run through Detect to the subclass's ColliderDetected. A drag's end and a tap both restore
 * the look, put the tool back and schedule EnableSwipe, which lowers the flag later. Seeding and
 * CropCollecting supply the Veg rules on top of this.
 */
#include "game/farm/FarmTool.h"

#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/motion/Invoke.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmingLand.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/ShopContext.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/Gamemanager.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

namespace {

constexpr const char* kEnableSwipe = "EnableSwipe";

// A farm tool is being dragged now.
bool toolDragged() {
  ov::GameObject* d = ov::Input::draggedObject();
  return d && d->getComponent<FarmTool>();
}

}  // namespace

// A scene without a FingerTouch reads as not held, and setHold then does nothing.
bool FarmTool::isHold(const ov::Component* in) {
  const FingerTouch* t = ShopContext::touchOf(in);
  return t && t->isHold;
}

void FarmTool::setHold(const ov::Component* in, bool on) {
  if (FingerTouch* t = ShopContext::touchOf(in)) t->isHold = on;
}

// The resting position must be taken before a drag moves the tool, because goBack returns it
// there. A tool that does not record its parent at each drag gets it fixed here, unless one is
// already set.
void FarmTool::awake() {
  startingPositon = gameObject()->localPosition;
  if (!recordsParent() && !parent) parent = gameObject()->parent();
}

void FarmTool::showHand(bool on) { ov::setShown(handPointer, on); }

void FarmTool::catchTouches(bool on) {
  if (auto* g = getComponent<ov::CanvasGroup>()) g->blocksRaycasts = on;
}

// Without a camera the screen point itself serves as the world point.
ov::Vec3 FarmTool::worldPoint(ov::Vec2 screen) const {
  ov::Camera* cam = farmCamera();
  return cam ? cam->screenToWorldPoint(ov::Vec3(screen)) : ov::Vec3(screen);
}

// --- the five handlers ---------------------------------------------------------------------------

void FarmTool::onPointerDown(ov::PointerEvent& /*e*/) {}

void FarmTool::onBeginDrag(ov::PointerEvent& /*e*/) {
  sentBack_ = false;
  pickUp();
}

// Runs at a drag's begin and again when a drag resumes after a pause or help. The sibling index
// and parent have to be read before the move to the root canvas, since afterwards they would
// describe that canvas; on a resume, goBack has already returned the tool to its parent, so they
// are right again.
void FarmTool::pickUp() {
  showHand(false);
  dragLook();
  setHold(this, true);
  ov::GameObject* go = gameObject();
  if (recordsSiblingIndex()) sibIndex = go->siblingIndex();
  if (recordsParent() || !parent) parent = go->parent();
  // Drawn above the popup and free to follow the finger.
  if (ov::RectTransform* rt = go->getComponent<ov::RectTransform>())
    if (ov::Canvas* c = rt->canvas())
      if (ov::Canvas* root = c->rootCanvas()) {
        go->setParent(root->gameObject(), true);
        go->setAsLastSibling();
      }
  // So the widget test under the finger does not find the tool itself.
  catchTouches(false);
}

void FarmTool::onDrag(ov::PointerEvent& e) {
  if (levelPaused() || enterHelpShown()) {
    returnToInitial();
    sentBack_ = true;
    return;
  }
  // A drag sent back by a pause or a help is picked up again once they are gone: it holds the
  // input again and does not catch the touches it is dragged over.
  if (sentBack_) {
    sentBack_ = false;
    pickUp();
  }
  ov::Vec3 w = worldPoint(e.position);
  gameObject()->setPosition({w.x, w.y, kDragDepth});
  Detect(e.position);
  // Detect may have called a plot, so the pause is tested again at once and not only at the next
  // move of the finger.
  if (levelPaused()) {
    returnToInitial();
    sentBack_ = true;
  }
}

void FarmTool::onEndDrag(ov::PointerEvent& /*e*/) {
  sentBack_ = false;
  restLook();
  goBack();
  scheduleEnableSwipe();
  afterLift();
}

void FarmTool::onPointerUp(ov::PointerEvent& /*e*/) {
  // A drag is under way (its end follows) or ended less than 0.3 s ago.
  if (isHold(this)) return;
  // A tap has not raised the hold flag, but it goes through the same delayed EnableSwipe, which
  // also runs onEnableSwipe and restarts the idle timer.
  tapped();
  restLook();
  goBack();
  scheduleEnableSwipe();
  afterLift();
}

// --- operations ------------------------------------------------------------------------------------

void FarmTool::Detect(ov::Vec2 screen) {
  ov::Vec3 w = worldPoint(screen);
  ov::Collider2D* hit = ov::Physics2D::overlapPoint({w.x, w.y});
  // A plot covered by a widget is not acted on. The dragged tool does not count as one, because
  // pickUp stopped it catching touches.
  if (!hit || isUiElement(screen)) return;
  ColliderDetected(hit->gameObject());
}

bool FarmTool::isUiElement(ov::Vec2 screen) const { return ov::Input::isPointerOverWidget(screen); }

// The parent comes first: the local position and the sibling index both relate to it. A sibIndex
// of -1 leaves the drawing order as setParent made it.
void FarmTool::goBack() {
  ov::GameObject* go = gameObject();
  if (!parent) parent = go->parent();
  go->setParent(parent.get(), false);
  go->localPosition = {startingPositon.x, startingPositon.y, 0};
  catchTouches(true);
  if (sibIndex >= 0) go->setSiblingIndex(sibIndex);
}

// Used when a drag is interrupted. Unlike a lift it lowers the flag without delay and calls
// neither restLook nor afterLift, so a subclass restores what it needs in onReturned.
void FarmTool::returnToInitial() {
  goBack();
  setHold(this, false);
  onReturned();
}

void FarmTool::scheduleEnableSwipe() {
  // The reference is checked when the call comes due, as the tool may be gone by then.
  ov::Ref<FarmTool> self(this);
  ov::Invoke::after(this, kEnableSwipe, kEnableSwipeDelay, [self] {
    if (self) self->EnableSwipe();
  });
}

// A call that comes due while another drag is under way leaves it alone: that drag's own end
// schedules the next one, so the hold flag is never lowered in the middle of a drag.
void FarmTool::EnableSwipe() {
  // For example, a lift at 0 s makes the call due at 0.3 s. If a drag began at 0.2 s, the call
  // returns here, and that drag's end at 1.0 s schedules another for 1.3 s. A drag of a different
  // farm tool counts too.
  if (toolDragged()) return;
  setHold(this, false);
  onEnableSwipe();
  restartIdleTimer();
}

// --- Veg -------------------------------------------------------------------------------------------

namespace {

// Without a level manager the tool counts as not paused.
bool vegPaused(const ov::Component* tool) {
  Gamemanager* m = farm::vegManager(tool);
  return m && m->isGamePaused;
}

bool vegEnterHelpShown(const ov::Component* tool) {
  FarmTutorial& t = use(ShopContext::seamsOf(tool).farmTutorial);
  for (ov::GameObject* help : {t.EnterToFarmHelpBackground(), t.enterToFarmHelpPanel(), t.EnterToShopHelpBackground(),
                               t.enterToShopPanel()})
    if (ov::shown(help)) return true;
  return false;
}

ov::Camera* vegFarmCamera(const ov::Component* tool) {
  Gamemanager* m = farm::vegManager(tool);
  ov::GameObject* cam = m ? m->mainCamera.get() : nullptr;
  return cam ? cam->getComponent<ov::Camera>() : nullptr;
}

void restartVegIdleTimer(const ov::Component* tool) {
  if (VegFarmManager* f = farm::side(tool)) f->StartFarmIdleTimeChecker();
}

FarmingLand* currentLand(const ov::Component* tool) {
  VegFarmManager* f = farm::side(tool);
  return f ? f->currentFarmingLand.get() : nullptr;
}

void setGroupBlocks(const ov::Ref<ov::CanvasGroup>& g, bool on) {
  if (ov::CanvasGroup* c = g.get()) c->blocksRaycasts = on;
}

}  // namespace

// The base call comes first because it fills in parent, from which the icon's group and image are
// taken. References that are already set are kept.
void Seeding::awake() {
  FarmTool::awake();
  ov::GameObject* icon = parent.get();
  if (!clickObjCanvasGroup) clickObjCanvasGroup = getComponent<ov::CanvasGroup>();
  if (!clickObjImage) clickObjImage = getComponent<ov::Image>();
  if (icon && !parentObjCanvasGroup) parentObjCanvasGroup = icon->getComponent<ov::CanvasGroup>();
  if (icon && !parentObjImage) parentObjImage = icon->getComponent<ov::Image>();
}

void Seeding::setOwnAlpha(float a) {
  if (ov::Image* i = clickObjImage.get()) i->color = ov::Color(1, 1, 1, a);
}

// Swaps the pictures: the icon's image goes off while the tool's own image, transparent at rest,
// becomes opaque.
void Seeding::dragLook() {
  ov::setShown(SeedCount, false);
  if (ov::Image* i = parentObjImage.get()) i->setEnabled(false);
  setOwnAlpha(1);
  ov::setShown(indicator, false);
}

void Seeding::restLook() {
  ov::setShown(SeedCount, true);
  if (ov::Image* i = parentObjImage.get()) i->setEnabled(true);
  setOwnAlpha(0);
  ov::setShown(indicator, true);
}

// Restores only the two images after an interrupted drag. The count and indicator stay hidden
// until the drag ends and restLook shows them.
void Seeding::onReturned() {
  if (ov::Image* i = parentObjImage.get()) i->setEnabled(true);
  setOwnAlpha(0);
}

// Both groups are switched, since the icon's touch area as well as the tool's own could otherwise
// be the widget found under the finger.
void Seeding::catchTouches(bool on) {
  setGroupBlocks(parentObjCanvasGroup, on);
  setGroupBlocks(clickObjCanvasGroup, on);
}

// The tool's tag tells the field which crop to sow, and the field's own position is passed along
// with it.
void Seeding::sowOn(FarmingLand* land) {
  if (!land) return;
  ov::Vec3 p = land->gameObject()->position();
  land->placeSeeds(gameObject()->tag, p.x, p.y, p.z);
}

void Seeding::ColliderDetected(ov::GameObject* hit) {
  if (hit->tag == FarmingLand::kFieldTag) sowOn(hit->getComponent<FarmingLand>());
}

// A tap needs no hit test: it uses the farm side's current field, and sowOn ignores a null one.
void Seeding::tapped() { sowOn(currentLand(this)); }
bool Seeding::levelPaused() const { return vegPaused(this); }
bool Seeding::enterHelpShown() const { return vegEnterHelpShown(this); }
ov::Camera* Seeding::farmCamera() const { return vegFarmCamera(this); }
void Seeding::restartIdleTimer() { restartVegIdleTimer(this); }

void CropCollecting::awake() {
  FarmTool::awake();
  if (!canvasGroup) canvasGroup = getComponent<ov::CanvasGroup>();
}

void CropCollecting::catchTouches(bool on) { setGroupBlocks(canvasGroup, on); }

// Both drags and taps end here. The cut animation is stopped for a tagged field whatever
// cuttingTheCrop did, as its outcome is not looked at.
void CropCollecting::useSickel(ov::GameObject* object) {
  if (gameObject()->tag != "Sickel" || !object || object->tag != FarmingLand::kFieldTag) return;
  if (FarmingLand* land = object->getComponent<FarmingLand>()) land->cuttingTheCrop();
  if (Gamemanager* m = farm::vegManager(this))
    if (auto* v = m->getComponent<ViewSwitch>()) v->stopSickelCutAnimation();
}

void CropCollecting::tapped() {
  if (FarmingLand* land = currentLand(this)) useSickel(land->gameObject());
}

bool CropCollecting::levelPaused() const { return vegPaused(this); }
bool CropCollecting::enterHelpShown() const { return vegEnterHelpShown(this); }
ov::Camera* CropCollecting::farmCamera() const { return vegFarmCamera(this); }
void CropCollecting::restartIdleTimer() { restartVegIdleTimer(this); }
void CropCollecting::dragLook() { ov::setShown(indicator, false); }
// Nothing to restore here: the indicator comes back in afterLift, once goBack has put the sickle
// in its place.
void CropCollecting::restLook() {}

void CropCollecting::afterLift() {
  ov::setShown(indicator, true);
  ShowForceGotoShopHelpIfUserStillInFarmAfterCertainCroped();
}

// Runs after the delay, not at the lift, so the enter-shop help is not requested while another
// tool is being dragged.
void CropCollecting::onEnableSwipe() {
  showHand(true);
  if (farm::placing(this) && farm::done(farm::kCropHelpCompleted))
    use(ShopContext::seamsOf(this).farmTutorial).showEnterShopHelp();
}

void CropCollecting::ShowForceGotoShopHelpIfUserStillInFarmAfterCertainCroped() {
  Gamemanager* m = farm::vegManager(this);
  FieldPlacing* placing = farm::placing(this);
  if (!m || !placing) return;
  // Level 0, which also stands for no database manager, passes along with 1 and 2.
  if (farm::vegMainLevel(this) > 2) return;
  // The threshold is two crops per active field: with 6 active fields it is 12.
  if (!m->cropsTakenReached(2 * int(placing->totalActiveFields.size()))) return;
  VegFarmManager* f = farm::side(this);
  ov::GameObject* help = f ? f->ForceGoToShopHelp.get() : nullptr;
  // Stops a second hold while this help or another is open, and waits until the crop help has been
  // completed.
  if (ov::shown(help) || m->isHelp || !farm::done(farm::kCropHelpCompleted)) return;
  m->hold(LevelHold::help, "go to the shop help");
  if (help) help->setActive(true);
}

}  // namespace orchava
