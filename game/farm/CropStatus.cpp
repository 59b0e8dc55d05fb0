#include "game/farm/CropStatus.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace orchava {

void CropStatus::countDownTo(ov::DateTime target, int growSeconds, double spanSeconds) {
  Targetdate = target;
  timeTocompletePrepare = growSeconds;
  if (ov::Slider* s = filler.get()) s->maxValue = float(spanSeconds);
}

void CropStatus::update() {
  if (isCompleted) return;
  ov::DateTime now = ov::engine().clock().localNow();
  tsp = Targetdate.secondsSince(now);
  // The bar keeps its own copy in step with the clock-back rule; the plot's dates are its own.
  if (tsp > timeTocompletePrepare) {
    Targetdate = now.addSeconds(timeTocompletePrepare);
    tsp = Targetdate.secondsSince(now);
  }
  if (ov::Text* t = timeDisplayText.get()) t->text = timeText(tsp);
  if (ov::Slider* s = filler.get()) s->setValue(float(tsp), false);
  if (tsp <= 0) {
    isCompleted = true;
    gameObject()->setActive(false);
  }
}

std::string CropStatus::timeText(double remainingSeconds) {
  // A span's components drop the fraction and the whole days, as a time span shows them.
  auto whole = std::int64_t(std::trunc(remainingSeconds));
  int hours = int((whole / 3600) % 24);
  int minutes = int((whole / 60) % 60);
  int seconds = int(whole % 60);
  if (hours != 0) return ov::Localization::localize("{0}:{1} Min", {std::to_string(hours), std::to_string(minutes)});
  if (minutes != 0) return std::to_string(minutes) + ":" + std::to_string(seconds);
  return ov::Localization::localize("{0} Sec", {std::to_string(seconds)});
}

}  // namespace orchava
