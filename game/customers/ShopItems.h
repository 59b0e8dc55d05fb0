#pragma once
// The pictures of the content packages (the item seam the customers ask is
// game/level/ShopItemSeam.h).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace orchava {

// A picture of a content package ("vegshop", "uiasset", ...) by name: the package service's
// copy when it holds that package, else the shipped file; null when the package or the picture
// is missing. A name with a look number the package does not draw
// ("TJ2") falls back to the picture without it ("TJ").
ov::SpriteRef packageSprite(const std::string& package, const std::string& name);
// All pictures of a sheet of a shipped package, in stored order; empty when missing.
std::vector<ov::SpriteRef> packageSheet(const std::string& package, const std::string& name);

}  // namespace orchava
