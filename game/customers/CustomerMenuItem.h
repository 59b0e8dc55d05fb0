#pragma once
// The reservation mark of a wish-box entry (Animal, Fruit, Flower, Grain): set when an item is
// on its way to the entry. Whenever the entry is shown for a new order it is free again and back
// at the size it had when it was made.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace orchava {

class CustomerMenuItem : public ov::Component {
 public:
  bool isItemServed = false;
  ov::Vec3 startScale = ov::Vec3::one();

  void awake() override;
  void onEnable() override;
  void ItemServed() { isItemServed = true; }
  void ResetItemServedStatus() { isItemServed = false; }

 private:
  bool scaleKept_ = false;
};

}  // namespace orchava
