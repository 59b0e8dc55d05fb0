#pragma once
// The shop/farm swipe of a shop scene: decides whether a swipe may switch the view now and asks
// the shop's view switch to do it. The swipe exists only while the tuning switch
// isSwipeFunctionalityEnabled is on when the scene is created. It is refused while a tutorial
// step, a farm popup or a blocking popup is up, while the level is over or paused, and while
// something holds the input (isHold: a farm tool is being dragged) or the tutorial locks it
// (isPause).
//
// The object also carries the scene's view and input flags that the level managers, the
// tutorials and the farm tools read and write.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ShopNumbers.h"
#include "game/shell/tuning/DataHolder.h"

namespace ov {
class Text;
}

namespace orchava {

struct SwipeData;

// The shop tutorial as the swipe asks it.
class SwipeTutorial {
 public:
  virtual ~SwipeTutorial() = default;
  // A help of the shop's tutorial that refuses the swipe is showing (Veg: the level 1, 2, 3,
  // 5, 8 and 10 helps; Grain: the sauce help; Animal and Fruit: their station helps).
  virtual bool isTutorialHelpShowing() = 0;
  // The Veg tutorial's help icon is shown.
  virtual bool isHelpIconShown() = 0;
};

// The shop's farm popups as the swipe asks them.
class FarmPopups {
 public:
  virtual ~FarmPopups() = default;
  // A farm popup of this shop is open (for the Veg shop: the seeding or sickle popup, unless
  // the enter-shop help shows); asked only while the farm is shown.
  virtual bool farmPopupShown() = 0;
};

// The shop's level manager and view switch as the swipe drives them.
class SwipeLevel {
 public:
  virtual ~SwipeLevel() = default;
  // Both are there and the level is neither over nor paused.
  virtual bool takesSwipe() = 0;
  virtual void jumpToFarm() = 0;
  virtual void jumpToShop() = 0;
  // The level's in-game toast.
  virtual void playToast(const std::string& msg) = 0;
  // The main level of the shop's database manager (0 without one).
  virtual int mainLevel() = 0;
};

class FingerTouch : public ov::Component {
 public:
  // The shop of the scene it is made in.
  ShopNumber shopID = kVegShop;
  std::shared_ptr<DataHolder> dataHolder;
  bool isShop = true;
  bool isFarm = false;
  bool isPause = false;
  bool isHold = false;
  bool isFirstTimeSwipeCompleted = false;
  // Set by the Veg level manager when it hides a farm popup.
  bool isAnyPopupOnFarmCanvas = false;

  // --- scene references ---
  ov::Ref<ov::GameObject> UnlockField, CoinsError, GemsError, InAppPanel;
  ov::Ref<ov::GameObject> vegShopFarmSeedingHelp;
  ov::Ref<ov::GameObject> vegShopFarmLandAnimations;
  ov::Ref<ov::Text> FarmGemsText;

  // What the shop scene answers (null: false).
  SwipeTutorial* tutorial = nullptr;
  FarmPopups* farmPopups = nullptr;
  // Null: no level, a swipe switches nothing.
  SwipeLevel* level = nullptr;

  ~FingerTouch() override;
  // Registers, takes the shop from the scene number and, with the swipe switched on, turns on
  // the scene's SwipeDetector and listens to it; with it off the detector is switched off.
  void awake() override;
  void onDestroy() override;

  void SwipeDetector_OnSwipe(const SwipeData& data);
  // Switches the view if allowed now.
  void SwitchShops();
  void SetFarmLandAnimations(bool on);

  // The farm-popup test of the swipe detector: false unless the farm is shown.
  bool isAnyFarmPopupShown() const;

 private:
  bool blockingPopupShown() const;
  void listen(bool on);
  std::size_t listener_ = 0;
};

}  // namespace orchava
