/*
 * Turns a choice in the popup into a cake on a plate. prepareCake keeps a free plate and sends the
 * ingredients; the one flying to the oven itself comes back through ProcessOrder, and itemDropped
 * then claims a baking place and starts bake. When the countdown ends, the oven's readyCake frees
 * the place and fills the plate, which stays busy until its resetCake reports back through
 * cakeDelivered. The two busy lists tie these steps together, so each path that claims a place or
 * plate has to hand it on or release it.
 */
#include "game/stations/fruit/CakeOven.h"

#include "engine/core/Log.h"
#include "engine/motion/Invoke.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/stations/Countdown.h"
#include "game/stations/StationRoles.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/stations/fruit/FruitTaps.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

constexpr const char* kRawCake = "RCake";


FruitSpriteController* picturesOf(const ov::Ref<FruitProductController>& hub) {
  return hub ? hub->fruitSprtCtrl.get() : nullptr;
}

}  // namespace

// --- a cake plate --------------------------------------------------------------------------------

void CakePlate::markToppings(bool grapes, bool berries) {
  if (grapes) cakeContains[0] = "G", isCakeContains[0] = true;
  if (berries) cakeContains[1] = "B", isCakeContains[1] = true;
  showMarks();
}

// Marks belong to a plate still waiting for its cake, so they show only while isEmpty holds.
// Callers change isEmpty or the toppings first and call this afterwards.
void CakePlate::showMarks() {
  for (std::size_t i = 0; i < 2; ++i) setShown(toppingMarks[i], isEmpty && isCakeContains[i]);
}

void CakePlate::readyCake() {
  isEmpty = false;
  gameObject()->tag = "Cake";
  setTakesTaps(true);
  setCakeName();
  showMarks();
}

// An unused topping is an empty string and adds nothing: grapes and berries give "GBCake", berries
// alone "BCake", no topping "Cake".
std::string CakePlate::setTag() const {
  std::string letters = cakeContains[0] + cakeContains[1];
  ov::Debug::log("TemTag is " + letters);
  return letters + "Cake";
}

void CakePlate::setCakeName() {
  gameObject()->tag = setTag();
  setCakeSprite();
}

void CakePlate::setCakeSprite() {
  const std::string& tag = gameObject()->tag;
  // A plain "Cake" stops here and keeps the "PreparedCake" picture the oven set just before.
  if (tag != "GCake" && tag != "BCake" && tag != "GBCake") return;
  if (ov::Image* img = cake.get())
    if (FruitSpriteController* s = picturesOf(fruitPrdCtrl)) img->sprite = s->returnAssetSprite(tag);
}

void CakePlate::resetCake() {
  // The oven is told first, which makes this plate free for the next cake; the toppings are then
  // cleared so they can't carry over to it.
  if (CakeOven* o = oven.get()) o->cakeDelivered(plateIndex);
  cakeContains = {};
  isCakeContains = {};
  isEmpty = true;
  showMarks();
}

// --- the oven ------------------------------------------------------------------------------------

void CakeOven::onDestroy() {
  ov::Invoke::cancelAll(this);
}

void CakeOven::openPlaces(int places, int plates) {
  // True means busy. With places = 2 the list becomes false, false, true, so the third place is
  // never found free and needs no check of its own elsewhere.
  for (std::size_t i = 0; i < noOfFreePlaces.size(); ++i) noOfFreePlaces[i] = int(i) >= places;
  for (std::size_t i = 0; i < noOfFreePlates.size(); ++i) {
    noOfFreePlates[i] = int(i) >= plates;
    if (i < totalCakePlates.size()) setShown(totalCakePlates[i], int(i) < plates);
  }
}

void CakeOven::onPointerDown(ov::PointerEvent& /*e*/) {
  // A second tap in the window only closes it.
  if (openTapWindow(this, windowOpen_, mouseTimerLimit)) singleClick();
}

void CakeOven::singleClick() {
  putHelpAway("CakeMakeHelpShown", CakeMakeHelp);
  resetIdleTapHint(this);
  if (isItemInProcess) return;
  services::sounds().playTapSound();
  ov::Debug::log(ov::cat("Cake oven waiting: ", isMachineActive));
  // Nothing opens while an item is on its way or when a place or a plate is lacking; the level is
  // looked at only after that, so the toast too needs a free oven.
  if (isMachineActive || !getFreePlaceStatus() || !getFreePlateStatus()) return;
  if (fruitMainLevel(this) > kOpensAbove) {
    if (FruitShopGameManager* m = fruitManager(this))
      if (auto* f = m->getComponent<ServingFlight>()) f->enableSelectPopup(cakeSelectPopup.get());
    return;
  }
  playToast(this, "Unlocks at level 13");
}

bool CakeOven::available(const std::string& code) const {
  const FruitProductController* hub = prdCtrl.get();
  return CheckPlateStatus(code) || (hub && hub->returnProductStatus(code));
}

bool CakeOven::fetch(const std::string& code, bool toDisplay) {
  ov::GameObject* to = toDisplay ? gameObject()->child(0) : gameObject();
  FruitProductController* hub = prdCtrl.get();
  if (!to || !hub) return false;
  if (FruitItemDrag* plate = checkPlateNames(code)) {
    if (!plate->ServeItemToMachine(to)) return false;
    // An item for the display spot doesn't come back through ProcessOrder, so its table plate is
    // settled here. An item for the oven itself is settled in itemDropped.
    if (toDisplay) acceptProduct(plate->gameObject());
    return true;
  }
  return hub->CheckBasketProduct(code, to);
}

void CakeOven::hideCakeSelectPopup() {
  setShown(cakeSelectPopup, false);
}

void CakeOven::prepareCake(const std::string& choice) {
  services::sounds().playTapSound();
  setShown(cakeSelectPopup, false);
  // "GBCake" sets both flags and "RCake" neither; an unknown choice only closes the popup.
  const bool grapes = choice == "GCake" || choice == "GBCake";
  const bool berries = choice == "BCake" || choice == "GBCake";
  if (choice != "RCake" && !grapes && !berries) return;
  ov::Debug::log(choice == "RCake" ? "Yes1" : choice == "GBCake" ? "Yes" : choice);
  // The oven may have changed while the popup was open, so the conditions of singleClick are
  // tested again. They also guarantee that the plate index taken below is a real one.
  if (isMachineActive || !getFreePlaceStatus() || !getFreePlateStatus()) return;
  if ((grapes && !available("Grape")) || (berries && !available("Berrys"))) {
    playToast(this, "Basket is Empty..!!");
    return;
  }
  // The plate is kept now, so the toppings marked are the ones baked onto it.
  keptPlate_ = getFreePlateIndex();
  noOfFreePlates[std::size_t(keptPlate_)] = true;
  if (CakePlate* p = plateAt(keptPlate_)) p->markToppings(grapes, berries);
  // Only the item sent to the oven itself starts the bake, so its fetch decides sent. For "GBCake"
  // the raw cake and the berries go to the display spot and the grapes start the bake; for "RCake"
  // the raw cake does.
  bool sent = false;
  if (!grapes && !berries) {
    sent = fetch(kRawCake, false);
  } else {
    fetch(kRawCake, true);
    if (grapes && berries) fetch("Berrys", true);
    sent = fetch(grapes ? "Grape" : "Berrys", false);
  }
  if (sent) {
    isMachineActive = true;
    return;
  }
  // With nothing on its way, no ProcessOrder would follow to use the kept plate, so it is freed
  // and its marks removed here.
  noOfFreePlates[std::size_t(keptPlate_)] = false;
  if (CakePlate* p = plateAt(keptPlate_)) p->resetCake();
  keptPlate_ = -1;
}

void CakeOven::ProcessOrder(ov::GameObject* item) {
  ov::Debug::log("Proceess Order " + (ov::alive(item) ? item->name : std::string()));
  isMachineActive = false;
  if (!ov::alive(item)) return;
  // A kept plate is already marked busy, so it has to count by itself: when it was the last one,
  // getFreePlateStatus is false although the cake has its plate.
  if (getFreePlaceStatus() && (keptPlate_ >= 0 || getFreePlateStatus())) {
    itemDropped(item);
    return;
  }
  if (FruitProductController* hub = prdCtrl.get()) hub->giveBack(item);
}

// Needs a free place and a kept or free plate, as ProcessOrder checks; the indices are used
// without a test. Both are marked busy before bake starts, so a later item can't take them, and
// bake carries the indices from there on.
void CakeOven::itemDropped(ov::GameObject* item) {
  int place = getFreePlaceIndex();
  int plate = keptPlate_ >= 0 ? keptPlate_ : getFreePlateIndex();
  keptPlate_ = -1;
  noOfFreePlaces[std::size_t(place)] = true;
  noOfFreePlates[std::size_t(plate)] = true;
  acceptProduct(item);
  if (std::size_t(place) < bakingCakes.size()) setShown(bakingCakes[std::size_t(place)], true);
  setShown(heatSprite, true);
  startRoutine(bake(place, plate));
}

void CakeOven::acceptProduct(ov::GameObject* item) {
  // Only an item with a FruitItemDrag is reported to the hub; others need nothing more here.
  if (item->getComponent<FruitItemDrag>())
    if (FruitProductController* hub = prdCtrl.get()) hub->givenProductComplete(item, item->name);
}

ov::GameObject* CakeOven::timer(int place) const {
  const ov::Ref<ov::GameObject>* timers[3] = {&CakePrepareTimer0, &CakePrepareTimer1, &CakePrepareTimer2};
  return place >= 0 && place < 3 ? timers[place]->get() : nullptr;
}

ov::Routine CakeOven::bake(int place, int plate) {
  ov::GameObject* t = timer(place);
  showTimerBar(t, 0);
  // Named before it is awaited: temporaries in a co_await are not safe with this compiler.
  StationCountdown baking{.from = prepareTime, .to = 0, .perSecond = -2, .step = [this, t](float left) {
                            showTimerBar(t, 1 - left / prepareTime);
                            setShown(idleTapHint, false);
                            return true;
                          }};
  co_await stationCountdown(baking);
  setShown(t, false);
  readyCake(place, plate);
}

void CakeOven::readyCake(int place, int plate) {
  if (std::size_t(place) < bakingCakes.size()) setShown(bakingCakes[std::size_t(place)], false);
  // The place is free as soon as the bake ends, even if no plate is found; the plate stays busy
  // because the cake now stands on it.
  if (place >= 0 && std::size_t(place) < noOfFreePlaces.size()) noOfFreePlaces[std::size_t(place)] = false;
  CakePlate* p = plateAt(plate);
  if (!p) return;
  // The plain picture goes on first, since the plate's readyCake replaces it only for a cake with
  // toppings.
  if (ov::Image* img = p->cake.get())
    if (FruitSpriteController* s = picturesOf(prdCtrl)) img->sprite = s->returnSprite("PreparedCake");
  p->readyCake();
}

void CakeOven::cakeDelivered(int plateIndex) {
  if (plateIndex >= 0 && std::size_t(plateIndex) < noOfFreePlates.size()) noOfFreePlates[std::size_t(plateIndex)] = false;
}

bool CakeOven::getFreePlaceStatus() const { return anyFree(noOfFreePlaces); }
bool CakeOven::getFreePlateStatus() const { return anyFree(noOfFreePlates); }
int CakeOven::getFreePlaceIndex() const { return firstFree(noOfFreePlaces); }
int CakeOven::getFreePlateIndex() const { return firstFree(noOfFreePlates); }

FruitItemDrag* CakeOven::checkPlateNames(const std::string& code) const {
  const FruitProductController* hub = prdCtrl.get();
  return hub ? dynamic_cast<FruitItemDrag*>(firstPlaceHolding(hub->totalPlates, code)) : nullptr;
}

bool CakeOven::CheckPlateStatus(const std::string& code) const { return checkPlateNames(code) != nullptr; }

// Null for an index out of range, such as the -1 of no kept plate, for an empty entry and for an
// object without a CakePlate.
CakePlate* CakeOven::plateAt(int i) const {
  if (i < 0 || std::size_t(i) >= totalCakePlates.size()) return nullptr;
  ov::GameObject* go = totalCakePlates[std::size_t(i)].get();
  return go ? go->getComponent<CakePlate>() : nullptr;
}

}  // namespace orchava
