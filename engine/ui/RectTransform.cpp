/*
 * Computes a widget's rect from its anchors and its parent's rect, and converts between local,
 * world and screen positions. Nothing is cached: rect() climbs the parents at each call, so a
 * change of size higher up shows at once. Screen conversions need a canvas above the object.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace ov {

RectTransform* rectOf(const GameObject* go) { return go ? go->getComponent<RectTransform>() : nullptr; }

Rect RectTransform::parentRect() const {
  GameObject* p = gameObject()->parent();
  RectTransform* pr = rectOf(p);
  return pr ? pr->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect p = parentRect();
  // Under a parent 1920 wide, anchors 0 to 1 with sizeDelta -40 give 1880; with both anchors equal
  // the width is sizeDelta alone.
  float w = p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::setSize(Vec2 s) {
  Rect p = parentRect();
  sizeDelta = {s.x - p.w * (anchorMax.x - anchorMin.x), s.y - p.h * (anchorMax.y - anchorMin.y)};
}

void RectTransform::setSizeWithCurrentAnchors(bool horizontal, float s) {
  Vec2 cur = size();
  setSize(horizontal ? Vec2{s, cur.y} : Vec2{cur.x, s});
}

namespace {
// The anchor reference point in the parent's local units.
Vec2 anchorReference(const RectTransform& rt) {
  Rect p = rt.parentRect();
  // p.x is measured from the parent's pivot: in a parent 200 wide with a centred pivot, it is
  // -100, so both anchors at 0 refer to -100 and both at 1 to 100.
  return {p.x + p.w * (rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x),
          p.y + p.h * (rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y)};
}
}  // namespace

Vec2 RectTransform::anchoredPosition() const {
  Vec2 ref = anchorReference(*this);
  Vec3 lp = gameObject()->localPosition;
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::setAnchoredPosition(Vec2 a) {
  Vec2 ref = anchorReference(*this);
  Vec3& lp = gameObject()->localPosition;
  lp = {ref.x + a.x, ref.y + a.y, lp.z};
}

void RectTransform::fillParent() { fillParent(0, 0, 0, 0); }

void RectTransform::fillParent(float l, float b, float r, float t) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(l + r), -(b + t)};
  // Comes after the anchors and pivot, which the reference point depends on. Margins of 30 left
  // and 10 right make the rect 40 narrower and shift it 10 to the right.
  setAnchoredPosition({(l - r) / 2, (b - t) / 2});
}

void RectTransform::worldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const GameObject* go = gameObject();
  out[0] = go->transformPoint({r.x, r.y});
  out[1] = go->transformPoint({r.x, r.yMax()});
  out[2] = go->transformPoint({r.xMax(), r.yMax()});
  out[3] = go->transformPoint({r.xMax(), r.y});
}

Canvas* RectTransform::canvas() const { return gameObject()->getComponentInParent<Canvas>(); }

Rect RectTransform::boundsOf(const std::function<Vec2(Vec3)>& fn) const {
  Vec3 w[4];
  worldCorners(w);
  // Starts inside out, so the first corner replaces both limits.
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (auto& p : w) {
    Vec2 s = fn(p);
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return Rect::fromMinMax(mn, mx);
}

Rect RectTransform::screenRect() const {
  Canvas* c = canvas();
  if (!c) return {};
  return boundsOf([c](Vec3 p) { return c->worldToScreen(p); });
}

Vec2 RectTransform::screenPosition() const {
  Canvas* c = canvas();
  return c ? c->worldToScreen(gameObject()->position()) : Vec2{};
}

void RectTransform::setScreenPosition(Vec2 screen) {
  Canvas* c = canvas();
  if (!c) return;
  Vec3 w = c->screenToWorld(screen);
  // Keeps the object's depth; only x and y follow the screen point.
  w.z = gameObject()->position().z;
  gameObject()->setPosition(w);
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  Canvas* c = canvas();
  if (!c) return false;
  Vec3 ls = gameObject()->lossyScale();
  if (ls.x == 0 || ls.y == 0) return false;  // scaled away
  // The point is taken into local units, so rotation and scale need no handling in the test
  // itself.
  Vec3 local = gameObject()->inverseTransformPoint(c->screenToWorld(screen));
  return rect().contains({local.x, local.y});
}

}  // namespace ov
