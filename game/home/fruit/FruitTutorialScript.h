#pragma once
// The Fruit tutorials as data: level 1 starts at once and, at the second apple handed over, sends
// the player to the apple tree; the salad and juice panels open at the first start of levels 2
// and 5, once per installation; the barbecue and cake panels of levels 11 and 13 on every start
// until their own button is pressed.
#include "game/home/PanelTutorialHelp.h"

namespace orchava::fruittutorial {

inline constexpr HelpPanel kPanels[] = {
    {.level = 2, .key = "FRH2", .name = "saladHelp"},
    {.level = 5, .key = "FRH5", .name = "juiceHelp"},
    {.level = 11, .key = "FRH11", .name = "bbqHelp", .keyByButton = true},
    {.level = 13, .key = "FRH13", .name = "ovenHelp", .keyByButton = true},
};

inline constexpr HelpCard kCards[] = {
    {"getYourFruitHelp", "\xF0\x9F\x8D\x8E", "Your apples", "Water the apple tree on the farm, then pick its apples"},  // 🍎
    {"saladHelp", "\xF0\x9F\xA5\x97", "Fruit salad", "Tap the fruit into a bowl, then serve the salad"},             // 🥗
    {"juiceHelp", "\xF0\x9F\xA7\x83", "Juice", "Tap the fruit into the juice machine, then serve the glass"},       // 🧃
    {"bbqHelp", "\xF0\x9F\x8D\xA2", "Barbecue", "Put the sticks on the grill and take them off when done"},         // 🍢
    {"ovenHelp", "\xF0\x9F\x8E\x82", "Cakes", "Choose a cake in the oven and serve it when baked"},                 // 🎂
};

inline constexpr PanelTutorialScript kScript{
    .shop = "Fruit",
    .startKey = "FRH1",
    .doneKey = "FRH1",
    .tripKey = "EnterToShopAndEnterToFarmHelpCompletedInFruitShop",
    .tripPanel = "getYourFruitHelp",
    .tripAfterServed = 2,
    .farmEntryWhileStartOpen = false,
    .tripReleasesTools = false,
    .panels = kPanels,
    .cards = kCards,
    .pictures = {},
};

}  // namespace orchava::fruittutorial
