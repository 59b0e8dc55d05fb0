#pragma once
// A wheel of weighted segments that turns its own object: Spin picks a segment at random by
// weight (ov::Random, so --seed repeats it), turns several rounds easing out and stops with that
// segment under the pointer at the top. Segment i sits at i * 360 / n degrees clockwise from the
// top when the wheel stands at rest at 0.
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace ov {

class PickerWheel : public Component {
 public:
  std::vector<double> weights;  // one per segment; a segment of weight 0 is never picked
  float spinDuration = 4;       // seconds of game time
  int rounds = 5;

  // The start callback runs at once, the end callback with the segment when the wheel stops.
  // False (and nothing runs) while a spin is on or when no segment can be picked.
  bool Spin();
  void OnSpinStart(std::function<void()> fn) { onStart_ = std::move(fn); }
  void OnSpinEnd(std::function<void(int)> fn) { onEnd_ = std::move(fn); }
  bool isSpinning() const { return spinning_; }

  // The segment a number in [0, 1) falls on, by weight; -1 when the weights sum to nothing.
  static int pick(const std::vector<double>& weights, double r01);
  // The wheel's rotation (degrees, counter-clockwise) at which a segment stands at the top.
  float restAngle(int segment) const;

  void update() override;

 private:
  std::function<void()> onStart_;
  std::function<void(int)> onEnd_;
  bool spinning_ = false;
  int target_ = -1;
  float from_ = 0, to_ = 0, t_ = 0;
};

}  // namespace ov
