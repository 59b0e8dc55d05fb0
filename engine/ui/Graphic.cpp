/*
 * Gives a widget its rect, its tinted colour and its place on the screen. The rect is measured as
 * if unrotated: its centre goes through the object's transform and the canvas, its size through
 * the scale alone, and the angle is returned apart for the draw call.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov {

void Graphic::awake() {
  if (!getComponent<RectTransform>()) gameObject()->addComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

Color Graphic::finalColor(const DrawContext& ctx) const {
  return {color.r * ctx.tint.r, color.g * ctx.tint.g, color.b * ctx.tint.b, color.a * ctx.tint.a * ctx.alpha};
}

Rect Graphic::screenRect() const {
  RectTransform* rt = rectTransform();
  Canvas* c = rt ? rt->canvas() : nullptr;
  if (!c) return {};
  Rect r = rt->rect();
  const GameObject* go = gameObject();
  Vec2 centre = c->worldToScreen(go->transformPoint({r.x + r.w / 2, r.y + r.h / 2}));
  Vec3 s = go->lossyScale();
  float k = c->screenScale();
  // Mirrored widgets have a negative scale; abs keeps the size positive.
  float w = r.w * std::abs(s.x) * k, h = r.h * std::abs(s.y) * k;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

float Graphic::screenRotation() const { return gameObject()->rotation(); }

}  // namespace ov
