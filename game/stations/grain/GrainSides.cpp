/*
 * Answers the Grain stations' questions from the GrainParts of the scene they stand in, looked up
 * again on every call. Most answers come from the level manager, and a missing manager gives a
 * neutral one: null, false or level 0.
 */
#include "game/stations/grain/GrainSides.h"

#include "engine/core/Log.h"
#include "game/level/ServingFlight.h"
#include "game/level/ShopContext.h"
#include "game/level/grain/GrainShopGameManager.h"

namespace orchava {

void NoGrainStoragePopUp::storageErrorPopUp() {
  ov::Debug::log("No Grain storage-full popup on this floor: a harvest that does not fit is refused");
}

GrainStoragePopUp::GrainStoragePopUp(GrainShopGameManager* m) : manager_(m) {}

void GrainStoragePopUp::storageErrorPopUp() {
  // Both the manager and its popup object are checked, so a request with either absent shows
  // nothing.
  if (GrainShopGameManager* m = manager_.get())
    if (ov::GameObject* popUp = m->storageErrorPopUp.get()) popUp->setActive(true);
}

const GrainParts& grainParts(const ov::GameObject* go) { return stationParts<GrainParts>(go); }

// The dereference needs a non-null tutorial: GrainParts starts with NoGrainTutorial, and code that
// binds another must keep the pointer set.
GrainTutorial& grainTutorial(const ov::Component* c) { return *grainParts(c).tutorial; }

GrainShopGameManager* grainManager(const ov::Component* c) { return grainParts(c).manager.get(); }

ServingFlight* grainFlight(const ov::Component* c) {
  GrainShopGameManager* m = grainManager(c);
  return m ? m->getComponent<ServingFlight>() : nullptr;
}

bool grainLevelStarted(const ov::Component* c) {
  GrainShopGameManager* m = grainManager(c);
  return m && m->isGameStarted;
}

int grainMainLevel(const ov::Component* c) {
  GrainShopGameManager* m = grainManager(c);
  return m ? m->figures().mainLevel : 0;
}

ov::GameObject* grainDustbinObject(const ov::Component* c) {
  GrainShopGameManager* m = grainManager(c);
  return m ? m->grainDustbin.get() : nullptr;
}

bool grainFly(ov::GameObject* item, const ov::SpriteRef& picture, ov::GameObject* target) {
  GrainShopGameManager* m = grainParts(item).manager.get();
  ServingFlight* f = m ? m->getComponent<ServingFlight>() : nullptr;
  // False covers a missing manager and a manager without a ServingFlight, besides whatever
  // makeMoveAnimation itself reports.
  if (!f) return false;
  return f->makeMoveAnimation(f->nextImage(), picture, item, target);
}

}  // namespace orchava
