/*
 * Answers questions about a farm kind from its data row: plant codes, grow times, picture names,
 * and the plot row and level gate behind a lock. Code and lock lookups are linear searches with
 * exact, case-sensitive matches.
 */
#include "game/farm/PlotKind.h"

#include <algorithm>

#include "game/ShopRow.h"
#include "game/farm/FarmShared.h"
#include "game/shell/Services.h"

namespace orchava {

const PlotKind& grainPlots() { return *ShopRows::of(kGrainShop).plots; }
const PlotKind& flowerPlots() { return *ShopRows::of(kFlowerShop).plots; }
const PlotKind& fruitPlots() { return *ShopRows::of(kFruitShop).plots; }
const PlotKind& animalPlots() { return *ShopRows::of(kAnimalShop).plots; }

const PlotKind* plotKindOf(int shop) {
  const ShopRow* row = ShopRows::find(shop);
  // A shop row can carry plots without being a plot farm, so the flag decides and not the pointer
  // alone.
  return row && row->plotFarm ? row->plots : nullptr;
}

const DataHolder& plotTuning() { return services::gameTuning().tuning(); }

bool PlotKind::isCode(const std::string& code) const {
  return std::any_of(codes.begin(), codes.end(), [&](const auto& c) { return c.first == code; });
}

int PlotKind::growTime(const std::string& code) const {
  for (const auto& [c, field] : codes)
    if (c == code) return plotTuning().*field;
  return 0;
}

std::string PlotKind::stagePicture(const std::string& code, int stage) const {
  std::string digit = std::to_string(stage);
  // Stage 2 of "Mango" is "ManoTree2" in the fruit shop, while another kind simply appends the
  // digit to its code. The two special spellings cannot be derived from the code.
  if (shop != kFruitShop) return code + digit;
  if (code == "Mango") return "ManoTree" + digit;
  if (code == "Berrys") return "BerryTree" + digit;
  return code + "Tree" + digit;
}

std::string PlotKind::itemPicture(const std::string& code) const { return code; }

std::string PlotKind::rowNameOfLock(const std::string& lockName) const {
  // Once a kind has a lock table, only the table counts: a lock name missing from it opens no row,
  // even if it is a valid plant code.
  if (lockRowNames.empty()) return isCode(lockName) ? lockName : "";
  for (const auto& [lock, row] : lockRowNames)
    if (lock == lockName) return row;
  return "";
}

int PlotKind::rowIdOfLock(const std::string& lockName, int lockId) const {
  return std::find(lockIdOne.begin(), lockIdOne.end(), lockName) != lockIdOne.end() ? 1 : lockId;
}

int PlotKind::gateOf(const std::string& lockName) const {
  for (const PlotGate& g : gates)
    if (lockName == g.lockName) return g.fromLevel;
  return 0;
}

}  // namespace orchava
