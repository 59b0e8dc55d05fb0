/*
 * Flies a pooled image from a source to a target. A flight goes through take, setUp, arc and
 * giveBack in that order: setUp brings image and marker under one parent, so their local positions
 * can serve as the arc's ends. arc only moves and scales the image; returning it to the pool is
 * left to the caller.
 */
#include "game/stations/Flight.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/motion/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace orchava::flight {

using ov::GameObject;
using ov::Vec3;

bool canFly(Pool& pool) {
  pool.erase(std::remove_if(pool.begin(), pool.end(), [](const ov::Ref<GameObject>& r) { return !r; }), pool.end());
  return pool.size() >= 2;
}

Taken take(Pool& pool) {
  if (!canFly(pool)) return {};
  // canFly has just dropped the lost images and found at least two, so both front() calls here are
  // valid. The marker stays in the pool: from A, B, C the first flight takes A with marker B, and
  // the next takes B with marker C.
  GameObject* fly = pool.front().get();
  pool.erase(pool.begin());
  return {fly, pool.front().get()};
}

void giveBack(Pool& pool, GameObject* fly) {
  if (!ov::alive(fly)) return;
  fly->setActive(false);
  // Call once per take; a repeated image is not filtered out and would be handed to two flights.
  pool.push_back(fly);
}

namespace {
void setPicture(GameObject* go, const ov::SpriteRef& picture) {
  if (auto* img = go->getComponent<ov::Image>()) {
    img->sprite = picture;
    img->preserveAspect = true;
  }
}
}  // namespace

void setUp(GameObject* fly, GameObject* marker, GameObject* source, GameObject* target,
           const ov::SpriteRef& picture, ov::Vec2 size) {
  if (marker && target) {
    // The target's local position means the same spot only under the target's parent, so it must
    // be copied before the move to the source's parent.
    marker->setParent(target->parent(), false);
    marker->localPosition = target->localPosition;
    setPicture(marker, picture);
    marker->setParent(source->parent(), true);
    marker->setActive(false);
  }
  fly->setParent(source->parent(), false);
  fly->localPosition = source->localPosition;
  fly->localScale = source->localScale;
  fly->localRotation = 0;
  if (auto* rt = fly->getComponent<ov::RectTransform>()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
  }
  setPicture(fly, picture);
  fly->setAsLastSibling();
  fly->setActive(true);
}

Vec3 worldToLocalOffset(const GameObject* go, Vec3 worldOffset) {
  const GameObject* p = go ? go->parent() : nullptr;
  Vec3 s = p ? p->lossyScale() : Vec3::one();
  // Under a parent scaled by 2, a world offset of 1 becomes 0.5; a zero scale leaves the offset as
  // it is instead of dividing by it.
  auto undo = [](float v, float scale) { return scale != 0 ? v / scale : v; };
  return {undo(worldOffset.x, s.x), undo(worldOffset.y, s.y), worldOffset.z};
}

ov::Routine arc(ov::Ref<GameObject> fly, ArcShape shape, Vec3 from, Vec3 to, Vec3 scale) {
  // Measured once, under the parent the image has at the start, so setUp must have run before.
  Vec3 bump = worldToLocalOffset(fly.get(), {shape.bump, shape.bump, 0});
  ov::Curve x = shape.bump != 0 ? ov::Curve({{0, from.x}, {0.4f, from.x + bump.x}, {1.2f, to.x}})
                                : ov::Curve({{0, from.x}, {1.2f, to.x}});
  ov::Curve y = shape.bump != 0 ? ov::Curve({{0, from.y}, {0.4f, from.y + bump.y}, {1.2f, to.y}})
                                : ov::Curve({{0, from.y}, {1.2f, to.y}});
  auto scaleCurve = [&](float s) {
    // For kBasketArc and a scale of 1, this goes from 1 up to 2.5 at t = 0.7, back to 1 at 1.1 and
    // to 0 at 1.2.
    return ov::Curve({{0.1f, s}, {shape.peakTime, s + shape.peakAdd}, {1.1f, s}, {1.2f, 0}});
  };
  ov::Curve sx = scaleCurve(scale.x), sy = scaleCurve(scale.y);
  // One clock for the whole arc: the time of the fixed steps it is advanced in.
  const double start = ov::Time::fixedTime;
  float t = 0;
  while (t < 1.3f) {
    GameObject* go = fly.get();
    if (!go) co_return;
    go->localPosition = {x.evaluate(t), y.evaluate(t), 0};
    go->localScale = {sx.evaluate(t), sy.evaluate(t), 1};
    // t reaches 1.3 after 0.325 seconds at rate 4, and after about 0.43 at rate 3.
    t = float((ov::Time::fixedTime - start) * shape.rate);
    co_await ov::fixedUpdate();
  }
}

}  // namespace orchava::flight
