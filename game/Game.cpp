#include "game/Game.h"

#include "game/scenes/Scenes.h"

namespace orchava {

void registerGame(ov::Engine& engine) {
  engine.registerScene(kHomeScene, "Home", scenes::buildHome);
  engine.registerScene(kVegScene, "Veg", scenes::buildVeg);
}

}  // namespace orchava
