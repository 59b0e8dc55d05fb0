/*
 * Draws a sprite into the widget's screen rect, plain, sliced or partly filled, and lays a grey
 * copy over it according to grayscale.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ov {

std::string Image::spriteName() const { return sprite ? sprite->name : std::string(); }

void Image::setNativeSize() {
  if (!sprite) return;
  if (auto* rt = rectTransform()) rt->setSize({sprite->width(), sprite->height()});
}

void Image::draw(Renderer& r, const DrawContext& ctx) {
  if (!sprite || !sprite->bitmap) return;
  Rect dst = screenRect();
  if (dst.w <= 0 || dst.h <= 0) return;
  Color c = finalColor(ctx);
  if (c.a <= 0) return;
  // A 200 x 100 sprite (aspect 2) in a 300 x 100 box becomes 200 wide and moves 50 right; in a 100
  // x 100 box it becomes 50 high and moves up 25. Sliced images keep the whole box.
  if (preserveAspect && type != ImageType::Sliced && sprite->height() > 0 && dst.h > 0) {
    float aspect = sprite->width() / sprite->height();
    if (dst.w / dst.h > aspect) {
      float w = dst.h * aspect;
      dst = {dst.x + (dst.w - w) / 2, dst.y, w, dst.h};
    } else {
      float h = dst.w / aspect;
      dst = {dst.x, dst.y + (dst.h - h) / 2, dst.w, h};
    }
  }
  Vec3 s = gameObject()->lossyScale();
  auto drawWith = [&](const Sprite& sp, Color col) {
    switch (type) {
      case ImageType::Sliced:
        if (sp.hasBorder()) {
          // Borders are in sprite pixels; at 100 pixels per unit one pixel is one design pixel.
          Canvas* cv = ctx.canvas;
          float k = (cv ? cv->screenScale() : 1.f) * std::abs(s.y) * 100.f / sp.pixelsPerUnit;
          r.drawSliced(sp, dst, col, k);
          return;
        }
        // A sprite without borders cannot be sliced and is drawn plain.
        break;
      case ImageType::Filled:
        r.drawFilled(sp, dst, col, int(fillMethod), fillOrigin, fillAmount, fillClockwise);
        return;
      case ImageType::Simple:
        break;
    }
    r.drawSprite(sp, dst, col, screenRotation(), s.x < 0, s.y < 0);
  };
  float g = clamp01(grayscale);
  SpriteRef grey = g > 0 ? sprite->grayscale() : nullptr;
  if (!grey) return drawWith(*sprite, c);
  // Partly grey: the grey picture over the coloured one.
  if (g < 1) drawWith(*sprite, c);
  // At 0.25 an opaque picture gets its grey copy at a quarter of the alpha, so three quarters of
  // the colour still shows; at 1 the coloured one is skipped.
  drawWith(*grey, {c.r, c.g, c.b, c.a * g});
}

}  // namespace ov
