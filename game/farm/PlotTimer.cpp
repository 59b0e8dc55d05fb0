#include "game/farm/PlotTimer.h"

namespace orchava {

void PlotTimer::start(ov::DateTime now, int growSeconds) {
  date = now;
  targetPrepareDate = now.addSeconds(growSeconds);
  totalSecondsRequiredToPrepare = targetPrepareDate.secondsSince(now);
}

void PlotTimer::restore(ov::DateTime now, ov::DateTime target, int growSeconds) {
  targetPrepareDate = target;
  // The start was not stored: the span is the grow time, so the half-grown test reads as it did
  // when the crop was sown.
  date = target.addSeconds(-growSeconds);
  totalSecondsRequiredToPrepare = growSeconds;
  clamp(now, growSeconds);
}

bool PlotTimer::clamp(ov::DateTime now, int growSeconds) {
  if (remaining(now) <= growSeconds) return false;
  start(now, growSeconds);
  return true;
}

void PlotTimer::pause(ov::DateTime levelPauseDate) {
  isGamePaused = true;
  gamePausedDate = levelPauseDate;
}

void PlotTimer::resume(ov::DateTime now) {
  if (!isGamePaused) return;
  isGamePaused = false;
  targetPrepareDate = targetPrepareDate.addSeconds(now.secondsSince(gamePausedDate));
}

std::string plotDateText(ov::DateTime d) { return d.toStorageText(); }

std::optional<ov::DateTime> readPlotDate(const std::string& text) {
  if (auto d = ov::DateTime::fromStorageText(text)) return d;
  return ov::DateTime::parse(text, kLegacyPlotDatePattern);
}

}  // namespace orchava
