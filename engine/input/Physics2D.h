#pragma once
// 2D colliders on world objects and point hit tests.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {

class Camera;

class Collider2D : public Component {
 public:
  Vec2 offset{0, 0};  // in the object's local units
  bool isTrigger = false;
  // Whether the world point lies inside (scale and rotation of the object apply).
  virtual bool overlapPoint(Vec2 world) const = 0;
  // World centre of the shape.
  Vec2 worldCenter() const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool overlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool overlapPoint(Vec2 world) const override;
};

struct Physics2D {
  // The first enabled collider of an active object containing the point, or null. "First" is
  // the one drawn on top: by its object's sprite sorting, then nearer z, then later in the
  // hierarchy.
  static Collider2D* overlapPoint(Vec2 world, int layerMask = -1);
  // All of them, first one first.
  static std::vector<Collider2D*> overlapPointAll(Vec2 world, int layerMask = -1);
  // Hit test at a screen point through one camera (its culling mask applies).
  static Collider2D* hitThroughCamera(const Camera& cam, Vec2 screen);
  // Through the active cameras, highest depth first; the camera used is returned in cam.
  static Collider2D* hitAtScreen(Vec2 screen, Camera** cam = nullptr);
};

}  // namespace ov
