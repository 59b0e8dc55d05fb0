/*
 * Takes a pen animal through its states: unfed, producing, ready, and unfed again once collected.
 * The controller gives each saved row to its animal before switching it on; the animal's start
 * then resumes the production, and its update watches the timer until it ripens. Feeding,
 * countdown and collecting go through popups shared on the farm side, one open at a time. Walking
 * runs beside this as a loop of waiting, turning and moving, with the controller handing out pen
 * slots. A fence forwards a tap to the animal that most needs attention.
 */
#include "game/farm/Animals.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/Feedback.h"
#include "game/farm/CropStatus.h"
#include "game/farm/FarmShared.h"
#include "game/farm/FarmTool.h"
#include "game/farm/FishPond.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopProfile.h"
#include "game/shell/Services.h"

namespace orchava {

namespace animalfarm {

// True only while the lock object is alive and the level is too low: level 5 is held back by a
// gate of 6, level 6 is not. Without a farm side nothing is gated.
bool gatedBelow(const PlotFarmSide* s, int level) {
  return s && ov::alive(s->anmlUnlock.get()) && s->store->mainLevel() < level;
}

ov::GameObject* placeStatusBar(PlotFarmSide* s, const PlotTimer& timer, int growSeconds, ov::Vec3 at) {
  ov::GameObject* bar = s ? s->animalStatusPopUp.get() : nullptr;
  if (!bar) return nullptr;
  // The bar is filled and placed while hidden and is returned that way; showAnimalStatusBar opens
  // it through showPopUp.
  bar->setActive(false);
  if (auto* status = bar->getComponent<CropStatus>())
    status->countDownTo(timer.targetPrepareDate, growSeconds, timer.totalSecondsRequiredToPrepare);
  bar->setPosition({at.x, at.y, Animal::kPopupDepth});
  return bar;
}

void toastOnFarm(const PlotFarmSide* s, const std::string& msg) {
  // Says nothing while the farm canvas is not shown.
  if (s && ov::shown(s->farmCanvas())) services::events().ShowToast(msg);
}

// The arguments are taken by value because the routine outlives the call that starts it: a
// reference to a local of collectProduct would be gone after the delay.
ov::Routine cropText(ov::Ref<PlotFarmSide> s, ov::Vec3 from, std::shared_ptr<FarmLook> look, std::string info,
                     float rise, float delay, ov::Color color) {
  co_await ov::seconds(delay);
  // Looked up after the wait, as the farm may have been left in the meantime.
  ov::GameObject* canvas = s ? s->farmCanvas() : nullptr;
  if (look && canvas) showYieldText(*look, canvas, from, info, color, rise);
}

}  // namespace animalfarm

namespace {

ov::GameObject* childAt(ov::GameObject* g, std::size_t i) { return g && g->childCount() > i ? g->child(i) : nullptr; }

LevelManagerCore* managerOf(PlotFarmSide* s) { return s ? s->manager.get() : nullptr; }

void hideCurrentPopUp(PlotFarmSide* s) {
  LevelManagerCore* m = managerOf(s);
  // Hides the popup but leaves it recorded as the current one; showPopUp then reports the next.
  if (ov::GameObject* current = m ? m->currentPopUp.get() : nullptr; ov::shown(current)) current->setActive(false);
}

}  // namespace

// --- Animal ---------------------------------------------------------------------------------------

const PlotKind& Animal::plots() { return animalPlots(); }

PlotFarmSide* Animal::farmSide() const {
  // The assigned side comes first; the search from this object is only the fallback.
  if (PlotFarmSide* s = side.get()) return s;
  return PlotFarmSide::of(this);
}

AnimalController* Animal::controller() const {
  PlotFarmSide* s = farmSide();
  return s ? s->animals.get() : nullptr;
}

int Animal::productionTime() const { return plots().growTime(gameObject()->tag); }

void Animal::setAnimal(int state) {
  if (ov::Animator* a = animalAnimator.get()) a->setInteger("Animal", state);
}

void Animal::setWalking(bool on) {
  if (ov::Animator* a = animalAnimator.get()) a->setBool("Walking", on);
}

void Animal::start() {
  popUpOffset = {-2, 1, 0};
  if (!animalAnimator) animalAnimator = getComponent<ov::Animator>();
  if (!animalAus) animalAus = getComponent<ov::AudioSource>();
  // Zero or less is an unfed animal, which has no date to count to. A positive status relies on
  // targetPrepareDate having been set by then, which setIdOfAnimals does.
  if (animalStatus <= 0) return;
  isEmpty = false;
  totalSecondsRequiredToPrepare = targetPrepareDate.secondsSince(farm::now());
  // The countdown bar limits itself to this: the kind's production time keeps it open.
  timeTocompletePrepare = productionTime();
  CheckCropsPreparingTimeOnStart();
  startPreparing = true;
  setAnimal(1);
  startRoutine(startAnimalWalk());
}

void Animal::CheckCropsPreparingTimeOnStart() {
  int t = productionTime();
  // What is left can never be more than a full production. With a production time of 60 s and 500
  // s left, the timer starts over with 60 s from now.
  if (totalSecondsRequiredToPrepare <= t) return;
  // The device clock went back, or the production time shrank.
  timeTocompletePrepare = t;
  CalculateTime();
}

void Animal::CalculateTime() {
  // Uses timeTocompletePrepare as it stands, so callers must set it first.
  timer.start(farm::now(), timeTocompletePrepare);
  startPreparing = true;
  if (PlotFarmSide* s = farmSide()) s->setCropState(CropCurrentState::SEEDED);
}

void Animal::update() {
  // A waiting, ready or paused animal stops here, so its drawing order is not refreshed either.
  if (!startPreparing || isPrepared || timer.isGamePaused) return;
  tsp = timer.remaining(farm::now());
  // Lower animals are drawn in front.
  if (auto* r = getComponent<ov::SpriteRenderer>()) r->sortingOrder = -int(5 * gameObject()->position().y);
  if (tsp <= 0) ripen();
}

void Animal::ripen() {
  PlotFarmSide* s = farmSide();
  // Set before anything else: update then no longer comes here, and startRotate refuses a walk
  // whose wait was still running.
  isPrepared = true;
  if (s) s->setCropState(CropCurrentState::READY);
  // The turn and the walk both stop, so that the animal stays beside the popup placed for it
  // below.
  turn_.kill();
  move_.kill();
  setAnimal(2);
  if (s) ov::setShown(s->displayCollectText, true);
  startPreparing = false;
  ov::setShown(extraCropBooster, false);
  // Hidden before the check below, which counts this bar too; an open countdown would otherwise
  // keep the collect popup from appearing.
  hideStatusPopUp();
  // A popup the player has open is not replaced. The animal stays ready, and a later tap brings up
  // its collect popup through enablePopUp.
  if (IsAnyPopupActiveOnScreen()) return;
  ov::GameObject* popup = returnPopUp(gameObject()->tag);
  placePopup(popup);
  activeCollect(popup);
  showPopUp(popup);
}

void Animal::hideStatusPopUp() {
  if (PlotFarmSide* s = farmSide()) ov::setShown(s->animalStatusPopUp, false);
}

bool Animal::IsAnyPopupActiveOnScreen() const {
  PlotFarmSide* s = farmSide();
  if (!s) return false;
  for (const ov::Ref<ov::GameObject>* p :
       {&s->cowFeedPopUp, &s->henFeedPopUp, &s->sheepFeedPopUp, &s->animalStatusPopUp, &s->fishPopUp})
    if (ov::shown(p->get())) return true;
  return false;
}

// The id is an animal's tag, or "Status" for the countdown bar. Another id gives null, which
// placePopup and showPopUp accept.
ov::GameObject* Animal::returnPopUp(const std::string& id) const {
  PlotFarmSide* s = farmSide();
  if (!s) return nullptr;
  if (id == "Cow") return s->cowFeedPopUp.get();
  if (id == "Hen") return s->henFeedPopUp.get();
  if (id == "Sheep") return s->sheepFeedPopUp.get();
  if (id == "Status") return s->animalStatusPopUp.get();
  return nullptr;
}

void Animal::placePopup(ov::GameObject* popup) {
  if (!popup) return;
  ov::Vec3 p = gameObject()->position();
  // With the offset from start, an animal at (3, 2) gets its popup at (1, 3).
  popup->setPosition({p.x + popUpOffset.x, p.y + popUpOffset.y, kPopupDepth});
}

void Animal::onMouseDown() {
  // A press on a widget belongs to that widget, and a second finger means the touch is not a tap
  // on the animal.
  if (ov::Input::isPointerOverWidget() || ov::Input::touchCount() > 1) return;
  enablePopUp();
}

void Animal::ShowFarmFieldNextTaskClicked() {
  // The hint does not come from a pointer, so it skips the input tests of onMouseDown and checks
  // only whether a tool has hold of the animal.
  if (FarmTool::isHold(this)) return;
  enablePopUp();
}

void Animal::enablePopUp() {
  ov::GameObject* popup = returnPopUp(gameObject()->tag);
  // Unfed offers food, producing shows the countdown, and ready offers the product.
  if (isEmpty) {
    placePopup(popup);
    activeFeed(popup);
    showPopUp(popup);
  } else if (!isPrepared) {
    showAnimalStatusBar(gameObject()->position());
  } else {
    placePopup(popup);
    activeCollect(popup);
    showPopUp(popup);
  }
}

void Animal::showPopUp(ov::GameObject* popup) {
  PlotFarmSide* s = farmSide();
  // The old popup goes before the new one is reported: the other way round, this would hide the
  // popup being opened.
  hideCurrentPopUp(s);
  if (LevelManagerCore* m = managerOf(s)) m->popUpOpened(popup);
  // The animals of a kind share one popup, so this records which of them it was opened for.
  if (s) s->currentPopUpAnimal = this;
  if (popup) popup->setActive(true);
  SeedingPopUpAnimation::playOn(popup);
}

namespace {

// The feed face (child 0 of the popup's first child) or the collect face (child 1).
void showFace(ov::GameObject* popup, bool collect) {
  ov::GameObject* faces = childAt(popup, 0);
  // Both faces are set every time, since the shared popup may still show the one used for another
  // animal.
  ov::setShown(childAt(faces, 0), !collect);
  ov::setShown(childAt(faces, 1), collect);
}

}  // namespace

void Animal::activeFeed(ov::GameObject* popup) { showFace(popup, false); }
void Animal::activeCollect(ov::GameObject* popup) { showFace(popup, true); }

void Animal::showAnimalStatusBar(ov::Vec3 at) {
  // Without a bar nothing happens, and the current popup stays open.
  if (ov::GameObject* bar = animalfarm::placeStatusBar(farmSide(), timer, timeTocompletePrepare, at)) showPopUp(bar);
}

void Animal::hideFeedingPopUp() { hideCurrentPopUp(farmSide()); }

void Animal::feedAnimal(const std::string& id) {
  if (!isEmpty) return;
  hideFeedingPopUp();
  const std::string& kind = gameObject()->tag;
  // Each kind takes its own food only: "Cow" accepts "CowFood". Any other food leaves the animal
  // unfed, though the popup has already closed.
  if (!plots().isCode(kind) || id != kind + "Food") return;
  PlotFarmSide* s = farmSide();
  animalStatus = 1;
  isEmpty = false;
  setAnimal(1);
  // Must come before CalculateTime, which starts the timer with this value.
  timeTocompletePrepare = productionTime();
  CalculateTime();
  if (s && s->isDoubleCrop()) ov::setShown(extraCropBooster, true);
  // An open status bar is left alone; otherwise the countdown appears at once where the animal
  // stands.
  if (!(s && ov::shown(s->animalStatusPopUp.get()))) showAnimalStatusBar(gameObject()->position());
}

void Animal::collectProduct() {
  if (!isPrepared) return;
  PlotFarmSide* s = farmSide();
  hideFeedingPopUp();
  const std::string kind = gameObject()->tag;
  services::sounds().playAnimalSound(animalAus.get(), kind);
  if (s) {
    ov::setShown(s->displayCollectText, false);
    s->tutorial->showEnterShopHelp();
  }
  bool doubleCrop = s && s->isDoubleCrop();
  PlotHub* hub = s ? s->hub.get() : nullptr;
  // The yield text is shown after a delay, so its routine gets a reference that can be tested by
  // then, not a plain pointer.
  ov::Ref<PlotFarmSide> sideRef = s;
  ov::Vec3 at = gameObject()->position();
  // The first callback hands the yield to the hub and fails without one; the second starts a text
  // routine for each message it is given.
  farm::HarvestTake take = farm::boosterHarvest(
      doubleCrop, kYield, [&] { return hub && hub->collectProduct(kind, kYield); },
      [&](const std::string& info, float rise, float delay, ov::Color color) {
        startRoutine(animalfarm::cropText(sideRef, at, look, info, rise, delay, color));
      });
  if (doubleCrop) ov::setShown(extraCropBooster, false);
  // When nothing was taken the animal stays ready, so the product is kept for another try.
  if (!take.taken) return;
  // Back to the unfed state. The zero status matters for the saved row too: start leaves such an
  // animal waiting for food.
  animalStatus = 0;
  isEmpty = true;
  isPrepared = false;
  startPreparing = false;
  totalSecondsRequiredToPrepare = 0;
  setAnimal(0);
  if (s) {
    s->setCropState(CropCurrentState::COLLECTED);
    if (ov::GameObject* ind = s->FarmToShopHelpIndicaror(); ind && !ind->activeSelf()) ind->setActive(true);
  }
}

void Animal::updateAnimalInfo() { savePlotRow(farmSide(), animalName, animalId, animalStatus, timer); }

void Animal::pauseAnimalTime() { pausePlotTimer(farmSide(), timer); }

void Animal::resumeAnimalTime() { resumePlotTimer(farmSide(), timer); }

// --- the walk ---

ov::Routine Animal::startAnimalWalk() {
  co_await ov::seconds(ov::Random::range(4.0f, 7.0f));
  AnimalController* c = controller();
  // The animal gives its present slot so that the search goes on from there. Without a controller
  // the target is the zero position.
  ov::Vec3 target = c ? c->getAnimalPostion(this, seaId, gameObject()->tag) : ov::Vec3{};
  startRotate(target);
}

void Animal::startRotate(ov::Vec3 target) {
  // The animal may have ripened during the wait; the walk then ends here and no further wait is
  // started.
  if (isPrepared) return;
  // A target to the right means 0, one to the left or at the same x means 180: from x 1 to x 3 the
  // animal turns to 0.
  float to = gameObject()->localPosition.x < target.x ? 0.0f : 180.0f;
  // The callbacks test this reference, because the animal can be destroyed before the tween ends.
  ov::Ref<Animal> self(this);
  turn_ = ov::Tween::to(
              this, [self] { return self ? self->facing : 0.0f; },
              [self](float v) {
                if (!self) return;
                self->facing = v;
                // The pictures face left: a turn to 0 mirrors them to face right.
                if (auto* r = self->getComponent<ov::SpriteRenderer>()) r->flipX = v < 90;
              },
              to, 0.05f)
              .ease(ov::Ease::Linear)
              .onComplete([self, target] {
                if (self) self->rotateComplete(target);
              });
}

void Animal::rotateComplete(ov::Vec3 target) {
  setWalking(true);
  ov::GameObject* go = gameObject();
  ov::Ref<Animal> self(this);
  // The time is random and does not depend on the distance, so a far slot is reached at a faster
  // pace. The depth is kept.
  move_ = ov::Tween::moveLocal(go, {target.x, target.y, go->localPosition.z}, ov::Random::range(4.0f, 8.0f))
              .ease(ov::Ease::Linear)
              .onUpdate([self] {
                // An animal collected while startAnimalWalk was waiting is no longer ready, so
                // startRotate lets it pass; this stops the move of an unfed animal.
                if (self && self->isEmpty) self->move_.kill();
              })
              .onComplete([self] {
                if (self) self->moveCompleted();
              });
}

void Animal::moveCompleted() {
  setWalking(false);
  // Closes the loop: the next wait, slot, turn and walk follow from here.
  startRoutine(startAnimalWalk());
}

// --- AnimalController ------------------------------------------------------------------------------

Animal* AnimalController::animalOf(const ov::Ref<ov::GameObject>& go) {
  ov::GameObject* g = go.get();
  return g ? g->getComponent<Animal>() : nullptr;
}

// Returns the controller's own list, not a copy; a kind outside the three pens, such as
// "FishPond", gives null.
std::vector<ov::Ref<ov::GameObject>>* AnimalController::animalsOf(const std::string& kind) {
  if (kind == "Cow") return &totalCows;
  if (kind == "Hen") return &totalHens;
  if (kind == "Sheep") return &totalSheeps;
  return nullptr;
}

void AnimalController::start() { loadRowsOnce(side.get()); }

void AnimalController::initializeAnimals() {
  // The names, ids, statuses and dates are parallel lists, one row per index, so the others must
  // be at least as long as animalName.
  for (std::size_t i = 0; i < animalName.size(); ++i) enableAnimal(animalName[i], animalId[i], int(i));
}

void AnimalController::enableAnimal(const std::string& name, int id, int i) {
  // The pond is a single object and not one of a list, so its row needs no id, status or date
  // here.
  if (name == "FishPond") {
    unlockPasture(fishPondObjects, fishPondText.get());
    if (auto* c = fishPond ? fishPond->getComponent<ov::Collider2D>() : nullptr) c->setEnabled(true);
    return;
  }
  std::vector<ov::Ref<ov::GameObject>>* list = animalsOf(name);
  // The id is an index into its kind's list. A kind without a list is passed over silently, while
  // a missing animal is logged.
  if (!list) return;
  // A row without an animal in the scene is skipped, not a crash.
  if (id < 0 || std::size_t(id) >= list->size() || !(*list)[std::size_t(id)]) {
    ov::Debug::logWarning(ov::cat("Animal row ", name, " ", id, " has no animal in the farm"));
    return;
  }
  ov::GameObject* go = (*list)[std::size_t(id)].get();
  Animal* animal = go->getComponent<Animal>();
  if (!animal) return;
  // The row is written before the object is switched on, so that the animal's start finds its
  // status and date.
  setIdOfAnimals(animal, name, id, animalStatus[std::size_t(i)], targetDate[std::size_t(i)]);
  go->setActive(true);
  // Each animal is kept once: a row enabled twice would otherwise be saved, paused and resumed
  // twice.
  if (std::find(totalAnimals.begin(), totalAnimals.end(), ov::Ref<ov::GameObject>(go)) == totalAnimals.end())
    totalAnimals.push_back(go);
  // Only hens and sheep have a pasture to unlock; a cow is finished at this point.
  std::vector<ov::Ref<ov::GameObject>>* pen = name == "Hen" ? &henPastureObjects : name == "Sheep" ? &sheepPastureObjects : nullptr;
  if (!pen) return;
  unlockPasture(*pen, (name == "Hen" ? henPastureText : sheepPastureText).get());
  if (!pen->empty())
    if (auto* c = pen->front() ? pen->front()->getComponent<ov::Collider2D>() : nullptr) c->setEnabled(true);
}

void AnimalController::setIdOfAnimals(Animal* animal, const std::string& name, int id, int status,
                                      const std::string& date) {
  animal->animalName = name;
  animal->animalId = id;
  animal->animalStatus = status;
  animal->isUnlocked = true;
  // An unfed animal counts down to nothing, so its date is not read.
  if (status <= 0) return;
  if (std::optional<ov::DateTime> d = readPlotDate(date)) {
    animal->targetPrepareDate = *d;
    return;
  }
  // An unreadable date (damaged, or in a pattern no longer read): the animal produces its
  // production time again from now, in whole seconds.
  ov::Debug::log(animalPlots().parseFailMessage);
  ov::DateTime ready = farm::now().addSeconds(animalPlots().growTime(name));
  // The new date is written as text and read back, so that it is no finer than one loaded from a
  // row; if that reading fails, the computed date is used as it is.
  animal->targetPrepareDate = readPlotDate(plotDateText(ready)).value_or(ready);
}

void AnimalController::unlockPasture(std::vector<ov::Ref<ov::GameObject>>& objects, ov::GameObject* text) {
  ov::setShown(text, false);
  // Full white lets the sprites show in their own colours.
  for (ov::Ref<ov::GameObject>& o : objects)
    if (auto* r = o ? o->getComponent<ov::SpriteRenderer>() : nullptr) r->color = ov::Color(1, 1, 1, 1);
}

ov::Vec3 AnimalController::takeSlot(Animal* animal, int seatId, const std::vector<ov::Vec3>& slots,
                                    std::vector<bool>& taken) {
  // The shorter of the two lists sets the limit, so neither is read past its end.
  const int n = int(std::min(slots.size(), taken.size()));
  // The old slot is freed only after the search, so the animal is not handed the place it already
  // holds.
  auto freeOld = [&] {
    if (seatId >= 0 && seatId < n) taken[std::size_t(seatId)] = false;
  };
  // The slots after seatId first, then the whole pen from slot 0.
  for (int pass = 0; pass < 2; ++pass) {
    // With four slots, 0 and 1 taken and seatId 1, the first pass takes slot 2 and frees 1. From
    // seatId 3 the first pass has nothing to try and the second starts at 0. A seatId of -1 begins
    // at slot 0 and frees nothing.
    for (int k = pass == 0 ? seatId + 1 : 0; k < n; ++k) {
      if (taken[std::size_t(k)]) continue;
      taken[std::size_t(k)] = true;
      animal->seaId = k;
      freeOld();
      return slots[std::size_t(k)];
    }
  }
  freeOld();
  return {};
}

ov::Vec3 AnimalController::getCowPosition(Animal* a, int seatId) { return takeSlot(a, seatId, cowPasturePositions, freeCowPasture); }
ov::Vec3 AnimalController::getHenPostion(Animal* a, int seatId) { return takeSlot(a, seatId, henCoopPositions, freehenCoop); }
ov::Vec3 AnimalController::getSheepPosition(Animal* a, int seatId) {
  return takeSlot(a, seatId, sheepPasturePositions, freeSheepPasture);
}

// The position is used as a local one by the walk, so the slots must be given in the space of the
// animals' parent.
ov::Vec3 AnimalController::getAnimalPostion(Animal* animal, int seatId, const std::string& kind) {
  if (!animal) return {};
  if (kind == "Cow") return getCowPosition(animal, seatId);
  if (kind == "Hen") return getHenPostion(animal, seatId);
  if (kind == "Sheep") return getSheepPosition(animal, seatId);
  return {};
}

void AnimalController::saveDataBase() { eachOf<Animal>(totalAnimals, [](Animal& a) { a.updateAnimalInfo(); }); }

void AnimalController::pauseAnimalTime() { eachOf<Animal>(totalAnimals, [](Animal& a) { a.pauseAnimalTime(); }); }

void AnimalController::resumeAnimalTime() { eachOf<Animal>(totalAnimals, [](Animal& a) { a.resumeAnimalTime(); }); }

bool AnimalController::IsCropReady() const {
  return std::any_of(totalAnimals.begin(), totalAnimals.end(), [](const ov::Ref<ov::GameObject>& g) {
    Animal* a = animalOf(g);
    // An animal whose object is switched off, itself or through a parent, does not count.
    return a && g->activeInHierarchy() && a->isPrepared;
  });
}

void AnimalController::ShowFarmFieldNextTask() {
  PlotFarmSide* s = side.get();
  FishPond* pond = s ? s->fishPond.get() : nullptr;
  auto* hub = s ? dynamic_cast<AnimalFarmHub*>(s->hub.get()) : nullptr;
  // The pond takes the hint when it is short of fish, unless it is still behind its level: then
  // it has nothing to offer and the animals get the hint.
  if (pond && hub && hub->fishNoOfHaving() <= 1 && !pond->IsAnyPopupActiveOnScreen() && !pond->gated()) {
    pond->ShowFishPondNextTask();
    return;
  }
  if (s && ov::shown(s->fishPopUp.get())) return;
  for (auto& g : totalAnimals) {
    Animal* a = animalOf(g);
    if (!a || !g->activeInHierarchy()) continue;
    // The first ready or unfed animal in list order takes the hint and ends the search.
    if (a->isPrepared || a->isEmpty) {
      a->ShowFarmFieldNextTaskClicked();
      return;
    }
    // A producing animal opens the countdown only if none is open, and the search goes on: a ready
    // or unfed animal later in the list then replaces that bar with its own popup.
    if (!(s && ov::shown(s->animalStatusPopUp.get()))) a->ShowFarmFieldNextTaskClicked();
  }
}

// --- Fence ----------------------------------------------------------------------------------------

int Fence::gateOf(const std::string& id) {
  if (id == "Hen") return 6;
  if (id == "Sheep") return 9;
  // Zero means no gate; both mouse handlers test for more than zero before asking about the level.
  return 0;
}

PlotFarmSide* Fence::farmSide() const {
  if (PlotFarmSide* s = side.get()) return s;
  return PlotFarmSide::of(this);
}

void Fence::onMouseDown() {
  if (ov::Input::isPointerOverWidget() || ov::Input::touchCount() > 1) return;
  // Noted before the gate is tested, because onMouseUp needs it to explain a gated fence.
  isTouchStart = true;
  int gate = gateOf(fenceid);
  if (gate > 0 && animalfarm::gatedBelow(farmSide(), gate)) return;
  returnPopUp(fenceid);
}

void Fence::onMouseUp() {
  // Only a press that was accepted on this fence counts, not one that began elsewhere or on a
  // widget.
  if (!isTouchStart) return;
  isTouchStart = false;
  int gate = gateOf(fenceid);
  PlotFarmSide* s = farmSide();
  // The message waits for the release: with the gate active at level 4, the hens' fence says
  // "Unlock from level 6". An open fence has already answered on the press.
  if (gate > 0 && animalfarm::gatedBelow(s, gate)) animalfarm::toastOnFarm(s, "Unlock from level " + std::to_string(gate));
}

void Fence::returnPopUp(const std::string& id) {
  PlotFarmSide* s = farmSide();
  AnimalController* c = s ? s->animals.get() : nullptr;
  if (!c) return;
  // A fence id without a list of animals opens nothing.
  if (std::vector<ov::Ref<ov::GameObject>>* list = c->animalsOf(id)) enablePopup(*list);
}

void Fence::enablePopup(const std::vector<ov::Ref<ov::GameObject>>& animals) {
  auto first = [&](auto test) -> Animal* {
    for (const ov::Ref<ov::GameObject>& g : animals)
      if (Animal* a = AnimalController::animalOf(g); a && a->isUnlocked && test(*a)) return a;
    return nullptr;
  };
  // Ready animals come before unfed ones, each in list order, and animals without a loaded row are
  // left out. If all of them are still producing, no popup opens.
  Animal* a = first([](const Animal& x) { return x.isPrepared; });
  if (!a) a = first([](const Animal& x) { return x.isEmpty; });
  if (a) a->enablePopUp();
}

}  // namespace orchava
