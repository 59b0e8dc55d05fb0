#pragma once
// Item flights on the shop floor: the level manager's pool of fly images and the arc a flying
// item follows. Flying copies are never created: a flight takes the pool's first image as the
// copy, uses the next one as its hidden destination marker, and gives the copy back to the end
// of the pool when it lands. So a flight needs two images in the pool; without them it is
// refused (canFly) and the tap that asked for it does nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace orchava::flight {

using Pool = std::vector<ov::Ref<ov::GameObject>>;

// Drops images that are gone; true when a flight can take the head and keep a marker.
bool canFly(Pool& pool);

struct Taken {
  ov::GameObject* fly = nullptr;
  ov::GameObject* marker = nullptr;
};
// Takes the head out of the pool; the image that is now first is the marker. Both null when
// canFly is false.
Taken take(Pool& pool);
// Hides the fly image and appends it to the pool.
void giveBack(Pool& pool, ov::GameObject* fly);

// Set-up of a flight: the marker is put under the target's parent at the target's local
// position, then moved under the source's parent keeping its world position, so source and
// marker share one coordinate space (it stays hidden); the fly image is put under the source's
// parent at the source's local position and scale, drawn with the picture at the given size.
void setUp(ov::GameObject* fly, ov::GameObject* marker, ov::GameObject* source, ov::GameObject* target,
           const ov::SpriteRef& picture, ov::Vec2 size);

// The arc: x and y run from the start to the marker by t = 1.2 (basket flights pass a bump of
// `bump` world units up and right at t = 0.4); the scale is held to t = 0.1, grows by peakAdd at
// peakTime, is back at t = 1.1 and 0 at t = 1.2. t = game time since the start x rate, advanced
// once per fixed step, so the arc freezes while the game is paused; the routine ends once t has
// reached 1.3.
struct ArcShape {
  float rate;
  float bump;
  float peakTime;
  float peakAdd;
};
constexpr ArcShape kItemArc{4, 0, 0.5f, 0.5f};    // a servable item to a machine or the dustbin
constexpr ArcShape kBasketArc{3, 1, 0.7f, 1.5f};  // a crop from its basket to a machine

ov::Routine arc(ov::Ref<ov::GameObject> fly, ArcShape shape, ov::Vec3 from, ov::Vec3 to, ov::Vec3 scale);

// World units expressed in an object's local units (its parent's scale undone).
ov::Vec3 worldToLocalOffset(const ov::GameObject* go, ov::Vec3 worldOffset);

}  // namespace orchava::flight
