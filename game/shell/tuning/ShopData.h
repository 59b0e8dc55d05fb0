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

// A shop's levels in the tuning.
struct ShopLevels {
  LevelArray target{};
  LevelArray time{};
};

// The tuning's row of a shop, in its row file: its name in the remote level tables and its
// built-in levels.
struct ShopTuningRow {
  const char* remoteName;  // "Vegetable", "Animal", ...
  // Its place in the order the level handlers read the shops (Vegetable, Fruit, Grain, Flower,
  // Animal): a bad value stops a handler, and the shops before it keep what they took.
  int remoteOrder;
  const LevelArray* builtInTarget;
  const LevelArray* builtInTime;
  // The later shops play these levels; the Veg shop plays its level rows and keeps them for the
  // remote values only.
  bool played;
};

// The Veg shop's bonus gems.
struct ShopData {
  int bonusGems = 2;
};

}  // namespace orchava
