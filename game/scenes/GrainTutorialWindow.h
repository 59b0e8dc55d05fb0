#pragma once
// The Grain tutorial's objects on the shop view and the farm view (GrainTutorialWindow.cpp).
namespace ov {
class GameObject;
}
namespace orchava {
class GrainTutorialHelp;
class LaterShopUnlock;
class LevelManagerCore;
}

namespace orchava::scenes {

// Built after the Grain floor (its machines carry the first-use hints).
void buildGrainTutorialFloor(GrainTutorialHelp* help, LaterShopUnlock* unlock, LevelManagerCore* manager,
                             ov::GameObject* floorRoot);
void buildGrainTutorialFarm(GrainTutorialHelp* help, LevelManagerCore* manager);

}  // namespace orchava::scenes
