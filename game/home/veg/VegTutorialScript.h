#pragma once
// The Veg tutorials as data: the help levels with their completion keys, the pointer steps with
// the highlight each lights, and the close ids with what each hides. The rules of when a step
// opens at a level's start are the small functions of VegTutorialHelp.cpp; the runner does the
// rest the same way for every shop.
#include <string_view>

#include "engine/core/Math.h"

namespace orchava::vegtutorial {

// A help level and the key that says its help is done. A station lesson also has the item it
// teaches, which its tutorial customers order: the level's own first order may want something
// else, and the lesson's last step closes only on serving what it taught.
struct HelpLevel {
  int level;
  const char* completedKey;
  const char* taughtItem;  // null: no station lesson
};
inline constexpr HelpLevel kHelpLevels[] = {
    {1, "isLevel1HelpShowingCompleted", nullptr}, {2, "isLevel2HelpShowingCompleted", "TJuice"},
    {3, "isLevel3HelpShowingCompleted", nullptr}, {5, "isLevel5HelpShowingCompleted", "FFries"},
    {8, "isLevel8HelpShowingCompleted", "CBowl"}, {10, "isLevel10HelpShowingCompleted", "PopCorn"},
};
inline const HelpLevel* helpLevel(int level) {
  for (const HelpLevel& h : kHelpLevels)
    if (h.level == level) return &h;
  return nullptr;
}
// The key of a help level; null for a level without help.
inline const char* completedKey(int level) {
  const HelpLevel* h = helpLevel(level);
  return h ? h->completedKey : nullptr;
}
// The item a level's station lesson teaches; null for other levels.
inline const char* taughtItem(int level) {
  const HelpLevel* h = helpLevel(level);
  return h ? h->taughtItem : nullptr;
}

inline constexpr const char* kTripKey = "EnterToShopAndEnterToFarmHelpCompletedInVegShop";
inline constexpr const char* kSeedingShownKey = "vegShopFarmSeedingHelpShown";
inline constexpr const char* kSeedingCompletedKey = "vegShopFarmSeedingHelpCompleted";

// Where a level-start step points.
enum class Target { firstBasket, juiceMixer, thirdPlate, friesMachine, firstCornPeeler, popcornMachine, given };

// A pointer step. raised: the waiting customers are drawn above the help overlay; plus35: the
// pointer goes 35 units further up once the highlight is lit.
struct Step {
  const char* id;
  int level;
  Target target;  // for the steps the level's start opens; `given` for those a station opens
  ov::Vec3 offset;
  const char* text;
  const char* lightOn;
  const char* lightOff;
  bool raised, plus35;
};
inline constexpr Step kSteps[] = {
    {" Item Place Machine", 1, Target::firstBasket, {0, 150, 0}, "Tap Here..!!", "TomatoBasketHelp", nullptr, false, false},
    {"Item Drag Help", 1, Target::given, {0, 150, 0}, "Tap on this tomatos to serve", "TomatoPlateHelp", "TomatoBasketHelp", true, false},
    {"Coins Collect Help", 1, Target::given, {0, 250, 0}, "Don't forget to Collect your Coins", nullptr, nullptr, false, false},
    {"Juice Drag Help", 2, Target::juiceMixer, {0, 150, 0}, "Tap here to prepare juice", "JuiceMixerHelp", "TomatoBasketHelp", false, true},
    {"Juice ready Help", 2, Target::given, {0, 150, 0}, "Now your juice is ready to serve..!!", "JuiceGlassHelp", nullptr, true, false},
    {"InstantUnlockHelp", 3, Target::thirdPlate, {0, 120, 0}, "Tap here to unlock it..!!", "LockImageHelp", nullptr, false, true},
    {"Fries Drag Help", 5, Target::friesMachine, {0, 150, 0}, "Tap on this machine to prepare FrenchFries", "FriesMachineHelp", "PotatoBasketHelp", false, true},
    {"FFries ready Help", 5, Target::given, {0, 150, 0}, "Now your French Fries are ready to serve..!!", "FrenchFryHelp", nullptr, true, false},
    {"CBowl Drag Help", 8, Target::firstCornPeeler, {0, 150, 0}, "Tap on this machine to prepare Corn Bowl", "CornPeelerMachineHelp", "CornBasketHelp", false, true},
    {"corn Drag to CPMachine", 8, Target::given, {0, 150, 0}, "Drag corns Here..!!", nullptr, nullptr, false, false},
    {"CBowl ready Help", 8, Target::given, {0, 150, 0}, "Now your Corn seeds are ready to serve..!!", "CornBowlHelp", nullptr, true, false},
    {"Popcorn Drag Help", 10, Target::popcornMachine, {0, 150, 0}, "Tap on this machine to prepare PopCorn", "PopCornMachineHelp", "CornBasketHelp", false, true},
    {"PopCorn Drag Help", 10, Target::given, {0, 150, 0}, "Tap on this machine to prepare PopCorn", nullptr, nullptr, false, false},
    {"Popcorn ready Help", 10, Target::given, {0, 150, 0}, "Now your Popcorn is ready to serve..!!", "PopCornBowlHelp", nullptr, true, false},
};
inline const Step* step(std::string_view id) {
  for (const Step& s : kSteps)
    if (id == s.id) return &s;
  return nullptr;
}

// A close id: the highlights it hides besides the pointer; lowers: the waiting customers go back
// under the overlay.
struct Close {
  const char* id;
  int level;
  const char* hides[2];
  bool lowers;
};
inline constexpr Close kCloses[] = {
    {"Disable Start Help", 1, {"TomatoBasketHelp", "TomatoPlateHelp"}, true},
    {"Disable coins Help", 1, {nullptr, nullptr}, false},
    {"Disable Enter Farm Help", 1, {nullptr, nullptr}, false},
    {"Disable Juice Machine Help", 2, {nullptr, nullptr}, false},
    {"Juice Floavor Desable", 2, {"JuicePopUpTomatoHelp", "JuiceMixerHelp"}, false},
    {"Disable Juice ready Help", 2, {"JuiceGlassHelp", nullptr}, true},
    {"InstantUnlockDisable", 3, {"LockImageHelp", nullptr}, false},
    {"Disable FMachine Help", 5, {"FriesMachineHelp", nullptr}, false},
    {"Disable FFries ready Help", 5, {"FrenchFryHelp", nullptr}, true},
    {"Disable CPMachine Help", 8, {"CornPeelerMachineHelp", nullptr}, false},
    {"Disable CBowl ready Help", 8, {"CornBowlHelp", nullptr}, true},
    {"Disable PopcornMachine Help", 10, {"PopCornMachineHelp", "PopCornBowlHelp"}, false},
    {"Disable Popcorn ready Help", 10, {"PopCornBowlHelp", nullptr}, true},
};
inline const Close* close(std::string_view id) {
  for (const Close& c : kCloses)
    if (id == c.id) return &c;
  return nullptr;
}

// The highlights, by name, in drawing order.
inline constexpr const char* kHighlights[] = {
    "TomatoBasketHelp", "TomatoPlateHelp", "JuiceMixerHelp", "JuicePopUpTomatoHelp", "JuiceGlassHelp",
    "LockImageHelp", "PotatoBasketHelp", "FriesMachineHelp", "FrenchFryHelp", "CornBasketHelp",
    "CornPeelerMachineHelp", "CornBowlHelp", "PopCornMachineHelp", "PopCornBowlHelp",
};

}  // namespace orchava::vegtutorial
