/*
 * Moves fruit and raw cakes from baskets to table plates or stations, and clears items once they
 * are used up. createProduct marks a plate in plateTaken and stores its index in the plate's
 * productPlaceId; givenProductComplete later uses that index to free the same plate.
 * fetchTableFirst tries the plates before CheckBasketProduct takes from a basket. Items reach a
 * station through the ServingFlight on the shop's manager.
 */
#include "game/stations/fruit/FruitProductController.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitItems.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// Stretches only the height, and accepts null because a basket may have no tray.
void punchY(ov::GameObject* go) {
  if (go) ov::Tween::punchScale(go, {0, 0.5f, 0}, 1.0f);
}

// Which station is reset when an item of a code, or of a name, has been used up.
struct ReleaseRow {
  const char* reset;
  bool byName;
  std::vector<const char*> keys;
};
// Rows marked true are matched against the item's name, the others against the code passed in. An
// item with code "ABq" asks for "resetPlate"; one named "APBq" asks for "resetBBQSticks".
const std::vector<ReleaseRow>& releaseRows() {
  static const std::vector<ReleaseRow> k = {
      {"resetCake", false, {"Cake", "GCake", "BCake", "GBCake"}},
      {"resetPlate", false, {"ABq", "MBq", "BBq", "AMBq", "ABBq", "MBBq", "AMBBq"}},
      {"resetBowl", false, {"ABowl", "MBowl", "GBowl", "AMBowl", "AGBowl", "MGBowl", "AMGBowl"}},
      {"resetGlass", false, {"MJuice", "GJuice", "BJuice"}},
      {"resetBBQSticks", true, {"APBq", "MPBq", "BPBq", "AMPBq", "ABPBq", "MBPBq", "AMBPBq", "DAPBq", "DMPBq",
                                "DBPBq", "DAMPBq", "DABPBq", "DMBPBq", "DAMBPBq"}},
  };
  return k;
}

// The order fixes the basket numbers used in the constructor: basket 0 is "Apple" and basket 4 is
// "Berrys".
std::vector<std::string> fruitBasketCodes() { return {std::begin(kFruitCodes), std::end(kFruitCodes)}; }

}  // namespace

// The named counts and capacities are references into the base's baskets, not copies, so a write
// to appleNoOfHaving changes basket 0 itself. They can be bound because the base is built before
// the members.
FruitProductController::FruitProductController()
    : BasketHub(fruitBasketCodes()),
      appleNoOfHaving(basketAt(0).count),
      appleCapacity(basketAt(0).capacity),
      mangoNoOfHaving(basketAt(1).count),
      mangoCapacity(basketAt(1).capacity),
      grapesNoOfHaving(basketAt(2).count),
      grapesCapacity(basketAt(2).capacity),
      bananaNoOfHaving(basketAt(3).count),
      bananaCapacity(basketAt(3).capacity),
      berrysNoOfhaving(basketAt(4).count),
      berrysCapacity(basketAt(4).capacity) {
  for (std::size_t i = 0; i < 5; ++i) basketAt(i).count = kStartCount;
}

FruitShopGameManager* FruitProductController::manager() const { return fruitManager(this); }

std::shared_ptr<PlotHub> FruitProductController::plotHub() { return std::make_shared<HarvestInto<FruitProductController>>(this); }

// With n = 2, plates 0 and 1 become free and lose their locks, and later locks are shown. Plates
// from n on keep their plateTaken value, while the first n are marked free whatever they hold.
void FruitProductController::unlockFirst(int n) {
  for (std::size_t i = 0; i < plateTaken.size(); ++i) {
    bool open = int(i) < n;
    if (open) plateTaken[i] = false;
    // There may be fewer locks than plates; a plate without one is still freed.
    if (i < plateLocks.size())
      if (ov::GameObject* lock = plateLocks[i].get()) lock->setActive(!open);
  }
}

// Also stores the plate it found in currentFreeIndex. On false the old index stays there, so read
// it only after true.
bool FruitProductController::getFreePlaceStatus() {
  if (!anyFree(plateTaken)) return false;
  currentFreeIndex = firstFree(plateTaken);
  return true;
}

bool FruitProductController::returnProductStatus(const std::string& code) const {
  if (code == kCake) return true;
  const Basket* b = basket(code);
  return b && b->count > 0;
}

// Count 3 gives entry 2. Count 0 is kept out of the subtraction, where it would become -1 and turn
// into a huge index.
std::size_t FruitProductController::fillIndex(const Basket& b) const {
  return b.count >= 1 && b.count <= 5 ? std::size_t(b.count - 1) : 4;
}

void FruitProductController::setFill(const std::string& code, int count) {
  const Basket* b = basket(code);
  auto* img = b && b->tray ? b->tray->getComponent<ov::Image>() : nullptr;
  // All five pictures are needed because fillIndex can return 4.
  if (!img || b->sprites.size() < 5) return;
  // A copy carries the count to show, so the basket's real count is untouched.
  Basket shown = *b;
  shown.count = count;
  img->sprite = b->sprites[fillIndex(shown)];
}

void FruitProductController::takeFromBasket(Basket& b) {
  punchY(b.tray.get());
  takeOne(b.code);
}

void FruitProductController::createProduct(const std::string& code) {
  resetIdleTapHint(this);
  if (FruitShopGameManager* m = manager(); m && m->selectPopup) m->selectPopup->setActive(false);
  // Both tests must pass before a plate is marked. A full table with fruit left in the basket does
  // nothing and shows no toast.
  if (getFreePlaceStatus() && returnProductStatus(code)) {
    auto i = std::size_t(currentFreeIndex);
    plateTaken[i] = true;
    ov::GameObject* plate = plates[i].get();
    if (!plate) return;
    // freePlate needs this index to find the plate again once the item is used up.
    if (auto* d = plate->getComponent<FruitItemDrag>()) d->productPlaceId = int(i);
    assaignProduct(plate, code);
    punchProduct(plate);
    return;
  }
  if (!returnProductStatus(code)) playToast(this, "Go to Farm");
}

// Sets both tag and name to the code, since prices and releases look at either. "RCake" has no
// counted basket, so only a fruit lowers a count.
void FruitProductController::assaignProduct(ov::GameObject* plate, const std::string& code) {
  auto* d = plate->getComponent<FruitItemDrag>();
  if (d) d->setTakesTaps(true);
  plate->tag = code;
  plate->name = code;
  if (d && d->spriteImage && fruitSprtCtrl) d->spriteImage->sprite = fruitSprtCtrl->returnSprite(code);
  if (Basket* b = basket(code)) takeFromBasket(*b);
}

void FruitProductController::punchProduct(ov::GameObject* plate) {
  ov::Tween::punchScale(plate, {0.4f, 0.4f, 0.4f}, 1.5f).ease(ov::Ease::Linear);
}

bool FruitProductController::CheckBasketProduct(const std::string& code, ov::GameObject* station) {
  if (!returnProductStatus(code)) {
    playToast(this, "Basket is Empty..!!");
    return false;
  }
  // The cake basket is the starting point unless the code has a fruit basket, whose tray then
  // takes its place.
  ov::GameObject* source = cakeBasket.get();
  if (Basket* b = basket(code)) {
    takeFromBasket(*b);
    source = b->tray.get();
  }
  ServeItemToMachine(code, station, source, fruitSprtCtrl ? fruitSprtCtrl->returnSprite(code) : nullptr);
  return true;
}

void FruitProductController::ServeItemToMachine(const std::string& code, ov::GameObject* station,
                                                ov::GameObject* source, const ov::SpriteRef& picture) {
  FruitShopGameManager* m = manager();
  ServingFlight* f = m ? m->getComponent<ServingFlight>() : nullptr;
  if (!f || !source) return;
  ov::GameObject* image = f->nextImage();
  image->tag = code;
  source->tag = code;
  source->name = code;
  f->makeMoveAnimation(image, picture, source, station);
}

bool FruitProductController::fetchTableFirst(const std::string& code, ov::GameObject* station, bool toastWhenEmpty) {
  // If a plate holds the item, its answer is final: the basket is not tried when that plate fails
  // to send.
  if (ServableItem* plate = firstPlaceHolding(plates, code))
    if (auto* d = dynamic_cast<FruitItemDrag*>(plate)) return d->ServeItemToMachine(station);
  // Leaves before CheckBasketProduct, which would show the toast the caller did not want.
  if (!toastWhenEmpty && !returnProductStatus(code)) return false;
  return CheckBasketProduct(code, station);
}

bool FruitProductController::collectProduct(const std::string& code, int count) {
  const Basket* b = basket(code);
  // Despite its name, isBasketisEmpty asks whether the harvest fits. With room for 2, a harvest of
  // 3 is refused and the count stays as it was.
  if (!b || !isBasketisEmpty(*b, count)) return false;
  return collect(code, count);
}

void FruitProductController::freePlate(ov::GameObject* item) {
  auto* d = item->getComponent<FruitItemDrag>();
  // The last test compares the objects themselves, so an item that merely carries the same index
  // cannot free another item's plate.
  if (d && d->productPlaceId >= 0 && std::size_t(d->productPlaceId) < plateTaken.size() &&
      plates[std::size_t(d->productPlaceId)].get() == item)
    plateTaken[std::size_t(d->productPlaceId)] = false;
}

void FruitProductController::givenProductComplete(ov::GameObject* item, std::string code) {
  if (!ov::alive(item)) return;
  // The guard is an interface, so each component is asked whether it implements it.
  for (auto& c : item->components())
    if (auto* g = dynamic_cast<InProcessGuard*>(c.get())) g->ResetItemInProcessing();
  ov::SpriteRef empty = fruitSprtCtrl ? fruitSprtCtrl->emptySprite : nullptr;
  if (auto* img = item->getComponent<ov::Image>()) img->sprite = empty;
  if (auto* s = item->getComponent<FruitServable>()) {
    s->clearSpriteImage();
    s->setTakesTaps(false);
  }
  services::sounds().playAccpetSound();

  // Copied before the stations are reset, because a reset may rename the item and the checks below
  // still need the old name.
  const std::string name = item->name;
  for (const ReleaseRow& r : releaseRows()) {
    const std::string& key = r.byName ? name : code;
    if (std::none_of(r.keys.begin(), r.keys.end(), [&](const char* k) { return key == k; })) continue;
    for (auto& c : item->components())
      if (auto* station = dynamic_cast<FruitResettable*>(c.get())) station->resetFor(r.reset);
  }
  if (code == "Apple") fruitUnlock->showEnterFarmHelp();
  if (fruitIndex(code) >= 0 || code == kCake) freePlate(item);
  // Cut pieces have no release row; their names lead straight to the cutter.
  if (name == "AC" || name == "MC" || name == "BC")
    if (FruitCutter* cutter = frtCutter.get()) cutter->resetCutter();

  if (item->tag == "WBottle") {
    if (auto* b = item->getComponent<FruitBottle>()) b->resetBottle();
    // The bottle keeps its tag and name, so it skips the clearing below.
    return;
  }
  // Cleared last, because the steps above still read the tag.
  item->tag = ServableItem::kUntagged;
  item->name = "UnNamed";
}

}  // namespace orchava
