#pragma once
// Turns the raw touch of a shop scene into swipe events: a touch that ends more than
// minDistanceForSwipe pixels from where it began is a swipe in the direction of the larger
// movement (horizontal when they are equal). A touch that began while a farm popup was open,
// or whose tap on open farm land closed such a popup, is never a swipe.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Signal.h"

namespace orchava {

enum class SwipeDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

struct SwipeData {
  ov::Vec2 StartPosition;
  ov::Vec2 EndPosition;
  SwipeDirection Direction = SwipeDirection::Up;
};

class SwipeDetector : public ov::Component {
 public:
  // Raised for every swipe. A subscriber removes itself when it goes (listeners outlive scenes).
  static ov::Signal<SwipeData>& OnSwipe();

  ov::Vec2 fingerDownPosition;  // the touch's latest point
  ov::Vec2 fingerUpPosition;    // the point where the touch began
  bool detectSwipeOnlyAfterRelease = false;
  float minDistanceForSwipe = 100;
  // A farm popup was open when the touch began.
  bool isAnyFarmPopupsOnScreen = false;
  // The tap that ended on open farm land closed a farm popup (set by the later shops' land).
  bool growOrSeedPopupJustDeactivated = false;

  // Hooks the engine's input phase so the touch it polls is this engine's.
  void awake() override;
  void update() override;

  // Judges the touch between the two points; raises OnSwipe when it is a swipe.
  void DetectSwipe();
};

}  // namespace orchava
