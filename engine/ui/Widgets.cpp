/*
 * Turns pointer events into widget values and writes those values back into anchors, enabled flags
 * and content positions. Presses and drags on a slider or scrollbar pass through ValueWidget to
 * the widget's own setFromPointer, which ends in setValue; that stores the value, moves the handle
 * and then tells listeners. The lateUpdate methods repeat the visual step, so public fields
 * written directly still show. ScrollRect works in its viewport's local units and settles in
 * lateUpdate whether each bar or the content leads.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov {

// ---------------------------------------------------------------- Selectable
void Selectable::awake() {
  // A graphic assigned beforehand is kept; the lookup only fills an empty reference.
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

bool Selectable::isInteractable() const { return interactable && ui::groupState(gameObject()).interactable; }

Color Selectable::stateColor() const {
  // Order matters: disabled wins over a press or hover still recorded, and pressed wins over
  // hovered.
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
  // Leaving also ends the pressed state, and coming back with the pointer still down does not
  // restore it.
  pressed_ = false;
}

// ---------------------------------------------------------------- Button
void Button::onEnable() { shownAt_ = Time::unscaledTime; }

void Button::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  // Example: presses at 10.0 and 10.2 are 0.2 s apart, under 0.25. If the first one clicked at
  // 10.1, clickedAt_ is past 10.0 and the second is not taken; presses 0.4 s apart are always
  // taken.
  const bool secondTap = e.pressTime - e.previousPressTime < kSettleSeconds;
  pressTaken_ = !(secondTap && (clickedAt_ >= e.previousPressTime || shownAt_ >= e.previousPressTime));
}

void Button::onPointerClick(PointerEvent&) {
  // The exchange uses the press up, so with holdsDoubleTap set one press yields at most one click.
  // Without holdsDoubleTap the flag is cleared but has no say.
  const bool taken = std::exchange(pressTaken_, false);
  if ((holdsDoubleTap && !taken) || !isActiveAndEnabled() || !isInteractable()) return;
  clickedAt_ = Time::unscaledTime;
  onClick.invoke();
}

// ---------------------------------------------------------------- Toggle
void Toggle::setIsOn(bool on, bool notify) {
  bool changed = on != isOn;
  // Stored before listeners run, so a listener reading isOn sees the new value. The check mark is
  // set even when nothing changed.
  isOn = on;
  if (Graphic* g = graphic.get()) g->setEnabled(isOn);
  if (changed && notify) onValueChanged.invoke(isOn);
}

void Toggle::onPointerClick(PointerEvent&) {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn);
}

void Toggle::lateUpdate() {
  // Catches isOn written directly; the check mark follows but onValueChanged is not raised.
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->setEnabled(isOn);
}

namespace {
// Moves a rect's anchors; its offsets from them stay as laid out.
void setAnchorsKeepingOffset(RectTransform* rt, Vec2 min, Vec2 max) {
  if (!rt) return;
  // Read before the anchors change and written back after, so the rect keeps its offset from the
  // new anchors.
  Vec2 ap = rt->anchoredPosition();
  rt->anchorMin = min;
  rt->anchorMax = max;
  rt->setAnchoredPosition(ap);
}

// Where a screen point lies along a widget's own rect, 0..1 (not clamped); false off a canvas.
bool fractionAlong(const Component& c, Vec2 screen, bool vertical, float& t) {
  // On false, t is left unwritten, so callers must test the result. Example: a rect starting at x
  // -100 and 200 wide, with the pointer at local x 50, gives 150 / 200 = 0.75.
  RectTransform* rt = c.getComponent<RectTransform>();
  Canvas* cv = rt ? rt->canvas() : nullptr;
  if (!cv) return false;
  Vec3 local = c.gameObject()->inverseTransformPoint(cv->screenToWorld(screen));
  Rect r = rt->rect();
  float len = vertical ? r.h : r.w;
  if (len <= 0) return false;
  t = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
  return true;
}
}  // namespace

// ---------------------------------------------------------------- Slider
float Slider::normalizedValue() const {
  // Equal limits give 0 instead of dividing by zero. Reversed limits work too: from 10 down to 0,
  // value 7.5 gives -2.5 / -10 = 0.25.
  return maxValue == minValue ? 0.f : clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

void Slider::setValue(float v, bool notify) {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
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
  // The fill spans 0 to t and the handle sits at t; both keep their vertical anchors.
  if (RectTransform* f = fillRect.get()) setAnchorsKeepingOffset(f, {0, f->anchorMin.y}, {t, f->anchorMax.y});
  if (RectTransform* h = handleRect.get()) setAnchorsKeepingOffset(h, {t, h->anchorMin.y}, {t, h->anchorMax.y});
}

void Slider::lateUpdate() { updateVisuals(); }

void Slider::setFromPointer(Vec2 screen) {
  float t;
  if (fractionAlong(*this, screen, false, t)) setNormalizedValue(t);
}

// ---------------------------------------------------------------- Scrollbar
void Scrollbar::setValue(float v, bool notify) {
  v = clamp01(v);
  bool changed = v != value;
  value = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value);
}

void Scrollbar::updateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  float sz = clamp01(size);
  bool reversed = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
  // The handle travels only the track it does not cover. With size 0.2, value 0.5 spans 0.4 to
  // 0.6; reversed, value 0.25 spans 0.6 to 0.8.
  float lo = (reversed ? 1 - value : value) * (1 - sz), hi = lo + sz;
  if (direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom)
    setAnchorsKeepingOffset(h, {h->anchorMin.x, lo}, {h->anchorMax.x, hi});
  else
    setAnchorsKeepingOffset(h, {lo, h->anchorMin.y}, {hi, h->anchorMax.y});
}

void Scrollbar::setFromPointer(Vec2 screen) {
  bool vertical = direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
  bool reversed = direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
  float t;
  if (!fractionAlong(*this, screen, vertical, t)) return;
  float sz = clamp01(size);
  // The handle's centre follows the pointer.
  float v = sz >= 1 ? 0.f : clamp01((t - sz / 2) / (1 - sz));
  // Undoes the mapping in updateVisuals: with size 0.2, t 0.3 gives (0.3 - 0.1) / 0.8 = 0.25,
  // whose handle spans 0.2 to 0.4, centred on the pointer.
  setValue(reversed ? 1 - v : v);
}

void Scrollbar::lateUpdate() { updateVisuals(); }

// ---------------------------------------------------------------- ValueWidget
void ValueWidget::onPointerDown(PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isActiveAndEnabled() && isInteractable()) setFromPointer(e.position);
}

// Nothing to prepare: the press has already set the value, and each drag event uses the pointer's
// absolute position.
void ValueWidget::onBeginDrag(PointerEvent&) {}

void ValueWidget::onDrag(PointerEvent& e) {
  if (isActiveAndEnabled() && isInteractable()) setFromPointer(e.position);
}

// ---------------------------------------------------------------- ScrollRect
namespace {
// Moves content by d, given in the viewport's local units.
void shift(RectTransform& content, const GameObject* view, Vec2 d) {
  GameObject* go = content.gameObject();
  // Converting two points and subtracting them cancels the translation, leaving the move in the
  // parent's space, where localPosition is measured.
  Vec3 a = view->transformPoint({0, 0}), b = view->transformPoint({d.x, d.y});
  GameObject* p = go->parent();
  Vec3 la = p ? p->inverseTransformPoint(a) : a, lb = p ? p->inverseTransformPoint(b) : b;
  go->localPosition += Vec3{lb.x - la.x, lb.y - la.y, 0};
}
}  // namespace

bool ScrollRect::geometry(RectTransform*& c, RectTransform*& v, Rect& view, Rect& cr) const {
  // When this returns false, the two rects are not filled in and must not be read.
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
    // Example: a view from 0, 100 wide, over content from -50, 300 wide, hides 200 and gives 50 /
    // 200 = 0.25. Content that fits gives 0.
    return hidden <= 0 ? 0.f : clamp01((viewMin - contentMin) / hidden);
  };
  return {axis(view.x, view.w, cr.x, cr.w), axis(view.y, view.h, cr.y, cr.h)};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  RectTransform *c, *v;
  Rect view, cr;
  if (!geometry(c, v, view, cr)) return;
  Vec2 d{0, 0};
  // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's left edge at -50.
  // An axis whose content fits stays put.
  if (cr.w > view.w) d.x = (view.x - clamp01(n.x) * (cr.w - view.w)) - cr.x;
  if (cr.h > view.h) d.y = (view.y - clamp01(n.y) * (cr.h - view.h)) - cr.y;
  shift(*c, v->gameObject(), d);
  onValueChanged.invoke(normalizedPosition());
}

// Example: content 300 wide in a view from 0 to 100 may start between -200 and 0, so a start of 30
// is pulled back by 30. The size test also keeps std::clamp's lower bound below its upper one.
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
  // A locked axis is not corrected either, so its content stays where it was laid out.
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
  // Both ends of the pointer's step are converted, so the content moves by the same distance in
  // viewport units whatever the canvas scale.
  Vec3 a = v->gameObject()->inverseTransformPoint(cv->screenToWorld(e.position - e.delta));
  Vec3 b = v->gameObject()->inverseTransformPoint(cv->screenToWorld(e.position));
  Vec2 d{horizontal ? b.x - a.x : 0.f, vertical ? b.y - a.y : 0.f};
  shift(*c, v->gameObject(), d);
  clampContent();
  onValueChanged.invoke(normalizedPosition());
}

// No momentum: the content rests where the last drag event left it.
void ScrollRect::onEndDrag(PointerEvent&) {}

void ScrollRect::lateUpdate() {
  Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* sb = bars[axis];
    if (!sb) continue;
    RectTransform *c, *v;
    Rect view, cr;
    if (!geometry(c, v, view, cr)) return;
    Vec2 n = normalizedPosition();
    // A bar moved since the last look (dragged, or its value set) moves the content; otherwise
    // the bar follows the content.
    if (barSeen_[axis] >= 0 && sb->value != barSeen_[axis]) {
      if (axis == 0) setHorizontalNormalizedPosition(sb->value);
      else setVerticalNormalizedPosition(sb->value);
    } else {
      // Silent, so the bar's listeners are not called when it merely follows the content.
      sb->setValue(axis == 0 ? n.x : n.y, false);
    }
    float viewLen = axis == 0 ? view.w : view.h, contentLen = axis == 0 ? cr.w : cr.h;
    sb->size = contentLen > 0 ? clamp01(viewLen / contentLen) : 1.f;
    // Recorded after either branch, so a value written here is not taken for a bar move on the
    // next pass.
    barSeen_[axis] = sb->value;
  }
}

}  // namespace ov
