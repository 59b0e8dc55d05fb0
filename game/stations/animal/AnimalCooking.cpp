/*
 * Runs the machines that turn raw goods into cooked, sewn or plated ones. A machine takes an
 * ingredient in ProcessOrder, works through a coroutine countdown or an animation event, and then
 * turns an item into the product by changing its tag and picture. The pan shares its work with the
 * AnimalItemDrag lying in it: the pan accepts the ingredient and calls panItems, while the item
 * runs the cooking and burning countdowns and looks for a plate. Tags carry the state between
 * machines, since each ProcessOrder decides by tag what it accepts.
 */
#include "game/stations/animal/AnimalCooking.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationRoles.h"
#include "game/stations/StationTimers.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalSides.h"
#include "game/stations/animal/ProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// A pan's countdowns run at 1.5 units a second: 15 units are 10 s.
constexpr float kPanRate = 1.5f;

AnimalItemDrag* itemOn(const ov::Ref<ov::GameObject>& go) { return go ? go->getComponent<AnimalItemDrag>() : nullptr; }

// A looping shake up and down from where the object rests, after a delay; stopping it puts the
// object back.
ov::Tween bob(ov::GameObject* go, float worldY, float delay) {
  if (!go) return {};
  float rest = go->localPosition.y;
  ov::Ref<ov::GameObject> ref = go;
  // The height is given in hundreds of local units: 0.1 moves the needle holder by 10 and 0.05
  // moves the needle by 5, in 0.08 s each way.
  return ov::Tween::moveLocalY(go, rest + worldY * 100, 0.08f)
      .delay(delay)
      .loops(-1, ov::LoopType::Yoyo)
      .ease(ov::Ease::Linear)
      .onStart([ref, rest] {
        if (ref) ref->localPosition.y = rest;
      });
}

void stopBob(ov::Tween& t, const ov::Ref<ov::GameObject>& go, float rest) {
  t.kill();
  if (ov::GameObject* g = go.get()) g->localPosition.y = rest;
}

// Where a place's item shows its picture, and makes it take taps.
void fillPlace(ov::GameObject* place, const std::string& code, const ov::SpriteRef& picture) {
  if (!place) return;
  place->tag = code;
  if (AnimalItemDrag* d = place->getComponent<AnimalItemDrag>()) {
    if (ov::Image* img = d->spriteImage.get()) img->sprite = picture;
    d->setOpacity(1);
    d->setTakesTaps(true);
  }
}

void setFill(const ov::Ref<ov::GameObject>& timer, float amount) {
  ov::GameObject* fill = timer ? timer->child(1) : nullptr;
  if (auto* img = fill ? fill->getComponent<ov::Image>() : nullptr) img->fillAmount = amount;
}

void showTimer(const ov::Ref<ov::GameObject>& timer, bool on) {
  if (ov::GameObject* t = timer.get()) t->setActive(on);
}

}  // namespace

// --- the sewing machine --------------------------------------------------------------------------

void SewingMachine::initializeSewingTable(int status) { openPlaces(noOfFreePlaces, status); }

bool SewingMachine::checkEmptyPlace() const { return anyFree(noOfFreePlaces); }

void SewingMachine::singleClick() {
  resetIdleTapHint(this);
  tapSound();
  hideSelectPopup(this);
  fetchOnTap(isRunning || isMachineActive, "Wait for some time now machien is busy", checkEmptyPlace(),
             "Table Places are filled..", "Wool", isMachineActive);
}

void SewingMachine::ProcessOrder(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  // checkFreePosition must stay last in this test, because it also takes the place and accepts the
  // wool. Wrong goods or a running machine end the test before it, so nothing is reserved for
  // them.
  if (givenProduct->tag != "Wool" || isRunning || !checkFreePosition(givenProduct)) {
    // Not taken: the wool goes back, and the machine is not left waiting for it.
    if (givenProduct->tag == "Wool") isMachineActive = false;
    refuse(givenProduct);
    return;
  }
  isMachineActive = false;
  isRunning = true;
  startRoutine(startedSewingMachine(kSewingUnits));
}

// True in noOfFreePlaces means taken, in spite of the name. With places {true, false, false} the
// index is 1: place 1 is marked, its cloth becomes currentCloth, and the cloth keeps 1 as
// productPlaceId, the index resetMachine needs to free it.
bool SewingMachine::checkFreePosition(ov::GameObject* givenProduct) {
  if (!checkEmptyPlace()) return false;
  const int i = firstFree(noOfFreePlaces);
  noOfFreePlaces[std::size_t(i)] = true;
  currentCloth = totalCloths[std::size_t(i)];
  if (AnimalItemDrag* d = itemOn(currentCloth)) d->productPlaceId = i;
  acceptProduct(givenProduct);
  return true;
}

// The same trigger starts and stops the parts, so the calls must come in pairs: one before the
// countdown and one after it.
void SewingMachine::startAndStopSewingMachine() {
  for (auto& p : machineParts)
    if (ov::Animator* a = p.get()) a->setTrigger("Start");
}

ov::Routine SewingMachine::startedSewingMachine(float targetTime) {
  markHintShown("ShirtMakeHelp");
  services::sounds().playSewingSound(0);
  // Both heights are read before the shakes start. Read later, they could be caught in mid-swing,
  // and stopBob would leave the parts at the wrong height.
  const float holderRest = needelHolder ? needelHolder->localPosition.y : 0;
  const float needleRest = needel ? needel->localPosition.y : 0;
  holderShake_ = bob(needelHolder.get(), 0.1f, 0.3f);
  needleShake_ = bob(needel.get(), 0.05f, 0.3f);
  startAndStopSewingMachine();
  // The bar shows the share of units done: after 2.5 s at 2 a second, 5 of 10 units give 0.5.
  for (Countdown c(targetTime); !c.over(); c.tick(2)) {
    showTimerBar(countdownBar.get(), c.done() / targetTime);
    co_await ov::nextFrame();
  }
  ov::setShown(countdownBar, false);
  services::sounds().playSewingSound(1);
  isRunning = false;
  startAndStopSewingMachine();
  readyCloth(currentCloth.get());
  stopBob(holderShake_, needelHolder, holderRest);
  stopBob(needleShake_, needel, needleRest);
}

void SewingMachine::readyCloth(ov::GameObject* cloth) {
  fillPlace(cloth, "Shirt", sprites ? sprites->returnProductImage("Shirt") : nullptr);
}

void SewingMachine::resetMachine(int index) {
  if (index >= 0 && std::size_t(index) < noOfFreePlaces.size()) noOfFreePlaces[std::size_t(index)] = false;
}

// --- the fish cutter -----------------------------------------------------------------------------

void FishCutter::initializeSewingTable(int status) { openPlaces(noOfFreePlaces, status); }

bool FishCutter::checkEmptyPlace() const { return anyFree(noOfFreePlaces); }

void FishCutter::singleClick() {
  resetIdleTapHint(this);
  tapSound();
  hideSelectPopup(this);
  fetchOnTap(isRunning || isMachineActive, "Wait for some time now machine is busy", checkEmptyPlace(),
             "Table place is filled", "Fish", isMachineActive);
}

void FishCutter::ProcessOrder(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  if (givenProduct->tag != "Fish" || isRunning || !checkEmptyPlace()) {
    // A fish refused during a cut leaves the flag set, because it then belongs to the cut in
    // progress. On an idle machine it is cleared, so that another fish can be sent.
    if (givenProduct->tag == "Fish" && !isRunning) isMachineActive = false;
    refuse(givenProduct);
    return;
  }
  const int i = firstFree(noOfFreePlaces);
  isMachineActive = true;
  noOfFreePlaces[std::size_t(i)] = true;
  // The animation event handlers read the place from currentIndex_ and currentCuttingFish. Both
  // hold until the cut ends, because isRunning keeps a second fish out.
  currentIndex_ = i;
  currentCuttingFish = totalCuttingFishes[std::size_t(i)];
  if (AnimalItemDrag* d = itemOn(currentCuttingFish)) d->productPlaceId = i;
  acceptProduct(givenProduct);
  services::sounds().playFishCuttingSound();
  isRunning = true;
  startCuttingMachine();
}

void FishCutter::startCuttingMachine() {
  markHintShown("FishcutterHelp");
  if (ov::GameObject* k = Knife.get()) k->setActive(false);
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Start");
}

void FishCutter::onAnimationEvent(const ov::AnimationEvent& e) {
  // One cutting animation serves every place: its events are about the place being cut.
  if (e.function == "playBloodParticels") playBloodParticels(currentIndex_);
  else if (e.function == "cuttingCompleted") cuttingCompleted();
}

void FishCutter::playBloodParticels(int index) {
  if (index >= 0 && std::size_t(index) < blood.size())
    if (ov::ParticleEffect* p = blood[std::size_t(index)].get()) p->play();
}

void FishCutter::cuttingCompleted() {
  // An event that comes with no cut under way is dropped; it would otherwise put another cut fish
  // on the last place used.
  if (!isRunning) return;
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Start");
  fillPlace(currentCuttingFish.get(), "CFish", sprites ? sprites->returnProductImage("CFish") : nullptr);
  isRunning = false;
  if (ov::GameObject* k = Knife.get()) {
    k->setActive(true);
    knifeJump(k);
  }
  isMachineActive = false;
}

void FishCutter::knifeJump(ov::GameObject* knife) {
  ov::Tween::punchPosition(knife, {0, 10, 0}, 1);
}

void FishCutter::freePlace(int index, ov::GameObject*) {
  if (index >= 0 && std::size_t(index) < noOfFreePlaces.size()) noOfFreePlaces[std::size_t(index)] = false;
}

// --- the frying pans -----------------------------------------------------------------------------

AnimalItemDrag* AnimalShopPan::item() const { return itemOn(finalProduct); }

void AnimalShopPan::setTakesTaps(bool on) {
  if (auto* img = getComponent<ov::Image>()) img->raycastTarget = on;
}

bool AnimalShopPan::takesTaps() const {
  auto* img = getComponent<ov::Image>();
  return img && img->raycastTarget;
}

void AnimalShopPan::singleClick() {
  resetIdleTapHint(this);
  tapSound();
  if (!isEmpty || isMachineActive) {
    if (ov::GameObject* p = itemSelectPopUp.get()) p->setActive(false);
    return;
  }
  if (ServingFlight* f = animalFlight(this)) f->enableSelectPopup(itemSelectPopUp.get());
}

ov::GameObject* AnimalShopPan::checkCutFish(const std::string& reqItem) const {
  AnimalMachineController* m = machines.get();
  ov::GameObject* cutter = m ? m->fishCutter.get() : nullptr;
  auto* c = cutter ? cutter->getComponent<FishCutter>() : nullptr;
  if (!c) return nullptr;
  ServableItem* s = firstPlaceHolding(c->totalCuttingFishes, reqItem);
  return s ? s->gameObject() : nullptr;
}

void AnimalShopPan::getItem(const std::string& id) {
  tapSound();
  if (ov::GameObject* p = itemSelectPopUp.get()) p->setActive(false);
  if (!isEmpty || isMachineActive) return;
  if (id == "Fish") {
    ov::GameObject* fish = checkCutFish("CFish");
    auto* d = fish ? fish->getComponent<AnimalItemDrag>() : nullptr;
    if (!d) {
      playToast(this, "Cutted fishes are empty");
      return;
    }
    // The flag is set only when the send reports success. After a failed send no ProcessOrder
    // would follow to clear it, and the pan would stay blocked.
    if (d->ServeItemToMachine(gameObject())) isMachineActive = true;
  } else if (id == "Egg") {
    if (fetchInput("Eggs")) isMachineActive = true;
  }
}

void AnimalShopPan::playFry(int state) {
  services::sounds().playPanFrySound(source.get(), state);
}

void AnimalShopPan::setFood(const std::string& key) {
  AnimalItemDrag* d = item();
  if (ov::Image* img = d ? d->spriteImage.get() : nullptr; img && sprites) img->sprite = sprites->returnSprite(key);
}

void AnimalShopPan::ProcessOrder(ov::GameObject* givenProduct) {
  // Cleared before the checks, so that an ingredient that is gone or refused still leaves the pan
  // open to a new choice.
  isMachineActive = false;
  if (!ov::alive(givenProduct)) return;
  const std::string code = givenProduct->tag;
  AnimalItemDrag* d = item();
  if (!isEmpty || !d || (code != "Eggs" && code != "CFish")) {
    refuse(givenProduct);
    return;
  }
  isEmpty = false;
  if (code == "CFish") {
    startFishFry(givenProduct);
    return;
  }
  playFry(0);
  setTakesTaps(false);
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Start");
  // Eggs only get their tag here. Cooking waits for the animation's startOmlet event, which looks
  // for exactly this tag, whereas a cut fish starts its countdown at once in startFishFry.
  finalProduct->tag = "Omlet";
  d->productPlaceId = panId;
  acceptProduct(givenProduct);
}

void AnimalShopPan::onAnimationEvent(const ov::AnimationEvent& e) {
  if (e.function == "startOmlet") startOmlet();
}

void AnimalShopPan::startOmlet() {
  AnimalItemDrag* d = item();
  // The event counts only while the pan holds eggs, so one that comes for an emptied pan or for a
  // fish starts no countdown.
  if (isEmpty || !d || finalProduct->tag != "Omlet") return;
  markHintShown("OmletAndFishFryHelp");
  if (ov::ParticleEffect* p = readySmoke.get()) p->play();
  auto* a = getComponent<ov::Animator>();
  if (a) a->setBool("Fire", true);
  setFood("omlet");
  d->setOpacity(1);
  if (a) a->setTrigger("Start");
  d->panItems("Egg", 0, kCookUnits);
}

void AnimalShopPan::startFishFry(ov::GameObject* givenProduct) {
  AnimalItemDrag* d = item();
  playFry(0);
  if (ov::ParticleEffect* p = readySmoke.get()) p->play();
  if (auto* a = getComponent<ov::Animator>()) a->setBool("Fire", true);
  setFood("cFish");
  d->setOpacity(1);
  finalProduct->tag = "FFish";
  d->productPlaceId = panId;
  acceptProduct(givenProduct);
  d->panItems("Fish", 0, kCookUnits);
}

void AnimalShopPan::resetPan() {
  if (auto* a = getComponent<ov::Animator>()) {
    a->setTrigger("Start");
    a->setBool("Fire", false);
  }
  isEmpty = true;
  if (ov::ParticleEffect* p = readySmoke.get()) p->stop();
  if (AnimalItemDrag* d = item()) {
    // The flag alone is not enough: with startTime false a countdown only stands still, so
    // stopCountdowns must end it and hide its timer.
    d->startTime = false;
    d->startMachine = true;
    d->stopCountdowns();
    if (ov::GameObject* food = d->gameObject()->child(0))
      if (auto* img = food->getComponent<ov::Image>(); img && sprites) img->sprite = sprites->emptySprite;
  }
  setTakesTaps(true);
}

// --- the pan's item ------------------------------------------------------------------------------

void AnimalItemDrag::panTap() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  showTimer(PrepareOmletOrFishFryTimer, false);
  showTimer(OmletOrFishFryBurnTimer, false);
  const std::string code = itemCode();
  // Burnt food is not plated: productFailed has given it one of these two tags, and the tap goes
  // to DubleClick instead of the search for a plate.
  if (code == "DOmlet" || code == "DFish") {
    DubleClick();
    return;
  }
  checkAllplates();
}

void AnimalItemDrag::checkAllplates() {
  // Taps go off before the search, so that a second tap cannot reserve a second plate. If no plate
  // is found they come back on, and the burn countdown is not stopped.
  setTakesTaps(false);
  AnimalPlates* p = checkPlate();
  if (!p) {
    playToast(this, "Plates are full..");
    setTakesTaps(true);
    return;
  }
  startMachine = false;
  // The burn countdown ends here: the item is on its way to a plate.
  if (countdown_.running()) stopRoutine(countdown_);
  setPulse(false);
  ServeItemToMachine(p->gameObject());
}

AnimalPlates* AnimalItemDrag::checkPlate() {
  AnimalShopPan* owner = pan.get();
  AnimalMachineController* m = owner ? owner->machines.get() : nullptr;
  if (!m) return nullptr;
  auto plateAt = [](const ov::Ref<ov::GameObject>& go) { return go ? go->getComponent<AnimalPlates>() : nullptr; };
  // The first pass wants an unlocked, empty plate that no item is on its way to. Renaming reserves
  // it at once: when two pans are served in a row, the first gets plate 0 and the second, finding
  // that one named Freeze, gets plate 1.
  for (const auto& go : m->totalPlates)
    if (AnimalPlates* p = plateAt(go); p && p->isUnlocked && p->isEmpty && go->name != "Freeze") {
      go->name = "Freeze";
      return p;
    }
  // Reached only when the first pass finds nothing. A full plate normally keeps the name Freeze
  // until resetPlate, so one without it is out of step and is emptied for reuse. The new name must
  // be written after resetPlate, which sets it to Plate.
  for (const auto& go : m->totalPlates)
    if (AnimalPlates* p = plateAt(go); p && p->isUnlocked && !p->isEmpty && go->name != "Freeze") {
      ov::Debug::log("some cases not accepting cooked omlet/fish fry, checking once again here ... ");
      p->resetPlate();
      go->name = "Freeze";
      return p;
    }
  return nullptr;
}

void AnimalItemDrag::panItems(const std::string& id, int status, float targetTime) {
  startTime = true;
  startMachine = false;
  if (countdown_.running()) stopRoutine(countdown_);
  countdown_ = startRoutine(startPrepare(id, status, targetTime));
}

void AnimalItemDrag::stopCountdowns() {
  if (countdown_.running()) stopRoutine(countdown_);
  countdown_ = {};
  setPulse(false);
  showTimer(PrepareOmletOrFishFryTimer, false);
  showTimer(OmletOrFishFryBurnTimer, false);
}

ov::Routine AnimalItemDrag::startPrepare(std::string id, int status, float targetTime) {
  showTimer(OmletOrFishFryBurnTimer, false);
  showTimer(PrepareOmletOrFishFryTimer, true);
  setFill(PrepareOmletOrFishFryTimer, 0);
  // The loop ends through the break, after the fill is written, so the final value is written too.
  // While startTime is false the tick is 0 and the countdown pauses instead of ending.
  for (Countdown c(targetTime);; c.tick(startTime ? kPanRate : 0)) {
    setFill(PrepareOmletOrFishFryTimer, c.done() / targetTime);
    if (c.over()) break;
    co_await ov::nextFrame();
  }
  showTimer(PrepareOmletOrFishFryTimer, false);
  startMachine = true;
  if (status == 0) productReady(id);
  else productFailed(id);
}

void AnimalItemDrag::productReady(const std::string& id) {
  AnimalShopPan* owner = pan.get();
  AnimalSpriteController* s = sprites.get();
  if (id != "Fish" && id != "Egg") return;
  setTakesTaps(true);
  if (ov::Image* img = spriteImage.get(); img && s) img->sprite = s->returnSprite(id == "Fish" ? "fFish" : "fOmlet");
  services::sounds().playPanFrySound(owner ? owner->source.get() : nullptr, 1);
  if (auto* a = owner ? owner->getComponent<ov::Animator>() : nullptr) a->setTrigger("Ready");
  // This replaces the handle of the cooking countdown, which is just ending, so that
  // checkAllplates and stopCountdowns stop the burning one.
  countdown_ = startRoutine(stopPrepare(id, 1, AnimalShopPan::kCookUnits));
}

ov::Routine AnimalItemDrag::stopPrepare(std::string id, int status, float targetTime) {
  showTimer(PrepareOmletOrFishFryTimer, false);
  showTimer(OmletOrFishFryBurnTimer, true);
  setFill(OmletOrFishFryBurnTimer, 0);
  for (Countdown c(targetTime);; c.tick(startTime ? kPanRate : 0)) {
    setFill(OmletOrFishFryBurnTimer, c.done() / targetTime);
    // The pulse warns from halfway on: past 7.5 of 15 units, about 5 s before the food burns. The
    // call repeats in every later frame, and setPulse ignores the repeats.
    if (c.done() / targetTime > 0.5f) setPulse(true);
    if (c.over()) break;
    co_await ov::nextFrame();
  }
  setPulse(false);
  showTimer(OmletOrFishFryBurnTimer, false);
  startMachine = false;
  if (status == 1) productFailed(id);
}

void AnimalItemDrag::productFailed(const std::string& id) {
  AnimalSpriteController* s = sprites.get();
  if (id != "Fish" && id != "Egg") return;
  const bool fish = id == "Fish";
  if (ov::Image* img = spriteImage.get(); img && s) img->sprite = s->returnSprite(fish ? "dFish" : "dOmlet");
  // The new tag changes what a tap does in panTap, and a plate would refuse it, since AnimalPlates
  // takes only FFish and Omlet.
  gameObject()->tag = fish ? "DFish" : "DOmlet";
  if (AnimalShopPan* owner = pan.get())
    if (auto* a = owner->getComponent<ov::Animator>()) a->setTrigger("Ready");
  setTakesTaps(true);
}

void AnimalItemDrag::setPulse(bool on) {
  if (on == pulse_.isActive()) return;
  ov::GameObject* timer = OmletOrFishFryBurnTimer.get();
  if (!timer) return;
  if (on) {
    pulse_ = ov::Tween::scale(timer, 1.2f, 0.25f).loops(-1, ov::LoopType::Yoyo).ease(ov::Ease::Linear);
  } else {
    pulse_.kill();
    // The kill leaves the timer at whatever size the swing had reached, so the scale is set back
    // for the next use.
    timer->localScale = ov::Vec3::one();
  }
}

// --- the serving plates --------------------------------------------------------------------------

void AnimalPlates::setTakesTaps(bool on) {
  if (auto* img = getComponent<ov::Image>()) img->raycastTarget = on;
}

void AnimalPlates::singleClick() {
  resetIdleTapHint(this);
  tapSound();
}

void AnimalPlates::ProcessOrder(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  const std::string code = givenProduct->tag;
  const std::string plated = code == "FFish" ? "PFish" : code == "Omlet" ? "POmlet" : "";
  if (plated.empty() || !isEmpty) {
    refuse(givenProduct);
    return;
  }
  // The plate gives up its own taps and fillPlace turns them on for the item lying on it;
  // resetPlate reverses both.
  setTakesTaps(false);
  fillPlace(plate.get(), plated, sprites ? sprites->returnProductImage(plated) : nullptr);
  if (AnimalItemDrag* d = itemOn(plate)) d->productPlaceId = plateId;
  isEmpty = false;
  acceptProduct(givenProduct);
}

void AnimalPlates::resetPlate() {
  isEmpty = true;
  // This gives the plate back to checkPlate; still named Freeze, it would be passed over in both
  // searches.
  gameObject()->name = "Plate";
  if (AnimalItemDrag* d = itemOn(plate)) {
    if (ov::Image* img = d->spriteImage.get(); img && sprites) img->sprite = sprites->returnSprite("emptyPlate");
    d->setTakesTaps(false);
  }
  setTakesTaps(true);
}

}  // namespace orchava
