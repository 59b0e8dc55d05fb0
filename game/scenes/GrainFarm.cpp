// The Grain farm: sixteen grain fields, a row of four for each crop, wheat at the top.
#include "game/farm/PlotFarmSide.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

PlotFarmSide* buildGrainFarm(const PlotFarmParts& parts) {
  static const PlotFarmLayout kLayout{
      .shop = kGrainShop,
      .grass = ov::Color::rgb8(175, 180, 43),
      .soil = ov::Color::rgb8(121, 85, 72),
      .plotSize = 1.8f,
      .columns = {-3.6f, -1.4f, 0.8f, 3.0f},
      .rows = {1.9f, 0.0f, -1.9f, -3.8f},
      .codeARow = true,
      .lockNames = {"WSeeds", "SSeeds", "CSeeds", "CoSeeds"},
      .captions = {"Wheat", "Sunflowers", "Corn", "Coffee"},
      .startTool = "\xF0\x9F\x9A\xBF",
      .harvestTool = "\xF0\x9F\xA7\xBA",  // basket
  };
  PlotFarmSide* side = buildPlotFarm(parts, kLayout);
  if (auto* m = dynamic_cast<GrainShopGameManager*>(parts.manager); m && side) m->grainTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
