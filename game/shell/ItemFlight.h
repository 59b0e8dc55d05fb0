#pragma once
// The fly-to-target effect as the panel stack's `makeItemAnimate` asks for it: the flying
// picture, its path and its flight. The effects implement it (game/effects/ItemFly.h) and
// registerGame registers them at start; before that a stand-in says once in the warning log that
// it is not there and makes no picture, so nothing flies.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Curve.h"
#include "engine/render/Sprite.h"

namespace orchava::shell {

struct ItemFlightPath {
  ov::Curve x, y, scaleX, scaleY;
  float waitTime = 0;  // game seconds before it sets off
};

class ItemFlight {
 public:
  virtual ~ItemFlight() = default;
  // The flying picture of the sprite at createPosition within parentObj's parent, moved under
  // canvas where it is, with a copy of blastParticles' burst; null (nothing made) without a canvas.
  virtual ov::GameObject* makeFlyingItem(ov::Vec3 createPosition, const ov::SpriteRef& sprite,
                                         ov::GameObject* parentObj, ov::GameObject* canvas,
                                         ov::GameObject* blastParticles) = 0;
  // The path from the item's local position and scale to the target's local position.
  virtual ItemFlightPath path(ov::Vec3 position, ov::Vec3 scale, ov::Vec3 target) = 0;
  // The flight along the path; the item is removed a while after it lands.
  virtual ov::Routine fly(ov::Ref<ov::GameObject> item, ItemFlightPath path) = 0;
};

ItemFlight& itemFlight();
// Registers the effect used from now on; it outlives every caller.
void setItemFlight(ItemFlight* flight);

}  // namespace orchava::shell
