#pragma once
// The Animal idle tap hint for made items and totals: a shirt at its cloth place or the sewing
// machines, an omelette on its plate or the pan for the eggs, and the milkshake, ice-cream and
// fish totals at the station that makes the next one.
#include <string>

#include "engine/core/Object.h"
#include "game/stations/TapHints.h"

namespace orchava {

class AnimalMachineController;
class ProductController;

class AnimalMadeItemHints final : public MadeItemPointer {
 public:
  // The flavour bowls whose hints a waiting glass of milk or a milk-filled ice-cream machine shows.
  AnimalMadeItemHints(AnimalMachineController* machines, ProductController* hub, ov::GameObject* milkShakeFlavor,
                      ov::GameObject* iceCreamFlavor)
      : machines_(machines), hub_(hub), milkShakeFlavor_(milkShakeFlavor), iceCreamFlavor_(iceCreamFlavor) {}
  void point(TapHints& hints, const std::string& code) override;

 private:
  void shirt(TapHints& hints);
  void omelette(TapHints& hints);
  void totalMilk(TapHints& hints);
  void totalIceCream(TapHints& hints);
  void totalFish(TapHints& hints);
  // The first pan that can take the next item: empty, idle, its choice closed, its plate shown.
  ov::GameObject* freePan() const;
  ov::GameObject* plateOfPan(std::size_t i) const;

  ov::Ref<AnimalMachineController> machines_;
  ov::Ref<ProductController> hub_;
  ov::Ref<ov::GameObject> milkShakeFlavor_, iceCreamFlavor_;
};

}  // namespace orchava
