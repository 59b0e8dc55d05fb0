#pragma once
// The Animal tutorials as data: level 1 starts at once and, at the second milk handed over, sends
// the player to feed and milk the cow; the machine panels open at the first start of their level
// (whether or not it is the newest), once per installation; levels 5, 7 and 10 show the flavour
// panel with the drink and its flavour.
#include "game/home/PanelTutorialHelp.h"

namespace orchava::animaltutorial {

inline constexpr HelpPanel kPanels[] = {
    {.level = 2, .key = "AH2", .name = "milkShakeHelp"},
    {.level = 4, .key = "AH4", .name = "iceCreamHelp"},
    {.level = 5, .key = "AH5", .name = "flavorHelp", .flavourText = "Milk Shake", .flavourItem = "StrawBerryFlavor",
     .flavourPicture = "helpStrawberryFlavor"},
    {.level = 6, .key = "AH6", .name = "eggHelp"},
    {.level = 7, .key = "AH7", .name = "flavorHelp", .flavourText = "Milk Shake", .flavourItem = "BlueBerryFlavor",
     .flavourPicture = "helpBlueberryFlavor"},
    {.level = 9, .key = "AH8", .name = "sewingHelp"},
    {.level = 10, .key = "AH10", .name = "flavorHelp", .flavourText = "Ice Cream", .flavourItem = "helpChocolateIce",
     .flavourPicture = "helpChocolateFlavor"},
    {.level = 11, .key = "AH11", .name = "fishPondHelp"},
    {.level = 12, .key = "AH12", .name = "fishFryHelp"},
};

inline constexpr HelpCard kCards[] = {
    {"cowFeedingHelp", "\xF0\x9F\x90\x84", "Milk the cow", "Feed the cow on the farm, then collect its milk"},  // 🐄
    {"milkShakeHelp", "\xF0\x9F\xA5\xA4", "Milkshake", "Tap the milk, then a flavour bowl to shake it"},      // 🥤
    {"iceCreamHelp", "\xF0\x9F\x8D\xA6", "Ice cream", "Tap the milk and a flavour to fill a cone"},           // 🍦
    {"eggHelp", "\xF0\x9F\xA5\x9A", "Omelette", "Tap the eggs, then take the omelette from the pan"},         // 🥚
    {"sewingHelp", "\xF0\x9F\x91\x95", "Shirts", "Tap the wool to sew a shirt"},                              // 👕
    {"fishPondHelp", "\xF0\x9F\x90\x9F", "Fish pond", "Feed the fish on the farm, then net them"},            // 🐟
    {"fishFryHelp", "\xF0\x9F\x8D\xA4", "Fried fish", "Cut the fish, then fry it in the pan"},                // 🍤
    {"flavorHelp", "\xF0\x9F\x8D\x93", "Flavours", "Add this flavour to make it"},                            // 🍓
};

inline constexpr HelpPicture kPictures[] = {
    {"StrawBerryFlavor", "\xF0\x9F\xA5\xA4"},      // 🥤, the strawberry milkshake's glass
    {"BlueBerryFlavor", "\xF0\x9F\xA5\xA4"},       // 🥤
    {"helpStrawberryFlavor", "\xF0\x9F\x8D\x93"},  // 🍓
    {"helpBlueberryFlavor", "\xF0\x9F\xAB\x90"},   // 🫐
    {"helpChocolateIce", "\xF0\x9F\x8D\xA6"},      // 🍦
    {"helpChocolateFlavor", "\xF0\x9F\x8D\xAB"},   // 🍫
};

inline constexpr PanelTutorialScript kScript{
    .shop = "Animal",
    .startKey = "AH1",
    .doneKey = "AH01",
    .tripKey = "EnterToShopAndEnterToFarmHelpCompletedInAnimalShop",
    .tripPanel = "cowFeedingHelp",
    .tripAfterServed = 2,
    .farmEntryWhileStartOpen = true,
    .tripReleasesTools = true,
    .panels = kPanels,
    .cards = kCards,
    .pictures = kPictures,
};

}  // namespace orchava::animaltutorial
