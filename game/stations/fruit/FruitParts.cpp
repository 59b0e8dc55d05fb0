/*
 * Finds the Fruit parts through the stationParts lookup shared by shops.
 */
#include "game/stations/fruit/FruitParts.h"

#include "game/level/ShopContext.h"

namespace orchava {

const FruitParts& fruitParts(const ov::GameObject* go) { return stationParts<FruitParts>(go); }

}  // namespace orchava
