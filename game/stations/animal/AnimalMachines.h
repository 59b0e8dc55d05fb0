#pragma once
// The Animal machine registry (`AnimalMachineController`): the machine variants per upgrade state
// and the station counts the unlock rows give, and the places a release frees. Each milkshake or
// sewing variant is a whole machine with its own glasses or cloth places; only the variant of the
// current state is shown.
#include <vector>

#include "engine/core/Object.h"

namespace orchava {

// The kind of station place an item leaves.
enum class AnimalPlace { TablePlate, ServingPlate, IceCup, Pan, Glass, CuttingPlace, ClothPlace };

// A station that owns places the hub's release frees (a machine, a pan, a serving plate).
class AnimalPlaceOwner {
 public:
  virtual ~AnimalPlaceOwner() = default;
  // Place `index` is free again; `item` is the object the item left.
  virtual void freePlace(int index, ov::GameObject* item) = 0;
};
AnimalPlaceOwner* placeOwnerOn(const ov::GameObject* go);

class AnimalMachineController : public ov::Component {
 public:
  // The `Items` states of "MilkShake", "IceCream", "Shirt", "FishFry" and "Sewing".
  int milkShakeMachineStatus = 0, iceCreamMachineStatus = 0, sewingTableStatus = 0, fihsCuttingTableStatus = 0,
      sewingMachineStatus = 0;
  std::vector<ov::Ref<ov::GameObject>> milkShakeMachines;  // one variant per state
  ov::Ref<ov::GameObject> iceCreamMachine;
  std::vector<ov::Ref<ov::GameObject>> sewingMachines;     // one variant per state
  ov::Ref<ov::GameObject> fishCutter;
  std::vector<ov::Ref<ov::GameObject>> totalPans, totalPlates;

  // The variant of the current state (null when the list is shorter).
  ov::GameObject* returnMilkShakeMachine() const;
  ov::GameObject* returnSewingMahine() const;
  ov::GameObject* returnIceCreamMachine() const { return iceCreamMachine.get(); }

  // Frees the place of that kind and index an item left.
  void freePlace(AnimalPlace place, int index, ov::GameObject* item);
};

}  // namespace orchava
