/*
 * Passes the unlock states on to the grain stations once, when the scene starts. Each row is
 * looked up by name, and an absent row leaves its station as it was. Machines only receive a slot
 * count here and open those slots in their own start, so this pass has to come first; table places
 * and bread plates are opened directly. The price forwarding at the end is independent of that
 * pass.
 */
#include "game/stations/grain/GrainFloorStates.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainPrices.h"
#include "game/stations/grain/GrainSides.h"
#include "game/stations/grain/GrainProductController.h"

namespace orchava {

namespace {

// A state outside the slots is cut to fit: 5 on a machine with 3 slots stores 3, and a negative
// state stores 0.
void openSlots(const ov::Ref<GrainMachine>& m, int state) {
  if (GrainMachine* machine = m.get()) machine->machineStatus = std::clamp(state, 0, int(machine->slotTaken.size()));
}

}  // namespace

void GrainFloorStates::start() {
  if (const std::map<std::string, int>* s = unlock ? unlock->states() : nullptr) apply(*s);
}

void GrainFloorStates::apply(const std::map<std::string, int>& states) {
  // Null means the row is absent, which is different from a row whose state is 0.
  auto state = [&](const char* name) -> const int* {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
  };
  GrainProductController* h = hub.get();
  if (const int* s = state("freePlates"); s && h) {
    int n = std::clamp(*s, 0, int(h->noOfFreePlacePosition.size()));
    for (int i = 0; i < n; ++i) h->noOfFreePlacePosition[std::size_t(i)] = false;
    // With state 2 and enough places, places 0 and 1 become free and this count becomes 3.
    h->noOfFreePlaceUnlocked = n + 1;
  }
  if (const int* s = state("BreadPlate"); s && h) {
    int n = std::clamp(*s, 0, int(h->breadPlates.size()));
    for (int i = 0; i < n; ++i)
      if (ov::GameObject* go = h->breadPlates[std::size_t(i)].get())
        if (auto* plate = go->getComponent<BreadPlate>()) plate->unlock();
  }
  if (const int* s = state("BMachine")) openSlots(breadMaker, *s);
  if (const int* s = state("SMachine")) openSlots(oilPress, *s);
  if (const int* s = state("CMachine")) openSlots(coffeeMaker, *s);
  if (const int* s = state("PMachine")) openSlots(popcornMaker, *s);
  if (GrainSpriteController* sp = sprites.get()) {
    if (const int* s = state("SOil")) sp->sOilStatus = *s;
    if (const int* s = state("Coffee")) sp->coffeeStatus = *s;
    if (const int* s = state("Popcorn")) sp->popcornStatus = *s;
    if (const int* s = state("PMachine")) sp->popCornMachineStatus = *s;
    if (const int* s = state("Sauce")) sp->sauceStatus = *s;
  }
  // Comes after the sprite states, so the lookup already holds the sauce state when the picture is
  // taken.
  if (Sauce* bottle = sauce.get())
    if (ov::Image* img = bottle->bottle.get()) img->sprite = grainSprite(this, "Sauce");
}

GrainFloorStations::GrainFloorStations(GrainPriceController* prices) : prices_(prices) {}

void GrainFloorStations::setPrice(const std::string& code, int price, int state) {
  if (GrainPriceController* p = prices_.get()) p->setPrice(code, price, state);
}

}  // namespace orchava
