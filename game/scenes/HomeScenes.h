#pragma once
// The home screen's parts that the game registers beside the scene: the loader scene (6) and
// the template of one level button of the level grid.
#include <array>
#include <map>

#include "engine/core/Object.h"

namespace orchava {
class ConnectDBBase;
class UiDatabase;
class PanelsManager;
class GemsShop;
class UiGamaManager;
}  // namespace orchava

namespace orchava::scenes {

// The loader scene: a camera and the SceneChanger; the persistent scene-loading bar shows it.
void buildLoader(ov::Scene& scene);
// One level button under parent: a tile with three stars (child 0) and the lock overlay
// (child 1, with its button and LevelButtonClick) whose child 0 is the level number.
ov::GameObject* buildLevelButton(ov::GameObject* parent);
// The template of one achievement row.
ov::GameObject* buildAchievementRow(ov::GameObject* parent);
// The opening intro, over everything else on the home canvas: it plays on every home load and
// its end hides it and opens the welcome.
ov::GameObject* buildHomeIntro(ov::GameObject* canvas);
// The map's moving scenery: the title's logo, clouds, a bird and a balloon, the cars on the road
// and the pond's ripples and fish.
void buildHomeScenery(ov::GameObject* mapContent, ov::GameObject* title);
// The fly-to-target effect's end point (by the coin-and-gem bar) and burst, on the home canvas.
void buildItemFly(ov::GameObject* canvas, PanelsManager* panels);

// The gems shop: its entry and the overlay introducing it on the map, its panel under panels,
// paying through the Veg view. Build after the network-error popup.
GemsShop* buildGemsShop(ov::GameObject* mapContent, ov::GameObject* panels, UiGamaManager* home,
                        UiDatabase* wallet);

// Every shop's upgrade screen (hidden popups under panels), each made by its row on the home
// screen's connection to its shop's file (`files`, by shop number), charging through the Veg view;
// by shop number.
std::map<int, ov::GameObject*> buildShopUpdateScreens(ov::GameObject* panels, const std::map<int, ConnectDBBase*>& files,
                                                      UiDatabase* wallet);
// Opens the upgrade screen of the stored playing shop (the Veg screen for a number of no shop).
void showShopUpdateScreen(const std::map<int, ov::Ref<ov::GameObject>>& screens);

}  // namespace orchava::scenes
