#pragma once
// The Veg tutorials' objects: on the shop view the pointer with its bubble, the highlights over a
// dim veil, the enter-farm helps, the play prompt and the how-to panels; on the farm view the
// farm pointer, the enter-shop helps and the seeding panel. The unlock table moves them.
namespace orchava {
class UnlockTable;
class LevelManagerCore;
}

namespace orchava::scenes {

// Built after the Veg floor (its stations are the highlights' pictures) and the customers.
void buildVegTutorialFloor(UnlockTable* unlock, LevelManagerCore* manager);
// Built with the Veg farm.
void buildVegTutorialFarm(UnlockTable* unlock, LevelManagerCore* manager);
// The level roles the Veg tutorial plays (schedule, holds, farm steps) in the scene's context.
void bindVegTutorialRoles(UnlockTable* unlock);

}  // namespace orchava::scenes
