/*
 * Follows the first touch frame by frame and raises a shared signal when its release completes a
 * swipe. update records the start and latest points and whether a farm popup blocks the touch;
 * DetectSwipe then judges the distance.
 */
#include "game/shell/SwipeDetector.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/shell/FingerTouch.h"

namespace orchava {

ov::Signal<SwipeData>& SwipeDetector::OnSwipe() {
  static ov::Signal<SwipeData> signal;
  return signal;
}

void SwipeDetector::awake() { ov::Input::install(ov::engine()); }

void SwipeDetector::update() {
  if (ov::Input::touchCount() == 0) return;
  ov::Touch t = ov::Input::getTouch(0);
  // A press and its release may fall in one frame: the touch then begins and ends here.
  if (ov::Input::getMouseButtonDown()) {
    // Despite its name, fingerUpPosition holds the start; resetting both points stops an earlier
    // touch from adding distance.
    fingerUpPosition = fingerDownPosition = t.position;
    if (!growOrSeedPopupJustDeactivated) {
      const FingerTouch* touch = getComponent<FingerTouch>();
      isAnyFarmPopupsOnScreen = touch && touch->isAnyFarmPopupShown();
    }
  }
  if (t.phase == ov::TouchPhase::Moved && !detectSwipeOnlyAfterRelease) fingerDownPosition = t.position;
  if (t.phase == ov::TouchPhase::Ended) {
    fingerDownPosition = t.position;
    if (!isAnyFarmPopupsOnScreen && !growOrSeedPopupJustDeactivated) DetectSwipe();
    // Cleared after the judgement, so a block covers one touch.
    isAnyFarmPopupsOnScreen = false;
    growOrSeedPopupJustDeactivated = false;
  }
}

void SwipeDetector::DetectSwipe() {
  float dx = fingerDownPosition.x - fingerUpPosition.x;
  float dy = fingerDownPosition.y - fingerUpPosition.y;
  // Exactly 100 pixels is not enough by default. A move of dx 150, dy -60 passes and gives Right.
  if (!(std::fabs(dx) > minDistanceForSwipe || std::fabs(dy) > minDistanceForSwipe)) return;
  SwipeData d;
  d.StartPosition = fingerUpPosition;
  d.EndPosition = fingerDownPosition;
  if (std::fabs(dy) > std::fabs(dx)) d.Direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  else d.Direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  OnSwipe().invoke(d);
  fingerUpPosition = fingerDownPosition;
}

}  // namespace orchava
