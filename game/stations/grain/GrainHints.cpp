/*
 * Picks one object for the idle hint to point at, going from the item itself back to what makes
 * it. Finished items are recognised only by their object's name, so the search depends on the
 * stations renaming their objects as an item progresses. Bread codes search the plates first,
 * while the other codes each lead to a single machine and its products.
 */
#include "game/stations/grain/GrainHints.h"

#include <vector>

#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainFloorStates.h"
#include "game/stations/grain/GrainMachines.h"
#include "game/stations/grain/GrainProductController.h"

namespace orchava {

namespace {

// A finished item is named by its code.
ov::GameObject* firstNamed(const std::vector<ov::Ref<ov::GameObject>>& places, const std::string& code) {
  // Null places are skipped, and the lowest index wins when several match.
  for (const ov::Ref<ov::GameObject>& p : places)
    if (p && p->name == code) return p.get();
  return nullptr;
}

ov::GameObject* objectOf(const ov::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

void GrainMadeItemHints::point(TapHints& hints, const std::string& code) {
  GrainFloorStates* f = floor_.get();
  if (!f) return;
  GrainMachine* bread = f->breadMaker.get();
  // Gives the references below something to bind to when the hub or bread maker is gone; the
  // searches then simply find nothing.
  const std::vector<ov::Ref<ov::GameObject>> none;
  const std::vector<ov::Ref<ov::GameObject>>& breadPlates = f->hub ? f->hub->breadPlates : none;
  const std::vector<ov::Ref<ov::GameObject>>& loaves = bread ? bread->products : none;
  auto show = [&](ov::GameObject* station) { hints.showHintOf(station); };

  if (code == "Bread" || code == "SBread") {
    // For "SBread", a plate already sauced wins over a plain one; with only a plain one, the sauce
    // bottle is shown.
    if (ov::GameObject* p = firstNamed(breadPlates, code)) return show(p);
    // A plain loaf on a plate only wants its sauce.
    if (code == "SBread" && firstNamed(breadPlates, "Bread")) return show(objectOf(f->sauce.get()));
    if (ov::GameObject* loaf = firstNamed(loaves, code)) return show(loaf);
    return show(objectOf(bread));
  }
  GrainMachine* machine = code == "Coffee"    ? f->coffeeMaker.get()
                          : code == "Popcorn" ? f->popcornMaker.get()
                          : code == "SOil"    ? f->oilPress.get()
                                              : nullptr;
  // An unlisted code, or a machine that is gone, ends here with no hint.
  if (!machine) return;
  // The oil press counts only while it is shown.
  if (code == "SOil" && !ov::shown(machine->gameObject())) return;
  if (ov::GameObject* item = firstNamed(machine->products, code)) return show(item);
  show(machine->gameObject());
}

}  // namespace orchava
