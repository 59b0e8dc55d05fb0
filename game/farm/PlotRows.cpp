/*
 * Fills the parallel row lists, at most once through loadRowsOnce, and passes a plot's save, pause
 * and resume on to its farm side; a null side makes each of these do nothing.
 */
#include "game/farm/PlotRows.h"

#include "game/farm/FarmShared.h"
#include "game/farm/PlotFarmSide.h"
#include "game/level/LevelManagerCore.h"

namespace orchava {

void PlotRows::initializePlots(const std::vector<FarmPlotRow>& rows) {
  // Set before the loop and even for an empty list, so that a later loadRowsOnce does not append
  // the store's rows as well.
  rowsLoaded_ = true;
  for (const FarmPlotRow& r : rows) {
    plotName.push_back(r.name);
    plotId.push_back(r.id);
    plotStatus.push_back(r.status);
    targetDate.push_back(r.targetDate);
  }
  initializeAnimals();
}

void PlotRows::loadRowsOnce(PlotFarmSide* side) {
  if (rowsLoaded_) return;
  if (side) initializePlots(side->store->openPlots());
}

void savePlotRow(PlotFarmSide* side, const std::string& name, int id, int status, const PlotTimer& timer) {
  if (side) side->store->savePlot(name, id, status, timer.targetPrepareDate);
}

void pausePlotTimer(PlotFarmSide* side, PlotTimer& timer) {
  if (!side || side->isGameOver()) return;
  if (LevelManagerCore* m = side->manager.get()) timer.pause(m->gamePauseDate);
}

void resumePlotTimer(PlotFarmSide* side, PlotTimer& timer) {
  if (!side || side->isGameOver()) return;
  timer.resume(farm::now());
}

}  // namespace orchava
