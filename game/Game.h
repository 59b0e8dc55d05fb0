#pragma once
#include "engine/core/Engine.h"

namespace orchava {

// Scene numbers: the home screen, the five shops by shop number, and the loader.
enum SceneIndex : int { kHomeScene = 0, kVegScene = 1, kAnimalScene = 2, kFruitScene = 3,
                        kFlowerScene = 4, kGrainScene = 5, kLoaderScene = 6 };

// Registers every scene and object template of the game with the engine.
void registerGame(ov::Engine& engine);

}  // namespace orchava
