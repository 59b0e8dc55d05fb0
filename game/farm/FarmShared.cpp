/*
 * Finds the Veg scene's objects from a component inside it, through vegParts, and hands panel,
 * sound and toast requests on to the shell services. The lookups build on one another: the main
 * level is read from the database manager, which is read from the level manager, and a missing
 * link gives null or 0.
 */
#include "game/farm/FarmShared.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/Services.h"

namespace orchava {

namespace farm {

ov::DateTime now() { return ov::engine().clock().localNow(); }


Gamemanager* vegManager(const ov::Component* in) { return vegParts(in).manager.get(); }

VegFarmManager* side(const ov::Component* in) { return vegParts(in).farm.get(); }

FieldPlacing* placing(const ov::Component* in) { return vegParts(in).placing.get(); }

DatabaseManagement* vegDatabase(const ov::Component* in) {
  Gamemanager* m = vegManager(in);
  return m ? m->db.get() : nullptr;
}

// The fallback 0 passes upper-limit tests such as the sickle's "level at most 2".
int vegMainLevel(const ov::Component* in) {
  DatabaseManagement* d = vegDatabase(in);
  return d ? d->mainLevel : 0;
}

bool done(const char* key) { return ov::Prefs::getInt(key) == 1; }

void showPanel(ov::GameObject* panel) { services::showThroughStack(panel); }

void closePanel(ov::GameObject* panel) { services::closeThroughStack(panel); }


void playFarmSound(ov::GameObject* plot, int kind) {
  services::sounds().playFarmSound(plot, kind);
}

void playToast(const std::string& msg) {
  services::events().playToast(msg);
}

}  // namespace farm
}  // namespace orchava
