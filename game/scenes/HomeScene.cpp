#include "engine/core/Object.h"
#include "game/scenes/Scenes.h"

namespace orchava::scenes {

void buildHome(ov::Scene& /*scene*/) {
  // Placeholder until the home screen is laid out.
  ov::GameObject::create("HomeCanvas");
}

}  // namespace orchava::scenes
