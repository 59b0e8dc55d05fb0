// The help side of UnlockTable as far as the stations reach it. The tutorial steps themselves
// (pointers, highlights, holds, completion keys) are the Veg tutorials' and are written here
// when they arrive; until then a step opens and closes nothing.
#include "game/home/veg/UnlockTable.h"

namespace orchava {

void UnlockTable::enableHelpIcon(int /*levelReq*/, ov::Vec3 /*iconPosition*/, ov::Vec3 /*offset*/,
                                 const std::string& /*msg*/, const std::string& /*uniqueID*/) {}

void UnlockTable::disabelIcon(int /*levelReq*/, const std::string& /*uniqueID*/) {}

void UnlockTable::showEnterFarmHelp() {}

}  // namespace orchava
