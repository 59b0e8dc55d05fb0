#pragma once
// World sprites: drawn by every camera that sees their layer, sorted by sorting layer, then
// order in layer, then creation.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace ov {

// Sorting layers by name, back to front. "Default" always exists; an unknown name sorts as
// "Default".
struct SortingLayers {
  static void set(const std::vector<std::string>& backToFront);
  static int index(const std::string& name);
};

// Something the cameras draw in the world, in sorting order.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

class SpriteRenderer : public Component, public WorldDrawable {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false, flipY = false;
  // Drawn size in world units; zero draws the sprite's own size (pixels / pixelsPerUnit).
  Vec2 size{0, 0};

  // The size it is drawn at before the object's scale.
  Vec2 drawnSize() const;
  // World-space bounds (axis aligned, rotation ignored): min and max corners.
  void bounds(Vec2& min, Vec2& max) const;
};

}  // namespace ov
