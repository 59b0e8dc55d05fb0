// The help side of UnlockTable as far as the stations reach it. The tutorial steps themselves
// (pointers, highlights, holds, completion keys) are the Veg tutorial's; until it is built they
// are its named null implementation.
#include "game/home/veg/UnlockTable.h"
#include "game/level/NullSeams.h"

namespace orchava {

namespace {
NoVegTutorialSteps noSteps;
}

UnlockTable::UnlockTable() : steps(&noSteps) {}

void UnlockTable::enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                                 const std::string& uniqueID) {
  steps->enableHelpIcon(levelReq, iconPosition, offset, msg, uniqueID);
}

void UnlockTable::disabelIcon(int levelReq, const std::string& uniqueID) { steps->disabelIcon(levelReq, uniqueID); }

void UnlockTable::showEnterFarmHelp() { steps->showEnterFarmHelp(); }

}  // namespace orchava
