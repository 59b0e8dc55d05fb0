/*
 * Moves an amount frame by frame for timed station steps, and draws the bar that shows it.
 */
#include "game/stations/Countdown.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace orchava {

namespace {

bool running(const StationCountdown& c, float v) {
  if (c.perSecond >= 0) return c.endsAtTo ? v < c.to : v <= c.to;
  return c.endsAtTo ? v > c.to : v >= c.to;
}

}  // namespace

ov::Routine stationCountdown(StationCountdown c, bool* finished) {
  // Cleared first, so an early end by step, or a routine dropped midway, leaves it false.
  if (finished) *finished = false;
  float v = c.from;
  while (running(c, v)) {
    if (c.step && !c.step(v)) co_return;
    co_await ov::nextFrame();
    // Holding skips only the change; step still runs each frame and can end the countdown.
    if (!c.held || !c.held()) v += c.perSecond * ov::Time::deltaTime;
  }
  if (finished) *finished = true;
}

void showTimerBar(ov::GameObject* timer, float fill) {
  if (!ov::alive(timer)) return;
  if (!timer->activeSelf()) timer->setActive(true);
  if (ov::GameObject* bar = timer->child(1))
    if (auto* img = bar->getComponent<ov::Image>()) img->fillAmount = fill < 0 ? 0 : fill > 1 ? 1 : fill;
}

}  // namespace orchava
