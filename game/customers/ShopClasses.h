#pragma once
// Each shop's named class of a role on a new object, chosen by the shop number (any other
// number gives the Veg class).
#include "engine/core/Object.h"
#include "game/level/ShopProfile.h"

namespace orchava {

template <class Base, class Veg, class Animal, class Fruit, class Flower, class Grain>
Base* addShopClass(ov::GameObject* go, int shop) {
  switch (shop) {
    case kAnimalShop: return go->addComponent<Animal>();
    case kFruitShop: return go->addComponent<Fruit>();
    case kFlowerShop: return go->addComponent<Flower>();
    case kGrainShop: return go->addComponent<Grain>();
    default: return go->addComponent<Veg>();
  }
}

}  // namespace orchava
