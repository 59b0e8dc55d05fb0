// The Flower farm: sixteen flower plots, four of each flower, one flower a row, laid out for the shared later-farm builder.
#include "game/farm/PlotFarmSide.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

namespace {

// One flower a row (red at the top), its four plots by id from the left.
PlotFarmLayout layout() {
  PlotFarmLayout l;
  l.shop = kFlowerShop;
  l.grass = ov::Color::rgb8(124, 179, 66);
  l.soil = ov::Color::rgb8(141, 110, 99);
  l.plotSize = 1.8f;
  const float xs[] = {-6.0f, -3.8f, -1.6f, 0.6f};
  const float ys[] = {2.3f, 0.3f, -1.7f, -3.7f};
  for (int c = 0; c < 4; ++c) {
    std::vector<ov::Vec2> row;
    for (int id = 0; id < 4; ++id) row.push_back({xs[id], ys[c]});
    l.plots.push_back(row);
  }
  l.topRowY = 2.0f;
  l.lockNames = {"RFlower", "YFlower", "PFlower", "WFlower"};
  l.startTool = "\xF0\x9F\x8C\xB1";
  l.harvestTool = "\xF0\x9F\xA7\xBA";  // basket
  return l;
}

}  // namespace

PlotFarmSide* buildFlowerFarm(const PlotFarmParts& parts) {
  PlotFarmSide* side = buildPlotFarm(parts, layout());
  if (auto* m = dynamic_cast<FlowerShopGameManager*>(parts.manager); m && side) m->flowerTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
