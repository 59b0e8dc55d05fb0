#pragma once
// The shown shop scene's parts as a test reaches them: through that scene's context, as the
// game's own parts do. Each is null while the active scene is not that shop's, or when the part
// is absent or of another class.
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/end/LevelEndScreen.h"

namespace ovtest {

inline orchava::ShopContext* shopScene(int shop) { return orchava::ShopContext::ofShop(shop); }

template <class M = orchava::LevelManagerCore>
M* shopManager(int shop) {
  orchava::ShopContext* ctx = shopScene(shop);
  return ctx ? dynamic_cast<M*>(ctx->manager.get()) : nullptr;
}

template <class S = orchava::CustomerSpawner>
S* shopSpawner(int shop) {
  orchava::ShopContext* ctx = shopScene(shop);
  return ctx ? dynamic_cast<S*>(ctx->spawner.get()) : nullptr;
}

template <class E = orchava::LevelEndScreen>
E* shopScreen(int shop) {
  orchava::ShopContext* ctx = shopScene(shop);
  return ctx ? dynamic_cast<E*>(ctx->levelEndScreen.get()) : nullptr;
}

// A part on the manager's object (LevelScore, ServingFlight, ViewSwitch, GameOverDecision, ...).
template <class T>
T* managerPart(int shop) {
  orchava::ShopContext* ctx = shopScene(shop);
  return ctx ? ctx->managerPart<T>() : nullptr;
}

// A part on the spawner's object (TutorialCustomers).
template <class T>
T* spawnerPart(int shop) {
  orchava::CustomerSpawner* sp = shopSpawner(shop);
  return sp ? sp->getComponent<T>() : nullptr;
}

}  // namespace ovtest
