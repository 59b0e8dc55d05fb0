#pragma once
// The shared builder of the later farms (Grain, Flower, Fruit): the plots and their locks in
// their own part of the world, the open land, the grow popup with its two tools, the status
// popup with its countdown bar and the buy popup on the farm view's canvas, wired to the level
// manager, the view switch and the shop file. Each shop's file gives its layout table.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace orchava {
class ConnectDBBase;
class LevelManagerCore;
class PlotFarmSide;
class LaterShopDBMS;
class ViewSwitch;
}  // namespace orchava

namespace orchava::scenes {

struct PlotFarmLayout {
  int shop;
  ov::Color grass, soil;
  float plotSize;
  // The grid of plots, world units from the farm view's centre (y down the list from the top).
  std::vector<float> columns, rows;
  // Each plant code (in the kind's code order) has a row of the grid, its plots by id from the
  // left; else a column, by id from the top. The first row is the farm's top row.
  bool codeARow;
  // The lock's name of each plant code (its upgrade row).
  std::vector<std::string> lockNames;
  // The name shown beside each plant code's row (left of it) or under its column: a term.
  std::vector<std::string> captions;
  const char* startTool;    // the start tool's picture
  const char* harvestTool;  // the harvest tool's picture
};

struct PlotFarmParts {
  LevelManagerCore* manager = nullptr;
  ViewSwitch* view = nullptr;
  LaterShopDBMS* levels = nullptr;
  ConnectDBBase* db = nullptr;
};

// Builds a later farm under a new root beside the level; answers its farm side.
PlotFarmSide* buildPlotFarm(const PlotFarmParts& parts, const PlotFarmLayout& layout);

// The three farms (GrainFarm.cpp, FlowerFarm.cpp, FruitFarm.cpp).
PlotFarmSide* buildGrainFarm(const PlotFarmParts& parts);
PlotFarmSide* buildFlowerFarm(const PlotFarmParts& parts);
PlotFarmSide* buildFruitFarm(const PlotFarmParts& parts);
// The Animal farm (AnimalFarm.cpp): pens, animals, the fish pond and their popups.
PlotFarmSide* buildAnimalFarm(const PlotFarmParts& parts);

}  // namespace orchava::scenes
