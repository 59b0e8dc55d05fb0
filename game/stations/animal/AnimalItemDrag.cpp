/*
 * Runs the tap, serve and dump behaviour of the shop's items, and the dustbin that receives them.
 * A single tap looks for a customer who takes the item and a double tap sends it to the bin; both
 * go through leaveFor(), as does a flight to a machine. leaveFor() locks the item, takes its
 * picture and starts the flight, and returnToPlace() undoes this if nothing flies. The bin can
 * also be fed by a drag, which must open it first.
 */
#include "game/stations/animal/AnimalItemDrag.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/stations/StationRoles.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalSides.h"
#include "game/stations/animal/ProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// Ice creams need their own path in setImage(), because their flight picture is looked up by code
// and not taken from the object's image.
bool isIceCream(const std::string& code) { return code == "VIce" || code == "CIce"; }

// The codes a dragged object opens the dustbin for.
constexpr const char* kBinCodes[] = {"Milk", "Eggs", "Wool",  "Fish",   "CFish", "MMilk",  "SMilk",  "BMilk", "VIce",
                                     "CIce", "Shirt", "Omlet", "FFish", "DOmlet", "DFish", "POmlet", "PFish"};

}  // namespace

void AnimalItemDrag::onPointerDown(ov::PointerEvent& /*e*/) { OnClick(); }

ov::SpriteRef AnimalItemDrag::emptySprite() const {
  const AnimalSpriteController* s = sprites.get();
  return s ? s->emptySprite : nullptr;
}

void AnimalItemDrag::singleClick() {
  // A pan's item branches off before the hint reset and the in-process test, so panTap() has to
  // handle its own state.
  if (PlateId == "Pan") {
    panTap();
    return;
  }
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  serveItem();
}

// False covers two cases: no customer takes the item, or one does but the flight could not start.
// In both the item has not left.
bool AnimalItemDrag::serveItem() {
  AnimalShopGamemanager* m = animalManager(this);
  ov::GameObject* customer = m ? firstTaker(m->activeCustomers, gameObject()) : nullptr;
  if (!customer) {
    noCustomerNeed();
    return false;
  }
  return leaveFor(customer);
}

void AnimalItemDrag::DubleClick() {
  resetIdleTapHint(this);
  AnimalShopGamemanager* m = animalManager(this);
  // An item already on its way must not be sent off a second time, and dumping works only while
  // the game is started.
  if (isItemInProcess || !m || !m->isGameStarted) return;
  ov::GameObject* bin = m->animalDustbin.get();
  if (!bin) return;
  services::sounds().playTapSound();
  leaveFor(bin);
}

bool AnimalItemDrag::ServeItemToMachine(ov::GameObject* machine) { return leaveFor(machine); }

void AnimalItemDrag::setImage() {
  const std::string code = itemCode();
  const AnimalSpriteController* s = sprites.get();
  // Without the sprite controller an ice cream falls through to the ordinary capture below.
  if (isIceCream(code) && s) {
    spr = s->returnProductImage(code);
    if (ov::Image* img = spriteImage.get()) img->sprite = s->returnSprite("IceCups");
    setOpacity(0);
    return;
  }
  captureSprite();
  clearSpriteImage();
}

// The order matters: the guard is set and taps are switched off before the picture changes, and
// setImage() must fill spr before animalFly() is given it.
bool AnimalItemDrag::leaveFor(ov::GameObject* target) {
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  setTakesTaps(false);
  setImage();
  if (animalFly(this, gameObject(), spr, target)) return true;
  // Nothing flies (no level manager): the item stays where it is.
  returnToPlace();
  return false;
}

// Relies on spr still holding the picture taken by setImage(). Picture, opacity, taps and guard
// are all restored, so the item can be tapped again.
void AnimalItemDrag::returnToPlace() {
  if (ov::Image* s = spriteImage.get()) s->sprite = spr;
  setOpacity(1);
  setTakesTaps(true);
  ResetItemInProcessing();
}

// --- the dustbin ---------------------------------------------------------------------------------

void AnimalDustbin::onPointerEnter(ov::PointerEvent& e) {
  if (ov::GameObject* dragged = e.pointerDrag.get(); dragged && e.dragging) OpenSprite(dragged->tag);
}

void AnimalDustbin::onPointerExit(ov::PointerEvent& /*e*/) { closeDustbin(); }

void AnimalDustbin::onDrop(ov::PointerEvent& e) {
  // A drop counts only while the bin is open, that is, after a dragged object with an accepted
  // code has entered it. Otherwise just the closed picture is set.
  if (ov::GameObject* dropped = e.pointerDrag.get(); dropped && isOpen) {
    services::sounds().playDustbinSound();
    acceptProduct(dropped);
  }
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

void AnimalDustbin::OpenSprite(const std::string& name) {
  if (std::find(std::begin(kBinCodes), std::end(kBinCodes), name) != std::end(kBinCodes)) openDustbin();
}

void AnimalDustbin::openDustbin() {
  isOpen = true;
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinOpenSprite;
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(true);
}

void AnimalDustbin::closeDustbin() {
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(false);
  isOpen = false;
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

// Reached from a drop and from a finished flight; the flight does not need the bin to be open. A
// price of 5 puts "-5" on the label and takes 5 off the score.
void AnimalDustbin::acceptProduct(ov::GameObject* givenProduct) {
  if (!ov::alive(givenProduct)) return;
  const std::string code = givenProduct->tag;
  int price = returnPrice(this, code);
  if (ov::GameObject* first = gameObject()->child(0))
    if (auto* t = first->getComponent<ov::Text>()) t->text = "-" + std::to_string(price);
  stationHost(this).decreaseScore(price);
  auto* item = givenProduct->getComponent<AnimalItemDrag>();
  // An object without an AnimalItemDrag is released with place 0.
  if (ProductController* hub = prdCtrl.get()) hub->givenProductComplete(givenProduct, item ? item->productPlaceId : 0, code);
  // Clears isOpen as well, so another drop needs the bin to be opened again.
  closeDustbin();
  if (auto* a = getComponent<ov::Animator>()) a->play("CloseDustbin");
}

}  // namespace orchava
