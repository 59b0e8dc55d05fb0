#pragma once
// One row per shop: its number, the colours of its two views, and the factories of its named
// classes (level manager, target strip, level-end screen) with the join of the level-end screen
// to its database manager. The shop scene builders take a shop's parts from its row.
#include "engine/core/Object.h"
#include "engine/core/Math.h"

namespace orchava {
class LevelManagerCore;
class TargetPopUpStrip;
class LevelEndScreen;
}  // namespace orchava

namespace orchava::scenes {

struct ShopRow {
  int number;
  ov::Color floorColor;  // the shop view's background
  ov::Color farmColor;   // the farm view's background
  LevelManagerCore* (*addManager)(ov::GameObject* go);
  TargetPopUpStrip* (*addStrip)(ov::GameObject* go);
  LevelEndScreen* (*addLevelEndScreen)(ov::GameObject* go);
  // The level-end screen reads the figures of the manager's database manager.
  void (*linkLevelEndDatabase)(LevelEndScreen* screen, LevelManagerCore* manager);
};

// The row of a shop (1 to 5); any other number gives the Veg row.
const ShopRow& shopRow(int shopNumber);

}  // namespace orchava::scenes
