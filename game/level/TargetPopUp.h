#pragma once
// The level target strip: the banner that tells the player the level's target coins and length
// and then starts the level. One design for the five shops; each shop's named class only says
// which shop's manager it starts.
//
// Sequence: when the strip's object becomes active it marks the level as initialising for the
// app-open advertisement, shows the strip, waits 0.1 s, enables its entrance animation, waits
// 3.1 s (game time), calls the shop manager's gameStart, clears the mark and hides itself.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace ov {
class Text;
class Animator;
}  // namespace ov

namespace orchava {

class TargetPopUpStrip : public ov::Component {
 public:
  static constexpr double kAnimationDelay = 0.1;  // seconds before the entrance animation
  static constexpr double kShowTime = 3.1;        // seconds of the animation before the start

  explicit TargetPopUpStrip(int shopNumber) : shop_(shopNumber) {}

  ov::Ref<ov::GameObject> goalStrip;  // the banner; inactive until the sequence starts
  ov::Ref<ov::Text> goalStripTarget;
  ov::Ref<ov::Text> goalStripTime;
  // The entrance animation on the strip's own object (disabled until the sequence enables it);
  // found on the object when not set.
  ov::Ref<ov::Animator> animator;


  // "90s" and "350": levelNO is not shown.
  void setTargetDisplay(int levelNO, int targetCoins, int levelTime);
  // Sequence start.
  void start() override;
  ov::Routine ShowGoalStrip();
  // Starts the level once: the shop manager's gameStart, then the app-open mark is cleared.
  void levelStarts();

  int shopNumber() const { return shop_; }
  bool hasStartedLevel() const { return levelStarted_; }

 private:
  int shop_;
  bool levelStarted_ = false;
};

// Each shop's strip.
class TargetPopUP : public TargetPopUpStrip {
 public:
  TargetPopUP();
};
class AnimalTargetPopUp : public TargetPopUpStrip {
 public:
  AnimalTargetPopUp();
};
class FruitTargetPopUp : public TargetPopUpStrip {
 public:
  FruitTargetPopUp();
};
class FlowerTargetPopUp : public TargetPopUpStrip {
 public:
  FlowerTargetPopUp();
};
class GrainTargetPopUp : public TargetPopUpStrip {
 public:
  GrainTargetPopUp();
};

}  // namespace orchava
