#pragma once
// What a later shop's farm manager (the plot controller, the Animal pen manager) and its plots
// share: the shop file's open rows, loaded once in row order, and a plot's row and timer as the
// level saves, pauses and resumes them.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/farm/PlotSeams.h"
#include "game/farm/PlotTimer.h"

namespace orchava {

class PlotFarmSide;

// The open rows as parallel lists in row order.
class PlotRows {
 public:
  virtual ~PlotRows() = default;
  std::vector<std::string> plotName;
  std::vector<int> plotId;
  std::vector<int> plotStatus;
  std::vector<std::string> targetDate;

  // Appends the rows to the lists, then initializeAnimals.
  void initializePlots(const std::vector<FarmPlotRow>& rows);
  // Makes the farm's objects from the lists.
  virtual void initializeAnimals() = 0;

 protected:
  // Without rows handed in, the rows come from the side's store.
  void loadRowsOnce(PlotFarmSide* side);

 private:
  bool rowsLoaded_ = false;
};

// Calls fn on the T of each object of a farm's list that is still there.
template <class T, class F>
void eachOf(const std::vector<ov::Ref<ov::GameObject>>& list, F fn) {
  for (const ov::Ref<ov::GameObject>& g : list)
    if (ov::GameObject* o = g.get())
      if (T* t = o->getComponent<T>()) fn(*t);
}

// A plot's row written to its side's store.
void savePlotRow(PlotFarmSide* side, const std::string& name, int id, int status, const PlotTimer& timer);
// A level pause freezes the timer at the level's pause date, a resume moves it on; neither once
// the level is over.
void pausePlotTimer(PlotFarmSide* side, PlotTimer& timer);
void resumePlotTimer(PlotFarmSide* side, PlotTimer& timer);

}  // namespace orchava
