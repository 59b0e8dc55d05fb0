/*
 * Plays short effects through three means: tweens for pops, hops and wobbles, `curveFlight` for
 * the coins and the character, and per-frame updates for the particles, the spinners and the
 * size-keeping mark. Where an effect can be started again while it runs, the component keeps the
 * tween or the rest position, so that the new run starts from rest. Effects that end for good stop
 * their particles or picture first and destroy the object after a delay, or leave it in place
 * while a burst plays.
 */
#include "game/effects/Feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleEffect.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/Services.h"

namespace orchava {

using ov::Ease;
using ov::Tween;

// ------------------------------------------------------------------ CuttingParticles

void CuttingParticles::start() { target = kTarget; }

void CuttingParticles::update() {
  ov::Vec3 p = gameObject()->position();
  // The goal is an offset from the farm's origin, so the same target serves farms placed anywhere
  // in the world.
  float dx = origin.x + target.x - p.x, dy = origin.y + target.y - p.y;
  // Each step covers only a share of the remaining way, so the exact corner might never be
  // reached. Coming within `kReach` counts as arrival.
  if (std::sqrt(dx * dx + dy * dy) <= kReach) {
    ov::destroy(gameObject());
    return;
  }
  // At speed 3 a frame of 0.05 s covers 15 percent of what remains. The clamp keeps a long frame
  // from overshooting: 0.5 s would give 1.5 and is cut to 1.
  float k = std::clamp(ov::Time::deltaTime * speed, 0.f, 1.f);
  gameObject()->setPosition({p.x + dx * k, p.y + dy * k, 0});
}

// ------------------------------------------------------------------ ItemTweenAnimations

void ItemTweenAnimations::basketJump(ov::GameObject* basket) {
  if (!ov::alive(basket)) return;
  // Drops finished hops and baskets that are gone, so the list stays short and a match found below
  // is still running.
  std::erase_if(hops_, [](const auto& h) { return !h.first || !h.second.isActive(); });
  auto running = std::find_if(hops_.begin(), hops_.end(), [basket](const auto& h) { return h.first.get() == basket; });
  if (running != hops_.end()) {
    running->second.complete();
    hops_.erase(running);
  }
  // The punch is in the parent's units: under a canvas scaled to 0.01 it becomes 10, which is 0.1
  // in the world. A zero or negative scale counts as 1, which avoids a division by zero.
  float scale = basket->parent() ? basket->parent()->lossyScale().y : 1;
  hops_.emplace_back(basket, Tween::punchPosition(basket, {0, kHop / (scale > 0 ? scale : 1), 0}, kHopTime));
}

void ItemTweenAnimations::coinsMoveUp(ov::GameObject* coins, ov::GameObject* target) {
  if (!ov::alive(coins) || !ov::alive(target)) return;
  // Both positions are local, so the path only fits when the coins' and the target's parents share
  // the same frame.
  ov::Vec3 c = coins->localPosition, t = target->localPosition;
  float side = float(ov::DecorRandom::range(kSideMin, kSideMax + 1));
  // From (0, 0) to a target at (200, 300) with a side step of 30, x stays around 0 until 0.4, is
  // 30 at 0.8 and 480 at 1.1, past the target. Meanwhile y passes 100, 20 and 0 before it climbs
  // to 300. At `kCoinsRate` the key at 1.1 falls 2.2 s after the start.
  ov::Curve x({{0, c.x}, {1.1f, t.x + kCoinsPastTarget}});
  x.addKey(0.4f, c.x);
  x.addKey(0.8f, c.x + side);
  ov::Curve y({{0, c.y}, {1.1f, t.y}});
  y.addKey(0.4f, c.y + kCoinsRise);
  y.addKey(0.6f, c.y + kCoinsDip);
  y.addKey(0.8f, c.y);
  startRoutine(rotateAnimation(coins, std::move(x), std::move(y), kCoinsWait));
}

ov::Routine ItemTweenAnimations::rotateAnimation(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY,
                                                 float waitTime) {
  // Made before the await: temporaries inside a co_await expression are not safe with GCC 12.
  effects::FlightCurves curves{std::move(curveX), std::move(curveY), {}, {}};
  ov::Routine flight = effects::curveFlight(item, std::move(curves), {kCoinsRate, kCoinsEnd, waitTime});
  co_await flight;
  ov::GameObject* go = item.get();
  if (!go) co_return;
  if (auto* p = go->getComponent<ov::ParticleEffect>()) p->stop();
  // The delay leaves particles already in the air time to fade before the object goes.
  ov::destroy(go, 2);
}

void ItemTweenAnimations::coinsReached() {
  if (auto* p = getComponent<ov::ParticleEffect>()) p->stop();
  ov::destroy(gameObject(), 1);
}

// ------------------------------------------------------------------ SeedingPopUpAnimation

void SeedingPopUpAnimation::onEnable() {
  pop_.complete();
  pop_ = Tween::punchScale(gameObject(), {0.5f, 0.5f, 0}, 0.1f);
}

ov::Routine SeedingPopUpAnimation::PlayAnimation() {
  // Waits as long as the popup's own pop in `onEnable` lasts, so the pieces follow it.
  co_await ov::seconds(0.1);
  for (ov::Tween& t : piecePops_) t.complete();
  piecePops_.clear();
  for (const ov::Ref<ov::GameObject>& piece : SeedingPopUp)
    if (ov::GameObject* go = piece.get()) piecePops_.push_back(Tween::punchScale(go, {5, 5, 0}, 0.05f));
}

void SeedingPopUpAnimation::playOn(ov::GameObject* popup) {
  if (!ov::alive(popup)) return;
  // The routine runs on the popup itself, so the popup must be shown before this call. An inactive
  // one is skipped.
  if (auto* pop = popup->getComponent<SeedingPopUpAnimation>(); pop && popup->activeInHierarchy())
    pop->startRoutine(pop->PlayAnimation());
}

void HoldsItsSize::lateUpdate() {
  ov::GameObject* go = gameObject();
  ov::GameObject* piece = go->parent();
  if (!piece) return;
  ov::Vec3 s = piece->localScale;
  // A scale close to zero, as a piece may pass through while it is punched, would give a huge
  // inverse, so 1 is used instead.
  auto inverse = [](float v) { return std::abs(v) > 1e-3f ? 1 / v : 1.f; };
  // With the piece at scale 6 and a rest x of 30, the mark gets scale 1/6 and x 5, which shows as
  // 1 and 30. Only the direct parent's scale is undone, and the mark's own x and y scale is taken
  // to be 1.
  go->localScale = {inverse(s.x), inverse(s.y), 1};
  go->localPosition = {rest_.x * inverse(s.x), rest_.y * inverse(s.y), rest_.z};
}

// ------------------------------------------------------------------ Blast

void Blast::start() { moveTowardsTarget(); }

void Blast::moveTowardsTarget() {
  services::sounds().playRocket(getComponent<ov::AudioSource>());
  // The target is in the parent's units, and the random duration keeps rockets launched together
  // from arriving as one.
  Tween::moveLocal(gameObject(), {target.x, target.y, 0}, ov::DecorRandom::range(kFlightMin, kFlightMax))
      .ease(Ease::Linear)
      .onComplete([this] { TargetReached(); });
}

void Blast::TargetReached() {
  // Only the picture is hidden. The object stays active, so the burst can play at the point of
  // arrival.
  if (ov::Image* img = rocketImage.get()) img->setEnabled(false);
  if (ov::ParticleEffect* p = blast.get()) p->play();
}

// ------------------------------------------------------------------ CharacterAnimation

void CharacterAnimation::start() {
  // `onEnable` has usually been here already, and by now the flight may have moved the object.
  // Recording again would make a place along the way the one to return to.
  if (recorded_) return;
  startPosition = gameObject()->localPosition;
  startScale = gameObject()->localScale;
  recorded_ = true;
}

void CharacterAnimation::onEnable() {
  // The first enabling comes before the first frame: the place to come back to is taken here.
  if (!recorded_) start();
  // The scale is taken anew at each enabling, as it is the size the flight ends with. The position
  // is kept from the first time.
  startScale = gameObject()->localScale;
  movetoTarget(gameObject());
}

// Puts the character back so that the next enabling flies the whole way again.
void CharacterAnimation::onDisable() { gameObject()->localPosition = startPosition; }

void CharacterAnimation::movetoTarget(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  ov::Vec3 p = item->localPosition, s = item->localScale;
  ov::Curve x({{0, p.x}, {2, targetPosition.x}});
  ov::Curve y({{0, p.y}, {2, targetPosition.y}});
  // The character rises 50 above the target and drops onto it. At `kRate` the peak comes after 0.3
  // s, the landing after 0.4 s, and the flight runs on to 2.1, or 0.42 s, so the last keys are
  // passed.
  y.addKey(1.5f, targetPosition.y + kHop);
  // Swells by 0.3 early in the jump and shrinks back to `startScale` at the landing.
  ov::Curve sx({{0.1f, s.x}, {0.7f, s.x + kSwell}});
  sx.addKey(2, startScale.x);
  ov::Curve sy({{0.1f, s.y}, {0.7f, s.y + kSwell}});
  sy.addKey(2, startScale.y);
  startRoutine(rotateItem(item, std::move(x), std::move(y), std::move(sx), std::move(sy), kWait));
}

ov::Routine CharacterAnimation::rotateItem(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY,
                                           ov::Curve scaleX, ov::Curve scaleY, float waitTime) {
  effects::FlightCurves curves{std::move(curveX), std::move(curveY), std::move(scaleX), std::move(scaleY)};
  ov::Routine flight = effects::curveFlight(item, std::move(curves), {kRate, kEnd, waitTime});
  co_await flight;
}

// ------------------------------------------------------------------ NewGame

void NewGame::start() {
  // The wobble is set up first: about x or y it records the base scale, which has to happen before
  // `doScale` begins to punch that scale.
  doAnimation();
  doScale();
}

void NewGame::doAnimation() {
  char axis = effects::AxisTurn::axisOf(rotateAxis);
  if (axis == 'z') {
    Tween::punchRotation(gameObject(), rotateAngle, rotateSpeed).loops(-1).delay(myDelay, true);
    return;
  }
  // About x or y a flat button shows the wobble as a squeeze of its height or width.
  turn_.apply(gameObject(), axis, 0);
  float amplitude = rotateAngle;
  Tween::to(
      this, [] { return 0.f; },
      [this, axis, amplitude](float t) {
        // Three full waves that die away as t runs from 0 to 1. With an amplitude of 10 the first
        // peak, at t = 1/12, is about 9.2 degrees. Every loop starts and ends at 0, so the repeats
        // join without a jump.
        turn_.apply(gameObject(), axis, amplitude * (1 - t) * std::sin(t * 2 * float(M_PI) * 3));
      },
      1.f, rotateSpeed)
      .ease(Ease::Linear)
      .loops(-1)
      .delay(myDelay, true);
}

void NewGame::doScale() {
  // `scaleSpeed` is the length of one punch in seconds, and the negative amounts make the button
  // shrink first.
  Tween::punchScale(gameObject(), {-0.3f, -0.3f, -0.3f}, scaleSpeed).loops(-1).delay(myDelay, true);
}

// ------------------------------------------------------------------ spinners

void Rotate::update() { gameObject()->localRotation += speed * ov::Time::deltaTime; }

void CommonLoadingRotate::update() { gameObject()->localRotation += speed * ov::Time::unscaledDeltaTime; }

// ------------------------------------------------------------------ display helpers

void AutoHideObject::start() { startRoutine(AutoHide()); }

ov::Routine AutoHideObject::AutoHide() {
  co_await ov::seconds(kAfter);
  // Removes the object for good, so it cannot be shown again afterwards.
  ov::destroy(gameObject());
}

void GrayScaleSprite::start() {
  if (auto* img = getComponent<ov::Image>()) img->grayscale = 1;
}

void FarmBackground::awake() { SetBG(); }

void FarmBackground::SetBG() {
  auto* r = getComponent<ov::SpriteRenderer>();
  AssetBundleManager* packages = AssetBundleManager::bundleManagerInstance;
  // Without a renderer or a living package manager the backdrop keeps the picture it already has.
  // `awake` asks only once, so a manager that appears later needs another call of `SetBG`.
  if (!r || !ov::alive(packages)) return;
  r->sprite = packages->shopSprite(spriteName);
}

}  // namespace orchava
