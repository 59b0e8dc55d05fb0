#pragma once
// The switch between a shop level's two views, the shop floor and the farm: each has its camera
// and canvas, and the level goes on in both (switching pauses nothing). The view buttons and the
// swipe (FingerTouch) call jumpToFarm and jumpToShop. Switching closes what belongs to the view
// being left, advances the shop's tutorials, and on entering the farm refreshes the extra-crop
// booster button and, in the Veg shop, may point at locked land.
//
// One component per shop scene, on the level manager's object. The shops share the view steps
// below; the order of their steps differs, and each shop's order is its row of steps
// (ViewSwitchSteps, in the shop's row file). What the switch asks of the shop's tutorial, farm
// and stations goes through the roles of the scene's context.
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "game/ShopRow.h"
#include "game/level/ShopContext.h"

namespace orchava {

class LevelManagerCore;

// One step of a switch between the views.
enum class SwitchStep {
  ResetSwitchHelps,       // the hints' screen-switch helps
  ResetIdleTapHint,       // the stations' idle tap hint
  StopWhileTutorialHelp,  // the rest is skipped while a tutorial help shows
  ButtonClick,            // the level host's click sound
  FarmCamera,             // the cameras only
  ShopCamera,
  ShowFarmCanvas,
  FarmTakesTouches,  // the two canvas groups
  ShopTakesTouches,
  FarmSwipe,  // FingerTouch isShop / isFarm
  ShopSwipe,
  HideFarmButtonHint,  // the Farm button's first child
  HideSelectPopup,
  HideCurrentPopup,
  DisableEnterFarmHelp,
  HideEnterFarmPanel,
  HideEnterShopPanel,
  FirstFarmEntryAtCurrentLevel,  // the tutorial's first-farm-entry lesson
  FirstFarmEntryAtMainLevel,
  RefreshExtraCrop,  // show, count, active mark
  HidePlotPopup,
  ShowNextTask,
  FarmTaskIfFarm,  // with a farm: the plot popup hidden and the next task shown
  FirstReturnToShop,  // the later shops' first switch back (the row's key)
  Help1Completed,
  HideSecondHelpIcon,
  HideCollectTextUnlessReady,  // with a farm whose crop is not ready
  VegToFarm,  // the Veg shop's switches, whose steps depend on its helps
  VegToShop,
};

// The toast a tap on an empty basket plays.
inline constexpr const char* kGoToFarmToast = "Go to Farm";
// Whether a toast may play in the scene of `c`: a "Go to Farm" toast gives way to a go-to-farm
// prompt already shown.
bool toastDue(const ov::Component* c, const std::string& msg);

// A shop's order of steps for the two switches.
struct ViewSwitchSteps {
  std::span<const SwitchStep> toFarm, toShop;
  const char* firstReturnKey;  // FirstReturnToShop's preference key
};
// The steps of a shop; any other number gives the Veg steps.
inline const ViewSwitchSteps& viewSwitchSteps(int shopNumber) { return *ShopRows::of(shopNumber).viewSwitch; }

class ViewSwitch : public ov::Component {
 public:
  // The level manager's view-switch objects: the go-to-shop indicator of the farm view, the
  // go-to-farm indicator of the shop view, the forced helps (Veg) and the waiting-customers
  // indicator (Veg). The extra-crop booster's first-time help is the manager's
  // ExtraCropBoosterInFarmTextHelpPopup.
  ov::Ref<ov::GameObject> FarmToShopHelpIndicaror, JumpToFarmHelpIndicator, CustomerWaitingMoreIndicator;
  ov::Ref<ov::GameObject> ForceGoToFarmHelp, ForceGoToShopHelp;
  // Veg: the land hand and the unlock popup have been shown during this play of the level.
  bool isUnlockLandIndicatorShownOnLevel = false;
  bool isUnlockLandPopupShownOnLevel = false;
  // The Farm button's strip waits for the "Go to Farm" toast to go.
  bool stripAfterToast = false;

  // The roles of the scene's tutorial, farm and stations (see ShopContext.h).
  const ShopSeams& seams() const { return ShopContext::seamsOf(this); }

  void jumpToFarm();
  // Leaving the farm first calls off its delayed popups and closes the ones that pause the level.
  void jumpToShop();
  // Veg: the unlock popup was started and never opened; the next farm visit offers it again.
  void offerUnlockLandPopupAgain();
  // The shop camera on, the farm camera off, then jumpToShop.
  void switchGameScene();
  // Veg: both children of the sickle-cut effect shown or hidden.
  void playSickelCutAnimation();
  void stopSickelCutAnimation();
  // Veg: clears the farm facts; nothing calls it (jumpToShop does the same itself).
  void ResetFarmCropStatus();
  // Veg: while the farm camera is on, whether an object lies under the pointer.
  bool detectHit() const;
  // The in-game toast of the level (the manager's toast hook, else the shared toast).
  void playToast(const std::string& msg) const;

  // One go-to-farm prompt at a time, in turn: the tutorial's enter-farm help takes the place of
  // the others; the "Go to Farm" toast plays first and the Farm button's strip shows once it has
  // gone (the farm side's go-to-shop strip gives way to the enter-shop help the same way).
  bool tutorialFarmHelpShown() const;
  // The Farm button is there but hidden (a tutorial keeps it back).
  bool farmButtonHidden() const;
  void lateUpdate() override;

  // The preference keys of this part.
  static constexpr const char* kBoosterHelpShown = "isExtraCropBoosterInFarmHelpShowingCompleted";
  static constexpr const char* kUnlockLandPopupShownOnLevel = "VegshopIsUnlockLandPopupShownOnLevel";
  static constexpr const char* kHelpsToast = "Please complete help instructions";

 private:
  LevelManagerCore* manager() const;
  int shop() const;
  int mainLevel() const;
  int currentLevel() const;

  // Runs the steps in order; false where the rest is skipped.
  void run(std::span<const SwitchStep> steps);
  bool step(SwitchStep s);
  void vegJumpToFarm();
  void vegJumpToShop();

  // Shared steps.
  void showFarmCamera(bool farm);           // the cameras only
  void farmTakesTouches(bool farm);         // the two canvas groups
  void setSwipeFlags(bool farm);            // FingerTouch isShop / isFarm
  void refreshExtraCropButton();            // show, count, active mark
  void firstReturnToShop(const char* key);  // the later shops' first switch back
  void hideEnterFarmPanel();
  void hideEnterShopPanel();
  void leaveFarm();
  std::string unlockLandPopupKey() const;
};

}  // namespace orchava
