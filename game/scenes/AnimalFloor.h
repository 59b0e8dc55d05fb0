#pragma once
// The Animal shop floor's builder (game/scenes/AnimalFloor.cpp) and what it joins.
namespace ov {
class GameObject;
}
namespace orchava {
class AnimalShopGamemanager;
class LaterShopUnlock;
class LaterShopDBMS;
class PlotFarmSide;
class ProductController;
}  // namespace orchava

namespace orchava::scenes {

struct AnimalFloorParts {
  AnimalShopGamemanager* manager = nullptr;
  LaterShopUnlock* unlock = nullptr;
  LaterShopDBMS* database = nullptr;
  PlotFarmSide* farm = nullptr;  // null until the Animal farm is built
  ov::GameObject* shopCamera = nullptr;
};

// Builds the floor; the basket hub it makes takes the farm's harvests.
ProductController* buildAnimalFloor(const AnimalFloorParts& parts);

}  // namespace orchava::scenes
