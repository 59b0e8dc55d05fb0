#pragma once
#include "engine/core/Engine.h"
#include "game/ShopNumbers.h"

namespace orchava {

// Registers every scene and object template of the game with the engine.
void registerGame(ov::Engine& engine);

}  // namespace orchava
