#pragma once
// One row per shop: its number and scene, the colours of its two views, and the factories of its
// named classes (level manager, target strip, level-end screen, and for the later shops the
// database manager, the unlock schedule and the farm) with the join of the level-end screen to
// its database manager. The shop scene builders take a shop's parts from its row; code outside
// the rows does not switch on the shop number. Where a lower folder keeps its own per-shop table
// (the later database managers' LaterShopRow, the farms' PlotKind), the row points to it.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {
class Scene;
}

namespace orchava {
class LevelManagerCore;
class TargetPopUpStrip;
class LevelEndScreen;
class LaterShopDBMS;
struct LaterShopRow;
class LaterShopUnlock;
class PlotFarmSide;
struct PlotKind;
class PlotController;
class PlotLand;
class PlotLock;
class FarmPlot;
class FarmTool;
}  // namespace orchava

namespace orchava::scenes {

struct PlotFarmParts;

// The classes of a farm of plots (Grain, Flower, Fruit) over its kind's row.
struct PlotFarmClasses {
  const PlotKind* kind;
  PlotController* (*addController)(ov::GameObject* go);
  PlotLand* (*addLand)(ov::GameObject* go);
  FarmPlot* (*addPlot)(ov::GameObject* go);
  PlotLock* (*addLock)(ov::GameObject* go);
  FarmTool* (*addStartTool)(ov::GameObject* go);
  FarmTool* (*addHarvestTool)(ov::GameObject* go);
};

struct ShopRow {
  int number;
  const char* sceneName;  // the engine's name of the scene
  void (*buildScene)(ov::Scene& scene);
  ov::Color floorColor;  // the shop view's background
  ov::Color farmColor;   // the farm view's background
  LevelManagerCore* (*addManager)(ov::GameObject* go);
  TargetPopUpStrip* (*addStrip)(ov::GameObject* go);
  LevelEndScreen* (*addLevelEndScreen)(ov::GameObject* go);
  // The level-end screen reads the figures of the manager's database manager.
  void (*linkLevelEndDatabase)(LevelEndScreen* screen, LevelManagerCore* manager);

  // The later shops only (null in the Veg row, whose scene builds its own).
  const LaterShopRow* database;  // how the shop's database manager differs
  LaterShopDBMS* (*addDatabase)(ov::GameObject* go);
  const char* unlockName;  // the unlock schedule's class and object name
  LaterShopUnlock* (*addUnlock)(ov::GameObject* go);
  PlotFarmSide* (*buildFarm)(const PlotFarmParts& parts);
  const PlotFarmClasses* plotFarm;  // Grain, Flower, Fruit
};

// Every shop's row, in shop number order.
std::span<const ShopRow> shopRows();
// The row of a shop (1 to 5); any other number gives the Veg row.
const ShopRow& shopRow(int shopNumber);

}  // namespace orchava::scenes
