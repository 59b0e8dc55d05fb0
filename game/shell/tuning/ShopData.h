#pragma once
// The per-shop level data holders: coin target and time in seconds per level. Element n is
// level n (1 to 40); element 0 is never read, so each array holds 41 elements. The built-in
// values equal the shipped level rows of each shop's database.
#include <array>

namespace orchava {

using LevelArray = std::array<int, 41>;

namespace builtin {
extern const LevelArray kVegLevelTime, kVegLevelTarget, kAnimalLevelTime, kAnimalLevelTarget,
    kFruitLevelTime, kFruitLevelTarget, kFlowerLevelTime, kFlowerLevelTarget, kGrainLevelTime,
    kGrainLevelTarget;
}

// Veg: the shop plays the times and targets of its level table; the arrays are kept for the
// remote values only.
struct ShopData {
  LevelArray levelTarget = builtin::kVegLevelTarget;
  LevelArray levelTime = builtin::kVegLevelTime;
  int bonusGems = 2;
};

struct AnimalShopData {
  LevelArray AnimalShopLevelTarget = builtin::kAnimalLevelTarget;
  LevelArray AnimalShopLevelTime = builtin::kAnimalLevelTime;
};

struct FruitShopData {
  LevelArray FruitShopLevelTarget = builtin::kFruitLevelTarget;
  LevelArray FruitShopLevelTime = builtin::kFruitLevelTime;
};

struct FlowerShopData {
  LevelArray FlowerShopLevelTarget = builtin::kFlowerLevelTarget;
  LevelArray FlowerShopLevelTime = builtin::kFlowerLevelTime;
};

struct GrainShopData {
  LevelArray GrainShopLevelTarget = builtin::kGrainLevelTarget;
  LevelArray GrainShopLevelTime = builtin::kGrainLevelTime;
};

}  // namespace orchava
