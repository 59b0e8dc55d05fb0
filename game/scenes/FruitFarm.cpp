// The Fruit farm: twenty fruit trees, four of each fruit, one fruit a column, laid out for the shared later-farm builder.
#include "game/farm/PlotFarmSide.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

namespace {

// One fruit a column (apples on the left), its four trees by id from the top.
PlotFarmLayout layout() {
  PlotFarmLayout l;
  l.shop = kFruitShop;
  l.grass = ov::Color::rgb8(104, 159, 56);
  l.soil = ov::Color::rgb8(109, 76, 65);
  l.plotSize = 1.8f;
  const float xs[] = {-7.0f, -4.8f, -2.6f, -0.4f, 1.8f};
  const float ys[] = {2.3f, 0.3f, -1.7f, -3.7f};
  for (int c = 0; c < 5; ++c) {
    std::vector<ov::Vec2> row;
    for (int id = 0; id < 4; ++id) row.push_back({xs[c], ys[id]});
    l.plots.push_back(row);
  }
  l.topRowY = 2.0f;
  l.lockNames = {"AppleTree", "MangoTree", "GrapesTree", "BananaTree", "BerrysTree"};
  l.startTool = "\xF0\x9F\x9A\xBF";
  l.harvestTool = "\xF0\x9F\xA7\xBA";  // basket
  return l;
}

}  // namespace

PlotFarmSide* buildFruitFarm(const PlotFarmParts& parts) {
  PlotFarmSide* side = buildPlotFarm(parts, layout());
  if (auto* m = dynamic_cast<FruitShopGameManager*>(parts.manager); m && side) m->appleTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
