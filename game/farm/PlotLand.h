#pragma once
// The locked plots of the later farms (Grain, Flower, Fruit): a lock lies on every plot place
// that can be bought. A tap on it tells from which main level its kind can be bought, or opens
// the shop's buy popup priced at the kind's upgrade state, with the level paused. Buying raises
// the kind's state, unlocks the plot's row, spends the coins and gems and puts the plot in play
// at once. PlotLand is the popup's controller (GrainLand, FlowerLand, FruitLand); PlotLock the
// lock (GrainTreeUnlock, FlowerPlantUnlock, FruitTreeUnlock). Land is the open ground, whose
// tap closes the open farm popup.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace ov {
class Text;
}

namespace orchava {

class PlotController;
class PlotFarmSide;
struct PlotKind;

class PlotLock : public ov::Component, public ov::WorldPointerHandler {
 public:
  int plantId = 0;
  std::string plantName;
  ov::Ref<ov::GameObject> plant;
  ov::Ref<class PlotLand> controller;

  void onMouseUpAsButton() override;
  void assaignValues();
};

class GrainTreeUnlock : public PlotLock {};
class FlowerPlantUnlock : public PlotLock {};
class FruitTreeUnlock : public PlotLock {};

class PlotLand : public ov::Component {
 public:
  static constexpr const char* kGateToast = "Unlocks available from level ";

  explicit PlotLand(const PlotKind& kind);
  const PlotKind& kind() const { return *kind_; }

  ov::Ref<PlotFarmSide> side;
  ov::Ref<PlotController> plots;
  ov::Ref<ov::GameObject> unlockPopup;
  // The lock overlays of each plant code, in the kind's code order.
  std::vector<std::vector<ov::Ref<ov::GameObject>>> lockOverlays;
  ov::Ref<ov::Text> reqCoinsDisplay, reqGemsDisplay;
  int reqCoins = 0, reqGems = 0;
  int plantId = 0;
  ov::Ref<ov::GameObject> plant;
  std::string plantName;

  // Shows every lock of a plant code; any other code does nothing.
  void enableLock(const std::string& kind);
  // The gate and the popup for a lock.
  void assaignValues(const PlotLock& lock);
  void returnReqCoinsandGems();
  // The popup's buy button.
  void unlockPlant();
  // The popup's close control: nothing bought, the level goes on.
  void closeUnlockPopup();

 private:
  int mainLevel() const;
  void closePopupAndResume();
  void logSpend(const char* currency, int amount) const;

  const PlotKind* kind_;
};

class GrainLand : public PlotLand {
 public:
  GrainLand();
};

class FlowerLand : public PlotLand {
 public:
  FlowerLand();
};

class FruitLand : public PlotLand {
 public:
  FruitLand();
};

// The open ground of a later farm.
class Land : public ov::Component, public ov::WorldPointerHandler {
 public:
  int currentScene = 0;
  void awake() override;
  // A tap on the open land (not through a widget) is the farm's control that closes its popup.
  void onMouseUpAsButton() override;
  // Closes the open farm popup, and keeps the lift that closed it from being a swipe.
  void deactivatePopUp();
};

}  // namespace orchava
