/*
 * Takes a loaf from the oven to a bread plate and lets the sauce bottle finish it. A tap on a
 * baked loaf reserves a plate through isFreeze and starts a flight; on landing, the plate's
 * ProcessOrder either accepts the item or sends it back through returnToPlace. The reservation
 * ends on acceptance, refusal or a failed start. The plate adds up its own price, the loaf's and
 * the sauce's in itemPrice until resetPlate clears it.
 */
#include "game/stations/grain/BreadLine.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/StationRoles.h"
#include "game/stations/grain/GrainSides.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

GrainProductController* hub(const ov::Component* from) { return grainParts(from).hub.get(); }
// Without a price controller the part counts as 0, so sums still work.
int priceOf(const ov::Component* from, const std::string& name) {
  GrainPriceController* prices = grainParts(from).prices.get();
  return prices ? prices->getPrice(name, nullptr) : 0;
}
ov::SpriteRef spriteOf(const ov::Component* from, const std::string& name) { return grainSprite(from, name); }

void show(const ov::Ref<ov::GameObject>& go, bool on) {
  if (ov::GameObject* g = go.get()) g->setActive(on);
}
void play(const ov::Ref<ov::ParticleEffect>& p, bool on) {
  if (ov::ParticleEffect* e = p.get()) on ? e->play() : e->stop();
}
void setAlpha(const ov::Ref<ov::Image>& img, float a) {
  if (ov::Image* i = img.get()) i->color.a = a;
}

// Returns the first plate in the hub's order that is not in processing and passes the caller's own
// test. Missing plates are skipped, and without a hub the result is null.
template <class F>
BreadPlate* firstPlate(const ov::Component* from, F&& fits) {
  GrainProductController* h = hub(from);
  if (!h) return nullptr;
  for (const ov::Ref<ov::GameObject>& ref : h->breadPlates) {
    ov::GameObject* go = ref.get();
    auto* p = go ? go->getComponent<BreadPlate>() : nullptr;
    if (p && !p->isItemInProcessing() && fits(*p)) return p;
  }
  return nullptr;
}

}  // namespace

// --- the loaf --------------------------------------------------------------------------------------

GrainMachine* Bread::machine() const { return grainParts(this).breadMaker.get(); }

void Bread::onEnable() {
  // onEnable can run many times, but the ingredients are added once. With seeds 5 and machine 3
  // the loaf gains 8, and enabling it again adds nothing.
  if (!priced_) {
    priced_ = true;
    itemPrice += priceOf(this, "WSeeds") + priceOf(this, "BMachine");
  }
  GrainProduct::onEnable();
}

void Bread::fillSound(int state) {
  services::sounds().playBreadMakingSound(audioSource.get(), state);
}

void Bread::fillVisuals() {
  if (ov::GameObject* body = bakerBody.get()) {
    // Ends the previous shake first, so two never move the body at once. The new one loops until
    // ready() kills it.
    shake_.kill(true);
    shake_ = ov::Tween::shakePosition(body, {0, 0.02f, 0}, 2).ease(ov::Ease::Linear).loops(-1);
  }
  if (ov::Image* mixer = Mixer.get()) {
    mixer->sprite = spriteOf(this, "WheatMixer2");
    if (auto* a = mixer->getComponent<ov::Animator>()) a->setBool("Start", true);
  }
  show(topDoorClose, true);
  show(doorclose, true);
  show(topDoorOpen, false);
  show(doorOpen, false);
  show(flour, true);
  play(preparePS, true);
}

// Undoes what fillVisuals set up, slides the tray out and only then lets the loaf be tapped.
ov::Routine Bread::ready() {
  setAlpha(spriteImage, 1);
  fillSound(1);
  grainTutorial(this).enableHelpIcon(3, gameObject()->position(), "Now your bread is ready,Tap on it",
                                 "Bread place on Plate");
  show(plate, true);
  show(doorclose, false);
  show(doorOpen, true);
  show(topDoorOpen, true);
  show(topDoorClose, false);
  if (ov::Image* mixer = Mixer.get()) {
    mixer->sprite = spriteOf(this, "WheatMixer1");
    if (auto* a = mixer->getComponent<ov::Animator>()) a->setBool("Start", false);
  }
  play(doorOpenPS, true);
  show(flour, false);
  play(preparePS, false);
  shake_.kill(true);
  if (ov::GameObject* tray = plate.get()) {
    // Stops an earlier slide that might still be pulling the tray elsewhere.
    slide_.kill();
    slide_ = ov::Tween::moveLocal(tray, plateCenterPoint, 0.5f).ease(ov::Ease::Linear);
  }
  // As long as the slide, so the loaf takes no taps while its tray is moving.
  co_await ov::seconds(0.5);
  setTakesTaps(true);
}

void Bread::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  if (GrainShopGameManager* m = grainManager(this))
    if (ov::GameObject* popup = m->selectPopup.get()) popup->setActive(false);
  serveItem();
}

bool Bread::serveItem() {
  // Set while a loaf is being served, and cleared by returnToPlace or resetProduct, so one loaf
  // cannot be sent to two plates.
  if (isMachineActive) return false;
  BreadPlate* target = checkPlateNames();
  if (!target) {
    playToast(this, "All Bread Plates are filled..");
    return false;
  }
  isMachineActive = true;
  if (!ServeItemToMachine(target->gameObject())) {
    // No loaf will land, so the plate is released here; left frozen, it would be passed over by
    // later loaves.
    target->isFreeze = false;
    heading_ = nullptr;
    return false;
  }
  return true;
}

// Does more than check: it reserves the plate it finds, remembers it in heading_ and stops taps on
// the loaf. Without isFreeze, a second loaf could pick the same plate while the first is still in
// the air, because isReady turns true only on landing.
BreadPlate* Bread::checkPlateNames() {
  BreadPlate* p = firstPlate(this, [](const BreadPlate& b) { return !b.isReady && b.isUnlock && !b.isFreeze; });
  if (!p) return nullptr;
  p->isFreeze = true;
  heading_ = p;
  setTakesTaps(false);
  isMachineActive = true;
  return p;
}

void Bread::returnToPlace() {
  // Refused by its plate: the loaf is done and tappable again, the plate no longer reserved.
  if (BreadPlate* p = heading_.get()) p->isFreeze = false;
  heading_ = nullptr;
  isMachineActive = false;
  setAlpha(spriteImage, 1);
  setTakesTaps(true);
  ResetItemInProcessing();
}

// Hides the loaf by alpha and keeps its sprite, so showing it again takes only an alpha of 1.
void Bread::setImage() { setAlpha(spriteImage, 0); }

void Bread::resetProduct() {
  isMachineActive = false;
  heading_ = nullptr;
  // Its itemPrice stays; its name stays "UnNamed" until the maker names the next loaf.
  const std::string name = gameObject()->name;
  // The base reset may change the name, so the one saved above is put back after it.
  GrainProduct::resetProduct();
  gameObject()->name = name;
}

// --- bread plates ----------------------------------------------------------------------------------

void BreadPlate::unlock() {
  isUnlock = true;
  setTakesTaps(true);
  show(lockObject, false);
}

// Entry 0 is bread and entry 1 is sauce. {false, false} takes only a loaf, {true, false} only
// sauce, and {true, true} neither, so sauce cannot come first and nothing is added twice.
bool BreadPlate::checkPlate(const ov::GameObject* givenProduct) const {
  if (!givenProduct) return false;
  if (givenProduct->name == "RBread") return !plateContains[0];
  if (givenProduct->name == "Sauce") return plateContains[0] && !plateContains[1];
  return false;
}

void BreadPlate::ProcessOrder(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  // A landing the plate cannot take goes back: a loaf to its slot, the bottle to its stand.
  if (!checkPlate(givenProduct) || isItemInProcess) {
    // Only items that can return are told to; others are left as they are.
    if (ReturningItem* r = returningOn(givenProduct)) r->returnToPlace();
    return;
  }
  acceptProduct(givenProduct);
}

// Expects an item checkPlate has approved, since anything not named "RBread" is handled as sauce.
void BreadPlate::acceptProduct(ov::GameObject* givenProduct) {
  if (isItemInProcess) return;
  ov::GameObject* go = gameObject();
  if (givenProduct->name == "RBread") {
    grainTutorial(this).enableHelpIcon(3, go->position(), "Now your bread is ready to serve Tap on it..!!",
                                   "Bread ready to Serve");
    services::sounds().playAccpetSound();
    plateContains[0] = true;
    int loafPrice = 0;
    // Read before the hub is told the loaf is used up, so the sum does not depend on what that
    // call leaves in the loaf.
    if (auto* loaf = givenProduct->getComponent<Bread>()) loafPrice = loaf->itemPrice;
    if (GrainProductController* h = hub(this)) h->givenProductComplete(givenProduct, "RBread");
    // With plate 4 and loaf 8 the bread is worth 12; sauce at 3 later makes it 15.
    itemPrice += priceOf(this, "BreadPlate") + loafPrice;
    isReady = true;
    // The reservation can go now, because isReady already keeps other loaves away.
    isFreeze = false;
    play(magicParticles, true);
    go->name = "Bread";
  } else {
    auto* bottle = givenProduct->getComponent<Sauce>();
    services::sounds().playSauce(bottle ? bottle->getComponent<ov::AudioSource>() : nullptr);
    plateContains[1] = true;
    itemPrice += priceOf(this, "Sauce");
    play(magicParticles, true);
    if (bottle) bottle->resetPlate();
    go->name = "SBread";
  }
  // The new name picks the picture, and Sauce::serveItem also reads it to recognise plain bread.
  if (ov::Image* p = platePicture.get()) p->sprite = spriteOf(this, go->name);
}

// Empties the plate for the next loaf. isUnlock is not touched, so an opened plate stays open.
void BreadPlate::resetPlate() {
  itemPrice = 0;
  if (ov::Image* p = platePicture.get()) p->sprite = spriteOf(this, "BreadPlate");
  isReady = false;
  plateContains = {false, false};
  setTakesTaps(true);
}

// --- the sauce bottle ------------------------------------------------------------------------------

void Sauce::DubleClick() { resetIdleTapHint(this); }

void Sauce::singleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  serveItem();
}

// Looks for an unlocked plate with bread and no sauce. Unlike the loaf's search, it reserves
// nothing.
BreadPlate* Sauce::checkPlateNames() {
  return firstPlate(this, [](const BreadPlate& b) {
    return b.isReady && b.isUnlock && b.plateContains[0] && !b.plateContains[1];
  });
}

bool Sauce::serveItem() {
  BreadPlate* p = checkPlateNames();
  if (!p || p->gameObject()->name != "Bread") return false;
  // Marked before the flight starts, so another tap meanwhile is ignored; the mark is taken back
  // below if no flight begins.
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  // The bottle keeps showing its picture while a copy flies.
  captureSprite();
  if (grainFly(gameObject(), spr, p->gameObject())) return true;
  ResetItemInProcessing();
  return false;
}

// --- the tray's place keeper ------------------------------------------------------------------------

void BreadHolder::onEnable() {
  // Remembers where the object stood when enabled, so that onDisable can undo any move made since,
  // such as a slide.
  recorded = gameObject()->localPosition;
  has_ = true;
}

void BreadHolder::onDisable() {
  // Without a recorded position there is nothing to restore, and the object stays where it is.
  if (has_) gameObject()->localPosition = recorded;
}

}  // namespace orchava
