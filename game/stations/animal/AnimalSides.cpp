/*
 * Leads from any station component to the level manager of its scene, and from there to the flight
 * and level state. Each helper goes through animalManager, which gives null when the component,
 * its context or a manager of the Animal type is absent. The others turn that null into false, 0
 * or no action, so stations can call them without checking.
 */
#include "game/stations/animal/AnimalSides.h"

#include "game/level/ServingFlight.h"
#include "game/level/ShopContext.h"
#include "game/level/animal/AnimalShopGamemanager.h"

namespace orchava {

AnimalShopGamemanager* animalManager(const ov::Component* c) {
  ShopContext* ctx = c ? ShopContext::of(c) : nullptr;
  return ctx ? dynamic_cast<AnimalShopGamemanager*>(ctx->manager.get()) : nullptr;
}

ServingFlight* animalFlight(const ov::Component* c) {
  AnimalShopGamemanager* m = animalManager(c);
  return m ? m->getComponent<ServingFlight>() : nullptr;
}

bool animalLevelStarted(const ov::Component* c) {
  AnimalShopGamemanager* m = animalManager(c);
  return m && m->isGameStarted;
}

int animalMainLevel(const ov::Component* c) {
  AnimalShopGamemanager* m = animalManager(c);
  return m ? m->figures().mainLevel : 0;
}

// The image is requested only once a flight is found, and the result is false if either the flight
// is absent or the animation is refused.
bool animalFly(const ov::Component* c, ov::GameObject* from, const ov::SpriteRef& picture, ov::GameObject* target) {
  ServingFlight* f = animalFlight(c);
  return f && f->makeMoveAnimation(f->nextImage(), picture, from, target);
}

void hideSelectPopup(const ov::Component* c) {
  if (ServingFlight* f = animalFlight(c)) f->disableSelectPopup();
}

}  // namespace orchava
