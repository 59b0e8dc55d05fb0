#include "game/farm/FarmShared.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/farm/FieldPlacing.h"
#include "game/farm/VegFarmManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/PanelsManager.h"
#include "game/shell/Sounds.h"

namespace orchava {

namespace farm {

ov::DateTime now() { return ov::engine().clock().localNow(); }

const DataHolder& tuning() {
  static const DataHolder kBuiltIn;
  GameController* gc = ov::alive(GameController::instance) ? GameController::instance : nullptr;
  return gc && gc->dataHolder ? *gc->dataHolder : kBuiltIn;
}

Gamemanager* vegManager(const ov::Component* in) { return vegParts(in).manager.get(); }

VegFarmManager* side(const ov::Component* in) { return vegParts(in).farm.get(); }

FieldPlacing* placing(const ov::Component* in) { return vegParts(in).placing.get(); }

DatabaseManagement* vegDatabase(const ov::Component* in) {
  Gamemanager* m = vegManager(in);
  return m ? m->db.get() : nullptr;
}

int vegMainLevel(const ov::Component* in) {
  DatabaseManagement* d = vegDatabase(in);
  return d ? d->mainLevel : 0;
}

bool done(const char* key) { return ov::Prefs::getInt(key) == 1; }

void showPanel(ov::GameObject* panel) {
  if (!ov::alive(panel)) return;
  if (ov::alive(PanelsManager::instance)) PanelsManager::instance->ShowPanel(panel);
  else panel->setActive(true);
}

void closePanel(ov::GameObject* panel) {
  if (!ov::alive(panel)) return;
  if (ov::alive(PanelsManager::instance)) PanelsManager::instance->ClosePanel(panel);
  else panel->setActive(false);
}


void playFarmSound(ov::GameObject* plot, int kind) {
  if (ov::alive(GameSoundController::instance)) GameSoundController::instance->playFarmSound(plot, kind);
}

void playToast(const std::string& msg) {
  if (ov::alive(GameEvents::instance)) GameEvents::instance->playToast(msg);
}

}  // namespace farm
}  // namespace orchava
