#pragma once
// The countdown bar every farm shows over a growing plot: one bar per farm, reused for every
// plot. The plot that shows it copies in its ready moment, grow time and growth span; while
// shown the bar counts down to the ready moment and hides itself when it is reached.
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace ov {
class Slider;
class Text;
}  // namespace ov

namespace orchava {

class CropStatus : public ov::Component {
 public:
  ov::DateTime Targetdate;
  ov::Ref<ov::Slider> filler;
  bool isCompleted = false;
  ov::Ref<ov::Text> timeDisplayText;
  double tsp = 0;  // seconds remaining
  int timeTocompletePrepare = 0;

  // Takes a plot's ready moment, grow time and growth span (the slider's maximum).
  void countDownTo(ov::DateTime target, int growSeconds, double spanSeconds);

  void update() override;
  void onDisable() override { isCompleted = false; }

  // The bar's text of a remaining span, from its hours, minutes and seconds (not totals):
  // "1:5 Min", "2:7", "45 Sec".
  static std::string timeText(double remainingSeconds);
};

}  // namespace orchava
