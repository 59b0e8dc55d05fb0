#pragma once
// The game's rewards as a player collects them from the home screen, by name: "daily" (the
// seventh day of the daily reward), "gift" (the daily gift's gems), "challenge" (the first level
// challenge's reward), "spin" (a spin of the wheel), "achievement" (the tomato achievement's
// gems), "video" (the free-diamonds video's gems), "coinsVideo" (the free-coins video),
// "boosterVideo" (the free freeze-booster video), "pack" (a booster pack of the store),
// "social" (the free-gems panel's follow gem), "upgradeVideo" (the kitchen panel's video).
#include <string>

#include "support/TestApp.h"

namespace ovtest {

// Over a started home screen: puts the reward in reach (its day come, its counter full, gems
// for the pack); false when the game has no such reward to collect.
bool readyReward(const std::string& name, TestApp& app);
// Collects it the way its button or video does.
void collectReward(const std::string& name, TestApp& app);

}  // namespace ovtest
