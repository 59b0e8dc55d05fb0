// The Veg level's coin target is its LevelTable row's TargetCoins, read by the opening load (which
// hands it to the strip): the level manager plays to it and the level end judges by it. Data version
// 1.30 rewrites the targets of levels 1 to 40 once; a target changed after that holds.
#include <gtest/gtest.h>

#include "game/level/end/LevelEndScreen.h"
#include "game/migration/DataVersion130.h"
#include "game/stations/VegFloorFixture.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;

using VegTarget = vegfloortest::VegFloor;

TEST_F(VegTarget, TheTargetIsTheLevelRowsTargetCoins) {
  struct Case {
    const char* name;
    bool rewriteDone;  // the 1.30 level rewrite already ran on this file
    int level;
    int stored;  // TargetCoins in the file before the entry
    int target;  // the target shown and played
  };
  const Case cases[] = {
      {"a played file keeps a changed target", true, 4, 77, 77},
      {"a played file, another level", true, 12, 640, 640},
      {"a fresh file is rewritten to the 1.30 target", false, 1, 999, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    if (c.rewriteDone) {
      // The file is made first: a file made afresh clears the flags of its rewrite.
      exec("ALTER TABLE LevelTable ADD JuiceType");
      exec("UPDATE LevelTable SET JuiceType='TJuice'");
      ov::Prefs::setInt(DataVersion130::priceAndCostFlag("VegShop", "1.30"), 1);
      ov::Prefs::setInt(DataVersion130::levelAndOrderFlag("VegShop", "1.30"), 1);
    }
    exec("UPDATE MainTable SET Levels=" + std::to_string(c.level));
    exec("UPDATE CurrentTable SET Level=" + std::to_string(c.level));
    exec("UPDATE LevelTable SET TargetCoins=" + std::to_string(c.stored) + " WHERE LevelNo=" + std::to_string(c.level));
    enter();
    EXPECT_EQ(db->levelTarget, c.target);
    EXPECT_EQ(m->figures().levelTarget, c.target);
    ASSERT_TRUE(ov::alive(ovtest::shopScreen<FarmGameUI>(kVegShop)));
    EXPECT_EQ(ovtest::shopScreen<FarmGameUI>(kVegShop)->levelTarget(), c.target);
  }
}

}  // namespace
