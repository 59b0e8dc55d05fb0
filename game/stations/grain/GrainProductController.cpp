/*
 * Moves crops out of the four baskets, onto table plates or straight to machines, and clears
 * station objects once their item has gone. A basket tap claims the first free plate and dresses
 * it as the crop, while a machine's request lowers the count first and then starts a flight,
 * putting the crop back if none can start. The flags in plateTaken tie the two ends together:
 * createProduct sets one and stores its index on the plate, and givenProductComplete uses that
 * index to clear it.
 */
#include "game/stations/grain/GrainProductController.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "game/level/ServingFlight.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/stations/Flight.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainServable.h"
#include "game/stations/StationRoles.h"
#include "game/stations/grain/GrainSides.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


ov::SpriteRef spriteOf(const ov::Component* from, const std::string& name) { return grainSprite(from, name); }

// A punch in world units, as the basket and the bin are punched.
ov::Tween punchWorld(ov::GameObject* go, ov::Vec3 world, float seconds) {
  return ov::Tween::punchPosition(go, flight::worldToLocalOffset(go, world), seconds).ease(ov::Ease::Linear);
}

}  // namespace

// The named fields are references into the base's baskets, so both names change the same count.
// The base is built before these members, which is what lets basketAt be used here; the basket
// storage must not move afterwards.
GrainProductController::GrainProductController()
    : BasketHub({kCrops[0], kCrops[1], kCrops[2], kCrops[3]}),
      wSeedsNoOfHaving(basketAt(0).count),
      wSeedsCapacity(basketAt(0).capacity),
      SSeedsNoOfHaving(basketAt(1).count),
      sSeedsCapacity(basketAt(1).capacity),
      CSeedsNoOfHaving(basketAt(2).count),
      cSeedsCapacity(basketAt(2).capacity),
      CoSeedsNoOfHaving(basketAt(3).count),
      coSeedsCapacity(basketAt(3).capacity),
      wSeedsBasket(basketAt(0).tray),
      sSeedsBasket(basketAt(1).tray),
      cSeedsBasket(basketAt(2).tray),
      coSeedsBasket(basketAt(3).tray),
      wSeedsSprites(basketAt(0).sprites),
      sSeedsSprites(basketAt(1).sprites),
      cSeedsSprites(basketAt(2).sprites),
      coSeedsSprites(basketAt(3).sprites) {
  hidesWhenEmpty = true;
  for (std::size_t i = 0; i < 4; ++i) {
    basketAt(i).count = kStartCount;
    basketAt(i).capacity = kCapacity;
  }
  // One tween per basket, at the same index as its basket.
  punches_.resize(4);
}

void GrainProductController::awake() {
  for (const Basket& b : baskets()) redraw(b);
}

std::size_t GrainProductController::fillIndex(const Basket& b) const {
  // Counts 1 .. n-1 show pictures 1 .. n-1, n or more the last.
  std::size_t n = b.sprites.size();
  // With four pictures, a count of 2 gives index 1 and a count of 9 gives 3. A count of 0 is
  // raised to 1 and gives 0 instead of wrapping below zero.
  std::size_t c = std::size_t(std::max(b.count, 1));
  return (c < n ? c : n) - 1;
}

// The passed count is ignored; the picture is drawn from the basket's own count, so that must be
// updated first.
void GrainProductController::SetNewSprite(int /*count*/, const std::string& code) {
  if (const Basket* b = basket(code)) redraw(*b);
}

bool GrainProductController::returnProductStatus(const std::string& code) const {
  const Basket* b = basket(code);
  return b && b->count >= 1;
}

// Finds a plate without claiming it: the caller must set the flag itself. Locked plates are
// skipped because their flag is true, and currentFreeIndex keeps its old value when the result is
// false.
bool GrainProductController::getFreePlaceStatus() {
  for (std::size_t i = 0; i < plateTaken.size(); ++i)
    if (!plateTaken[i]) {
      currentFreeIndex = int(i);
      return true;
    }
  return false;
}

void GrainProductController::createProduct(const std::string& code) {
  resetIdleTapHint(this);
  grainTutorial(this).disabelIcon(1, "Disable Basket Tap Help");
  Basket* b = basket(code);
  if (!b) return;
  bool empty = b->count < 1;
  // getFreePlaceStatus stands first so that it runs in each case and sets currentFreeIndex for the
  // code below. Only an empty basket gets a toast; a full table with crops left returns silently.
  if (!getFreePlaceStatus() || empty) {
    if (empty) playToast(this, "Go to Farm");
    return;
  }
  if (!plates.empty() && plates.front())
    grainTutorial(this).enableHelpIcon(1, plates.front()->position(), "Tap on it to Serve..", "Item Drag Help");
  services::sounds().playBasketClickSound();

  const int index = currentFreeIndex;
  plateTaken[std::size_t(index)] = true;
  ov::GameObject* plateObject = plates[std::size_t(index)].get();
  auto* item = plateObject ? plateObject->getComponent<GrainItemDrag>() : nullptr;
  if (item) {
    // The release reads this index to know which plate flag to clear.
    item->productPlaceId = index;
    if (ov::ParticleEffect* p = item->magicParticles.get()) p->play();
    item->setTakesTaps(true);
    plateObject->tag = "Player";
    // The object's name is the item's identity: customers are matched and prices looked up by it.
    plateObject->name = code;
    if (ov::Image* img = item->spriteImage.get()) img->sprite = spriteOf(this, code);
    item->setOpacity(1);
  }
  if (ov::GameObject* tray = b->tray.get()) {
    // The distance from the first basket is the basket's index, which relies on the baskets lying
    // side by side in memory.
    std::size_t i = std::size_t(b - &basketAt(0));
    punches_[i].kill(true);
    punches_[i] = punchWorld(tray, {0, 0.5f, 0}, 1);
  }
  if (code == "CoSeeds" && !grainTutorial(this).isLevel13HelpCompleted) {
    grainTutorial(this).isLevel13HelpCompleted = true;
    if (GrainPopcornMachine* popcorn = grainParts(this).popcornMachine.get())
      grainTutorial(this).enableHelpIcon(13, popcorn->gameObject()->position(),
                                     "Tap here to Prepare Popcorn..!", "corn seeds drag help");
  }
  // The count drops only after a plate has been claimed, so both refusals above leave the basket
  // untouched.
  takeOne(code);
  if (item) item->punchScale(0.4f, 1.5f);
}

// False means only that the basket was empty. True does not promise a flight: an unknown code
// gives it without doing anything, and so does a crop that ServeItemToMachine had to put back.
bool GrainProductController::CheckBasketProduct(const std::string& code, ov::GameObject* machine) {
  Basket* b = basket(code);
  if (!b) return true;
  if (b->count < 1) {
    playToast(this, "Basket is Empty..!!");
    return false;
  }
  ov::GameObject* tray = b->tray.get();
  if (tray) {
    std::size_t i = std::size_t(b - &basketAt(0));
    punches_[i].kill(true);
    punches_[i] = punchWorld(tray, {0, 0.5f, 0}, 1);
  }
  // The crop is taken before the flight is tried, so ServeItemToMachine has to return it when
  // nothing can fly.
  takeOne(code);
  ServeItemToMachine(code, machine, tray, spriteOf(this, code));
  return true;
}

void GrainProductController::ServeItemToMachine(const std::string& code, ov::GameObject* machine,
                                                ov::GameObject* basketObject, const ov::SpriteRef& picture) {
  ServingFlight* f = grainFlight(this);
  if (!f || !basketObject) {
    // Nothing can fly: the crop stays in its basket.
    giveOneBack(code);
    // No crop will land from this request, so the machine's active flag is dropped here.
    if (auto* m = machine ? machine->getComponent<GrainMachine>() : nullptr) m->isMachineActive = false;
    return;
  }
  ov::GameObject* image = f->nextImage();
  if (image) {
    image->tag = "Untagged";
    image->name = code;
  }
  f->makeMoveAnimation(image, picture, basketObject, machine);
}

bool GrainProductController::isBasketisEmpty(int storageCapacity, int noOfHaving, int noToAdd) {
  // True means the amount fits: with a capacity of 1000 and 995 held, 5 more pass and 6 open the
  // popup.
  if (storageCapacity - noOfHaving >= noToAdd) return true;
  grainParts(this).level->storageErrorPopUp();
  return false;
}

void GrainProductController::harvestRefused(const Basket&) { grainParts(this).level->storageErrorPopUp(); }

bool GrainProductController::collectProduct(const std::string& code, int count) {
  Basket* b = basket(code);
  if (!b || !collect(code, count)) return false;
  // An emptied basket is hidden, so a successful harvest has to show its tray again.
  if (ov::GameObject* tray = b->tray.get()) tray->setActive(true);
  return true;
}

// Order matters here: the guards are cleared and the object is stripped of picture, taps, tag and
// name before the reset for its type runs, so that a reset can set its own free-place look and
// name last.
void GrainProductController::givenProductComplete(ov::GameObject* item, const std::string& code) {
  if (!ov::alive(item)) return;
  // A copy: the code may be the item's own name, which is cleared below.
  const std::string name = code;
  // Searches by interface, so each live component with a guard is reset whatever its class.
  for (const auto& c : item->components())
    if (auto* g = dynamic_cast<InProcessGuard*>(c.get()); g && !c->isDestroyed()) g->ResetItemInProcessing();

  auto* servable = item->getComponent<GrainServable>();
  if (auto* img = item->getComponent<ov::Image>()) img->sprite = emptySprite;
  if (servable) servable->setTakesTaps(false);
  item->tag = "Untagged";
  item->name = "UnNamed";
  services::sounds().playAccpetSound();

  // Only the four crops have a basket, so a made good such as "SOil" skips this block and its
  // productPlaceId cannot free a table plate.
  if (basket(name)) {
    if (servable && servable->productPlaceId >= 0 && std::size_t(servable->productPlaceId) < plateTaken.size())
      plateTaken[std::size_t(servable->productPlaceId)] = false;
    if (name == "WSeeds") grainTutorial(this).showEnterFarmHelp();
  }

  // A GrainProduct is also a GrainServable, so the specific types are tested first; the last
  // branch serves plain items such as table plates, which just turn invisible.
  if (auto* product = item->getComponent<GrainProduct>()) {
    product->resetProduct();
    product->setOpacity(0);
  } else if (auto* plate = item->getComponent<BreadPlate>()) {
    plate->resetPlate();
  } else if (auto* sauce = item->getComponent<Sauce>()) {
    sauce->resetPlate();
  } else if (servable) {
    servable->setOpacity(0);
  }
}

}  // namespace orchava
