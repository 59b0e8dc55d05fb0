/*
 * Turns a wished code into an idle tap hint on the object the player should tap next. point()
 * picks one routine by the exact code, and that routine reads the current state of the machines,
 * plates and baskets, so nothing is remembered between calls. The shirt, omelette and fish
 * routines work backwards: a finished item comes first, and only without one is an earlier step in
 * its making considered. The milk and ice-cream routines look only at what their machines can take
 * next.
 */
#include "game/stations/animal/AnimalHints.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/stations/ServableItem.h"
#include "game/stations/animal/AnimalCooking.h"
#include "game/stations/animal/AnimalDairy.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/ProductController.h"

namespace orchava {

namespace {

// Gives null both for an empty reference and for an object without the component, so callers need
// only one test.
template <class T>
T* on(const ov::Ref<ov::GameObject>& go) {
  return go ? go->getComponent<T>() : nullptr;
}

// A null object never matches, which lets callers pass an empty slot straight in.
bool tagged(const ov::GameObject* go, const char* code) { return go && go->tag == code; }

// The first table plate holding the item.
ov::GameObject* plateHolding(const ProductController* hub, const char* code) {
  if (!hub) return nullptr;
  for (const ov::Ref<ov::GameObject>& p : hub->plates)
    if (tagged(p.get(), code)) return p.get();
  return nullptr;
}

}  // namespace

// Codes are compared exactly, and one outside this chain shows no hint.
void AnimalMadeItemHints::point(TapHints& hints, const std::string& code) {
  if (code == "Shirt") shirt(hints);
  else if (code == "POmlet") omelette(hints);
  else if (code == "TotalMilk") totalMilk(hints);
  else if (code == "TotalIceCream") totalIceCream(hints);
  else if (code == "TotalFish") totalFish(hints);
}

// A finished shirt on a shown machine ends the search, so only the first one found is hinted.
// Without one, each shown sewing machine gets a hint, and several can be lit at once.
void AnimalMadeItemHints::shirt(TapHints& hints) {
  AnimalMachineController* mc = machines_.get();
  if (!mc) return;
  for (const ov::Ref<ov::GameObject>& go : mc->sewingMachines) {
    auto* m = on<SewingMachine>(go);
    if (!m || !ov::shown(go.get())) continue;
    for (const ov::Ref<ov::GameObject>& cloth : m->totalCloths)
      if (tagged(cloth.get(), "Shirt")) {
        hints.showHintOf(cloth.get());
        return;
      }
  }
  for (const ov::Ref<ov::GameObject>& go : mc->sewingMachines)
    if (on<SewingMachine>(go) && ov::shown(go.get())) hints.showHintOf(go.get());
}

// Pans and plates are paired by index, so both lists must keep the same order. With three pans and
// two plates, index 2 gives null instead of reading past the end.
ov::GameObject* AnimalMadeItemHints::plateOfPan(std::size_t i) const {
  AnimalMachineController* mc = machines_.get();
  return mc && i < mc->totalPlates.size() ? mc->totalPlates[i].get() : nullptr;
}

ov::GameObject* AnimalMadeItemHints::freePan() const {
  AnimalMachineController* mc = machines_.get();
  if (!mc) return nullptr;
  for (std::size_t i = 0; i < mc->totalPans.size(); ++i) {
    auto* pan = on<AnimalShopPan>(mc->totalPans[i]);
    if (pan && pan->isEmpty && !pan->isMachineActive && !ov::shown(pan->itemSelectPopUp.get()) &&
        ov::shown(plateOfPan(i)))
      return pan->gameObject();
  }
  return nullptr;
}

// A served-up plate of the item: unlocked, holding it and shown.
static ov::GameObject* platedItem(const AnimalMachineController* mc, const char* code) {
  if (!mc) return nullptr;
  for (const ov::Ref<ov::GameObject>& go : mc->totalPlates) {
    auto* p = on<AnimalPlates>(go);
    if (p && p->isUnlocked && !p->isEmpty && ov::shown(go.get()) && tagged(p->plate.get(), code)) return go.get();
  }
  return nullptr;
}

void AnimalMadeItemHints::omelette(TapHints& hints) {
  if (ov::GameObject* plate = platedItem(machines_.get(), "POmlet")) {
    hints.showHintOf(plate);
    return;
  }
  const ProductController* hub = hub_.get();
  const Basket* eggs = hub ? hub->basket("Eggs") : nullptr;
  // Eggs count whether they lie on a table plate or are still in the basket: one egg plate with a
  // basket count of 0 is enough to point at a free pan.
  if (plateHolding(hub, "Eggs") || (eggs && eggs->count >= 1)) hints.showHintOf(freePan());
}

void AnimalMadeItemHints::totalMilk(TapHints& hints) {
  AnimalMachineController* mc = machines_.get();
  if (!mc) return;
  for (const ov::Ref<ov::GameObject>& go : mc->milkShakeMachines) {
    auto* m = on<MilkShakeMachine>(go);
    if (!m || !ov::shown(go.get())) continue;
    // A glass of milk waits for its flavour.
    if (!m->milkGlass.empty()) hints.showHintOf(milkShakeFlavor_.get());
    // A glass waiting for its flavour does not end the search, so the bowl and a machine with a
    // free place can be hinted in the same call. Here the first machine that passes does end it.
    if (m->checkEmptyPlace() && hints.hintOf(go.get()) && !m->isMachineActive && !m->isItemInProcess) {
      hints.showHintOf(go.get());
      return;
    }
  }
}

// Asks the machine quietly: the player is not told its cups are full each idle cycle.
void AnimalMadeItemHints::totalIceCream(TapHints& hints) {
  AnimalMachineController* mc = machines_.get();
  auto* m = mc ? on<IceMachine>(mc->iceCreamMachine) : nullptr;
  if (!m || !ov::shown(m->gameObject()) || !m->hasFreePlace() || m->isRunning || m->isMachineActive) return;
  // The bowl is hinted only once the milk is in. With nothing in the cup, or with the flavour
  // added first, the machine itself is the next tap.
  if (m->isHaveMilk) hints.showHintOf(iceCreamFlavor_.get());
  else hints.showHintOf(m->gameObject());
}

void AnimalMadeItemHints::totalFish(TapHints& hints) {
  std::vector<std::string> wanted = hints.wishes();
  auto fish = std::count(wanted.begin(), wanted.end(), "Fish");
  auto fried = std::count(wanted.begin(), wanted.end(), "PFish");
  const ProductController* hub = hub_.get();
  // Raw fish is hinted only when it is wished more often than fried fish. Two "Fish" and one
  // "PFish" take this branch; one of each, or none of either, goes on to the fried fish below. The
  // branch always returns, even if no plate or basket has fish to show.
  if (fish > fried) {
    if (ov::GameObject* p = plateHolding(hub, "Fish")) {
      hints.showHintOf(p);
    } else if (const Basket* b = hub ? hub->basket("Fish") : nullptr; b && b->count > 0) {
      hints.resetIdleTapHint();
      hints.showHintOf(b->tray.get());
    }
    return;
  }
  AnimalMachineController* mc = machines_.get();
  if (!mc) return;
  if (ov::GameObject* plate = platedItem(mc, "PFish")) {
    hints.resetIdleTapHint();
    hints.showHintOf(plate);
  } else {
    // With no plated fish, look for a pan whose product is tagged "FFish". The pan must be idle,
    // its choice closed and its paired plate shown, since the fish goes there next.
    for (std::size_t i = 0; i < mc->totalPans.size(); ++i) {
      auto* pan = on<AnimalShopPan>(mc->totalPans[i]);
      if (pan && !pan->isEmpty && !pan->isMachineActive && !ov::shown(pan->itemSelectPopUp.get()) &&
          ov::shown(plateOfPan(i)) && tagged(pan->finalProduct.get(), "FFish")) {
        hints.resetIdleTapHint();
        hints.showHintOf(pan->gameObject());
        return;
      }
    }
  }
  auto* cutter = on<FishCutter>(mc->fishCutter);
  if (!cutter) return;
  // Remembers that a cut piece exists even when no pan is free for it. The cutter is then not
  // hinted, because the pieces already cut must first find a pan.
  bool cutFish = false;
  for (const ov::Ref<ov::GameObject>& place : cutter->totalCuttingFishes) {
    // An untagged place holds no piece.
    if (!place || place->tag == ServableItem::kUntagged) continue;
    cutFish = true;
    if (ov::GameObject* pan = freePan()) {
      hints.resetIdleTapHint();
      hints.showHintOf(pan);
      return;
    }
  }
  if (cutFish) return;
  if (cutter->isRunning || cutter->isMachineActive) {
    ov::Debug::log("Wait for some time now machine is busy");
    return;
  }
  hints.resetIdleTapHint();
  hints.showHintOf(cutter->gameObject());
}

}  // namespace orchava
