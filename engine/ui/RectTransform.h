#pragma once
// Layout rectangles of user-interface objects.
//
// A UI object's GameObject transform is the truth for where it is: localPosition is the position
// of its pivot relative to its parent's pivot, in the parent's units (design pixels under a
// canvas), and localScale / localRotation apply as usual. So position(), setParent(p, true) and
// tweens of positions work the same for widgets as for world objects.
//
// The anchors decide the size: the rect is sizeDelta larger than the part of the parent's rect
// between anchorMin and anchorMax (anchors 0..1 on both axes with sizeDelta 0 fill the parent).
// The anchored position is the pivot's offset from the anchor reference point (the point of the
// anchor rectangle at the pivot's fraction); it is computed from localPosition, and setting it
// moves localPosition. Give a parent its size before placing its children by anchored position.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"

namespace ov {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // The rect in local units, relative to the pivot (the pivot is at 0, 0).
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.w, r.h}; }
  // Sets sizeDelta so that rect() has this size with the current anchors.
  void setSize(Vec2 s);
  void setSizeWithCurrentAnchors(bool horizontal, float s);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  // Anchors at the parent's corners, no extra size, pivot centred: fills the parent.
  void fillParent();
  // Fills the parent less these margins (left, bottom, right, top).
  void fillParent(float left, float bottom, float right, float top);

  // Corners of the rect in the canvas' world units (bottom-left, top-left, top-right,
  // bottom-right), with scale and rotation applied.
  void worldCorners(Vec3 out[4]) const;
  // Axis-aligned bounds of the world corners mapped by fn (to the screen, to another object's
  // local units, ...).
  Rect boundsOf(const std::function<Vec2(Vec3)>& fn) const;
  // The rect on screen (axis aligned bounds), in screen units; empty when not under a canvas.
  Rect screenRect() const;
  // The pivot on screen.
  Vec2 screenPosition() const;
  // Moves the object so that its pivot lies at this screen point.
  void setScreenPosition(Vec2 screen);
  // True when the screen point lies inside the (possibly rotated) rect.
  bool containsScreenPoint(Vec2 screen) const;
  // The canvas this object belongs to (the nearest one up the hierarchy).
  Canvas* canvas() const;

  // The parent's local rect (relative to its pivot), zero-sized when there is no parent rect.
  Rect parentRect() const;
};

// The rect of any object: its RectTransform's, or a zero-sized one at its position.
RectTransform* rectOf(const GameObject* go);

}  // namespace ov
