#pragma once
// The Fruit floor's parts as they are reached from outside the stations that hold them: the
// juice machine and the cake oven. The floor's builder binds one set in the scene's context; a
// part outside a Fruit scene finds every part absent.
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace orchava {

class FruitJuiceMachine;
class CakeOven;

struct FruitParts final : ShopStationParts {
  ov::Ref<FruitJuiceMachine> juiceMachine;
  ov::Ref<CakeOven> cakeOven;
};

// The Fruit parts of the scene an object is in.
const FruitParts& fruitParts(const ov::GameObject* go);
inline const FruitParts& fruitParts(const ov::Component* c) { return fruitParts(c ? c->gameObject() : nullptr); }

}  // namespace orchava
