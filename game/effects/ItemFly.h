#pragma once
// The fly-to-target effect of the home screen: the picture of what the player got (a bought
// upgrade, a collected gem) rises a little, swells once and glides to a fixed point of the home
// canvas, shrinking to nothing there, with a burst of particles from its start; it is removed
// 2 s after it lands. PanelsManager::makeItemAnimate is its entry, through the shell's
// ItemFlight, which registerItemFlight binds to these.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/effects/CurveFlight.h"

namespace orchava::effects {

inline constexpr FlightPace kItemFlyPace{.rate = 0.8f, .endAt = 1.3f, .waitTime = 0.01f};
inline constexpr float kItemFlyGoneAfter = 2;

// The four curves from the item's local position and scale to the target's local position.
FlightCurves itemFlyCurves(ov::Vec3 position, ov::Vec3 scale, ov::Vec3 target);

// The flying item: a picture of the sprite (aspect kept) placed at createPosition within
// parentObj's parent, then moved under the home canvas where it is, with its own copy of the
// burst (from blastParticles' effect) playing on it. Null (nothing made) without a canvas.
ov::GameObject* makeFlyingItem(ov::Vec3 createPosition, const ov::SpriteRef& sprite, ov::GameObject* parentObj,
                               ov::GameObject* canvas, ov::GameObject* blastParticles);

// Registers this effect as the shell's ItemFlight.
void registerItemFlight();

}  // namespace orchava::effects
