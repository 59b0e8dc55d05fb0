#pragma once
// The one flight along curves that the fly-to-target effect, the coins' fly-up and the
// character's jump share: after a start wait, one step per fixed-rate step of the engine, with
// curve time d = (game time since the first step) x rate; each step puts the item's local
// position at (x(d), y(d), 0) and, with scale curves, its local scale at (sx(d), sy(d), 0). The
// flight ends one step after the first step whose d reaches endAt, or at its next step once the item is
// gone (its screen left). It stands still while game time does (time scale 0).
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Curve.h"

namespace orchava::effects {

struct FlightCurves {
  ov::Curve x, y;
  std::optional<ov::Curve> scaleX, scaleY;
};

struct FlightPace {
  float rate = 1;      // curve time per second of game time
  float endAt = 1;     // the last step is the first with d at or past this
  float waitTime = 0;  // game seconds before the first step
};

// Game time as the current step sees it: the fixed step's own time inside a fixed step.
double gameTimeNow();

// Run on the component that owns the flight (startRoutine, or co_await from another routine).
ov::Routine curveFlight(ov::Ref<ov::GameObject> item, FlightCurves curves, FlightPace pace);

// Shows a turn of the object about its x or y axis, which a flat picture shows as its width
// (y) or height (x) times the turn's cosine, mirrored past 90 degrees; about z it is the
// object's own rotation. The base scale is taken at the first turn.
class AxisTurn {
 public:
  // "x", "y" or "z" (any letter case); anything else is z.
  static char axisOf(const std::string& name);
  void apply(ov::GameObject* go, char axis, float degrees);
  // Turns the owner's object by `degrees` every `seconds`, for ever, about the named axis.
  void turnForever(ov::Component* owner, const std::string& axisName, float degrees, float seconds);
  float angle = 0;

 private:
  bool haveBase_ = false;
  ov::Vec3 base_;
};

// Faces a flat object forward (angle 0) or back (about 180) about its y axis: a sprite flips,
// anything else mirrors its width.
void faceAboutY(ov::GameObject* go, float degrees);

}  // namespace orchava::effects
