#pragma once
// Interactive widgets: Button, Toggle, Slider, ScrollRect. Public fields are the widget's state;
// listeners are Signals.
#include "engine/input/Events.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Signal.h"

namespace ov {

class RectTransform;
class Image;

// Shared by the widgets: interactable, the graphic tinted by its state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
 public:
  bool interactable = true;
  // Tinted by the state colours; defaults to the Graphic on the same object.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color highlightedColor = Color::rgb8(245, 245, 245);
  Color pressedColor = Color::rgb8(200, 200, 200);
  Color disabledColor = Color::rgb8(200, 200, 200, 128);

  void awake() override;
  // interactable, and every canvas group above allows interaction.
  bool isInteractable() const;
  // The tint to draw the target graphic with now.
  Color stateColor() const;
  bool isPressed() const { return pressed_; }

  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;
  void onPointerEnter(PointerEvent& e) override;
  void onPointerExit(PointerEvent& e) override;

 protected:
  bool pressed_ = false;
  bool hovered_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  // On a button that buys or pays (holdsDoubleTap), the second tap of a double tap (a press
  // this soon after the one before) is not taken when the first tap clicked it or it appeared
  // since: a double tap neither repeats a purchase nor lands on a button the first tap brought
  // up in the same place.
  static constexpr double kSettleSeconds = 0.25;
  bool holdsDoubleTap = false;

  Signal<> onClick;
  // A pointer click raises onClick only while the button is active and interactable, and only
  // for a press it took (above). onClick.invoke() raises it directly, whatever the state.
  void onEnable() override;
  void onPointerDown(PointerEvent& e) override;
  void onPointerClick(PointerEvent& e) override;

 private:
  double shownAt_ = -1e9, clickedAt_ = -1e9;
  bool pressTaken_ = false;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;  // the check mark, shown while on
  Signal<bool> onValueChanged;
  // Sets the value; listeners hear of a change unless silently.
  void setIsOn(bool on, bool notify = true);
  void onPointerClick(PointerEvent& e) override;
  void lateUpdate() override;
};

// A widget whose value follows the pointer while pressed or dragged over it.
class ValueWidget : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  void onPointerDown(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;

 protected:
  virtual void setFromPointer(Vec2 screen) = 0;
};

// A horizontal slider: fillRect's right anchor and handleRect's anchors follow the value.
class Slider : public ValueWidget {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Signal<float> onValueChanged;

  void setValue(float v, bool notify = true);
  float normalizedValue() const;
  void setNormalizedValue(float t);
  void lateUpdate() override;  // keeps the fill in step with value set directly

 protected:
  void setFromPointer(Vec2 screen) override;

 private:
  void updateVisuals();
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A scroll position 0..1 with a handle `size` long (0..1 of the track). A scroll view with this
// as one of its scrollbars follows it and moves it.
class Scrollbar : public ValueWidget {
 public:
  float value = 0;
  float size = 0.2f;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  Ref<RectTransform> handleRect;
  Signal<float> onValueChanged;

  void setValue(float v, bool notify = true);
  void lateUpdate() override;

 protected:
  void setFromPointer(Vec2 screen) override;

 private:
  void updateVisuals();
};

// Content dragged inside a viewport (clamped to its edges). normalizedPosition 0..1 per axis:
// x 0 = left edge shown, y 0 = bottom edge shown.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this object's rect
  bool horizontal = true, vertical = true;
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
  Signal<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
  void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;
  void lateUpdate() override;  // keeps the scrollbars and the content in step

 private:
  float barSeen_[2] = {-1, -1};  // scrollbar values at the last sync (-1: not yet synced)
  // The content and viewport rects, both in the viewport's local units.
  bool geometry(RectTransform*& c, RectTransform*& v, Rect& view, Rect& contentBounds) const;
  void clampContent();
};

}  // namespace ov
