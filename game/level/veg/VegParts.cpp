/*
 * Finds the Veg parts from an object; a component stands for the object it is on.
 */
#include "game/level/veg/VegParts.h"

#include "game/level/ShopContext.h"

namespace orchava {

const VegParts& vegParts(const ov::GameObject* go) { return stationParts<VegParts>(go); }
const VegParts& vegParts(const ov::Component* c) { return vegParts(c ? c->gameObject() : nullptr); }

}  // namespace orchava
