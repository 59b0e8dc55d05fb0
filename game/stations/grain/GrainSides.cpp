#include "game/stations/grain/GrainSides.h"

#include "engine/core/Log.h"
#include "game/level/ServingFlight.h"
#include "game/level/grain/GrainShopGameManager.h"

namespace orchava {

void NoGrainStoragePopUp::storageErrorPopUp() {
  ov::Debug::log("The Grain storage-full popup is not built: a harvest that does not fit is refused");
}

GrainSides& grainSides() {
  static GrainSides sides;
  return sides;
}

GrainTutorial& grainTutorial() { return *grainSides().tutorial; }

GrainShopGameManager* grainManager() {
  return ov::alive(GrainShopGameManager::instance) ? GrainShopGameManager::instance : nullptr;
}

ServingFlight* grainFlight() {
  GrainShopGameManager* m = grainManager();
  return m ? m->getComponent<ServingFlight>() : nullptr;
}

bool grainLevelStarted() {
  GrainShopGameManager* m = grainManager();
  return m && m->isGameStarted;
}

int grainMainLevel() {
  GrainShopGameManager* m = grainManager();
  return m ? m->figures().mainLevel : 0;
}

ov::GameObject* grainDustbinObject() {
  GrainShopGameManager* m = grainManager();
  return m ? m->grainDustbin.get() : nullptr;
}

bool grainFly(ov::GameObject* item, const ov::SpriteRef& picture, ov::GameObject* target) {
  ServingFlight* f = grainFlight();
  if (!f) return false;
  return f->makeMoveAnimation(f->nextImage(), picture, item, target);
}

}  // namespace orchava
