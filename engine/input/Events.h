#pragma once
// Pointer events for widgets and world objects.
//
// Widgets: the topmost hit widget (Graphic with raycastTarget, in a shown canvas, not under a
// canvas group that stops raycasts) is the pointer's target. Each event goes to the nearest
// object from the target up the hierarchy with an enabled component implementing its handler
// (the component may be on a parent of the hit Graphic: a button's label hits, the button
// clicks). Order on release: pointer up, click (released over the pressed object, no drag taken
// by another handler), drop (to the handler under the pointer), end drag. Enter and exit go to
// every object between the old and the new target.
//
// World objects: a component of an object with an enabled Collider2D that also derives from
// WorldPointerHandler gets onMouseDown when pressed over, onMouseDrag while held (each frame and
// each move), onMouseUp when released anywhere after that press, and onMouseUpAsButton when
// released over the same collider. World objects get these whether or not a widget lies on top
// (ask Input::isPointerOverWidget() to ignore such presses).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {

struct PointerEvent {
  Vec2 position;             // screen units, y up
  Vec2 pressPosition;        // where the press began
  Vec2 delta;                // movement since the last event
  Ref<GameObject> pointerPress;    // object that took the press
  Ref<GameObject> pointerDrag;     // object being dragged (also seen by enter/exit/drop)
  Ref<GameObject> pointerEnter;    // object currently under the pointer (hovered)
  Ref<GameObject> rawTarget;       // the hit object itself
  bool dragging = false;
  int clickCount = 0;
  bool used = false;
  double pressTime = 0;              // Time::unscaledTime when the press began
  double previousPressTime = -1e9;   // when the press before it began
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEvent& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEvent& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEvent& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEvent& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEvent& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEvent& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void onDrag(PointerEvent& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEvent& e) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void onDrop(PointerEvent& e) = 0; };

// For components on world objects with a 2D collider.
class WorldPointerHandler {
 public:
  virtual ~WorldPointerHandler() = default;
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}
  virtual void onMouseUp() {}
  virtual void onMouseUpAsButton() {}
};

}  // namespace ov
