#pragma once
// The Grain tutorials as data: the steps the level's start opens (where they point and their
// texts) and the steps the stations open with their texts. No step has a
// completion key: they run on every first play of the newest level. The runner does the rest.
#include <string_view>

namespace orchava::graintutorial {

inline constexpr const char* kTripKey = "EnterToShopAndEnterToFarmHelpCompletedInGrainShop";

// Where a level-start step points.
enum class Target { wheatBasket, breadMaker, oilPress, coffeeMaker, cornBasket };

// A level-start step: its station, the pointer's sideways shift from it and its text.
struct StartStep {
  int level;
  const char* id;
  Target target;
  float shiftX;
  const char* text;
};
inline constexpr StartStep kStartSteps[] = {
    {1, "Level1Help", Target::wheatBasket, 0, "Tap Here..!!"},
    {3, "Bread wheat help", Target::breadMaker, -80, "Tap here to Prepare Bread..!"},
    {6, "sseeds help", Target::oilPress, 0, "Tap here to Prepare Sunflower Oil..!"},
    {10, "CSeeds help", Target::coffeeMaker, 80, "Tap here to Prepare Coffee..!"},
    {13, "CoSeeds help", Target::cornBasket, 0, "Tap Here..!!"},
};
inline const StartStep* startStep(int level) {
  for (const StartStep& s : kStartSteps)
    if (s.level == level) return &s;
  return nullptr;
}
// The level whose start opens the sauce panel, on every play.
inline constexpr int kSauceLevel = 7;
inline constexpr const char* kFarmStartText = "Tap Here to pour water on field...!!";

// The steps the stations and coin piles open; the pointer goes 150 units above its target (the
// coin pile's caller raises it itself), shifted as the level's start shifts it.
struct Step {
  const char* id;
  int level;
  float shiftX;
  const char* text;
};
inline constexpr Step kSteps[] = {
    {"Item Drag Help", 1, 0, "Tap on it to Serve.."},
    {"Coins Collect Help", 1, 0, "Dont forget to Collect your Coins"},
    {"Bread wheat help", 3, -80, "Tap here to Prepare Bread..!"},
    {"Bread place on Plate", 3, 0, "Now your bread is ready,Tap on it"},
    {"Bread ready to Serve", 3, 0, "Now your bread is ready to serve Tap on it..!!"},
    {"sseeds help", 6, 0, "Tap here to Prepare Sunflower Oil..!"},
    {"SOil Ready", 6, 0, "Now your oil is ready to Serve Tap on it..!"},
    {"CSeeds help", 10, 80, "Tap here to Prepare Coffee..!"},
    {"Coffee Ready", 10, 0, "Now your Coffee is ready to Serve"},
    {"CoSeeds help", 13, 0, "Tap Here..!!"},
    {"corn seeds drag help", 13, 0, "Tap here to Prepare Popcorn..!"},
    {"Popcorn Ready", 13, 0, "Now your popcorn is ready to serve"},
};
inline const Step* step(std::string_view id) {
  for (const Step& s : kSteps)
    if (id == s.id) return &s;
  return nullptr;
}

// Every close id the stations send (a product made, a product served, a basket tapped, a coin
// pile collected, the farm entered) hides the pointer alike, so the closes need no table.

// The farm's level-1 pointer step.
// The plant whose first plot the farm pointer stands over.
inline constexpr const char* kFarmPlant = "WSeeds";
inline constexpr const char* kFarmCollectStep = "Wheat Collect Help";

// The stations' first-use hints, each over its machine until the machine's first use.
struct FirstUseHint {
  const char* name;
  const char* text;
};
inline constexpr FirstUseHint kFirstUseHints[] = {
    {"OilMakeHelp", "Tap to press oil"},
    {"CoffeeMakeHelp", "Tap to brew coffee"},
    {"PopcornMakeHelp", "Tap to pop corn"},
    {"BreadMakeHelp", "Tap to bake bread"},
};

}  // namespace orchava::graintutorial
