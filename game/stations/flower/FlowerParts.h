#pragma once
// The Flower floor's parts as its stations reach each other: the level manager, the basket hub,
// the price and picture lookups and the bouquet maker. The floor's builder binds one set in the
// scene's context; a station outside a Flower scene finds every part absent.
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace orchava {

class FlowerShopGameManager;
class FlowerProductController;
class FlowerPriceController;
class FlowerSpriteController;
class BoquetMaking;

struct FlowerParts final : ShopStationParts {
  ov::Ref<FlowerShopGameManager> manager;
  ov::Ref<FlowerProductController> hub;
  ov::Ref<FlowerPriceController> prices;
  ov::Ref<FlowerSpriteController> sprites;
  ov::Ref<BoquetMaking> maker;
};

// The Flower parts of the scene an object is in.
const FlowerParts& flowerParts(const ov::GameObject* go);
inline const FlowerParts& flowerParts(const ov::Component* c) { return flowerParts(c ? c->gameObject() : nullptr); }

}  // namespace orchava
