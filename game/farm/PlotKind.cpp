#include "game/farm/PlotKind.h"

#include <algorithm>

#include "game/farm/FarmShared.h"
#include "game/shell/Services.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"

namespace orchava {

namespace {

template <class Manager>
int* cropStateOf(LevelManagerCore* m) {
  auto* later = dynamic_cast<Manager*>(m);
  return later ? &later->cropCurrentState : nullptr;
}

// The rows, one per farm: Grain, Flower, Fruit, and the Animal farm's producers.
const PlotKind* plotKinds() {
  static const PlotKind kKinds[] = {
      {
          .shop = kGrainShop,
          .plotClass = "Grain",
          .codes = {{"WSeeds", &DataHolder::WSeedsPreparingTime},
                    {"SSeeds", &DataHolder::SSeedsPreparingTime},
                    {"CSeeds", &DataHolder::CSeedsPreparingTime},
                    {"CoSeeds", &DataHolder::CoSeedsPreparingTime}},
          .codeFromName = true,
          .topRowOffsetY = 1.2f,
          .anchorIsFirstChild = true,
          .rainChild = 1,
          .ripeHelpText = "Now your Wheat is ready collect it",
          .ripeHelpId = "Wheat Collect Help",
          .fadeAfterHarvest = true,
          .harvestParticles = true,
          .iconScale = 0.25f,
          .package = "grainshop",
          .shopName = "Grains_Shop",
          .gates = {{"SSeeds", 5}, {"CSeeds", 9}, {"CoSeeds", 12}},
          .cropState = &cropStateOf<GrainShopGameManager>,
      },
      {
          .shop = kFlowerShop,
          .plotClass = "Flower",
          .codes = {{"RFlower", &DataHolder::RFlowerPreparingTime},
                    {"YFlower", &DataHolder::YFlowerPreparingTime},
                    {"PFlower", &DataHolder::PFlowerPreparingTime},
                    {"WFlower", &DataHolder::WFlowerPreparingTime}},
          .topRowOffsetY = 1.2f,
          .anchorIsFirstChild = true,
          .statusAtAnchorAfterStart = true,
          .rainChild = 1,
          .ripeHelpText = "Now your flowers are ready collect it",
          .ripeHelpId = "Flwoers Collect Help",
          .helpHiddenBeforeRipeShow = true,
          .feedClearsHold = true,
          .fadeAfterHarvest = true,
          .harvestParticles = true,
          .shopIndicatorAfterHarvest = false,
          .iconScale = 0.7f,
          .package = "flowershop",
          .parseFailMessage = "Unable to parse TargetDate.",
          .shopName = "Flowers_Shop",
          .gates = {{"YFlower", 5}, {"PFlower", 8}, {"WFlower", 14}},
          .cropState = &cropStateOf<FlowerShopGameManager>,
      },
      {
          .shop = kFruitShop,
          .plotClass = "Fruit",
          .codes = {{"Apple", &DataHolder::ApplePreparingTime},
                    {"Mango", &DataHolder::MangoPreparingTime},
                    {"Grape", &DataHolder::GrapePreparingTime},
                    {"Banana", &DataHolder::BananaPreparingTime},
                    {"Berrys", &DataHolder::BerrysPreparingTime}},
          .stage0WhenActive = true,
          .iconScale = 2.0f,
          .firstWateringFiveSeconds = true,
          .package = "fruitshop",
          .shopName = "Fruit_Shop",
          .gates = {{"MangoTree", 4}, {"GrapesTree", 8}, {"BananaTree", 17}, {"BerrysTree", 20}},
          .lockRowNames = {{"AppleTree", "Apple"},
                           {"MangoTree", "Mango"},
                           {"GrapesTree", "Grape"},
                           {"BananaTree", "Banana"},
                           {"BerrysTree", "Berrys"}},
          // The schedule gives these kinds tree 0 at state 2, so the one tree bought is tree 1.
          .lockIdOne = {"GrapesTree", "BerrysTree"},
          .cropState = &cropStateOf<FruitShopGameManager>,
      },
      {
          .shop = kAnimalShop,
          .plotClass = "Animal",
          .codes = {{"Cow", &DataHolder::CowFoodPreparingTime},
                    {"Hen", &DataHolder::HenFoodPreparingTime},
                    {"Sheep", &DataHolder::SheepFoodPreparingTime}},
          .package = "animalshop",
          .shopName = "Animal_Shop",
          .cropState = &cropStateOf<AnimalShopGamemanager>,
          .idleDelay = 2.0f,
      },
  };
  return kKinds;
}

}  // namespace

const PlotKind& grainPlots() { return plotKinds()[0]; }
const PlotKind& flowerPlots() { return plotKinds()[1]; }
const PlotKind& fruitPlots() { return plotKinds()[2]; }
const PlotKind& animalPlots() { return plotKinds()[3]; }

const PlotKind* plotKindOf(int shop) {
  for (const PlotKind* k : {&grainPlots(), &flowerPlots(), &fruitPlots()})
    if (k->shop == shop) return k;
  return nullptr;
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
  if (shop != kFruitShop) return code + digit;
  if (code == "Mango") return "ManoTree" + digit;
  if (code == "Berrys") return "BerryTree" + digit;
  return code + "Tree" + digit;
}

std::string PlotKind::itemPicture(const std::string& code) const { return code; }

std::string PlotKind::rowNameOfLock(const std::string& lockName) const {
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
