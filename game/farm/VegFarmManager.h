#pragma once
// The Veg level manager's farm side: the farm's popups and countdown bar, the field the tools
// act on and the one offered for purchase, the farm tip, and the operations on them that the
// fields, the tools and the view switch share. One per Veg scene, beside the level manager
// (Gamemanager), whose flags (pause, game over, help hold, extra-crop booster, crop hints) it
// reads and writes.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class Text;
}

namespace orchava {

class FarmingLand;
class FieldPlacing;

class VegFarmManager : public ov::Component {
 public:
  ov::Ref<ov::GameObject> seedingPopUp, sickelPopUp;
  ov::Ref<ov::GameObject> cropStatusBar;  // carries a CropStatus
  ov::Ref<ov::GameObject> unlockLandPopUp;
  ov::Ref<FarmingLand> currentFarmingLand;  // the field the seed and sickle tools act on
  ov::Ref<FarmingLand> unlockField;         // the field offered for purchase
  ov::Ref<FieldPlacing> fieldPlacingObject;
  ov::Ref<ov::Text> FarmStatusTipMsg;  // its parent is the farm tip panel
  ov::Ref<ov::GameObject> ForceGoToShopHelp;
  ov::RoutineHandle farmIdleTimeCheckerCoroutine;
  ov::RoutineHandle unlockLandPopupCoroutine;
  bool isShowingUnlockLandHandIndicator = false;  // a timed land hand is on screen

  // Hides the farm popup that is open (the level manager's currentPopUp) once both farm
  // tutorials are done; during them it stays open.
  void deactivateCurrentPopUp();
  // Restarts the farm next-task hint: 0.3 s later, when both farm tutorials are done and
  // neither the seeding nor the sickle popup is open, the plot manager points at the next task.
  void StartFarmIdleTimeChecker();
  ov::Routine FarmIdleTimeCheckThenShowFieldNextTask();
  // The farm tip, written up to Veg main level 5; later the tip panel is hidden.
  void ShowFarmStatusTipMsg(const std::string& msg);
  void hideFarmTipPanel();
  // During the first seeding: points at the seed of the crop whose shown basket holds least.
  void ShowLeastCountHavingItem();
  // 0.8 s later, opens the gem unlock popup of the first locked field; it opens only over the
  // farm of a level in play, else the next farm visit offers it again.
  ov::Routine ShowUnlockLandPopup();
  void startUnlockLandPopup();
  // Calls off the popup started and not open yet; true when there was one.
  bool cancelUnlockLandPopup();
  // 2 s later, unless a tool popup is open or a timed hand already shows: the first locked
  // field's hand, for 4 s. Nothing in the game starts these three yet.
  ov::Routine ShowUnlockLandHandIndicator();
  ov::Routine AutoHideUnlockLandHandIndicator(ov::Ref<ov::GameObject> hand);
  // Hides the object 3 s later.
  ov::Routine AutoCloseFarmTimerHelp(ov::Ref<ov::GameObject> object);

  // The crop order of the seed icons in the seed-choice popups (and of the baskets' opening).
  static constexpr const char* kSeedOrder[] = {"Tomato", "Potato", "Corn", "Carrot", "Cucumber", "Brinjal"};
};

}  // namespace orchava
