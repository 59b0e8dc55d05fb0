#pragma once
// The countdown every timed station step runs on (a grill cooking and burning, a juice place
// filling and pouring, a cake baking, a Grain product filling): an amount moves from `from`
// towards `to` by `perSecond` for each second of scaled game time, so a paused game holds it.
// `step` sees the amount before each frame's wait (the first time before any wait) and may end
// the countdown early by returning false; while `held` says so the amount stands still.
#include <functional>

#include "engine/core/Routine.h"

namespace ov {
class GameObject;
}

namespace orchava {

struct StationCountdown {
  float from = 0, to = 0, perSecond = 0;
  std::function<bool(float)> step;
  std::function<bool()> held = {};
  // Reaching `to` ends it (else the amount must pass it).
  bool endsAtTo = false;
};

// Runs until the amount is done or `step` ends it; `finished` (when given) says which.
ov::Routine stationCountdown(StationCountdown c, bool* finished = nullptr);

// A station's timer display: its bar is the image of its second child. Shows the display with
// the bar at `fill` (0 to 1); nothing when the display is absent.
void showTimerBar(ov::GameObject* timer, float fill);

}  // namespace orchava
