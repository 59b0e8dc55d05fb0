#pragma once
// The home screen's parts that the game registers beside the scene: the loader scene (6) and
// the template of one level button of the level grid.
#include "engine/core/Object.h"

namespace orchava::scenes {

// The loader scene: a camera and the SceneChanger; the persistent scene-loading bar shows it.
void buildLoader(ov::Scene& scene);
// One level button under parent: a tile with three stars (child 0) and the lock overlay
// (child 1, with its button and LevelButtonClick) whose child 0 is the level number.
ov::GameObject* buildLevelButton(ov::GameObject* parent);

}  // namespace orchava::scenes
