/*
 * Runs a pond that is fed, waits out a timer and is then emptied with a net, while decorative fish
 * jump at random. feedAnimal starts the timer, update polls it and marks the pond ready, and
 * collectProduct hands the catch to the hub and resets the stage. isEmpty, startPreparing and
 * isPrepared hold that stage and, together with the swimming fish on show, decide what a touch
 * opens. A saved flag carries the fed state from one visit to the next. Jumping fish leave the
 * pond's jumpFishes pool when picked and put themselves back when their jump is over.
 */
#include "game/farm/FishPond.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/farm/Animals.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotFarmSide.h"
#include "game/level/LevelManagerCore.h"

namespace orchava {

namespace {

ov::GameObject* childAt(ov::GameObject* g, std::size_t i) { return g && g->childCount() > i ? g->child(i) : nullptr; }

// The yellow of the pond's floating texts.
constexpr ov::Color kPondText{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

PlotFarmSide* FishPond::farmSide() const {
  if (PlotFarmSide* s = side.get()) return s;
  return PlotFarmSide::of(this);
}

// The limit passed is one above kLockedUpToLevel, so that level itself still lies below it.
bool FishPond::gated() const { return animalfarm::gatedBelow(farmSide(), kLockedUpToLevel + 1); }

void FishPond::start() {
  if (PlotFarmSide* s = farmSide()) {
    // The pond registers itself on the farm side and borrows the side's popup unless it was given
    // its own.
    s->fishPond = this;
    if (!reqPopUp) reqPopUp = s->fishPopUp;
  }
  if (!fishPondanimator) fishPondanimator = getComponent<ov::Animator>();
  startRoutine(jumpingFishes());
  // Only this flag is saved, not a date, so the remaining wait cannot be rebuilt after a reload.
  if (ov::Prefs::getInt(kFedKey) == 1) {
    // Fed in an earlier visit: ready at once.
    isPrepared = true;
    ov::setShown(indicator, true);
    startPreparing = false;
    isEmpty = false;
    if (ov::Animator* a = fishPondanimator.get()) a->setTrigger("Fish");
    enableFishes();
  }
  popUpOffset = {-5, 2.5f, 0};
}

ov::Routine FishPond::jumpingFishes() {
  for (;;) {
    // The wait comes before the empty check, so an empty pool costs one more wait and the loop
    // does not spin.
    co_await ov::seconds(ov::Random::range(1.0f, 3.0f));
    if (jumpFishes.empty()) continue;
    std::size_t i = std::size_t(ov::Random::range(0, int(jumpFishes.size())));
    ov::Ref<ov::GameObject> fish = jumpFishes[i];
    // The fish leaves the pool while it jumps, so it cannot be picked again until endJupmParticles
    // returns it.
    jumpFishes.erase(jumpFishes.begin() + std::ptrdiff_t(i));
    ov::setShown(fish, true);
  }
}

void FishPond::enableFishes() {
  // fishPondStatus is the number of fish in use, capped by the list: status 3 with five fish shows
  // the first three.
  for (int i = 0; i < fishPondStatus && std::size_t(i) < swimFishes.size(); ++i) ov::setShown(swimFishes[std::size_t(i)], true);
}

bool FishPond::IsAnyFishAvailableInPond() const {
  for (int i = 0; i < fishPondStatus && std::size_t(i) < swimFishes.size(); ++i)
    if (ov::shown(swimFishes[std::size_t(i)])) return true;
  return false;
}

void FishPond::setFishPondStatus(int status) {
  bool fish = IsAnyFishAvailableInPond();
  fishPondStatus = status;
  // Fish are shown only if the pond is fed or already has some. Going from 2 to 3 in a stocked
  // pond shows the third fish at once, while an unfed pond without fish waits for feedAnimal.
  if (fish || !isEmpty) enableFishes();
}

bool FishPond::IsAnyPopupActiveOnScreen() const {
  PlotFarmSide* s = farmSide();
  if (!s) return false;
  for (const ov::Ref<ov::GameObject>* p : {&s->cowFeedPopUp, &s->henFeedPopUp, &s->sheepFeedPopUp, &s->animalStatusPopUp})
    if (ov::shown(p->get())) return true;
  return false;
}

void FishPond::feedAnimal(const std::string& id) {
  PlotFarmSide* s = farmSide();
  if (LevelManagerCore* m = s ? s->manager.get() : nullptr)
    if (ov::GameObject* current = m->currentPopUp.get(); ov::shown(current)) current->setActive(false);
  if (!isEmpty || id != "FishFood" || gameObject()->tag != "FishPond") return;
  // Saved as soon as the pond is fed, so leaving during the wait makes it ready on the next visit.
  ov::Prefs::setInt(kFedKey, 1);
  ov::Prefs::save();
  isEmpty = false;
  if (ov::Animator* a = fishPondanimator.get()) a->setTrigger("Fish");
  enableFishes();
  // CalculateTime reads this value, so it is set first.
  timeTocompletePrepare = kPrepareSeconds;
  CalculateTime();
}

void FishPond::CalculateTime() {
  timer.start(farm::now(), timeTocompletePrepare);
  startPreparing = true;
}

void FishPond::update() {
  if (!startPreparing || isPrepared) return;
  tsp = timer.remaining(farm::now());
  if (tsp > 0) return;
  isPrepared = true;
  ov::setShown(indicator, true);
  startPreparing = false;
  // The pond is already marked ready here, so an open feed or status popup only holds back the
  // pond's own popup. The indicator stays on and a later touch opens it.
  if (IsAnyPopupActiveOnScreen()) return;
  // It becomes the open farm popup, so the tap on the land and the net close it like any other.
  openReqPopUp(true);
  if (ov::GameObject* p = reqPopUp.get()) {
    ov::Vec3 at = gameObject()->position();
    p->setPosition({at.x + popUpOffset.x, at.y + popUpOffset.y, kPopupDepth});
  }
}

// --- touches ----------------------------------------------------------------------------------------

void FishPond::onMouseDown() {
  if (ov::Input::isPointerOverWidget() || ov::Input::touchCount() > 1) return;
  // Noted even when the pond is gated, because the gate message is shown on release and only for a
  // touch that began here. An open pond reacts on the press already.
  isTouchStart = true;
  if (gated()) return;
  openForTouch(ov::Input::mousePosition());
}

void FishPond::onMouseUp() {
  if (!isTouchStart) return;
  isTouchStart = false;
  if (gated()) animalfarm::toastOnFarm(farmSide(), kGateToast);
}

void FishPond::ShowFishPondNextTask() {
  if (gated()) return;
  openForTouch(ov::Input::mousePosition());
}

// With no fish on show the feed face opens. With fish on show, a ready pond opens the collect face
// and a fed one still waiting shows the countdown bar and returns. Every other path ends by
// placing the popup beside the pond.
void FishPond::openForTouch(ov::Vec2 screen) {
  PlotFarmSide* s = farmSide();
  LevelManagerCore* m = s ? s->manager.get() : nullptr;
  if (IsAnyFishAvailableInPond()) {
    if (isEmpty && !isPrepared) {
      // The net is lifting the fish out.
    } else if (!isPrepared) {
      if (m)
        if (ov::GameObject* current = m->currentPopUp.get(); ov::shown(current)) current->setActive(false);
      // The pond's own camera is preferred over the manager's. Without either, the screen
      // coordinates are used unchanged.
      ov::GameObject* camObj = myMainCamera ? myMainCamera.get() : (m ? m->mainCamera.get() : nullptr);
      ov::Camera* cam = camObj ? camObj->getComponent<ov::Camera>() : nullptr;
      ov::Vec3 w = cam ? cam->screenToWorldPoint(ov::Vec3(screen)) : ov::Vec3(screen);
      showAnimalStatusBar({w.x, w.y, kPopupDepth});
      return;
    } else {
      openReqPopUp(true);
    }
  } else {
    openReqPopUp(false);
  }
  if (ov::GameObject* p = reqPopUp.get()) {
    ov::Vec3 at = gameObject()->position();
    p->setPosition({at.x + popUpOffset.x, at.y + popUpOffset.y, kPopupDepth});
  }
}

void FishPond::openReqPopUp(bool collectFace) {
  PlotFarmSide* s = farmSide();
  ov::GameObject* p = reqPopUp.get();
  if (LevelManagerCore* m = s ? s->manager.get() : nullptr) {
    // The popup shown before is hidden first, then this one is recorded as current and made
    // visible.
    if (ov::GameObject* current = m->currentPopUp.get(); ov::shown(current)) current->setActive(false);
    m->popUpOpened(p);
  }
  if (p) p->setActive(true);
  if (collectFace) activeCollect();
  else activeFeed();
}

// The two faces of the pond's popup: the one shown catches touches, the other is hidden.
void FishPond::showFaces(bool collect) {
  ov::GameObject* faces = childAt(reqPopUp.get(), 0);
  for (int i = 0; i < 2; ++i) {
    ov::GameObject* face = childAt(faces, std::size_t(i));
    // Child 0 is the feed face and child 1 the collect face. With collect false, i = 0 gives false
    // == false and is shown, while i = 1 gives true == false and is hidden.
    bool on = (i == 1) == collect;
    ov::setShown(face, on);
    if (auto* g = face ? face->getComponent<ov::CanvasGroup>() : nullptr) g->blocksRaycasts = on;
  }
}

void FishPond::activeFeed() { showFaces(false); }
void FishPond::activeCollect() { showFaces(true); }

void FishPond::showAnimalStatusBar(ov::Vec3 at) {
  PlotFarmSide* s = farmSide();
  ov::GameObject* bar = animalfarm::placeStatusBar(s, timer, timeTocompletePrepare, at);
  if (!bar) return;
  if (LevelManagerCore* m = s->manager.get()) m->popUpOpened(bar);
  bar->setActive(true);
}

// --- the harvest -------------------------------------------------------------------------------------

void FishPond::setTapArea(bool on) {
  if (auto* c = getComponent<ov::Collider2D>()) c->setEnabled(on);
}

void FishPond::collectProduct() {
  PlotFarmSide* s = farmSide();
  if (LevelManagerCore* m = s ? s->manager.get() : nullptr)
    if (ov::GameObject* current = m->currentPopUp.get(); ov::shown(current)) current->setActive(false);
  if (!isPrepared) return;
  // Each fish in use counts for two, so status 3 asks the hub for 6.
  const int n = 2 * fishPondStatus;
  bool doubleCrop = s && s->isDoubleCrop();
  PlotHub* hub = s ? s->hub.get() : nullptr;
  const std::string tag = gameObject()->tag;
  ov::Ref<PlotFarmSide> sideRef = s;
  ov::Vec3 at = gameObject()->position();
  farm::HarvestTake take = farm::boosterHarvest(
      doubleCrop, n, [&] { return hub && hub->collectProduct(tag, n); },
      [&](const std::string& info, float rise, float delay, ov::Color) {
        startRoutine(animalfarm::cropText(sideRef, at, look, info, rise, delay, kPondText));
      });
  // If the hub takes nothing, the pond keeps its ready state and its saved flag, so the catch can
  // be tried again.
  if (!take.taken) return;
  ov::Prefs::setInt(kFedKey, 0);
  ov::Prefs::save();
  // Touches are off while the net is up, and netupEnd turns them back on. This must come before
  // the net starts, because without an animator netupEnd runs a few lines further down.
  setTapArea(false);
  if (ov::Animator* a = fishPondanimator.get()) a->setTrigger("Net");
  else {
    // Without a net animation the net's two moments follow at once.
    netUpStart();
    netupEnd();
  }
  // With an animator the fish may still be visible at this point, until netUpStart hides them.
  // Empty, not ready, yet with fish on show is how openForTouch recognises the net at work.
  isEmpty = true;
  isPrepared = false;
  startPreparing = false;
  totalSecondsRequiredToPrepare = 0;
  ov::setShown(indicator, false);
  if (s)
    if (ov::GameObject* ind = s->FarmToShopHelpIndicaror(); ind && !ind->activeSelf()) ind->setActive(true);
}

void FishPond::netUpStart() {
  for (int i = 0; i < fishPondStatus && std::size_t(i) < swimFishes.size(); ++i)
    ov::setShown(swimFishes[std::size_t(i)], false);
}

void FishPond::netupEnd() { setTapArea(true); }

// The net animation drives these two steps by name, so the strings must match the function names
// in its events.
void FishPond::onAnimationEvent(const ov::AnimationEvent& e) {
  if (e.function == "netUpStart") netUpStart();
  else if (e.function == "netupEnd") netupEnd();
}

// --- JumpFish ----------------------------------------------------------------------------------------

// The fish's picture may be on a child that its jump moves.
void JumpFish::onEnable() {
  // The previous jump ended by turning the picture off, so it is turned on again each time the
  // pond activates the fish. Without an animator the jump counts as finished at once.
  if (auto* r = gameObject()->getComponentInChildren<ov::SpriteRenderer>(true)) r->setEnabled(true);
  if (auto* a = getComponent<ov::Animator>()) a->play("FishJump");
  else jumpAnimationComplete();
}

void JumpFish::onAnimationEvent(const ov::AnimationEvent& e) {
  if (e.function == "startJumpParticles") startJumpParticles();
  else if (e.function == "jumpAnimationComplete") jumpAnimationComplete();
}

void JumpFish::startJumpParticles() {
  if (auto* p = childAt(gameObject(), 0) ? childAt(gameObject(), 0)->getComponent<ov::ParticleEffect>() : nullptr) p->play();
}

void JumpFish::jumpAnimationComplete() {
  // Only the picture is hidden. The object stays active so that the effect on child 1 can play and
  // the closing routine can wait.
  if (auto* r = gameObject()->getComponentInChildren<ov::SpriteRenderer>(true)) r->setEnabled(false);
  if (auto* p = childAt(gameObject(), 1) ? childAt(gameObject(), 1)->getComponent<ov::ParticleEffect>() : nullptr) p->play();
  startRoutine(endJupmParticles());
}

ov::Routine JumpFish::endJupmParticles() {
  co_await ov::seconds(kBackAfter);
  // The fish rejoins the pool and is then deactivated, so that being picked again activates it and
  // runs onEnable. Without a pond it is only deactivated.
  if (FishPond* p = pond.get()) p->jumpFishes.push_back(gameObject());
  gameObject()->setActive(false);
}

}  // namespace orchava
