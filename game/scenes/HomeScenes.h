#pragma once
// The home screen's parts that the game registers beside the scene: the loader scene (6) and
// the template of one level button of the level grid.
#include <array>

#include "engine/core/Object.h"

namespace orchava {
class ConnectDBBase;
class UiDatabase;
}  // namespace orchava

namespace orchava::scenes {

// The loader scene: a camera and the SceneChanger; the persistent scene-loading bar shows it.
void buildLoader(ov::Scene& scene);
// One level button under parent: a tile with three stars (child 0) and the lock overlay
// (child 1, with its button and LevelButtonClick) whose child 0 is the level number.
ov::GameObject* buildLevelButton(ov::GameObject* parent);

// The five shops' upgrade screens (hidden popups under panels), each on the home screen's
// connection to its shop's file, charging through the Veg view; in shop order.
std::array<ov::GameObject*, 5> buildShopUpdateScreens(ov::GameObject* panels, const std::array<ConnectDBBase*, 5>& files,
                                                      UiDatabase* wallet);
// Opens the upgrade screen of the stored playing shop.
void showShopUpdateScreen(const std::array<ov::GameObject*, 5>& screens);

}  // namespace orchava::scenes
