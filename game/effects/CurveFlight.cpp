/*
 * Moves objects along curves and fakes turns of flat pictures. `curveFlight` is a routine that
 * samples its curves against game time, while `AxisTurn` turns an angle into a rotation or a
 * scale, and its endless turn feeds `apply` from a tween.
 */
#include "game/effects/CurveFlight.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace orchava::effects {

double gameTimeNow() { return ov::Time::inFixedStep ? ov::Time::fixedTime : ov::Time::time; }

ov::Routine curveFlight(ov::Ref<ov::GameObject> item, FlightCurves curves, FlightPace pace) {
  co_await ov::seconds(pace.waitTime);
  double start = gameTimeNow();
  while (true) {
    ov::GameObject* go = item.get();
    if (!go) co_return;
    // Rate 0.5 with an end at 1.2, for example, flies for about 2.4 s of game time.
    float d = float(gameTimeNow() - start) * pace.rate;
    go->localPosition = {curves.x.evaluate(d), curves.y.evaluate(d), 0};
    if (curves.scaleX && curves.scaleY) go->localScale = {curves.scaleX->evaluate(d), curves.scaleY->evaluate(d), 0};
    co_await ov::fixedUpdate();
    if (d >= pace.endAt) co_return;
  }
}

char AxisTurn::axisOf(const std::string& name) {
  char c = name.empty() ? 'z' : char(std::tolower(static_cast<unsigned char>(name[0])));
  return c == 'x' || c == 'y' ? c : 'z';
}

void AxisTurn::apply(ov::GameObject* go, char axis, float degrees) {
  angle = degrees;
  if (!ov::alive(go)) return;
  if (axis == 'z') {
    go->localRotation = degrees;
    return;
  }
  if (!haveBase_) {
    base_ = go->localScale;
    haveBase_ = true;
  }
  // Scaling starts from the stored base, so steps never compound: 60 degrees shows half the width,
  // 180 degrees the full width mirrored.
  float c = std::cos(degrees * float(M_PI) / 180.0f);
  if (axis == 'y') go->localScale.x = base_.x * c;
  else go->localScale.y = base_.y * c;
}

void AxisTurn::turnForever(ov::Component* owner, const std::string& axisName, float degrees, float seconds) {
  char axis = axisOf(axisName);
  if (axis == 'z') {
    ov::Tween::rotate(owner->gameObject(), degrees, seconds).ease(ov::Ease::Linear).loops(-1);
    return;
  }
  // Takes the base scale and sets `angle` to 0, the value the tween below starts from.
  apply(owner->gameObject(), axis, 0);
  ov::Tween::to(
      owner, [this] { return angle; }, [this, owner, axis](float v) { apply(owner->gameObject(), axis, v); }, degrees,
      seconds)
      .ease(ov::Ease::Linear)
      .loops(-1);
}

void faceAboutY(ov::GameObject* go, float degrees) {
  if (!ov::alive(go)) return;
  bool back = std::cos(degrees * float(M_PI) / 180.0f) < 0;
  if (auto* r = go->getComponent<ov::SpriteRenderer>()) {
    r->flipX = back;
    return;
  }
  // Going through the absolute width makes repeated calls with the same angle harmless.
  go->localScale.x = back ? -std::fabs(go->localScale.x) : std::fabs(go->localScale.x);
}

}  // namespace orchava::effects
