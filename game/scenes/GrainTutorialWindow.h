#pragma once
// The Grain tutorial's objects on the shop view and the farm view (GrainTutorialWindow.cpp).
namespace ov {
class GameObject;
}
namespace orchava {
class GrainTutorialHelp;
class LaterShopUnlock;
class LevelManagerCore;
class PlotFarmSide;
}

namespace orchava::scenes {

// Built after the Grain floor (its machines carry the first-use hints).
void buildGrainTutorialFloor(GrainTutorialHelp* help, LaterShopUnlock* unlock, LevelManagerCore* manager,
                             ov::GameObject* floorRoot);
// The farm pointer stands over the wheat field the first lesson waters.
void buildGrainTutorialFarm(GrainTutorialHelp* help, LevelManagerCore* manager, PlotFarmSide* farm);

}  // namespace orchava::scenes
