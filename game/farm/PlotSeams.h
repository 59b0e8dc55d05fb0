#pragma once
// What the later shops' farms (Grain, Flower, Fruit) ask of their neighbours, as small
// interfaces: the basket hub a harvest goes into, the plot and upgrade rows of the shop file,
// and the shop's farm tutorial. Each has a named null implementation for a neighbour that is not
// built yet, so what is missing shows here and nowhere else.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/persistence/Wallet.h"

namespace orchava {

// The basket hub of the shop floor.
class PlotHub {
 public:
  virtual ~PlotHub() = default;
  // Takes `amount` of a plant code whole, or refuses (no room, unknown code).
  virtual bool collectProduct(const std::string& code, int amount) = 0;
};

// A shop whose floor has no basket hub yet: every harvest is refused, so no crop is lost.
class NoPlotHub final : public PlotHub {
 public:
  bool collectProduct(const std::string&, int) override { return false; }
};

// The Animal floor's basket hub, keyed by producer ("Cow", "Hen", "Sheep", "FishPond"), also
// tells the farm how many fish its basket holds: the pond asks for the farm's hint at 1 or less.
class AnimalFarmHub : public PlotHub {
 public:
  virtual int fishNoOfHaving() const = 0;
};

// One plot row as the shop file holds it.
struct FarmPlotRow {
  std::string name;
  int id = 0;
  int status = 0;
  std::string targetDate;
};

// The shop file's rows the farm reads and writes. Writes answer whether they were kept.
class PlotStore {
 public:
  virtual ~PlotStore() = default;
  virtual int mainLevel() const = 0;
  virtual int currentPlayingLevel() const = 0;
  // The open plots (Unlock 1), in row order.
  virtual std::vector<FarmPlotRow> openPlots() = 0;
  // One plot's status and ready date, found by name and id.
  virtual bool savePlot(const std::string& name, int id, int status, ov::DateTime readyDate) = 0;
  // A kind's upgrade state (ShopUpdate.State) and the price of its next step (ItemDetails).
  virtual int kindState(const std::string& kind) = 0;
  virtual std::pair<int, int> priceOf(const std::string& kind, int state) = 0;
  // A bought plot: the kind's state set to newState and, when rowName is not empty, the plot's
  // row unlocked, with the price spent in the same unit (Wallet::purchase): all kept or none.
  virtual Bought buyPlot(const std::string& kind, int newState, const std::string& rowName, int rowId,
                         Price price) = 0;
};

// No shop file: nothing is read, every write is refused (so nothing is paid for).
class NoPlotStore final : public PlotStore {
 public:
  int mainLevel() const override { return 0; }
  int currentPlayingLevel() const override { return 0; }
  std::vector<FarmPlotRow> openPlots() override { return {}; }
  bool savePlot(const std::string&, int, int, ov::DateTime) override { return false; }
  int kindState(const std::string&) override { return 0; }
  std::pair<int, int> priceOf(const std::string&, int) override { return {0, 0}; }
  Bought buyPlot(const std::string&, int, const std::string&, int, Price) override { return Bought::WriteFailed; }
};

// The farm steps of the shop's tutorial (GrainUnlock, FlowerUnlock, FruitUnlock).
class PlotTutorial {
 public:
  virtual ~PlotTutorial() = default;
  // enableFarmHelpIcon(level, keep position, text, id) and disabelFarmHelpIcon(level).
  virtual void enableFarmHelpIcon(int level, const std::string& text, const std::string& id) = 0;
  virtual void disabelFarmHelpIcon(int level) = 0;
  // The enter-shop help after a harvest.
  virtual void showEnterShopHelp() = 0;
  // One of the enter-farm or enter-shop helps is shown (the tools go back).
  virtual bool isEnterHelpShown() const = 0;
};

// A farm built without its shop's tutorial (a test's; every later shop's floor binds its own): no
// help shows.
class NoPlotTutorial final : public PlotTutorial {
 public:
  void enableFarmHelpIcon(int, const std::string&, const std::string&) override {}
  void disabelFarmHelpIcon(int) override {}
  void showEnterShopHelp() override {}
  bool isEnterHelpShown() const override { return false; }
};

}  // namespace orchava
