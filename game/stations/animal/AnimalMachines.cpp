/*
 * Finds the station object behind a released place and has it free that place. freePlace picks the
 * object by kind, placeOwnerOn finds its component that implements AnimalPlaceOwner, and that
 * component does the freeing. The milkshake and sewing machines are picked by their current state,
 * so a release reaches the variant of that state only.
 */
#include "game/stations/animal/AnimalMachines.h"

namespace orchava {

namespace {

ov::GameObject* at(const std::vector<ov::Ref<ov::GameObject>>& list, int i) {
  return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)].get() : nullptr;
}

}  // namespace

AnimalPlaceOwner* placeOwnerOn(const ov::GameObject* go) {
  if (!ov::alive(go)) return nullptr;
  // AnimalPlaceOwner is not a Component, so the cast has to be dynamic; the first component that
  // is not destroyed and implements it wins.
  for (const auto& c : go->components())
    if (!c->isDestroyed())
      if (auto* o = dynamic_cast<AnimalPlaceOwner*>(c.get())) return o;
  return nullptr;
}

ov::GameObject* AnimalMachineController::returnMilkShakeMachine() const { return at(milkShakeMachines, milkShakeMachineStatus); }
ov::GameObject* AnimalMachineController::returnSewingMahine() const { return at(sewingMachines, sewingMachineStatus); }

void AnimalMachineController::freePlace(AnimalPlace place, int index, ov::GameObject* item) {
  ov::GameObject* owner = nullptr;
  int ownerIndex = index;
  switch (place) {
    // For plates and pans the index picks the object and is also passed on to it; for the other
    // kinds it only names a place inside the one machine.
    case AnimalPlace::ServingPlate: owner = at(totalPlates, index); break;
    case AnimalPlace::Pan: owner = at(totalPans, index); break;
    case AnimalPlace::IceCup: owner = iceCreamMachine.get(); break;
    case AnimalPlace::Glass: owner = returnMilkShakeMachine(); break;
    case AnimalPlace::CuttingPlace: owner = fishCutter.get(); break;
    case AnimalPlace::ClothPlace: owner = returnSewingMahine(); break;
    // ProductController clears its own table plate flags, so there is nothing to pass on.
    case AnimalPlace::TablePlate: return;
  }
  if (AnimalPlaceOwner* o = placeOwnerOn(owner)) o->freePlace(ownerIndex, item);
}

}  // namespace orchava
