#pragma once
// What the rest of the game asks of the advertising beside its videos (game/shell/Videos.h,
// which the advertising objects implement): the free-diamonds day window.
#include "game/shell/Videos.h"

namespace orchava {

// Registers the advertising objects as the game's videos (shell::videos()).
void registerVideos();

// The free-diamonds videos of the current day window ("OVReceivedDiamondForToday"): a rolling
// 24 hours from "OVFDLOldServerDT", which a check a day or more after it starts again.
int freeDiamondsToday();
// The daily number is reached: "Come back tomorrow for more free diamonds" has been shown.
bool freeDiamondsUsedUpToday();
inline constexpr const char* kFreeDiamondsTomorrow = "Come back tomorrow for more free diamonds";

// Tests: forget the remembered row.
void resetAdvertising();

}  // namespace orchava
