/*
 * Brings the farm's saved plot rows into play and passes the level's save, pause and resume calls
 * on to the plots. initializeAnimals sends each row through enableTrees, which finds the plot
 * object by code and id, fills it from the row, activates it and lists it in totalTrees. The later
 * operations walk that list, so a plot that is not in it is neither saved nor paused here.
 */
#include "game/farm/PlotController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/FarmShared.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTimer.h"
#include "game/level/ShopProfile.h"

namespace orchava {

PlotController::PlotController(const PlotKind& kind) : plotsByCode(kind.codes.size()), kind_(&kind) {}

GrainController::GrainController() : PlotController(grainPlots()) {}
FlowerController::FlowerController() : PlotController(flowerPlots()) {}
FruitController::FruitController() : PlotController(fruitPlots()) {}

FarmPlot* PlotController::plotOf(const ov::Ref<ov::GameObject>& go) {
  ov::GameObject* g = go.get();
  return g ? g->getComponent<FarmPlot>() : nullptr;
}

std::vector<ov::Ref<ov::GameObject>>* PlotController::plotsOf(const std::string& code) {
  // The index found in the kind's codes is used directly in plotsByCode, so both must keep the
  // same order and length.
  for (std::size_t i = 0; i < kind_->codes.size(); ++i)
    if (kind_->codes[i].first == code) return &plotsByCode[i];
  return nullptr;
}

void PlotController::start() { loadRowsOnce(side.get()); }

void PlotController::initializeAnimals() {
  // The row lists are parallel: index i must also exist in plotStatus and targetDate, which
  // enableTrees reads.
  for (std::size_t i = 0; i < plotName.size(); ++i) enableTrees(plotName[i], plotId[i], int(i));
}

void PlotController::enableTrees(const std::string& name, int id, int i) {
  std::vector<ov::Ref<ov::GameObject>>* list = plotsOf(name);
  if (!list) return;
  if (PlotLand* l = land.get()) l->enableLock(name);
  // A row without a plot object in the scene is skipped, not a crash.
  if (id < 0 || std::size_t(id) >= list->size() || !(*list)[std::size_t(id)]) {
    ov::Debug::logWarning(ov::cat(kind_->plotClass, " row ", name, " ", id, " has no plot in the farm"));
    return;
  }
  ov::GameObject* go = (*list)[std::size_t(id)].get();
  FarmPlot* plot = go->getComponent<FarmPlot>();
  if (!plot) return;
  // The row's values go in before activation, so code that runs when the plot becomes active
  // already finds them.
  setIdOfTrees(plot, name, id, plotStatus[std::size_t(i)], targetDate[std::size_t(i)]);
  go->setActive(true);
  if (std::find(totalTrees.begin(), totalTrees.end(), ov::Ref<ov::GameObject>(go)) == totalTrees.end())
    totalTrees.push_back(go);
}

void PlotController::setIdOfTrees(FarmPlot* plot, const std::string& name, int id, int status, const std::string& date) {
  plot->rowName = name;
  plot->rowId = id;
  plot->status = status;
  // A plot with no growth under way keeps its target date; the row's date text is not even parsed.
  if (status <= 0) return;
  if (std::optional<ov::DateTime> d = readPlotDate(date)) {
    plot->targetPrepareDate = *d;
    return;
  }
  // An unreadable date (damaged, or written in a pattern no longer read): the plant grows its
  // grow time again from now, in whole seconds; the restore clamp then applies as usual.
  ov::Debug::log(kind_->parseFailMessage);
  ov::DateTime now = farm::now();
  plot->targetPrepareDate = now.addSeconds(kind_->growTime(name));
  // The round trip through the saved text form leaves the same date a later load would read.
  if (std::optional<ov::DateTime> whole = readPlotDate(plotDateText(plot->targetPrepareDate)))
    plot->targetPrepareDate = *whole;
}

void PlotController::saveDataBase() { eachOf<FarmPlot>(totalTrees, [](FarmPlot& p) { p.updateAnimalInfo(); }); }

void PlotController::pausePlotTime() { eachOf<FarmPlot>(totalTrees, [](FarmPlot& p) { p.pauseAnimalTime(); }); }

void PlotController::resumePlotTime() { eachOf<FarmPlot>(totalTrees, [](FarmPlot& p) { p.resumeAnimalTime(); }); }

void PlotController::ShowFarmFieldNextTask() {
  PlotFarmSide* s = side.get();
  for (auto& g : totalTrees) {
    FarmPlot* p = plotOf(g);
    if (!p || !g->activeInHierarchy()) continue;
    // The first ripe or empty plot ends the walk. A growing plot does not: with growing, growing,
    // ripe, the first is opened, the second is skipped once the status popup is shown, and the
    // third still gets its turn.
    if (p->isPrepared || p->isEmpty) {
      p->ShowFarmFieldNextTaskClicked();
      return;
    }
    if (!(s && ov::shown(s->statusPopUp.get()))) p->ShowFarmFieldNextTaskClicked();
  }
}

bool PlotController::IsCropReady() const {
  return std::any_of(totalTrees.begin(), totalTrees.end(), [](const ov::Ref<ov::GameObject>& g) {
    FarmPlot* p = plotOf(g);
    return p && p->isPrepared;
  });
}

}  // namespace orchava
