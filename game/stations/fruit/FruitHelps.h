#pragma once
// What the Fruit floor's stations ask of the Fruit tutorial's help side (FruitUnlock's helps):
// the count of apples given away for the first lesson's enter-farm help. The tutorial's helps
// are not built: the floor binds NoFruitHelps, which shows nothing and counts nothing.
#include "engine/core/NotBuilt.h"

namespace orchava {

class FruitHelps {
 public:
  virtual ~FruitHelps() = default;
  // An apple left a table plate (the first lesson counts them before it points at the farm).
  virtual void showEnterFarmHelp() = 0;
};

// The Fruit tutorial's helps are not built yet.
class NoFruitHelps final : public FruitHelps {
 public:
  static inline const ov::NotBuilt notBuilt{"the Fruit tutorial"};
  void showEnterFarmHelp() override { notBuilt.say(); }
};

}  // namespace orchava
