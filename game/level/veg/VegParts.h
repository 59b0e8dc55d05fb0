#pragma once
// The Veg scene's parts as they reach each other: the level manager, the floor's basket hub,
// machines, cola dispenser and picture lookup, the unlock schedule (the Veg tutorial), and the
// farm's plot manager, farm side, growing table and land pictures. The scene's builders bind
// one set in the scene's context; a part outside a Veg scene finds every part absent.
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace orchava {

class Gamemanager;
class ProductPlacing;
class MachineController;
class ColaMachine;
class FarmSpriteController;
class VegTutorial;
class FieldPlacing;
class VegFarmManager;
class SeedsGrowing;
class SeedManager;

struct VegParts final : ShopStationParts {
  ov::Ref<Gamemanager> manager;
  // --- the floor ---
  ov::Ref<ProductPlacing> hub;
  ov::Ref<MachineController> machines;
  ov::Ref<ColaMachine> cola;
  ov::Ref<FarmSpriteController> sprites;
  ov::Ref<VegTutorial> unlock;
  // --- the farm ---
  ov::Ref<FieldPlacing> placing;
  ov::Ref<VegFarmManager> farm;
  ov::Ref<SeedsGrowing> growing;
  ov::Ref<SeedManager> seeds;
};

// The Veg parts of the scene an object is in.
const VegParts& vegParts(const ov::GameObject* go);
const VegParts& vegParts(const ov::Component* c);

}  // namespace orchava
