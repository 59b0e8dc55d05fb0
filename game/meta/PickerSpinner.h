#pragma once
// The spin wheel's panel controller: eight weighted segments granting coins, gems or boosters by
// the tuning's SpinnerReward amounts, a free spin every 3 hours (the countdown is the shared
// panels service's) and video spins that do not move the free spin's time.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/Persistent.h"
#include "game/shell/SpinnerKeys.h"
#include "game/shell/Videos.h"

namespace ov {
class Image;
class PickerWheel;
class Text;
}  // namespace ov

namespace orchava {

struct WheelPiece {
  int Id = 0;              // reward slot 0..7
  std::string imageName;   // the segment's picture (an emoji), shown in the reward popup too
  float Chance = 100;
  int Amount = 0;          // set at the spin's end to the amount granted
  int Index = 0;
  double _weight = 0;
};

// The wheel's video pays through this object (its registered grant): one spin.
class PickerSpinner : public Persistent<PickerSpinner>, public shell::VideoGrant {
 public:
  static constexpr const char* kTimePattern = spinner::kTimePattern;
  static constexpr double kNextSpinSeconds = spinner::kNextSpinSeconds;

  bool isSpinning = false;
  ov::Ref<ov::PickerWheel> pickerWheel;
  std::vector<WheelPiece> pieces;
  ov::RoutineHandle lightBlinking;
  ov::Ref<ov::GameObject> light1, light2;
  ov::Ref<ov::GameObject> animObj;      // the reward popup
  ov::Ref<ov::Image> animObjImage;
  ov::Ref<ov::Text> animObjAmount;

  void awake() override;

  void SpinWheelOpen();
  void SpinWheelClose();
  void SpinWheelWatchVideo();
  void SpinWheel(bool isVideoWatched);
  void ActivateWatchVideoButton(bool status);
  void CheckDateAndResetSpinnerVideoCount();
  ov::Routine BlinkLights();

  bool payVideoReward() override {
    SpinWheel(true);
    return true;
  }

  // What segment Id grants: the tuning's amount, or 0 outside 0..7.
  static int amountOf(int id);

 private:
  void spinStarted();
  void spinEnded(int segment, bool isVideoWatched);
  ov::Routine hidePopupLater();
};

}  // namespace orchava
