#pragma once
// Base of the visible widgets (Image, Text): a colour and whether the pointer can hit it.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"

namespace ov {

class Renderer;
class Canvas;
class RectTransform;

// What the canvas walk hands each widget it draws.
struct DrawContext {
  Canvas* canvas = nullptr;
  float alpha = 1;              // canvas groups' alpha
  Color tint = Color::white();  // a selectable's state colour
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  // Hit by the pointer (also when fully transparent), so it blocks what lies below.
  bool raycastTarget = true;

  void awake() override;  // adds a RectTransform when missing
  RectTransform* rectTransform() const;
  // Draws the widget; the canvas walk calls it in hierarchy order.
  virtual void draw(Renderer& r, const DrawContext& ctx) = 0;
  // Colour with the group's alpha and the tint applied.
  Color finalColor(const DrawContext& ctx) const;
  // Screen transform helpers for drawing: the rect's screen bounds and rotation.
  Rect screenRect() const;
  float screenRotation() const;
};

}  // namespace ov
