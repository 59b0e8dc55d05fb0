#pragma once
// The Flower tutorial's objects on the shop view and the farm view (FlowerTutorialWindow.cpp).
namespace ov {
class GameObject;
}
namespace orchava {
class FlowerTutorialHelp;
class LevelManagerCore;
class PlotFarmSide;
}  // namespace orchava

namespace orchava::scenes {

// Built after the Flower floor (its stations are the highlights' pictures).
void buildFlowerTutorialFloor(FlowerTutorialHelp* help, LevelManagerCore* manager, ov::GameObject* floorRoot);
// Built with the Flower farm: the farm pointer stands over the rose plot the first lesson waters.
void buildFlowerTutorialFarm(FlowerTutorialHelp* help, LevelManagerCore* manager, PlotFarmSide* farm);

}  // namespace orchava::scenes
