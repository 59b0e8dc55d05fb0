// The Grain farm: sixteen grain fields, four of each crop, one crop a row, laid out for the shared later-farm builder.
#include "game/farm/PlotFarmSide.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

namespace {

// One crop a row (wheat at the top), its four fields by id from the left.
PlotFarmLayout layout() {
  PlotFarmLayout l;
  l.shop = kGrainShop;
  l.grass = ov::Color::rgb8(175, 180, 43);
  l.soil = ov::Color::rgb8(121, 85, 72);
  l.plotSize = 1.8f;
  const float xs[] = {-6.0f, -3.8f, -1.6f, 0.6f};
  const float ys[] = {2.3f, 0.3f, -1.7f, -3.7f};
  for (int c = 0; c < 4; ++c) {
    std::vector<ov::Vec2> row;
    for (int id = 0; id < 4; ++id) row.push_back({xs[id], ys[c]});
    l.plots.push_back(row);
  }
  l.topRowY = 2.0f;
  l.lockNames = {"WSeeds", "SSeeds", "CSeeds", "CoSeeds"};
  l.startTool = "\xF0\x9F\x9A\xBF";
  l.harvestTool = "\xF0\x9F\xA7\xBA";  // basket
  return l;
}

}  // namespace

PlotFarmSide* buildGrainFarm(const PlotFarmParts& parts) {
  PlotFarmSide* side = buildPlotFarm(parts, layout());
  if (auto* m = dynamic_cast<GrainShopGameManager*>(parts.manager); m && side) m->grainTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
