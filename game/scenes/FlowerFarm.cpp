// The Flower farm: sixteen flower plots, a row of four for each flower, red at the top.
#include "game/farm/PlotFarmSide.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/scenes/PlotFarm.h"

namespace orchava::scenes {

PlotFarmSide* buildFlowerFarm(const PlotFarmParts& parts) {
  static const PlotFarmLayout kLayout{
      .shop = kFlowerShop,
      .grass = ov::Color::rgb8(124, 179, 66),
      .soil = ov::Color::rgb8(141, 110, 99),
      .plotSize = 1.8f,
      .columns = {-3.6f, -1.4f, 0.8f, 3.0f},
      .rows = {1.9f, 0.0f, -1.9f, -3.8f},
      .codeARow = true,
      .lockNames = {"RFlower", "YFlower", "PFlower", "WFlower"},
      .captions = {"Roses", "Yellow Flowers", "Purple Flowers", "White Flowers"},
      .startTool = "\xF0\x9F\x8C\xB1",
      .harvestTool = "\xF0\x9F\xA7\xBA",  // basket
  };
  PlotFarmSide* side = buildPlotFarm(parts, kLayout);
  if (auto* m = dynamic_cast<FlowerShopGameManager*>(parts.manager); m && side) m->flowerTreeGrowPopUp = side->growPopUp;
  return side;
}

}  // namespace orchava::scenes
