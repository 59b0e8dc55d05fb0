/*
 * Plays timed picture motions as chains in which the end of one tween or routine starts the next
 * step. The block moves to its middle point, then its logo pieces grow beside its squash; the
 * squash's end starts both the sky fade and the block's exit, and the fade's end closes the intro.
 * A cloud takes the same first step but then only leaves. A looping flying picture goes round
 * through a pause, a reset and a flight.
 */
#include "game/effects/HomeIntro.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/shell/SceneRoles.h"

namespace orchava {

using ov::Ease;
using ov::Tween;

namespace {

// Replaces the whole colour, so a picture's own tint gives way to white.
void setWhiteAlpha(ov::Image* img, float alpha) {
  if (img) img->color = ov::Color(1, 1, 1, alpha);
}

}  // namespace

// ------------------------------------------------------------------ SkyAnimation

void SkyAnimation::findSkyImage() {
  if (ov::GameObject* s = sky.get()) skyImage = s->getComponent<ov::Image>();
}

void SkyAnimation::onEnable() {
  // Cleared so that a block enabled again can welcome again.
  welcomed_ = false;
  if (sky.get()) findSkyImage();
  if (isCloud) movetoMidPointCloud();
  else movetoMidPoint();
}

void SkyAnimation::movetoMidPointCloud() {
  Tween::moveLocal(gameObject(), midPoint, kCloudIn).ease(Ease::Linear).onComplete([this] { onMidPointComplete(); });
}

void SkyAnimation::movetoMidPoint() {
  Tween::moveLocal(gameObject(), midPoint, kBlockIn).ease(Ease::Linear).onComplete([this] { onMidPointComplete(); });
}

void SkyAnimation::onMidPointComplete() {
  if (isCloud) {
    // A rest of 3.5 s, then 2 s of travel: speed is passed as the move's time, so a larger value
    // is slower.
    movetoEndPoint(3.5f, 2);
    return;
  }
  startRoutine(enableLogo());
  Tween::punchScale(gameObject(), {0, -0.3f, -0.3f}, kSquash).onComplete([this] { onPunchScaleComplete(); });
}

void SkyAnimation::movetoEndPoint(float waitTime, float speed) {
  Tween::moveLocal(gameObject(), endPoint, speed).delay(waitTime).ease(Ease::InOutBack);
}

void SkyAnimation::onPunchScaleComplete() {
  startRoutine(reduceSky());
  movetoEndPoint(2, 1);
}

ov::Routine SkyAnimation::enableLogo() {
  // Piece i starts to grow 0.3 * (i + 1) s into the routine; a missing piece still takes up its
  // share of the time.
  for (std::size_t i = 0; i < logoElements.size(); ++i) {
    co_await ov::seconds(kPieceEvery);
    if (ov::GameObject* piece = logoElements[i].get()) Tween::scale(piece, ov::Vec3::one(), kPieceGrow).ease(Ease::Linear);
  }
  co_await ov::nextFrame();
}

ov::Routine SkyAnimation::reduceSky() {
  co_await ov::seconds(kFadeWait);
  // From 1 at 0.35 a second the fade takes about 2.9 s, so the intro hides some 6.4 s after the
  // squash, well after the block's exit (2 s wait, 1 s move).
  float alpha = 1;
  while (alpha > 0) {
    alpha -= kFadePerSecond * ov::Time::deltaTime;
    if (!skyImage.get()) findSkyImage();
    setWhiteAlpha(skyImage.get(), alpha);
    co_await ov::nextFrame();
  }
  // The end of the intro: the welcome once, where there is a home screen to welcome to; the
  // intro hides either way.
  if (!welcomed_) {
    // A second fade, which reduceAlpha can start, finds this set and does not welcome twice.
    welcomed_ = true;
    if (shell::HomeWelcome* w = shell::homeWelcome()) w->enableWelcome();
  }
  ov::GameObject* go = gameObject();
  if (ov::alive(go)) (go->parent() ? go->parent() : go)->setActive(false);
  co_await ov::nextFrame();
}

void SkyAnimation::enableLogoElements() { startRoutine(enableLogo()); }

void SkyAnimation::reduceAlpha() { startRoutine(reduceSky()); }

// ------------------------------------------------------------------ FlyingObject

void FlyingObject::findImage() { objectImage = getComponent<ov::Image>(); }

void FlyingObject::start() {
  if (!objectImage.get()) findImage();
}

void FlyingObject::onEnable() {
  if (isCloud) {
    moveToCloud();
  } else {
    // Taken at each enabling; resetMoving puts the picture back here before every flight.
    startingPosition = gameObject()->localPosition;
    startRoutine(resetMoving());
  }
  if (isSky) startRoutine(reduceSky(kSkyFade));
}

void FlyingObject::moveToCloud() {
  speed = ov::DecorRandom::range(minSpeed, maxSpeed);
  Tween t = isLocal ? Tween::moveLocal(gameObject(), moveTarget, speed) : Tween::move(gameObject(), moveTarget, speed);
  t.ease(Ease::Linear);
}

ov::Routine FlyingObject::resetMoving() {
  // No older move may still be running when the position is put back after the pause.
  Tween::killAll(gameObject());
  co_await ov::seconds(ov::DecorRandom::range(kPauseMin, kPauseMax));
  gameObject()->localPosition = startingPosition;
  speed = ov::DecorRandom::range(minSpeed, maxSpeed);
  moveToTarget();
}

void FlyingObject::moveToTarget() {
  Tween t = isLocal ? Tween::moveLocal(gameObject(), moveTarget, speed) : Tween::move(gameObject(), moveTarget, speed);
  t.ease(Ease::Linear).onComplete([this] { OnMoveComplete(); });
}

void FlyingObject::OnMoveComplete() { startRoutine(resetMoving()); }

ov::Routine FlyingObject::reduceSky(float fadeSpeed) {
  if (!objectImage.get()) findImage();
  float a = 1;
  // The picture is looked up on each pass, so one destroyed during the fade ends the loop. From 1
  // at 0.4 a second the fade takes about 2.5 s.
  while (ov::Image* img = objectImage.get()) {
    if (img->color.a < 0.01f) break;
    a -= ov::Time::deltaTime * fadeSpeed;
    setWhiteAlpha(img, a);
    co_await ov::nextFrame();
  }
  co_await ov::nextFrame();
}

void FlyingObject::rotate() {
  turn_.turnForever(this, rotateAxis, rotateAngle, rotateSpeed);
}

// ------------------------------------------------------------------ LogoBobAnimation

void LogoBobAnimation::onEnable() {
  Tween::moveBy(gameObject(), {0, kRise, 0}, kHalfCycle).ease(Ease::InOutSine).loops(-1, ov::LoopType::Yoyo);
}

}  // namespace orchava
