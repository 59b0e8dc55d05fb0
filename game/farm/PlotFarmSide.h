#pragma once
// The later level managers' farm side (Grain, Flower, Fruit), as VegFarmManager is for the Veg
// farm: the farm's grow popup with its start half and harvest half, the status popup with the
// countdown bar, the plot the open popup belongs to, the storage-full popup, the farm's
// next-task hint after a tool is lifted, and the scene's neighbours of the farm (basket hub,
// shop file, tutorial). One per shop scene, beside the level manager, whose pause, game-over
// and booster flags and currentPopUp it shares.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/farm/PlotSeams.h"

namespace orchava {

class Animal;
class AnimalController;
class FarmPlot;
class FishPond;
class LevelManagerCore;
class ViewSwitch;
class PlotController;
struct PlotKind;

class PlotFarmSide : public ov::Component {
 public:
  explicit PlotFarmSide(const PlotKind& kind);

  const PlotKind& kind() const { return *kind_; }

  ov::Ref<LevelManagerCore> manager;
  ov::Ref<ViewSwitch> view;  // holds FarmToShopHelpIndicaror
  ov::Ref<PlotController> plots;
  // grainTreeGrowPopUp / flowerTreeGrowPopUp / appleTreeGrowPopUp and its two halves.
  ov::Ref<ov::GameObject> growPopUp, activeFeedPopup, activeCollectPopup;
  // grainStatusPopUp / flowerStatusPopUp / fruitStatusPopUp: carries a CropStatus.
  ov::Ref<ov::GameObject> statusPopUp;
  ov::Ref<ov::GameObject> storageErrorPopUp;
  // currentPopUpGrain / currentPopUpFlower / currentPopUpFruit: the plot of the open popup.
  ov::Ref<FarmPlot> currentPopUpPlot;
  ov::Ref<FarmPlot>& currentPopUpGrain = currentPopUpPlot;
  ov::Ref<FarmPlot>& currentPopUpFlower = currentPopUpPlot;
  ov::Ref<FarmPlot>& currentPopUpFruit = currentPopUpPlot;
  ov::RoutineHandle farmIdleTimeCheckerCoroutine;

  // The Animal farm: one feed popup per kind (its first child holds the feed face at child 0
  // and the collect face at child 1), the pond's popup, the animal of the open popup, the
  // collect note shown while products wait, the plot manager and the pond, and the unlock
  // schedule whose level gates apply while it exists. The status popup is statusPopUp.
  ov::Ref<ov::GameObject> cowFeedPopUp, henFeedPopUp, sheepFeedPopUp, fishPopUp;
  ov::Ref<ov::GameObject>& animalStatusPopUp = statusPopUp;
  ov::Ref<Animal> currentPopUpAnimal;
  ov::Ref<ov::GameObject> displayCollectText;
  ov::Ref<AnimalController> animals;
  ov::Ref<FishPond> fishPond;
  ov::Ref<ov::Component> anmlUnlock;

  std::shared_ptr<PlotHub> hub = std::make_shared<NoPlotHub>();
  std::shared_ptr<PlotStore> store = std::make_shared<NoPlotStore>();
  std::shared_ptr<PlotTutorial> tutorial = std::make_shared<NoPlotTutorial>();

  // The go-to-shop indicator of the farm view.
  ov::GameObject* FarmToShopHelpIndicaror() const;
  ov::GameObject* jumpToShopButton() const;
  ov::GameObject* farmCanvas() const;
  // The level manager's cropCurrentState set to a CropCurrentState value.
  void setCropState(int state);
  bool isDoubleCrop() const;
  bool isGameOver() const;
  bool isGamePaused() const;

  // A feed, grow or status popup of the farm is shown.
  bool anyFarmPopupShown() const;
  // Restarts the hint: the kind's idle delay later, with no popup open, the plot manager points
  // at the farm's next task.
  void StartFarmIdleTimeChecker();
  ov::Routine FarmIdleTimeCheckThenShowFieldNextTask();
  // Hides the open farm popup (the tap on the open land).
  void deactivateCurrentPopUp();

  // The side of the farm of the scene the object is in; null when that scene has no context
  // or no later farm.
  static PlotFarmSide* of(const ov::GameObject* go);
  static PlotFarmSide* of(const ov::Component* c);

 private:
  const PlotKind* kind_;
};

}  // namespace orchava
