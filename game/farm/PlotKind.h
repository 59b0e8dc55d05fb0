#pragma once
// How the Grain fields, the flower plots and the fruit trees differ. The three plot classes, their
// managers, their locks and their tools are each one core over a row of this kind, which each
// shop's row file fills; what is not in the row is the same in the three shops.
#include <string>
#include <utility>
#include <vector>

#include "game/shell/tuning/DataHolder.h"

namespace orchava {

class LevelManagerCore;

// A buyable plot kind whose popup opens only from a main level on.
struct PlotGate {
  const char* lockName;
  int fromLevel;
};

// A row gives what it draws or does differently from the values here.
struct PlotKind {
  int shop;
  const char* plotClass;  // "Grain", "Flower", "Fruit"
  // The plant codes in the manager's list order, each with its grow time in the tuning.
  std::vector<std::pair<std::string, int DataHolder::*>> codes;
  bool codeFromName = false;              // Grain: the object's name; else its tag
  bool stage0WhenActive = false;          // Fruit shows stage 0 when it first becomes active
  float topRowOffsetY = 1.0f;             // the grow popup's offset over a top-row plot
  bool anchorIsFirstChild = false;        // else the plot itself
  bool statusAtAnchorAfterStart = false;  // Flower; else at the plot
  int rainChild = 0;
  // The level-1 farm help on ripening (empty: none).
  const char* ripeHelpText = "";
  const char* ripeHelpId = "";
  bool helpHiddenBeforeRipeShow = false;  // Flower hides the help before showing a ripe plot's popup
  bool feedClearsHold = false;            // Flower
  bool fadeAfterHarvest = false;          // Grain, Flower; Fruit shows stage 0 at once
  bool harvestParticles = false;          // Grain, Flower
  bool shopIndicatorAfterHarvest = true;  // Grain, Fruit
  float iconScale = 1.0f;
  bool firstWateringFiveSeconds = false;  // Fruit ("FirstTimeWaterPour")
  const char* package = "";               // the shop's content package
  const char* parseFailMessage = "Unable to parse animalTargetDate.";
  // Locks: the analytics shop name, the gates, and Fruit's lock names of the rows' fruits.
  const char* shopName = "";
  std::vector<PlotGate> gates = {};
  std::vector<std::pair<std::string, std::string>> lockRowNames = {};  // empty: the lock name is the row name
  std::vector<std::string> lockIdOne = {};  // kinds whose bought plot is always row id 1
  // The level manager's cropCurrentState.
  int* (*cropState)(LevelManagerCore*) = nullptr;
  // The farm hint's delay after a tool is lifted.
  float idleDelay = 0.5f;

  bool isCode(const std::string& code) const;
  // The grow time of a code now (0 for an unknown code).
  int growTime(const std::string& code) const;
  // The stage picture's name (stage 0 to 3) and the harvested item's picture name.
  std::string stagePicture(const std::string& code, int stage) const;
  std::string itemPicture(const std::string& code) const;
  // The plot row a lock of `lockName` opens ("" for a name that opens none) and its id.
  std::string rowNameOfLock(const std::string& lockName) const;
  int rowIdOfLock(const std::string& lockName, int lockId) const;
  // The main level from which a lock opens its popup (0: no gate).
  int gateOf(const std::string& lockName) const;
};

// A later shop's manager's cropCurrentState, for its row's `cropState`.
template <class Manager>
int* cropStateOf(LevelManagerCore* m) {
  auto* later = dynamic_cast<Manager*>(m);
  return later ? &later->cropCurrentState : nullptr;
}

// Each farm's row, from its shop's row.
const PlotKind& grainPlots();
const PlotKind& flowerPlots();
const PlotKind& fruitPlots();
// The Animal farm's producers (cows, hens, sheep): only the shop, the codes with their
// production times, the date message and the level manager's state are read.
const PlotKind& animalPlots();
// The row of a shop with a farm of plots (Grain, Flower, Fruit), null for the others.
const PlotKind* plotKindOf(int shop);

// The tuning asset of the running game, or its built-in values.
const DataHolder& plotTuning();

}  // namespace orchava
