#pragma once
// The Flower shop floor's builder (game/scenes/FlowerFloor.cpp) and what it joins.
namespace orchava {
class FlowerShopGameManager;
class FlowerUnlock;
class LaterShopDBMS;
class PlotFarmSide;
class CustomerSpawner;
}  // namespace orchava

namespace orchava::scenes {

struct FlowerFloorParts {
  FlowerShopGameManager* manager = nullptr;
  FlowerUnlock* unlock = nullptr;
  LaterShopDBMS* database = nullptr;
  PlotFarmSide* farm = nullptr;
  CustomerSpawner* spawner = nullptr;
};

void buildFlowerFloor(const FlowerFloorParts& parts);

}  // namespace orchava::scenes
