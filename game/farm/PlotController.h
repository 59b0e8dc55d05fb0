#pragma once
// The plot manager of a later shop's farm (Grain, Flower, Fruit): it turns the shop file's open
// plot rows into active plots when the scene starts, keeps the list of the plots in play, and
// applies the level's whole-farm operations to them: saving their rows, pausing and resuming
// their timers, and the next-task hint that opens the popup of the plot that needs the player.
// One core; GrainController, FlowerController and FruitController are its names.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/farm/PlotRows.h"
#include "game/farm/PlotSeams.h"
#include "game/level/Seams.h"

namespace orchava {

class FarmPlot;
class PlotFarmSide;
class PlotLand;
struct PlotKind;

class PlotController : public ov::Component, public FarmSide, public PlotRows {
 public:
  explicit PlotController(const PlotKind& kind);
  const PlotKind& kind() const { return *kind_; }
  // Without rows handed in by the scene's database manager, the plots come from the side's store.
  void start() override;
  // The farm is saved when the application quits while the shop is loaded.
  void onApplicationQuit() override { saveDataBase(); }

  ov::Ref<PlotFarmSide> side;
  ov::Ref<PlotLand> land;
  // The plot objects of each plant code (in the kind's code order); position k holds id k.
  std::vector<std::vector<ov::Ref<ov::GameObject>>> plotsByCode;
  // The plots in play, in the order they became active.
  std::vector<ov::Ref<ov::GameObject>> totalTrees;

  // The plot objects of one code (empty for an unknown code).
  std::vector<ov::Ref<ov::GameObject>>* plotsOf(const std::string& code);
  void initializeAnimals() override;
  void enableTrees(const std::string& name, int id, int i);
  void setIdOfTrees(FarmPlot* plot, const std::string& name, int id, int status, const std::string& date);
  void saveDataBase();
  void pausePlotTime();
  void resumePlotTime();
  void ShowFarmFieldNextTask();
  bool IsCropReady() const;
  // The level's farm side: its pause, resume and save.
  void saveFarm() override { saveDataBase(); }
  void pauseFarmTime() override { pausePlotTime(); }
  void resumeFarmTime() override { resumePlotTime(); }

  static FarmPlot* plotOf(const ov::Ref<ov::GameObject>& go);

 private:
  const PlotKind* kind_;
};

class GrainController : public PlotController {
 public:
  GrainController();
  std::vector<std::string>& grainName = plotName;
  std::vector<int>& grainId = plotId;
  std::vector<int>& grainStatus = plotStatus;
  void enablegrainTrees(const std::string& name, int id, int i) { enableTrees(name, id, i); }
  void pauseGrainTime() { pausePlotTime(); }
  void resumeGrainTime() { resumePlotTime(); }
};

class FlowerController : public PlotController {
 public:
  FlowerController();
  std::vector<std::string>& flowerName = plotName;
  std::vector<int>& flowerId = plotId;
  std::vector<int>& flowerStatus = plotStatus;
  void enableflowerTrees(const std::string& name, int id, int i) { enableTrees(name, id, i); }
  void pauseFlowerTime() { pausePlotTime(); }
  void resumeFlowerTime() { resumePlotTime(); }
};

class FruitController : public PlotController {
 public:
  FruitController();
  std::vector<std::string>& fruitName = plotName;
  std::vector<int>& fruitId = plotId;
  std::vector<int>& fruitStatus = plotStatus;
  void enableFruitTrees(const std::string& name, int id, int i) { enableTrees(name, id, i); }
  void pauseFruitTime() { pausePlotTime(); }
  void resumeFruitTime() { resumePlotTime(); }
};

}  // namespace orchava
