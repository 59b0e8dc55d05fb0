#pragma once
// The Flower tutorials as data: the lessons of levels 1, 3, 9 and 12 with their completion keys,
// the steps the level's start and the stations open (where the pointer goes, its text, the
// highlight it lights and what follows), and the closes the stations send. The runner and
// FlowerTutorialHelp do the rest.
#include <string_view>

namespace orchava::flowertutorial {

inline constexpr const char* kTripKey = "EnterToShopAndEnterToFarmHelpCompletedInFlowerShop";
inline constexpr const char* kFarmStartText = "Tap Here to pour water on field...!!!";
// The farm's level-1 pointer step.
// The plant whose first plot the farm pointer stands over.
inline constexpr const char* kFarmPlant = "RFlower";
inline constexpr const char* kFarmCollectStep = "Flwoers Collect Help";

// The highlights a step lights (the floor's stations copied into the help canvas).
enum class Light { none, abq1, roseBasket, plate1, paperBunch, roseSelect, basketBouquet, giftTray };
inline constexpr int kLightCount = 8;
inline constexpr const char* kLightNames[kLightCount] = {
    "",          "ABq1Help",     "RFlowerBasketHelp", "Plate1Help", "BokehPaperBunchTapHelp",
    "RFlowerSelectHelp", "BasketBokehHelp", "GiftTrayHelp"};

// Where a step's pointer goes: the station the player taps next.
enum class Target { none, abq1, roseBasket, plate1, paperBunch, basketBouquet, giftTray, newBouquet, newVase, roseChoice };

// A lesson: its level, its completion key and the flag that tells the stations it runs.
struct Lesson {
  int level;
  const char* key;
};
inline constexpr Lesson kLessons[] = {
    {1, "isLevel1HelpShowingCompletedInFlowerShop"},
    {3, "isLevel3HelpShowingCompletedInFlowerShop"},
    {9, "isLevel9HelpShowingCompletedInFlowerShop"},
    {12, "isLevel12HelpShowingCompletedInFlowerShop"},
};
inline const Lesson* lesson(int level) {
  for (const Lesson& l : kLessons)
    if (l.level == level) return &l;
  return nullptr;
}

// What follows a step's opening: nothing, a wait for a seated customer (then the hold), or the
// hold at once.
enum class Then { none, waitForSeat, hold };

struct Step {
  const char* id;
  int level;
  Target target;
  const char* text;
  Light lights;      // lit when the step opens
  Light dims;        // put out when the step opens
  bool startsLesson; // the level's lesson is running from this step on
  Then then;
  // The item only a customer who wants it lets the step end (its close is that item served):
  // the step waits for a seated customer who wants it before it opens and holds.
  const char* closedByServing = nullptr;
};
inline constexpr Step kSteps[] = {
    {"Show ABq1 Help", 1, Target::abq1, "Tap on the bouquet to Serve..!!", Light::abq1, Light::none, true,
     Then::waitForSeat},
    {"RFlowerBasketHelp", 1, Target::roseBasket, "Tap Here..!!", Light::roseBasket, Light::none, false, Then::hold},
    {"Item Drag Help", 1, Target::plate1, "Tap on it to Serve..", Light::plate1, Light::roseBasket, false,
     Then::waitForSeat},
    {"Bokeh Cover help", 3, Target::paperBunch, "Tap here to make a Bouquet..!", Light::paperBunch, Light::none, true,
     Then::waitForSeat},
    {"Basket Bokeh help", 9, Target::basketBouquet, "Tap here to make a Basket Bouquet..!", Light::basketBouquet,
     Light::none, true, Then::waitForSeat},
    {"Gift Card help", 12, Target::giftTray, "Tap on the Card to Serve..!", Light::giftTray, Light::none, true,
     Then::waitForSeat, "GCard"},
    {"Bokeh Flower Help", 3, Target::newBouquet, "Choose the Flowers of your Bouquet..!", Light::none, Light::none, false,
     Then::none},
    {"Basket Bokeh Flower Help", 9, Target::newBouquet, "Choose the Flowers of your Bouquet..!", Light::none,
     Light::none, false, Then::none},
    {"Select Flower Help", 3, Target::roseChoice, "Choose the Rose..!", Light::none, Light::none, false, Then::none},
    {"Flower Vase Flower Help", 16, Target::newVase, "Tap on the Vase to add Flowers..!", Light::none, Light::none,
     false, Then::none},
    {"Flower Vase Select Flower Help", 16, Target::roseChoice, "Choose a Flower..!", Light::none, Light::none, false,
     Then::none},
};
inline const Step* step(std::string_view id) {
  for (const Step& s : kSteps)
    if (id == s.id) return &s;
  return nullptr;
}
// The step each lesson's level start opens.
inline const Step* startStep(int level) {
  for (const Step& s : kSteps)
    if (s.level == level && s.startsLesson) return &s;
  return nullptr;
}

// A close: it puts out a highlight, may light the flower choice's, and may end its lesson (the
// hold released, the waiting customers back under the veil, the key kept).
struct Close {
  const char* id;
  int level;
  Light dims;
  bool lightsRoseSelect;
  bool releases;
  bool endsLesson;
  bool closesFlowerChoice;
};
inline constexpr Close kCloses[] = {
    {"Disable ABq1 Help", 1, Light::abq1, false, true, false, false},
    {"Disable Basket Tap Help", 1, Light::none, false, false, false, false},
    {"Disable Item Drag Help", 1, Light::plate1, false, true, true, false},
    {"Disable Enter Farm Help", 1, Light::none, false, false, false, false},
    {"Disable Bokeh Tap Help", 3, Light::paperBunch, true, false, false, false},
    {"Disable Baseket Bokeh Tap Help", 9, Light::basketBouquet, true, false, false, false},
    {"Deselect Flower Help", 3, Light::roseSelect, false, true, true, true},
    {"Deselect Basket Flower Help", 9, Light::roseSelect, false, true, true, true},
    {"Basket Bokeh Flower Help", 9, Light::none, false, false, false, false},
    {"Disable Gift Card Help", 12, Light::giftTray, false, true, true, false},
    {"Disable FlowerVase Bokeh Tap Help", 16, Light::none, false, false, false, false},
    {"Deselect FlowerVase Flower Help", 16, Light::none, false, false, false, false},
};
inline const Close* close(std::string_view id) {
  for (const Close& c : kCloses)
    if (id == c.id) return &c;
  return nullptr;
}

}  // namespace orchava::flowertutorial
