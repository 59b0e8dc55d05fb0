#pragma once
#include "engine/core/Engine.h"
#include "game/ShopNumbers.h"

namespace orchava {

// Registers every scene and object template of the game with the engine.
void registerGame(ov::Engine& engine);
// The preferences set from now to the end of the next frame (a start's defaults, set by many
// components as the first screen is built) go to the file in one commit at that frame's end.
void keepStartInOneCommit(ov::Engine& engine);

}  // namespace orchava
