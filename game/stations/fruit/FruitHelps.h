#pragma once
// What the Fruit floor's stations ask of the Fruit tutorial's help side (FruitUnlock's helps):
// the count of apples given away for the first lesson's enter-farm help. The Fruit floor binds
// the real one (PanelTutorialHelp); NoFruitHelps stands in for a floor built without it.

namespace orchava {

class FruitHelps {
 public:
  virtual ~FruitHelps() = default;
  // An apple left a table plate (the first lesson counts them before it points at the farm).
  virtual void showEnterFarmHelp() = 0;
};

// A floor without its tutorial (a test's): nothing is counted or shown.
class NoFruitHelps final : public FruitHelps {
 public:
  void showEnterFarmHelp() override {}
};

}  // namespace orchava
