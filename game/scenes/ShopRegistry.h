#pragma once
// The game's shops: the row files under game/scenes/shops/, gathered here in shop-number order and
// handed down at start (`installShopRows`) to `ShopRows` (game/ShopRow.h), where every layer
// reads its own field of a shop's row.
#include <span>

#include "game/ShopRow.h"

namespace orchava::scenes {

using orchava::addAs;
using orchava::PlotFarmClasses;
using orchava::ShopRow;
using orchava::ShopSounds;

// Each shop's level-end screen reads its own manager's shop file.
void linkLevelEndDb(LevelEndScreen* screen, LevelManagerCore* m);

// The shops' row files.
const ShopRow& vegShop();
const ShopRow& animalShop();
const ShopRow& fruitShop();
const ShopRow& flowerShop();
const ShopRow& grainShop();

// The game's rows, in shop number order.
std::span<const ShopRow> shopRows();
// Hands the game's rows down to `ShopRows`; the game's registration does it before any scene.
void installShopRows();
// The row of a shop; any other number gives the Veg row.
inline const ShopRow& shopRow(int shopNumber) { return ShopRows::of(shopNumber); }

}  // namespace orchava::scenes
