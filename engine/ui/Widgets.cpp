#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov {

// ---------------------------------------------------------------- Selectable
void Selectable::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

bool Selectable::isInteractable() const { return interactable && ui::groupState(gameObject()).interactable; }

Color Selectable::stateColor() const {
  if (!isInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

void Selectable::onPointerDown(PointerEvent&) {
  if (isInteractable()) pressed_ = true;
}
void Selectable::onPointerUp(PointerEvent&) { pressed_ = false; }
void Selectable::onPointerEnter(PointerEvent&) { hovered_ = true; }
void Selectable::onPointerExit(PointerEvent&) {
  hovered_ = false;
  pressed_ = false;
}

// ---------------------------------------------------------------- Button
void Button::onPointerClick(PointerEvent&) {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

// ---------------------------------------------------------------- Toggle
void Toggle::setIsOn(bool on, bool notify) {
  bool changed = on != isOn;
  isOn = on;
  if (Graphic* g = graphic.get()) g->setEnabled(isOn);
  if (changed && notify) onValueChanged.invoke(isOn);
}

void Toggle::onPointerClick(PointerEvent&) {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn);
}

void Toggle::lateUpdate() {
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->setEnabled(isOn);
}

// ---------------------------------------------------------------- Slider
float Slider::normalizedValue() const {
  return maxValue == minValue ? 0.f : clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::setValue(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value;
  value = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value);
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  // Anchors move with the value; the anchored offsets stay as laid out.
  if (RectTransform* f = fillRect.get()) {
    Vec2 ap = f->anchoredPosition();
    f->anchorMin.x = 0;
    f->anchorMax.x = t;
    f->setAnchoredPosition(ap);
  }
  if (RectTransform* h = handleRect.get()) {
    Vec2 ap = h->anchoredPosition();
    h->anchorMin.x = h->anchorMax.x = t;
    h->setAnchoredPosition(ap);
  }
}

void Slider::lateUpdate() { updateVisuals(); }

void Slider::setFromPointer(Vec2 screen) {
  RectTransform* rt = getComponent<RectTransform>();
  Canvas* c = rt ? rt->canvas() : nullptr;
  if (!c) return;
  Vec3 local = gameObject()->inverseTransformPoint(c->screenToWorld(screen));
  Rect r = rt->rect();
  if (r.w > 0) setNormalizedValue((local.x - r.x) / r.w);
}

void Slider::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isActiveAndEnabled() && isInteractable()) setFromPointer(e.position);
}

void Slider::onBeginDrag(PointerEvent&) {}

void Slider::onDrag(PointerEvent& e) {
  if (isActiveAndEnabled() && isInteractable()) setFromPointer(e.position);
}

// ---------------------------------------------------------------- ScrollRect
namespace {
// Moves content by d, given in the viewport's local units.
void shift(RectTransform& content, const GameObject* view, Vec2 d) {
  GameObject* go = content.gameObject();
  Vec3 a = view->transformPoint({0, 0}), b = view->transformPoint({d.x, d.y});
  GameObject* p = go->parent();
  Vec3 la = p ? p->inverseTransformPoint(a) : a, lb = p ? p->inverseTransformPoint(b) : b;
  go->localPosition += Vec3{lb.x - la.x, lb.y - la.y, 0};
}
}  // namespace

bool ScrollRect::geometry(RectTransform*& c, RectTransform*& v, Rect& view, Rect& cr) const {
  c = content.get();
  v = viewport ? viewport.get() : getComponent<RectTransform>();
  if (!c || !v) return false;
  view = v->rect();
  const GameObject* space = v->gameObject();
  cr = c->boundsOf([space](Vec3 p) { return space->inverseTransformPoint(p).xy(); });
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform *c, *v;
  Rect view, cr;
  if (!geometry(c, v, view, cr)) return {0, 0};
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    float hidden = contentSize - viewSize;
    return hidden <= 0 ? 0.f : clamp01((viewMin - contentMin) / hidden);
  };
  return {axis(view.x, view.w, cr.x, cr.w), axis(view.y, view.h, cr.y, cr.h)};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  RectTransform *c, *v;
  Rect view, cr;
  if (!geometry(c, v, view, cr)) return;
  Vec2 d{0, 0};
  if (cr.w > view.w) d.x = (view.x - clamp01(n.x) * (cr.w - view.w)) - cr.x;
  if (cr.h > view.h) d.y = (view.y - clamp01(n.y) * (cr.h - view.h)) - cr.y;
  shift(*c, v->gameObject(), d);
  onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::clampContent() {
  RectTransform *c, *v;
  Rect view, cr;
  if (!geometry(c, v, view, cr)) return;
  Vec2 d{0, 0};
  // Larger content covers the view; smaller content stays at the left / top edge.
  if (cr.w > view.w) d.x = std::clamp(cr.x, view.xMax() - cr.w, view.x) - cr.x;
  else d.x = view.x - cr.x;
  if (cr.h > view.h) d.y = std::clamp(cr.y, view.yMax() - cr.h, view.y) - cr.y;
  else d.y = (view.yMax() - cr.h) - cr.y;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  shift(*c, v->gameObject(), d);
}

void ScrollRect::onBeginDrag(PointerEvent&) {}

void ScrollRect::onDrag(PointerEvent& e) {
  RectTransform *c, *v;
  Rect view, cr;
  if (!geometry(c, v, view, cr)) return;
  Canvas* cv = v->canvas();
  if (!cv) return;
  Vec3 a = v->gameObject()->inverseTransformPoint(cv->screenToWorld(e.position - e.delta));
  Vec3 b = v->gameObject()->inverseTransformPoint(cv->screenToWorld(e.position));
  Vec2 d{horizontal ? b.x - a.x : 0.f, vertical ? b.y - a.y : 0.f};
  shift(*c, v->gameObject(), d);
  clampContent();
  onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::onEndDrag(PointerEvent&) {}

}  // namespace ov
