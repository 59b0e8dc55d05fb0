#pragma once
// The later farms' rows in the shop file, read and written through the scene's connection with
// bound values (names and dates never become SQL text). The main and current level are the ones
// the scene's level data read.
#include <string>

#include "engine/core/Object.h"
#include "game/farm/PlotSeams.h"

namespace orchava {

class ConnectDBBase;
class LaterShopDBMS;
struct PlotKind;

class ShopFilePlotStore final : public PlotStore {
 public:
  ShopFilePlotStore(const PlotKind& kind, ConnectDBBase* db, LaterShopDBMS* levels);

  int mainLevel() const override;
  int currentPlayingLevel() const override;
  std::vector<FarmPlotRow> openPlots() override;
  bool savePlot(const std::string& name, int id, int status, ov::DateTime readyDate) override;
  int kindState(const std::string& kind) override;
  std::pair<int, int> priceOf(const std::string& kind, int state) override;
  Bought buyPlot(const std::string& kind, int newState, const std::string& rowName, int rowId,
                 Price price) override;

 private:
  const PlotKind* kind_;
  ov::Ref<ConnectDBBase> db_;
  ov::Ref<LaterShopDBMS> levels_;
};

}  // namespace orchava
