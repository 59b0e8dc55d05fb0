/*
 * Keeps each piece of scenery moving by having the completion of one tween start the next, with no
 * central loop. Fish repeat a path and check their height on each step to decide when to flip. A
 * ripple's fade, not its growth, drives its cycle through reset, new place and new growth. Cows
 * and vehicles share a short turn helper that runs before each move; a cow keeps its place in an
 * index, a vehicle keeps its direction in its object's name.
 */
#include "game/effects/Scenery.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/effects/CurveFlight.h"

namespace orchava {

using ov::Ease;
using ov::Tween;

namespace {

// The colour a ripple fades: its sprite's, else its picture's; with the component that owns it.
struct Tint {
  ov::Component* owner = nullptr;
  // Points into owner, so it is valid only while that component lives; the fades are started on
  // owner for that reason.
  ov::Color* color = nullptr;
};
Tint tintOf(ov::GameObject* go) {
  // A sprite wins when the object has both; with neither, color stays null and the callers stop.
  if (auto* r = go->getComponent<ov::SpriteRenderer>()) return {r, &r->color};
  if (auto* g = go->getComponent<ov::Graphic>()) return {g, &g->color};
  return {};
}

// A turn about y by 180 degrees: a sprite flips; a picture mirrors its first child (the body)
// or itself, so the fish's own shrinking scale is left alone.
void halfTurnAboutY(ov::GameObject* go) {
  if (auto* r = go->getComponent<ov::SpriteRenderer>()) {
    r->flipX = !r->flipX;
    return;
  }
  ov::GameObject* body = go->childCount() > 0 ? go->child(0) : go;
  body->localScale.x = -body->localScale.x;
}

// A quick turn about y to an angle, shown by facing forward or back; at its end `done`.
template <class F>
void turnTo(ov::Component* owner, float& facing, float degrees, float time, F done) {
  // The tween holds facing by reference until the turn ends, so it must live as long as owner; the
  // callers pass a field of the owner itself.
  Tween::to(
      owner, [&facing] { return facing; },
      [owner, &facing](float v) {
        facing = v;
        effects::faceAboutY(owner->gameObject(), v);
      },
      degrees, time)
      .ease(Ease::Linear)
      .onComplete(done);
}

}  // namespace

// ------------------------------------------------------------------ FishMovement

void FishMovement::awake() {
  initialPosition = gameObject()->localPosition;
  initialScale = gameObject()->localScale;
}

void FishMovement::onEnable() {
  gameObject()->localPosition = initialPosition;
  StartMoving();
}

void FishMovement::onDisable() {
  // Ends both the lap and the shrinking; left running, the latter would go on changing the scale
  // restored below.
  Tween::killAll(gameObject());
  gameObject()->localScale = initialScale;
}

void FishMovement::StartMoving() {
  StartScale();
  void (FishMovement::*rule)() = nullptr;
  if (fish1) rule = &FishMovement::rotateFish1;
  else if (fish2) rule = &FishMovement::rotateFish2;
  else return;
  // The integer range leaves out its upper end, hence the + 1: a lap lasts 60 to 79 s.
  lap_ = ov::DecorRandom::range(kLapMin, kLapMax + 1);
  Tween::movePath(gameObject(), gameObject()->name, float(lap_))
      .ease(Ease::Linear)
      .onUpdate([this, rule] { (this->*rule)(); })
      .onComplete([this] { PathComplete(); });
}

void FishMovement::StartScale() {
  ov::Vec3 s = gameObject()->localScale;
  // The 20 s of shrinking fit within even the shortest lap, and only onDisable gives the first
  // size back.
  Tween::scale(gameObject(), {kShrinkTo, kShrinkTo, s.z}, kShrinkTime).ease(Ease::Linear);
}

void FishMovement::PathComplete() { StartMoving(); }

void FishMovement::turn() {
  halfTurnAboutY(gameObject());
  rotate = !rotate;
}

void FishMovement::rotateFish1() {
  float y = gameObject()->localPosition.y;
  // rotate remembers the side, so the fish turns once per crossing and not on every step: at y 0.5
  // it turns back, stays so while above, and turns forward again at 0.3 or lower.
  if ((y > kFlipY && !rotate) || (y <= kFlipY && rotate)) turn();
}

void FishMovement::rotateFish2() {
  float y = gameObject()->localPosition.y;
  // The opposite of rotateFish1, except that a fish exactly on the line faces forward under both
  // rules.
  if ((y < kFlipY && !rotate) || (y >= kFlipY && rotate)) turn();
}

// ------------------------------------------------------------------ WaveScale

void WaveScale::onEnable() { scaleWave(); }

void WaveScale::scaleWave() {
  float delay = ov::DecorRandom::range(1.f, 3.f);
  float grow = ov::DecorRandom::range(2.f, 3.f);
  ov::Vec3 s = gameObject()->localScale;
  // The fade is started by the growth's own start, so the two run side by side.
  Tween::scale(gameObject(), {kGrowTo, kGrowTo, s.z}, grow).delay(delay).ease(Ease::Linear).onStart([this] { fadeOut(); });
}

void WaveScale::fadeOut() {
  Tint t = tintOf(gameObject());
  if (!t.color) return;
  // The fade's end moves the cycle on: with a growth of 2.8 s and a fade of 1.2 s, the ripple is
  // reset before it reaches full size.
  Tween::fade(t.owner, *t.color, 0, ov::DecorRandom::range(1.f, 3.f)).ease(Ease::Linear).onComplete([this] {
    resetValues();
  });
}

void WaveScale::resetValues() {
  // A growth still running ends where it is.
  Tween::killAll(gameObject());
  // At zero size the return to full alpha cannot be seen.
  gameObject()->localScale = {0, 0, 0};
  Tint t = tintOf(gameObject());
  if (!t.color) return;
  Tween::fade(t.owner, *t.color, 1, 0.1f).ease(Ease::Linear).onComplete([this] { setPosition(); });
}

void WaveScale::setPosition() {
  gameObject()->localPosition = {ov::DecorRandom::range(-3.7f, 3.f), ov::DecorRandom::range(-1.4f, 1.3f), 0};
  gameObject()->localScale = {0, 0, 0};
  scaleWave();
}

// ------------------------------------------------------------------ SamPleRotate

int SamPleRotate::sortingOrderAt(float worldY) { return -int(std::trunc(worldY * 5)); }

void SamPleRotate::start() { startRotate(); }

void SamPleRotate::update() {
  // Worked out again each frame because the walk changes the height: y -1.5 gives 7 and y 1.5
  // gives -7.
  if (auto* r = getComponent<ov::SpriteRenderer>()) r->sortingOrder = sortingOrderAt(gameObject()->position().y);
}

void SamPleRotate::startRotate() {
  // A pasture without points has nowhere to walk.
  if (cowPasture.empty()) return;
  // The index is a public field, so a value outside the list starts the round again at the first
  // point.
  if (i < 0 || i >= int(cowPasture.size())) i = 0;
  turnTo(this, facing_, cowPasture[std::size_t(i)].z, kTurnTime, [this] { rotateComplete(); });
}

void SamPleRotate::rotateComplete() {
  ov::Debug::log("Another Script");
  // startRotate has put i within the list; cowPasture must not get shorter during the turn.
  ov::Vec3 p = cowPasture[std::size_t(i)];
  Tween::moveLocal(gameObject(), {p.x, p.y, gameObject()->localPosition.z}, kWalkTime)
      .ease(Ease::Linear)
      .onComplete([this] { moveCompleted(); });
}

void SamPleRotate::moveCompleted() {
  i = i + 1 >= int(cowPasture.size()) ? 0 : i + 1;
  startRoutine(cowWaitingTime());
}

ov::Routine SamPleRotate::cowWaitingTime() {
  co_await ov::seconds(ov::DecorRandom::range(kWaitMin, kWaitMax));
  startRotate();
}

// ------------------------------------------------------------------ CarMoving

void CarMoving::start() { startRotate(gameObject()->name); }

void CarMoving::startRotate(const std::string& id) {
  float angle;
  // Name "1" faces 0 and drives to entry 1 of the road, "2" faces 180 and drives to entry 0. With
  // another name the vehicle never sets off.
  if (id == "1") angle = 0;
  else if (id == "2") angle = 180;
  else return;
  turnTo(this, facing_, angle, kTurnTime, [this] { rotateComplete(); });
}

void CarMoving::rotateComplete() { startMoving(returnTargetPosition(gameObject()->name)); }

float CarMoving::returnTargetPosition(const std::string& id) const {
  // A road without both ends keeps the vehicle where it is.
  if (startPositions.size() < 2) return gameObject()->localPosition.x;
  if (id == "1") return startPositions[1].x;
  if (id == "2") return startPositions[0].x;
  return 0;
}

void CarMoving::startMoving(float target) {
  float delay = ov::DecorRandom::range(1.f, 3.f);
  float drive = ov::DecorRandom::range(3.f, 8.f);
  Tween::moveLocalX(gameObject(), target, drive).delay(delay).ease(Ease::Linear).onComplete([this] { movecomplete(); });
}

void CarMoving::movecomplete() {
  // The name is swapped before the turn, since startRotate reads the next direction from it.
  setVehicalName(gameObject()->name);
  startRotate(gameObject()->name);
}

void CarMoving::setVehicalName(const std::string& id) {
  if (id == "1") gameObject()->name = "2";
  else if (id == "2") gameObject()->name = "1";
}

}  // namespace orchava
