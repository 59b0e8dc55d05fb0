/*
 * Runs a plot's life from empty through growing and ripe back to empty, with a PlotKind supplying
 * what differs between grain, flower and fruit. makeReadyPlant starts the timer, update watches
 * the clock and calls ripen, and collectProduct hands the crop to the hub and empties the plot.
 * The grow popup and the countdown bar belong to the farm side and are shared, so a plot places
 * and fills them each time it shows them. The saved status and dates must be in place before start
 * runs, because start decides from them whether growth resumes.
 */
#include "game/farm/FarmPlot.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"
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
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotRows.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"

namespace orchava {

namespace {

// Null for a null object or an index past the children; a negative index cast to size_t becomes
// huge and so gives null too.
ov::GameObject* childAt(ov::GameObject* g, std::size_t i) { return g && g->childCount() > i ? g->child(i) : nullptr; }

}  // namespace

// The kind is kept by address, so it has to outlive the plot.
FarmPlot::FarmPlot(const PlotKind& kind) : kind_(&kind) {}
Grain::Grain() : FarmPlot(grainPlots()) {}
Flower::Flower() : FarmPlot(flowerPlots()) {}
Fruit::Fruit() : FarmPlot(fruitPlots()) {}
const PlotKind& Grain::plots() { return grainPlots(); }
const PlotKind& Flower::plots() { return flowerPlots(); }
const PlotKind& Fruit::plots() { return fruitPlots(); }

PlotFarmSide* FarmPlot::farmSide() const {
  if (PlotFarmSide* s = side.get()) return s;
  return PlotFarmSide::of(this);
}

// The crop's code is the object's name or its tag, depending on the kind, so renaming a
// codeFromName plot changes its pictures and grow time.
const std::string& FarmPlot::code() const { return kind_->codeFromName ? gameObject()->name : gameObject()->tag; }

ov::SpriteRenderer* FarmPlot::picture() const { return getComponent<ov::SpriteRenderer>(); }

ov::GameObject* FarmPlot::anchor() const {
  if (!kind_->anchorIsFirstChild) return gameObject();
  ov::GameObject* a = childAt(gameObject(), 0);
  return a ? a : gameObject();
}

// --- becoming active and the restore ----------------------------------------------------------------

void FarmPlot::start() {
  // The popup sits left of the anchor and, outside the top row, above it: an anchor at (3, 2) puts
  // it at (1.2, 3.8).
  popUpOffset = {-1.8f, isTopField ? kind_->topRowOffsetY : 1.8f, 0};
  ov::setShown(unlockLand, false);
  if (kind_->codeFromName) {
    ov::setShown(lockObject, false);
    // Must come before updateTree and restore, since code() reads the name.
    if (!plantId.empty()) gameObject()->name = plantId;
  }
  if (kind_->stage0WhenActive) updateTree(0);
  if (PlotFarmSide* s = farmSide())
    if (LevelManagerCore* m = s->manager.get()) myMainCamera = m->mainCamera;
  if (status > 0) restore();
}

void FarmPlot::restore() {
  isEmpty = false;
  ov::DateTime now = farm::now();
  // The time left becomes the span that update halves, so a plot loaded at status 1 with 40 s left
  // of a longer grow time reaches stage 2 at 20 s left.
  totalSecondsRequiredToPrepare = targetPrepareDate.secondsSince(now);
  // The countdown bar limits itself to this; the plant's grow time keeps it open.
  timeTocompletePrepare = kind_->growTime(code());
  CheckCropsPreparingTimeOnStart();
  startPreparing = true;
  updateTree(1);
}

// More time left than the kind's grow time, as after the device clock is set back, restarts growth
// through CalculateTime. With a grow time of 60 s, 100 s left restarts it and 50 s left is kept.
void FarmPlot::CheckCropsPreparingTimeOnStart() {
  if (!kind_->isCode(code())) return;
  int grow = kind_->growTime(code());
  if (totalSecondsRequiredToPrepare <= grow) return;
  timeTocompletePrepare = grow;
  CalculateTime();
}

void FarmPlot::CalculateTime() {
  int seconds = timeTocompletePrepare;
  // The stored flag grants the short time once, to the first start among kinds that ask for it.
  // Just the local seconds change; timeTocompletePrepare keeps the grow time as the bar's upper
  // limit.
  if (kind_->firstWateringFiveSeconds && ov::Prefs::getInt(kFirstTimeWaterPour) == 0) {
    ov::Prefs::setInt(kFirstTimeWaterPour, 1);
    seconds = kFirstWateringSeconds;
  }
  timer.start(farm::now(), seconds);
  startPreparing = true;
  if (PlotFarmSide* s = farmSide()) s->setCropState(CropCurrentState::SEEDED);
}

// --- growth --------------------------------------------------------------------------------------------

void FarmPlot::update() {
  if (!startPreparing || isPrepared || timer.isGamePaused) return;
  double left = timer.remaining(farm::now());
  if (left <= 0) {
    ripen();
    return;
  }
  // Status 1 lets the halfway change happen once: a 60 s span switches at 30 s left, and status 2
  // then blocks a repeat.
  if (left <= totalSecondsRequiredToPrepare / 2 && status == 1) {
    status = 2;
    updateTree(2);
  }
}

void FarmPlot::ripen() {
  PlotFarmSide* s = farmSide();
  isPrepared = true;
  if (s) s->setCropState(CropCurrentState::READY);
  // An empty id means the kind has no ripe help; the pointer itself must not be null.
  bool help = *kind_->ripeHelpId != '\0';
  if (help && s) s->tutorial->enableFarmHelpIcon(1, kind_->ripeHelpText, kind_->ripeHelpId);
  status = 3;
  startPreparing = false;
  updateTree(3);
  ov::setShown(extraCropBooster, false);
  hideStatusPopUp();
  // An open grow popup may be serving another plot, and choosing the collect half would put its
  // tools back, so the ripe plot then waits for a tap.
  if (!s || ov::shown(s->growPopUp.get()) || FarmTool::isHold(this)) return;
  placeGrowPopup();
  activeCollect();
  showPopUp(s->growPopUp.get());
  if (help) s->tutorial->disabelFarmHelpIcon(1);
}

void FarmPlot::hideStatusPopUp() {
  if (PlotFarmSide* s = farmSide()) ov::setShown(s->statusPopUp, false);
}

// --- taps and the popups ------------------------------------------------------------------------------

void FarmPlot::onMouseDown() {
  if (ov::Input::isPointerOverWidget() || ov::Input::touchCount() > 1) return;
  openForPlot();
}

// Unlike a press on the plot, this skips the widget and touch tests; a held tool still stops it.
void FarmPlot::ShowFarmFieldNextTaskClicked() {
  if (FarmTool::isHold(this)) return;
  openForPlot();
}

// The flags choose what opens: an empty plot offers feeding, a growing one shows the countdown, a
// ripe one offers collecting. The grow popup is placed and its half chosen before showPopUp, so it
// opens already set for this plot.
void FarmPlot::openForPlot() {
  PlotFarmSide* s = farmSide();
  if (!s) return;
  bool help = *kind_->ripeHelpId != '\0';
  if (isEmpty) {
    placeGrowPopup();
    if (help) s->tutorial->disabelFarmHelpIcon(1);
    activeFeed();
    showPopUp(s->growPopUp.get());
  } else if (!isPrepared) {
    showAnimalStatusBar(anchor()->position());
  } else {
    placeGrowPopup();
    if (help && kind_->helpHiddenBeforeRipeShow) s->tutorial->disabelFarmHelpIcon(1);
    activeCollect();
    showPopUp(s->growPopUp.get());
    if (help && !kind_->helpHiddenBeforeRipeShow) s->tutorial->disabelFarmHelpIcon(1);
  }
}

void FarmPlot::placeGrowPopup() {
  PlotFarmSide* s = farmSide();
  ov::GameObject* popup = s ? s->growPopUp.get() : nullptr;
  if (!popup) return;
  ov::Vec3 a = anchor()->position();
  popup->setPosition({a.x + popUpOffset.x, a.y + popUpOffset.y, kPopupDepth});
}

bool FarmPlot::IsAnyPopupActiveOnScreen() const {
  PlotFarmSide* s = farmSide();
  return s && (ov::shown(s->growPopUp.get()) || ov::shown(s->statusPopUp.get()));
}

// The manager's current popup is closed before the new one is registered, so one replaces the
// other. If both are the same object, it is switched off and on again. currentPopUpPlot records
// which plot the shared popup now serves.
void FarmPlot::showPopUp(ov::GameObject* reqPopUp) {
  PlotFarmSide* s = farmSide();
  if (!s) return;
  LevelManagerCore* m = s->manager.get();
  if (m) {
    if (ov::GameObject* current = m->currentPopUp.get()) current->setActive(false);
    m->popUpOpened(reqPopUp);
  }
  s->currentPopUpPlot = this;
  if (reqPopUp) reqPopUp->setActive(true);
  SeedingPopUpAnimation::playOn(reqPopUp);
}

// Closes whichever popup the manager holds as current, the countdown bar included, not just the
// feeding one.
void FarmPlot::hideFeedingPopUp() {
  PlotFarmSide* s = farmSide();
  LevelManagerCore* m = s ? s->manager.get() : nullptr;
  if (ov::GameObject* current = m ? m->currentPopUp.get() : nullptr; ov::shown(current)) current->setActive(false);
}

// One half of the grow popup shown, the other hidden, and the shown half's tool back in place.
void FarmPlot::showHalf(bool feed) {
  PlotFarmSide* s = farmSide();
  if (!s) return;
  const ov::Ref<ov::GameObject>& shown = feed ? s->activeFeedPopup : s->activeCollectPopup;
  ov::setShown(shown, true);
  ov::setShown(feed ? s->activeCollectPopup : s->activeFeedPopup, false);
  if (ov::GameObject* half = shown.get())
    for (FarmTool* t : half->getComponentsInChildren<FarmTool>(true)) t->returnToInitial();
}

void FarmPlot::activeFeed() {
  showHalf(true);
  // For these kinds, opening the feed half also ends a hold, which ripen and
  // ShowFarmFieldNextTaskClicked test.
  if (kind_->feedClearsHold) FarmTool::setHold(this, false);
}

void FarmPlot::activeCollect() { showHalf(false); }

void FarmPlot::showAnimalStatusBar(ov::Vec3 barPosition) {
  PlotFarmSide* s = farmSide();
  ov::GameObject* bar = s ? s->statusPopUp.get() : nullptr;
  if (!bar) return;
  // Switching a shown bar off runs its onDisable, which clears isCompleted; showPopUp switches it
  // on again once the new target is in.
  bar->setActive(false);
  if (auto* status = bar->getComponent<CropStatus>())
    status->countDownTo(targetPrepareDate, timeTocompletePrepare, totalSecondsRequiredToPrepare);
  bar->setPosition({barPosition.x, barPosition.y, kPopupDepth});
  showPopUp(bar);
}

// --- start and harvest ---------------------------------------------------------------------------------

void FarmPlot::makeReadyPlant(const std::string& /*id*/) {
  if (!isEmpty) return;
  PlotFarmSide* s = farmSide();
  hideFeedingPopUp();
  status = 1;
  if (s && s->isDoubleCrop()) ov::setShown(extraCropBooster, true);
  isEmpty = false;
  timeTocompletePrepare = kind_->growTime(code());
  updateTree(1);
  CalculateTime();
  startRoutine(startRain());
  showAnimalStatusBar(kind_->statusAtAnchorAfterStart ? anchor()->position() : gameObject()->position());
}

void FarmPlot::collectProduct() {
  if (!isPrepared) return;
  PlotFarmSide* s = farmSide();
  hideFeedingPopUp();
  farm::playFarmSound(gameObject(), 2);
  if (s) s->tutorial->showEnterShopHelp();

  bool doubleCrop = s && s->isDoubleCrop();
  PlotHub* hub = s ? s->hub.get() : nullptr;
  std::string c = code();
  // The callback asks the hub for kYield of the crop and answers false when there is no hub; the
  // result tells what was taken.
  farm::HarvestTake take = farm::boosterHarvest(
      doubleCrop, kYield, [&] { return hub && hub->collectProduct(c, kYield); },
      [&](const std::string& info, float rise, float delay, ov::Color color) {
        startRoutine(ShowCropText(info, rise, delay, color));
      });
  if (doubleCrop) ov::setShown(extraCropBooster, false);
  // With nothing taken the plot keeps its ripe state, so it can be collected later.
  if (!take.taken) return;
  look->cuttingParticles(gameObject(), packageSprite(kind_->package, kind_->itemPicture(code())));

  status = 0;
  startPreparing = false;
  isEmpty = true;
  isPrepared = false;
  totalSecondsRequiredToPrepare = 0;
  // As many icons fly as products were taken: kYield, or twice that when the booster's extra went
  // in too.
  int icons = take.extraTaken ? 2 * kYield : kYield;
  // A fading kind keeps its ripe picture until startDisable ends and sets stage 0; the others
  // change to stage 0 at once.
  if (kind_->fadeAfterHarvest) {
    shakeTree();
    startRoutine(startDisable(1.5f));
    startRoutine(createCollectIcons(icons));
    if (kind_->harvestParticles)
      if (ov::ParticleEffect* b = blast.get()) b->play();
  } else {
    updateTree(0);
    startRoutine(createCollectIcons(icons));
    shakeTree();
  }
  if (s) {
    s->setCropState(CropCurrentState::COLLECTED);
    if (kind_->shopIndicatorAfterHarvest)
      if (ov::GameObject* ind = s->FarmToShopHelpIndicaror(); ind && !ind->activeSelf()) ind->setActive(true);
  }
}

// --- save, pause --------------------------------------------------------------------------------------

void FarmPlot::updateAnimalInfo() { savePlotRow(farmSide(), rowName, rowId, status, timer); }

void FarmPlot::pauseAnimalTime() { pausePlotTimer(farmSide(), timer); }

void FarmPlot::resumeAnimalTime() { resumePlotTimer(farmSide(), timer); }

void FarmPlot::doDisable() { startRoutine(startDisable(1.5f)); }

// Empties the plot without a harvest. With startPreparing false, update returns before it looks at
// the timer.
void FarmPlot::ResetFarmOnStart() {
  status = 0;
  startPreparing = false;
  isEmpty = true;
  isPrepared = false;
  totalSecondsRequiredToPrepare = 0;
  if (kind_->stage0WhenActive) updateTree(0);
}

// A code the kind doesn't know leaves the current picture as it is.
void FarmPlot::updateTree(int stage) {
  if (!kind_->isCode(code())) return;
  if (ov::SpriteRenderer* r = picture()) r->sprite = packageSprite(kind_->package, kind_->stagePicture(code(), stage));
}

// --- effects ------------------------------------------------------------------------------------------

ov::Routine FarmPlot::startRain() {
  ov::Ref<ov::GameObject> rain = childAt(gameObject(), std::size_t(kind_->rainChild));
  ov::setShown(rain, true);
  co_await ov::seconds(4.0);
  ov::setShown(rain, false);
}

ov::Routine FarmPlot::ShowCropText(std::string info, float rise, float delay, ov::Color color) {
  co_await ov::seconds(delay);
  // Looked up after the delay, because the farm side may have changed or gone during the wait.
  PlotFarmSide* s = farmSide();
  ov::GameObject* canvas = s ? s->farmCanvas() : nullptr;
  // At the plot, inside the canvas.
  if (canvas) showYieldText(*look, canvas, gameObject()->position(), info, color, rise);
}

void FarmPlot::shakeTree() { ov::Tween::shakePosition(gameObject(), {0.2f, 0.2f, 0}, 1.0f); }

ov::Routine FarmPlot::startDisable(float speed) {
  ov::SpriteRenderer* r = picture();
  if (!r) co_return;
  ov::Ref<ov::SpriteRenderer> ref = r;
  float a = 1;
  // At a speed of 1.5, alpha falls from 1 to below 0.15 in about 0.57 s. The reference is tested
  // on each pass because the renderer may be destroyed between frames.
  while (ref && ref->color.a >= 0.15f) {
    a -= ov::Time::deltaTime * speed;
    ref->color = ov::Color(1, 1, 1, a);
    co_await ov::nextFrame();
  }
  if (!ref) co_return;
  // Stage 0 goes in while the picture is nearly clear, and then full opacity returns.
  updateTree(0);
  ref->color = ov::Color(1, 1, 1, 1);
}

ov::Routine FarmPlot::createCollectIcons(int count) {
  // Fetched before the waits, so the later icons still show the same crop if the plot's code
  // changes meanwhile.
  ov::SpriteRef item = packageSprite(kind_->package, kind_->itemPicture(code()));
  for (int i = 0; i < count; ++i) {
    // The flights overlap: 4 icons start at 0, 0.3, 0.6 and 0.9 s.
    if (i > 0) co_await ov::seconds(0.3);
    ov::GameObject* icon = ov::GameObject::create(gameObject()->name, nullptr);
    icon->setPosition(gameObject()->position());
    auto* r = icon->addComponent<ov::SpriteRenderer>();
    r->sprite = item;
    r->sortingLayer = "Particles";
    r->sortingOrder = 200;
    startRoutine(iconFlight(icon));
  }
}

// Over curve time t: x and y from the plot to the shop button (y rises 0.5 midway), the scale
// swells then shrinks; every key is flat, so each segment eases in and out.
ov::Routine FarmPlot::iconFlight(ov::Ref<ov::GameObject> icon) {
  PlotFarmSide* s = farmSide();
  ov::GameObject* button = s ? s->jumpToShopButton() : nullptr;
  if (!icon) co_return;
  ov::Vec3 from = icon->position();
  // Without a shop button the icon ends where it began, after rising 0.5 above the plot.
  ov::Vec3 to = button ? button->position() : from;
  float sc = kind_->iconScale;
  ov::Curve x({{0, from.x}, {0.9f, to.x}});
  ov::Curve y({{0, from.y}, {0.5f, from.y + 0.5f}, {0.9f, to.y}});
  ov::Curve scale({{0, sc}, {0.3f, sc + 0.5f}, {0.9f, 0.3f}});
  float elapsed = 0, t = 0;
  while (icon && t < 1) {
    // Curve time runs at half speed: the last keys at 0.9 are reached after 1.8 s, and the loop
    // ends once t reaches 1, at about 2 s. The icon is removed a second later.
    t = elapsed * 0.5f;
    icon->setPosition({x.evaluate(t), y.evaluate(t), 0});
    float k = scale.evaluate(t);
    icon->localScale = {k, k, 0};
    co_await ov::nextFrame();
    elapsed += ov::Time::deltaTime;
  }
  if (icon) ov::destroy(icon.get(), 1.0f);
}

}  // namespace orchava
