/*
 * Moves crops from a basket to a table plate, or on a flying picture into a machine, and releases
 * a place once its item has left. A basket tap enters at createProduct, which finds the first free
 * plate, flags it taken and lets assignTagofProduct load it and lower the count. A machine's pull
 * enters at CheckBasketProduct, which takes the crop out and starts a flight; both flight styles,
 * straight and arc, end in acceptOrder. The plate flags are set in createProduct and cleared in
 * givenProductToCustomer. Flying pictures are borrowed from the level manager's animObjs and given
 * back on landing.
 */
#include "game/stations/veg/ProductPlacing.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/ViewSwitch.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/level/veg/VegTutorial.h"
#include "game/shell/Services.h"
#include "game/level/CustomerService.h"
#include "game/stations/Flight.h"
#include "game/stations/ServableItem.h"
#include "game/stations/StationRoles.h"
#include "game/stations/veg/ColaMachine.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"

namespace orchava {

// The fixed indexes follow the order of kCrops: Corn is entry 3, so the corn fields bind to
// basketAt(3). Reordering kCrops therefore means changing this list too. C++ builds the base class
// first, so basketAt can already be used here.
ProductPlacing::ProductPlacing()
    : BasketHub(std::vector<std::string>(std::begin(kCrops), std::end(kCrops))),
      tomatoBasketCapacity(basketAt(0).capacity),
      noOfTomatoHaving(basketAt(0).count),
      carrotBasketCapacity(basketAt(1).capacity),
      noOfCarrotHaving(basketAt(1).count),
      brinjalBasketCapacity(basketAt(2).capacity),
      noOfBrinjalHaving(basketAt(2).count),
      cornBasketCapacity(basketAt(3).capacity),
      noOfCornHaving(basketAt(3).count),
      potatoBasketCapacity(basketAt(4).capacity),
      noOfPotatoHaving(basketAt(4).count),
      cucumberBasketCapacity(basketAt(5).capacity),
      noOfCucumberHaving(basketAt(5).count),
      tomatoStorageTray(basketAt(0).tray),
      carrotStorageTray(basketAt(1).tray),
      brinjalStorageTray(basketAt(2).tray),
      cornStorageTray(basketAt(3).tray),
      potatoStorageTray(basketAt(4).tray),
      cucumberStorageTray(basketAt(5).tray),
      tomatoCurrentCountText(basketAt(0).countText),
      carrotCurrentCountText(basketAt(1).countText),
      brinjalCurrentCountText(basketAt(2).countText),
      cornCurrentCountText(basketAt(3).countText),
      potatoCurrentCountText(basketAt(4).countText),
      cucumberCurrentCountText(basketAt(5).countText),
      tomatoBlast(basketAt(0).blast),
      carrotBlast(basketAt(1).blast),
      brinjalBlast(basketAt(2).blast),
      cornBlast(basketAt(3).blast),
      potatoBlast(basketAt(4).blast),
      cucumberBlast(basketAt(5).blast) {}

namespace {


// Its own active flag is on (a hidden parent may still hide it).
bool switchedOn(const ov::Ref<ov::GameObject>& go) { return go && go->activeSelf(); }

// The plate pointers a crop put on a plate opens (offset (0, 150, 0) above the target).
struct LoadPointer {
  const char* crop;
  int level;
  const char* text;
  const char* stepId;
  // Picks the object to point at, from the loaded plate or the machine registry. Null means this
  // row shows no pointer, for example when there is no registry.
  ov::GameObject* (*target)(ov::GameObject* plate, MachineController* mc);
};
// A crop may have more than one row: Tomato has one for level 1 and one for level 2.
// assignTagofProduct passes on every row of the crop that has a target, together with its level.
constexpr LoadPointer kLoadPointers[] = {
    {"Tomato", 1, "Tap on this tomatos to serve", "Item Drag Help", [](ov::GameObject* p, MachineController*) { return p; }},
    {"Tomato", 2, "Tap here to prepare juice", "Juice Drag Help",
     [](ov::GameObject*, MachineController* mc) { return mc ? mc->fullJMachine.get() : nullptr; }},
    {"Corn", 8, "Tap on this machine to prepare Corn Bowl", "CBowl Drag Help",
     [](ov::GameObject*, MachineController* mc) {
       // front() on an empty vector is undefined, hence the test before it.
       return mc && !mc->cpMachines.empty() ? mc->cpMachines.front().get() : nullptr;
     }},
    {"Corn", 10, "Tap on this machine to prepare PopCorn", "PopCorn Drag Help",
     [](ov::GameObject*, MachineController* mc) { return mc ? mc->cMachine.get() : nullptr; }},
    {"Potato", 5, "Tap on this machine to prepare FrenchFries", "Fries Drag Help",
     [](ov::GameObject*, MachineController* mc) { return mc ? mc->fMachine.get() : nullptr; }},
};

// Which slot row of the machine registry a made item's place belongs to.
std::vector<bool>* slotFlagsFor(MachineController* mc, const std::string& id) {
  // The three juices share one row of glasses. Crops, Cola and unknown codes give null;
  // givenProductToCustomer handles crops before asking here and Cola after.
  if (!mc) return nullptr;
  if (id == "TJuice" || id == "CaJuice" || id == "CuJuice") return &mc->freeJuiceGlasses;
  if (id == "FFries") return &mc->freeFries;
  if (id == "PopCorn") return &mc->freePopCorns;
  if (id == "CBowl") return &mc->freeCornBowls;
  return nullptr;
}

// False means free. An index outside the row is ignored, and the sign is tested before the cast
// because a negative number would turn into a huge unsigned one.
void markFree(std::vector<bool>* flags, int index) {
  if (flags && index >= 0 && std::size_t(index) < flags->size()) (*flags)[std::size_t(index)] = false;
}

}  // namespace

// --- basket tap ---------------------------------------------------------------------------------

void ProductPlacing::createProduct(const std::string& id) {
  // Comes before the lesson check, so a tap the lesson refuses resets the idle hint as well.
  resetIdleTapHint(this);
  if (VegTutorial* ut = vegParts(this).unlock.get(); ut && ut->isCurrentLevelHelpShowing()) {
    // The first lesson lets the tap through only while its pointer shows and the plate
    // highlight does not; the other lessons take no basket taps.
    if (!ut->isLevel1HelpShowing || !switchedOn(ut->helpIcon) || switchedOn(ut->TomatoPlateHelp)) return;
  }
  // From here on the tap gets its sound and closes the select popup, even if it then finds no free
  // plate or an empty basket.
  services::sounds().playBasketClickSound();
  Gamemanager* m = vegParts(this).manager.get();
  if (m && m->selectPopup) m->selectPopup->setActive(false);

  if (getFreeProductPlaceStatus() && returnProductStatus(id)) {
    // The status test above has just found a free entry, so this index can be used for both the
    // plate and its flag.
    int index = getFreeProductPlacePosition();
    ov::GameObject* plateObject = allBaskets[std::size_t(index)].get();
    ServableItem* place = servableOn(plateObject);
    if (place) {
      noOfFreePlacePositions[std::size_t(index)] = true;
      // The place keeps its own plate index, the number that givenProductToCustomer needs to free
      // this same flag.
      place->productPlaceId = index;
      place->plateId = "Item";
      assignTagofProduct(plateObject, id);
      punchProduct(plateObject);
      return;
    }
  } else if (basket(id) && !returnProductStatus(id)) {
    // The branch tests the stock again because the first condition also fails when the plates are
    // full. With full plates and a stocked basket there is no toast; a known crop with a count of
    // 0 sends the player to the farm.
    playToast(this, kGoToFarmToast);
    stationHints(this).showJumpToFarmHelp();
  }
  // A tap that loaded a plate has returned by now, so the plates are checked against their flags
  // after a tap that loaded nothing.
  repairLostPlaces(allBaskets, noOfFreePlacePositions);
}

bool ProductPlacing::getFreeProductPlaceStatus() const { return anyFree(noOfFreePlacePositions); }

int ProductPlacing::getFreeProductPlacePosition() const { return firstFree(noOfFreePlacePositions); }

bool ProductPlacing::returnProductStatus(const std::string& id) const {
  const Basket* b = basket(id);
  return b && b->count >= 1;
}

// Lowers the count without testing it, so the caller has to check returnProductStatus first, as
// createProduct does. An unknown crop, or a plate without a ServableItem, changes nothing.
void ProductPlacing::assignTagofProduct(ov::GameObject* plateObject, const std::string& id) {
  Basket* b = basket(id);
  ServableItem* place = servableOn(plateObject);
  if (!b || !place) return;
  if (VegTutorial* ut = vegParts(this).unlock.get()) {
    MachineController* mc = machines.get();
    for (const LoadPointer& p : kLoadPointers)
      if (id == p.crop)
        if (ov::GameObject* target = p.target(plateObject, mc))
          ut->enableHelpIcon(p.level, target->position(), {0, 150, 0}, p.text, p.stepId);
  }
  if (ov::ParticleEffect* blast = b->blast.get()) blast->play();
  // The tag carries the crop code while the plate is loaded; givenProductToCustomer puts kUntagged
  // back.
  plateObject->tag = id;
  if (ov::Image* img = place->plate.get()) img->sprite = FarmSpriteController::sprite(this, id);
  if (ov::ParticleEffect* magic = place->magicParticles.get()) magic->play();
  // Must come before redraw, which works from the basket: a drop from 3 to 2 moves fillIndex from
  // 3 to 2, while a drop from 5 to 4 leaves it at 3.
  b->count -= 1;
  // The counterpart is in givenProductToCustomer, which turns taps off again for the emptied
  // place.
  place->setTakesTaps(true);
  redraw(*b);
  hop(*b);
}

void ProductPlacing::punchProduct(ov::GameObject* plateObject) {
  if (ServableItem* place = servableOn(plateObject)) place->punchScale(0.4f, 1.5f);
}

// The clamp comes before the cast, so a negative count gives 0 instead of a huge index, and a
// count of 7 gives 3.
std::size_t ProductPlacing::fillIndex(const Basket& b) const { return std::size_t(std::clamp(b.count, 0, 3)); }

void ProductPlacing::assaignStorageTraySprite(const std::string& id) {
  if (const Basket* b = basket(id)) redraw(*b);
}

// A list with fewer than four pictures falls back to its last one: a count of 5 with two sprites
// is clamped to 3, then limited to index 1. Empty lists leave first, because size() - 1 would wrap
// around.
void ProductPlacing::AssaignBasketSprite(ov::Image* image, int count, const std::vector<ov::SpriteRef>& sprites) {
  if (!image || sprites.empty()) return;
  image->sprite = sprites[std::min(std::size_t(std::clamp(count, 0, 3)), sprites.size() - 1)];
}

// --- harvest -------------------------------------------------------------------------------------

bool ProductPlacing::collectCrop(const std::string& id, int count) {
  // An unknown crop is refused in the same way as a harvest that does not fit, and in both cases
  // the basket stays untouched.
  const Basket* b = basket(id);
  if (!b || !isBasketisEmpty(id, b->capacity, b->count, count, b->countText.get())) return false;
  return collect(id, count);
}

// Returns true when there is room, not when the basket is empty. With capacity 10 and count 8 the
// room is 2, so adding 2 passes and adding 3 fails.
bool ProductPlacing::isBasketisEmpty(const std::string& /*id*/, int capacity, int count, int toAdd,
                                     ov::Text* /*label*/) {
  return capacity - count >= toAdd;
}

// --- machine pull from a basket ------------------------------------------------------------------

bool ProductPlacing::CheckBasketProduct(const std::string& id, ov::GameObject* machine) {
  Basket* b = basket(id);
  if (b && b->count < 1) {
    playToast(this, id + " Basket is Empty..!!");
    return false;
  }
  if (!b) return true;
  // Checked before takeOne, because the crop reaches the machine on a flying image: without one
  // the count has to stay as it is.
  Gamemanager* m = vegParts(this).manager.get();
  if (!m || !flight::canFly(m->animObjs)) {
    ov::Debug::logWarning("No free fly image: " + id + " stays in its basket");
    return false;
  }
  takeOne(id);
  ServeItemToMachine(id, machine, b->tray.get(), FarmSpriteController::sprite(this, id));
  return true;
}

void ProductPlacing::ServeItemToMachine(const std::string& id, ov::GameObject* machine, ov::GameObject* basketObject,
                                        const ov::SpriteRef& picture) {
  Gamemanager* m = vegParts(this).manager.get();
  if (!m || m->animObjs.empty() || !m->animObjs.front() || !basketObject) return;
  // The flying copy carries the crop into the machine.
  m->animObjs.front()->tag = id;
  // The tag above went to the front entry of animObjs, so this relies on flight::take handing out
  // that same entry.
  makeMoveAnimation(picture, basketObject, machine);
}

void ProductPlacing::makeMoveAnimation(const ov::SpriteRef& picture, ov::GameObject* source, ov::GameObject* target) {
  Gamemanager* m = vegParts(this).manager.get();
  // Without a level manager the empty Taken has no image, and the method ends on the next line.
  flight::Taken t = m ? flight::take(m->animObjs) : flight::Taken{};
  if (!t.fly) return;
  ov::Vec2 size{100, 100};
  // The flying picture gets 60 percent of the source's size: 200 by 150 becomes 120 by 90. A
  // source without an Image keeps 100 by 100.
  if (auto* img = source->getComponent<ov::Image>()) size = img->rectTransform()->size() * 0.6f;
  flight::setUp(t.fly, t.marker, source, target, picture, size);

  // The callbacks run after this method has returned, so they hold Refs and test them before use
  // instead of keeping raw pointers.
  ov::Ref<ProductPlacing> self = this;
  ov::Ref<ov::GameObject> fly = t.fly, to = target;
  if (moveStyle(this).isUsingStraightMove()) {
    ov::Ref<Gamemanager> level = m;
    // The order is accepted after two tweens in a row, 0.2 seconds of travel and 0.2 seconds of
    // shrinking to nothing, so about 0.4 seconds after the start.
    ov::Tween::moveLocal(t.fly, t.marker->localPosition, 0.2f).ease(ov::Ease::Linear).onComplete([self, fly, to, level] {
      if (!fly) return;
      if (Gamemanager* gm = level.get()) flight::giveBack(gm->animObjs, fly.get());
      ov::Tween::scale(fly.get(), 0.f, 0.2f).onComplete([self, fly, to] {
        if (self) self->acceptOrder(to.get(), fly.get());
      });
    });
  } else {
    startRoutine(rotateItem(fly, t.marker->localPosition, to));
  }
}

ov::Routine ProductPlacing::rotateItem(ov::Ref<ov::GameObject> flyImage, ov::Vec3 to, ov::Ref<ov::GameObject> target) {
  ov::GameObject* fly = flyImage.get();
  if (!fly) co_return;
  co_await flight::arc(flyImage, flight::kBasketArc, fly->localPosition, to, fly->localScale);
  // Many frames may have passed during the wait, so both objects are read from their Refs again
  // instead of reusing the pointer from before it.
  MoveAnimationCompleted(flyImage.get(), target.get());
}

void ProductPlacing::MoveAnimationCompleted(ov::GameObject* flyImage, ov::GameObject* target) {
  if (!flyImage) return;
  // With no level manager there is no list to give the image back to, so it is hidden instead.
  if (Gamemanager* m = vegParts(this).manager.get()) flight::giveBack(m->animObjs, flyImage);
  else flyImage->setActive(false);
  acceptOrder(target, flyImage);
}

// Hands the landed item to the customer on the target or, if there is none, to its Machines
// component. A target that has gone takes nothing.
void ProductPlacing::acceptOrder(ov::GameObject* target, ov::GameObject* flyImage) {
  Machines* machine = nullptr;
  if (ov::alive(target)) {
    if (ServableCustomer* c = ServableCustomer::on(target)) c->processOrder(flyImage);
    else if ((machine = target->getComponent<Machines>())) machine->ProcessOrder(flyImage);
  }
  // No machine is known here if the target was a customer, had neither component or has gone. The
  // flying object itself is then asked for one, so that its processing state is still reset.
  if (!machine && ov::alive(flyImage)) machine = flyImage->getComponent<Machines>();
  if (machine) machine->ResetItemInProcessing();
}

// --- release -------------------------------------------------------------------------------------

void ProductPlacing::givenProductToCustomer(ov::GameObject* place, int index, const std::string& id, bool served) {
  if (!ov::alive(place)) return;
  if (ServableItem* s = servableOn(place)) {
    s->resetPlate();
    s->setTakesTaps(false);
  }
  bool listed = true;
  // The code decides what index refers to: Corn with 2 frees table plate 2, FFries with 2 frees
  // entry 2 of freeFries, and Cola with 2 resets glass 2 of the cola machine.
  if (basket(id)) {
    if (id == "Tomato")
      if (VegTutorial* ut = vegParts(this).unlock.get()) ut->showEnterFarmHelp();
    markFree(&noOfFreePlacePositions, index);
  } else if (std::vector<bool>* flags = slotFlagsFor(machines.get(), id)) {
    markFree(flags, index);
  } else if (id == "Cola") {
    if (ColaMachine* cola = vegParts(this).cola.get()) cola->resetGlass(index);
  } else {
    listed = false;
  }
  // A code that none of the branches knows skips this line, although its place was already reset
  // above.
  if (listed) place->tag = ServableItem::kUntagged;
  // Only what reached a customer counts; a dumped item is released here too.
  if (served) achievements(this).checkAchievement(id);
}

}  // namespace orchava
