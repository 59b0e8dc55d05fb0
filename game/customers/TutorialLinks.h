#pragma once
// What the spawner, the customers and the coin piles ask of the shop's tutorial (the unlock
// schedules UnlockTable, GrainUnlock, FlowerUnlock). The shop scene fills the hooks; an empty
// hook does nothing (an answering one answers false), as when the shop has no tutorial object.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace orchava {

struct TutorialLinks {
  // Veg `UnlockTable.HelpGamePause(level, customer)`: after each regular arrival, with the
  // number of customers created so far.
  std::function<void(int level, int customer)> helpGamePause;
  // Veg `UnlockTable.HelpGameUnpause(level)`: the first customer's pile was collected while the
  // tutorial holds the level.
  std::function<void(int level)> helpGameUnpause;
  // Veg `UnlockTable.isFirstHelpShow`, and starting its `ShowFirstHelp` routine.
  std::function<bool()> isFirstHelpShow;
  std::function<void()> showFirstHelp;
  // The pointer at a new coin pile: Veg `UnlockTable.enableHelpIcon(level, position, offset x,
  // y, z, msg, id)`, Grain `GrainUnlock.enableHelpIcon(level, position, msg, id)` (offset 0).
  std::function<void(int level, ov::Vec3 position, ov::Vec3 offset, const std::string& msg, const std::string& id)>
      enableHelpIcon;
  // `UnlockTable.disabelIcon(level, id)`, `GrainUnlock.disabelIcon(level, id)`.
  std::function<void(int level, const std::string& id)> disabelIcon;
  // Flower: `FlowerUnlock.isCustomerOnSeat = true` when a customer sits down.
  std::function<void()> customerOnSeat;
  // Flower: `FlowerUnlock.enableHelpIcon(level, position, msg, id)` (its position is not used).
  std::function<void(int level, const std::string& msg, const std::string& id)> enableFlowerHelpIcon;
};

}  // namespace orchava
