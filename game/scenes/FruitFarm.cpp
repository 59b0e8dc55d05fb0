// The Fruit farm: twenty fruit trees, a column of four for each fruit, apples on the left.
#include "game/farm/PlotFarmSide.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

PlotFarmSide* buildFruitFarm(const PlotFarmParts& parts) {
  static const PlotFarmLayout kLayout{
      .shop = kFruitShop,
      .grass = ov::Color::rgb8(104, 159, 56),
      .soil = ov::Color::rgb8(109, 76, 65),
      .plotSize = 1.8f,
      .columns = {-4.6f, -2.4f, -0.2f, 2.0f, 4.2f},
      .rows = {1.9f, 0.0f, -1.9f, -3.8f},
      .codeARow = false,
      .lockNames = {"AppleTree", "MangoTree", "GrapesTree", "BananaTree", "BerrysTree"},
      .captions = {"Apples", "Mangoes", "Grapes", "Bananas", "Berries"},
      .startTool = "\xF0\x9F\x9A\xBF",
      .harvestTool = "\xF0\x9F\xA7\xBA",  // basket
  };
  PlotFarmSide* side = buildPlotFarm(parts, kLayout);
  if (auto* m = dynamic_cast<FruitShopGameManager*>(parts.manager); m && side) m->appleTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
