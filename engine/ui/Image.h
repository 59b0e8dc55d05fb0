#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ov {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal Left = 0, Right = 1; Vertical Bottom = 0, Top = 1;
// Radial360 Bottom = 0, Right = 1, Top = 2, Left = 3.
enum FillOrigin : int { Left = 0, Right = 1, Bottom = 0, Top = 1, RadialBottom = 0, RadialRight = 1,
                        RadialTop = 2, RadialLeft = 3 };

// A sprite stretched over the rect. Without a sprite nothing is drawn (it can still catch the
// pointer). fillAmount only shows with type Filled.
class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;        // 0..1
  bool preserveAspect = false;
  float grayscale = 0;         // 0 colour .. 1 grey (a locked item's look)

  // The sprite's name, empty without a sprite.
  std::string spriteName() const;
  // Sets sizeDelta to the sprite's pixel size.
  void setNativeSize();
  void draw(Renderer& r, const DrawContext& ctx) override;
};

}  // namespace ov
