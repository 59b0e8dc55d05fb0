/*
 * Drives scene decorations, mostly through endless or one-shot tweens started when their object is
 * enabled. The case numbers set on a component choose what plays, and completion callbacks carry a
 * sequence on, as in the back-and-forth turn or the end of a flight. The pendulum uses no tween:
 * it works out its angle from the elapsed time in each update. Turns meant in world terms first
 * take off what the parents add.
 */
#include "game/effects/Decorations.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"

namespace orchava {

using ov::Ease;
using ov::Tween;

namespace {

constexpr float kDegToRad = float(M_PI) / 180.0f;

// The rotation an object's parents add to its own.
float parentRotation(ov::GameObject* go) { return go->rotation() - go->localRotation; }

}  // namespace

// ------------------------------------------------------------------ EnvironmentAnimations

void EnvironmentAnimations::onEnable() {
  startAnimation(myCase);
  DoAnimation();
}

void EnvironmentAnimations::start() {
  // Case 7 is a single punch that enabling has already started, so it is not begun a second time
  // here. The other cases start again and replace their tween.
  if (myCase != 7) startAnimation(myCase);
  startPosition = {gameObject()->localPosition.x, gameObject()->localPosition.y};
}

void EnvironmentAnimations::onDisable() {
  // Only the second animation's case 2 slides the object away, so only it needs the way back
  // before the next enabling.
  if (newCase == 2) gameObject()->localPosition = {startPosition.x, startPosition.y, 0};
}

void EnvironmentAnimations::rotateWorldZ(float degrees, bool looping) {
  // The wanted angle is a world angle: -1 degrees under parents turned by 30 becomes a local -31.
  // Each leg takes 2 s.
  Tween t = Tween::rotate(gameObject(), degrees - parentRotation(gameObject()), 2).ease(Ease::Linear).replacing();
  if (looping) t.loops(-1);
  else t.onComplete([this] { rotateAgain(); });
}

// Each case replaces a running tween of its kind, so the object shows one animation of its case
// at a time however often it starts.
void EnvironmentAnimations::startAnimation(int id) {
  ov::GameObject* go = gameObject();
  auto range = [](float a, float b) { return ov::DecorRandom::range(a, b); };
  switch (id) {
    case 1:
      // The random delay lets copies that are enabled together move out of step.
      Tween::punchScale(go, {0, -0.3f, -0.3f}, 2).loops(-1).delay(range(0.5f, 1.3f), true).replacing();
      break;
    case 2:
      Tween::punchPosition(go, {0, 0.3f, 0}, range(3, 4)).loops(-1).delay(range(0.4f, 1), true).replacing();
      break;
    case 3:
      rotateWorldZ(angle, false);
      break;
    case 4:
      if (auto* a = getComponent<ov::Animator>()) a->setTrigger(animatorParameter);
      break;
    case 5:
    case 8:
      Tween::punchPosition(go, {0, 0.5f, 0}, range(2, 3)).loops(-1).delay(range(0.4f, 1), true).replacing();
      break;
    case 6:
      rotateWorldZ(angle, true);
      break;
    case 7:
      Tween::punchScale(go, {-0.3f, 0, -0.3f}, 2).replacing();
      break;
    case 9:
      // `speed` is the duration in seconds here, so a larger value grows the object more slowly.
      Tween::scale(go, ov::Vec3::one(), speed).ease(Ease::Linear).replacing();
      break;
    case 10:
      Tween::punchScale(go, {2, 2, 0}, 2).loops(-1).replacing();
      break;
    case 11:
      ov::Debug::log("Case aa 11");
      (isLocal ? Tween::moveLocalY(go, 0, 1) : Tween::moveY(go, 0, 1)).ease(Ease::InOutBack).replacing();
      break;
    case 12:
      Tween::punchScale(go, {0, 0.5f, 0}, 2).loops(-1).replacing();
      break;
    case 13:
      Tween::scale(go, ov::Vec3::one(), 1).ease(Ease::OutBack).replacing();
      break;
    case 14:
      (isLocal ? Tween::moveLocalY(go, 15, 1) : Tween::moveY(go, 15, 1))
          .ease(Ease::Linear)
          .loops(-1, ov::LoopType::Yoyo)
          .replacing();
      break;
    default:
      break;
  }
}

void EnvironmentAnimations::rotateAgain() {
  // Case 3 swings between -1 and 4 degrees for as long as its tweens complete. Any other starting
  // angle, such as 10, is reached once and then gives way to -1.
  angle = angle == -1 ? 4 : -1;
  startAnimation(3);
}

void EnvironmentAnimations::DoAnimation() {
  if (newCase == 1) {
    Tween::punchScale(gameObject(), {0.2f, 0.2f, 0.2f}, 1, 3, 1).loops(-1);
  } else if (newCase == 2) {
    // The target is an anchored position, so an object without a RectTransform stays where it is.
    if (auto* rt = getComponent<ov::RectTransform>()) Tween::moveAnchored(rt, {-85, -25}, 0.8f).ease(Ease::OutBack);
  }
}

void EnvironmentAnimations::closeCurtain() { gameObject()->setActive(false); }

// ------------------------------------------------------------------ MoveObject

void MoveObject::onEnable() {
  startingPosition = gameObject()->localPosition;
  // Each enabling draws from what the last one left, so the wait shrinks.
  if (isDelay) delay = ov::DecorRandom::range(0.f, delay);
  moveToTarget();
  if (isLoopRotating) rotate();
}

void MoveObject::onDisable() {
  // The tweens go first, as one still running could move the object away from the restored
  // position.
  Tween::killAll(gameObject());
  gameObject()->localPosition = startingPosition;
}

void MoveObject::moveToTarget() {
  // `speed` is the flight's duration in seconds whatever the distance, so 4 is slower than 2.
  Tween t = isLocal ? Tween::moveLocal(gameObject(), moveTarget, speed) : Tween::move(gameObject(), moveTarget, speed);
  t.delay(delay).ease(Ease::Linear).onComplete([this] { OnMoveComplete(); });
}

void MoveObject::rotate() {
  turn_.turnForever(this, rotateAxis, rotateAngle, rotateSpeed);
}

void MoveObject::OnMoveComplete() {
  // Destroying wins over the end operation: `myCase` counts only when `onEndDestroy` is off.
  if (onEndDestroy) ov::destroy(gameObject());
  else performEndOperation(myCase);
}

void MoveObject::performEndOperation(int id) {
  // The parent is switched off rather than this object, so everything else under that parent
  // disappears too.
  if (id == 1)
    if (ov::GameObject* p = gameObject()->parent()) p->setActive(false);
}

// ------------------------------------------------------------------ MovePendulum

void MovePendulum::start() {
  // The object's other angles stay as they are; only its z swings.
  float half = angle * kDegToRad / 2;
  // A quaternion holds half the angle: for 20 degrees the ends are about (0.985, 0.174) and
  // (0.985, -0.174), that is +20 and -20.
  qStart = {std::cos(half), std::sin(half)};
  qEnd = {std::cos(-half), std::sin(-half)};
}

float MovePendulum::angleAt(float time) const {
  // The weight moves between 0 and 1 along a sine. At time 0 it is 1, which gives the `qEnd` side
  // (-20 for an angle of 20), and at 0.5 the object hangs at 0. With speed 1.5 a full swing takes
  // about 4.2 s.
  float w = (std::sin(time * speed + float(M_PI) / 2) + 1) / 2;
  float qw = qStart.w * (1 - w) + qEnd.w * w, qz = qStart.z * (1 - w) + qEnd.z * w;
  // `atan2` depends only on the ratio of the two parts, so the blend needs no scaling to unit
  // length first.
  return 2 * std::atan2(qz, qw) / kDegToRad;
}

void MovePendulum::update() {
  // Holds the time swung so far. Different initial values put pendulums out of phase.
  startTime += ov::Time::deltaTime;
  ov::GameObject* go = gameObject();
  go->localRotation = angleAt(startTime) - parentRotation(go);
}

}  // namespace orchava
