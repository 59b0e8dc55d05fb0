#pragma once
// The Flower shop floor's builder (game/scenes/FlowerFloor.cpp) and what it joins.
namespace orchava {
class FlowerShopGameManager;
class FlowerUnlock;
class LaterShopDBMS;
class PlotFarmSide;
}  // namespace orchava

namespace orchava::scenes {

struct FlowerFloorParts {
  FlowerShopGameManager* manager = nullptr;
  FlowerUnlock* unlock = nullptr;
  LaterShopDBMS* database = nullptr;
  PlotFarmSide* farm = nullptr;
};

void buildFlowerFloor(const FlowerFloorParts& parts);

}  // namespace orchava::scenes
