/*
 * Moves flowers from the baskets onto plates or into bouquets, and clears a station again when its
 * item is given away. Each start follows one order: a getFree call stores the lowest free index,
 * the create method marks that place taken and writes the index into the station, and an assaign
 * method dresses the station and shows it. givenProductComplete runs the other way and uses the
 * stored index to free the plate. Stations are hidden through opacity and reused, not destroyed.
 * The tutorial helps can block a tap before any of this starts.
 */
#include "game/stations/flower/FlowerProductController.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ServingFlight.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerItems.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


void punchY(ov::GameObject* go, float amount, float duration) {
  if (!go) return;
  ov::Tween::punchScale(go, {0, amount, 0}, duration);
}

// The lowest free index is kept in `index`; without one it stays as it was.
bool firstFreeOf(const std::vector<bool>& taken, int& index) {
  if (!anyFree(taken)) return false;
  index = firstFree(taken);
  return true;
}

std::vector<std::string> flowerCodes() { return {std::begin(kFlowerCodes), std::end(kFlowerCodes)}; }

}  // namespace

// The named counts and capacities are references into the baskets, so writing one changes the
// basket itself. Indexes 0 to 3 must keep the order of kFlowerCodes, or a name would point at
// another flower's basket.
FlowerProductController::FlowerProductController()
    : BasketHub(flowerCodes()),
      rFlowerNoOfHaving(basketAt(0).count),
      rFlowerCapacity(basketAt(0).capacity),
      yFlowerNoOfHaving(basketAt(1).count),
      yFlowerCapacity(basketAt(1).capacity),
      pFlowerNoOfHaving(basketAt(2).count),
      pFlowerCapacity(basketAt(2).capacity),
      wFlowerNoOfHaving(basketAt(3).count),
      wFlowerCapacity(basketAt(3).capacity) {
  hidesWhenEmpty = true;
  for (std::size_t i = 0; i < 4; ++i) basketAt(i).count = kStartCount;
}


// Flags are only ever cleared here, so places from n on must already be marked taken by the
// caller. With n = 2 and four places, 0 and 1 become free and lose their locks, while 2 and 3 keep
// their flags and show theirs. The lock list may be shorter than the flag list.
void FlowerProductController::unlockFirst(std::vector<bool>& taken, const std::vector<ov::Ref<ov::GameObject>>& locks,
                                          int n) {
  for (std::size_t i = 0; i < taken.size(); ++i) {
    bool open = int(i) < n;
    if (open) taken[i] = false;
    if (i < locks.size())
      if (ov::GameObject* lock = locks[i].get()) lock->setActive(!open);
  }
}

FlowerShopGameManager* FlowerProductController::manager() const { return flowerParts(this).manager.get(); }

std::shared_ptr<PlotHub> FlowerProductController::plotHub() {
  return std::make_shared<HarvestInto<FlowerProductController>>(this);
}

bool FlowerProductController::getFreePlaceStatus() { return firstFreeOf(plateTaken, currentFreeIndex); }
bool FlowerProductController::getFreeBokehPlace() { return firstFreeOf(noOfFreeBokehPlaces, currentBokehFree); }
bool FlowerProductController::getFreeFlowerVaseBokehPlace() {
  return firstFreeOf(noOfFreeFlowerVaseBokehPlaces, currentFlowerVaseBokehFree);
}

// An unknown code counts as an empty basket.
bool FlowerProductController::returnProductStatus(const std::string& code) const {
  const Basket* b = basket(code);
  return b && b->count >= 1;
}

void FlowerProductController::createProduct(const std::string& code) {
  resetIdleTapHint(this);
  FlowerHelps& h = *flowerUnlock;
  // While a help is showing, taps are ignored, except when it is the rose basket help, which asks
  // for this very tap.
  if (h.isAnyHelpShowing() && !h.isRoseBasketHelpShown()) return;
  h.disabelIcon(1, "Disable Basket Tap Help");
  if (FlowerShopGameManager* m = manager())
    if (auto* f = m->getComponent<ServingFlight>()) f->disableSelectPopup();
  // The place check comes first because it also sets currentFreeIndex, which the block below
  // reads. If the basket turns out empty, the index has moved but no plate is marked taken.
  if (getFreePlaceStatus() && returnProductStatus(code)) {
    h.enableHelpIcon(1, "Item Drag Help");
    services::sounds().playBasketClickSound();
    auto i = std::size_t(currentFreeIndex);
    plateTaken[i] = true;
    ov::GameObject* plate = plates[i].get();
    if (!plate) return;
    // The plate remembers its index so that givenProductComplete can free the right flag later.
    if (auto* d = plate->getComponent<FlowerItemDrag>()) d->productPlaceId = int(i);
    assaignProduct(plate, code);
    punchProduct(plate);
    return;
  }
  // Reached when there is no free plate or no flower. A stocked basket means the plates are full
  // and the tap ends silently; an empty one sends the player to the farm.
  if (returnProductStatus(code)) return;
  playToast(this, "Go to Farm");
}

void FlowerProductController::assaignProduct(ov::GameObject* plate, const std::string& code) {
  auto* d = plate->getComponent<FlowerItemDrag>();
  if (d) d->setTakesTaps(true);
  // Tag and name both carry the flower code while the plate is in use; givenProductComplete puts
  // the neutral values back.
  plate->tag = code;
  plate->name = code;
  if (d && d->spriteImage) d->spriteImage->sprite = flowerSprite(this, code);
  if (plate->childCount() > 0)
    if (auto* p = plate->child(0)->getComponent<ov::ParticleEffect>()) p->play();
  startEnable(plate);
  if (Basket* b = basket(code)) takeFromBasket(*b);
}

void FlowerProductController::takeFromBasket(Basket& b) {
  ov::GameObject* tray = b.tray.get();
  punchY(tray, 0.5f, 1.0f);
  if (ov::ParticleEffect* p = b.blast.get()) p->play();
  takeOne(b.code);
}

void FlowerProductController::punchProduct(ov::GameObject* plate) {
  ov::Tween::punchScale(plate, {0.4f, 0.4f, 0.4f}, 1.5f).ease(ov::Ease::Linear);
}

// Maps a count to one of four fill pictures: 1 gives 0, 3 gives 2, and 4 or more gives 3. A count
// of 0 would wrap to a huge index, which is why drawsFill turns that count down.
std::size_t FlowerProductController::fillIndex(const Basket& b) const { return std::size_t(std::min(b.count, 4) - 1); }

void FlowerProductController::harvestRefused(const Basket&) {
  if (FlowerShopGameManager* m = manager())
    if (ov::GameObject* popUp = m->storageErrorPopUp.get()) popUp->setActive(true);
}

// Draws the basket as if it held the given count, without changing its stock: the count is swapped
// in for the redraw and then put back.
void FlowerProductController::SetNewSprite(int count, const std::string& code) {
  Basket* b = basket(code);
  if (!b) return;
  int kept = b->count;
  b->count = count;
  redraw(*b, false);
  b->count = kept;
}

void FlowerProductController::createBokeh(const std::string& style) {
  resetIdleTapHint(this);
  FlowerHelps& h = *flowerUnlock;
  bool paper = style == "Bokeh";
  // The paper bunch is held back by the level 9 and level 12 helps, the basket group by the level
  // 12 help alone.
  if (paper ? (h.isLevel9HelpShowing() || h.isLevel12HelpShowing()) : h.isLevel12HelpShowing()) return;
  if (paper) h.disabelIcon(3, "Disable Bokeh Tap Help");
  else h.disabelIcon(9, "Disable Baseket Bokeh Tap Help");
  // Paper and basket bouquets share one row of places, so either style can fill it up for the
  // other.
  if (!getFreeBokehPlace()) return;
  if (paper) h.enableHelpIcon(3, "Bokeh Flower Help");
  else h.enableHelpIcon(9, "Basket Bokeh Flower Help");
  services::sounds().playBasketClickSound();
  auto i = std::size_t(currentBokehFree);
  noOfFreeBokehPlaces[i] = true;
  ov::GameObject* place = i < totalBokehs.size() ? totalBokehs[i].get() : nullptr;
  if (!place) return;
  if (auto* b = place->getComponent<FlowerBokeh>()) b->productPlaceId = int(i);
  assaignBokeh(place, style);
}

// Vases have their own row, flags and index, so a full bouquet row does not stop a vase from
// starting.
void FlowerProductController::creatFlowerVaseBokeh(const std::string& style) {
  FlowerHelps& h = *flowerUnlock;
  h.disabelIcon(16, "Disable FlowerVase Bokeh Tap Help");
  if (!getFreeFlowerVaseBokehPlace()) return;
  h.enableHelpIcon(16, "Flower Vase Flower Help");
  services::sounds().playBasketClickSound();
  auto i = std::size_t(currentFlowerVaseBokehFree);
  noOfFreeFlowerVaseBokehPlaces[i] = true;
  ov::GameObject* place = i < totalFlowerVaseBokehs.size() ? totalFlowerVaseBokehs[i].get() : nullptr;
  if (!place) return;
  if (auto* v = place->getComponent<FlowerVaseBokeh>()) v->productPlaceId = int(i);
  assaignBokeh(place, style);
}

// The style words are "Bokeh", "Basket" and "FlowerVase", not the longer ids the price table uses.
// Any other word shows the station and turns its taps on but starts no bouquet.
void FlowerProductController::assaignBokeh(ov::GameObject* place, const std::string& style) {
  if (auto* s = place->getComponent<FlowerServable>()) s->setTakesTaps(true);
  startEnable(place);
  if (style == "Bokeh") {
    if (auto* b = place->getComponent<FlowerBokeh>()) b->createBokeh();
    punchY(bokehPapers.get(), 0.5f, 1.0f);
  } else if (style == "Basket") {
    if (auto* b = place->getComponent<FlowerBokeh>()) b->createBasketBokeh();
    punchY(basketBokehGrop.get(), 0.5f, 1.0f);
  } else if (style == "FlowerVase") {
    if (auto* v = place->getComponent<FlowerVaseBokeh>()) v->createFlowerVaseBokeh();
    punchY(flowerVaseBokehGrop.get(), 0.5f, 1.0f);
  }
}

bool FlowerProductController::collectProduct(const std::string& code, int count) {
  Basket* b = basket(code);
  if (!b || !collect(code, count)) return false;
  // An emptied basket is hidden, so its tray must be shown again once a harvest has been accepted.
  if (ov::GameObject* tray = b->tray.get()) tray->setActive(true);
  return true;
}

bool FlowerProductController::CheckBasketProduct(const std::string& code, ov::GameObject* target) {
  Basket* b = basket(code);
  if (!b || b->count < 1) {
    playToast(this, "Basket is Empty..!!");
    return false;
  }
  // The stock drops before the flight starts, so another request made while the flower is in the
  // air already sees the lower count.
  takeFromBasket(*b);
  ServeItemToMachine(code, target, b->tray.get(), flowerSprite(this, code));
  return true;
}

void FlowerProductController::ServeItemToMachine(const std::string& code, ov::GameObject* target,
                                                 ov::GameObject* source, const ov::SpriteRef& picture) {
  FlowerShopGameManager* m = manager();
  ServingFlight* f = m ? m->getComponent<ServingFlight>() : nullptr;
  if (!f || !source) return;
  ov::GameObject* image = f->nextImage();
  image->tag = "Untagged";
  // The flying image carries the item code as its name, and the source object is renamed to match.
  image->name = code;
  source->name = code;
  f->makeMoveAnimation(image, picture, source, target);
}

void FlowerProductController::givenProductComplete(ov::GameObject* item, std::string code) {
  if (!ov::alive(item)) return;
  // Walks all the components because more than one on the same object may be a FlowerServable, and
  // each has to leave its in-process state.
  for (auto& c : item->components())
    if (auto* g = dynamic_cast<FlowerServable*>(c.get())) g->ResetItemInProcessing();
  if (auto* img = item->getComponent<ov::Image>()) img->sprite = flowerEmptySprite(this);
  if (auto* s = item->getComponent<FlowerServable>()) {
    s->clearSpriteImage();
    s->setTakesTaps(false);
  }
  item->tag = ServableItem::kUntagged;
  item->name = "UnNamed";
  services::sounds().playAccpetSound();
  if (code == "RFlower") flowerUnlock->showEnterFarmHelp();
  // Only a single flower occupies a plate. The range check keeps an unset index of -1 from
  // wrapping into a huge one.
  if (flowerIndex(code) >= 0)
    if (auto* d = item->getComponent<FlowerItemDrag>();
        d && d->productPlaceId >= 0 && std::size_t(d->productPlaceId) < plateTaken.size())
      plateTaken[std::size_t(d->productPlaceId)] = false;
  // The station's kind decides which reset runs, and the first match ends the chain.
  if (auto* b = item->getComponent<FlowerBokeh>()) b->resetBokeh();
  else if (auto* v = item->getComponent<FlowerVaseBokeh>()) v->resetFlowerVaseBokeh();
  else if (auto* g = item->getComponent<GiftCard>()) g->resetGiftCard();
  else if (auto* a = item->getComponent<ABokeh>()) a->resetAbq();
  startDisable(item);
}

void FlowerProductController::startEnable(ov::GameObject* go) {
  if (!go) return;
  // The canvas group is added on first use, so a station need not be built with one; startDisable
  // does the same.
  auto* group = go->getComponent<ov::CanvasGroup>();
  if (!group) group = go->addComponent<ov::CanvasGroup>();
  group->alpha = 1;
}

void FlowerProductController::startDisable(ov::GameObject* go) {
  if (!go) return;
  auto* group = go->getComponent<ov::CanvasGroup>();
  if (!group) group = go->addComponent<ov::CanvasGroup>();
  group->alpha = 0;
}

}  // namespace orchava
