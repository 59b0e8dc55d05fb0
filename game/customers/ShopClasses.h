#pragma once
// Each shop's named class of a role on a new object, chosen by the shop number (any other
// number gives the Veg class).
#include "engine/core/Object.h"
#include "game/level/ShopProfile.h"

namespace orchava {

template <class Base, class Veg, class Animal, class Fruit, class Flower, class Grain>
Base* addShopClass(ov::GameObject* go, int shop) {
  using Add = Base* (*)(ov::GameObject*);
  static constexpr Add kAdd[] = {[](ov::GameObject* g) -> Base* { return g->addComponent<Veg>(); },
                                 [](ov::GameObject* g) -> Base* { return g->addComponent<Animal>(); },
                                 [](ov::GameObject* g) -> Base* { return g->addComponent<Fruit>(); },
                                 [](ov::GameObject* g) -> Base* { return g->addComponent<Flower>(); },
                                 [](ov::GameObject* g) -> Base* { return g->addComponent<Grain>(); }};
  return shopEntry(kAdd, shop, kAdd[0])(go);
}

}  // namespace orchava
