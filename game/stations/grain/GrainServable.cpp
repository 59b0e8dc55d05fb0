/*
 * Takes a Grain item from tap to departure, and handles what ends up in the dustbin. A tap looks
 * for a customer, a double tap aims at the bin and a machine's pull names its own target; all
 * three go through leaveFor, which raises the in-process guard, empties the place and starts the
 * flight. The guard makes further taps do nothing until returnToPlace or the hub's release clears
 * it. The bin charges the item's price to the score and then has the hub release the object.
 */
#include "game/stations/grain/GrainServable.h"

#include "engine/anim/Animator.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/CustomerService.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/StationRoles.h"
#include "game/stations/grain/GrainSides.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {
}  // namespace

void GrainServable::onPointerDown(ov::PointerEvent& /*e*/) { OnClick(); }

ov::SpriteRef GrainServable::emptySprite() const {
  if (GrainSpriteController* look = grainParts(this).sprites.get()) return look->emptySprite;
  return nullptr;
}

void GrainServable::singleClick() {
  resetIdleTapHint(this);
  // Runs before the guard check, so hints hide even when the item is already on its way.
  beforeTap();
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  serveItem();
}

bool GrainServable::serveItem() {
  GrainShopGameManager* m = grainManager(this);
  if (!m || m->activeCustomers.empty()) {
    noCustomerNeed();
    return false;
  }
  bool served = false;
  if (ov::GameObject* customerObject = firstTaker(m->activeCustomers, gameObject())) {
    // Must come before leaveFor: if no flight starts, returnToPlace turns taps on again, and
    // switching them off afterwards would leave the item dead in its place.
    if (stopsTapsInFlight()) setTakesTaps(false);
    served = leaveFor(customerObject);
  }
  // Under AfterEveryWalk the step closes even if no customer wanted the item, but not when there
  // were no customers at all, since that returned above.
  if (served || policy().stepEnd == TutorialStepEnd::AfterEveryWalk) closeStep();
  if (!served) noCustomerNeed();
  return served;
}

void GrainServable::closeStep() {
  auto [level, id] = stepToClose();
  if (level > 0 && id && policy().stepEnd != TutorialStepEnd::None) grainTutorial(this).disabelIcon(level, id);
}

void GrainServable::DubleClick() {
  resetIdleTapHint(this);
  if (isItemInProcess || !grainManager(this) || !grainLevelStarted(this) || !mayDump()) return;
  ov::GameObject* bin = grainDustbinObject(this);
  if (!bin) return;
  if (policy().dumpSound)
    services::sounds().playTapSound();
  leaveFor(bin);
}

bool GrainServable::ServeItemToMachine(ov::GameObject* target) { return leaveFor(target); }

bool GrainServable::leaveFor(ov::GameObject* target) {
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  // The picture is saved before setImage clears it; the flight shows the saved one and
  // returnToPlace restores it.
  captureSprite();
  setImage();
  if (grainFly(gameObject(), spr, target)) return true;
  // Nothing flies (no level manager): the item stays where it is.
  returnToPlace();
  return false;
}

void GrainServable::returnToPlace() {
  if (ov::Image* s = spriteImage.get()) s->sprite = spr;
  setTakesTaps(true);
  ResetItemInProcessing();
}

void GrainItemDrag::onEnable() {
  // Only the first activation hides the lock; later ones leave it as it is.
  if (opened_) return;
  opened_ = true;
  if (ov::GameObject* lock = lockObject.get()) lock->setActive(false);
}

// --- the dustbin ---------------------------------------------------------------------------------

void GrainDustbin::onPointerEnter(ov::PointerEvent& e) {
  if (ov::GameObject* dragged = e.pointerDrag.get(); dragged && e.dragging) openDustbin(dragged);
}

void GrainDustbin::onPointerExit(ov::PointerEvent& /*e*/) { closeDustbin(); }

void GrainDustbin::onDrop(ov::PointerEvent& e) {
  // isOpen is set while a dragged object is over the bin, but not for the sauce bottle, so
  // dropping that only resets the bin's picture.
  if (ov::GameObject* dropped = e.pointerDrag.get(); dropped && isOpen) {
    services::sounds().playDustbinSound();
    acceptProduct(dropped);
  }
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

void GrainDustbin::openDustbin(ov::GameObject* item) {
  // The sauce bottle is never thrown away.
  if (!item || item->name == "Sauce") return;
  isOpen = true;
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(true);
}

void GrainDustbin::closeDustbin() {
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(false);
  isOpen = false;
}

// Reached both by a drop and by a landing flight, so it does not depend on isOpen.
void GrainDustbin::acceptProduct(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  // Name and price are read before the hub's release, which renames the object and resets a bread
  // plate that carries its own price.
  const std::string name = item->name;
  GrainPriceController* prices = grainParts(this).prices.get();
  int price = prices ? prices->getPrice(name, item) : 0;
  if (ov::GameObject* first = gameObject()->child(0))
    if (auto* t = first->getComponent<ov::Text>()) t->text = "-" + std::to_string(price);
  stationHost(this).decreaseScore(price);
  if (GrainProductController* hub = grainParts(this).hub.get()) hub->givenProductComplete(item, name);
  closeDustbin();
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Dustbin");
  punch_.kill(true);
  punch_ = ov::Tween::punchPosition(gameObject(), {0, -0.5f, 0}, 2).ease(ov::Ease::Linear);
}

}  // namespace orchava
