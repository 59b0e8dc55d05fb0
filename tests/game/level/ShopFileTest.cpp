// Every shop scene's level parts reach one shop file: the level manager and its level-end screen
// read the figures the scene's database manager loaded, and what the screen
// writes through it (stars, the main level) is in the shop's file at the next load.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/persistence/ShopFile.h"
#include "game/scenes/ShopRegistry.h"
#include "support/ShopScene.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

TEST(ShopFile, EveryShopsLevelPartsReadAndWriteThroughItsOneShopFile) {
  ovtest::TestApp app;
  for (const scenes::ShopRow& row : scenes::shopRows()) {
    const int shop = row.number;
    SCOPED_TRACE(row.sceneName);
    app.load(shop);
    app.frames(1);
    LevelManagerCore* m = ovtest::shopManager(shop);
    ASSERT_NE(m, nullptr);
    ShopFile* file = m->shopFile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->loaded());
    LevelEndScreen* screen = ovtest::shopScreen(shop);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->db.get(), file);
    EXPECT_EQ(screen->shopConnection(), file->db.get());

    const LevelFigures f = m->figures();
    EXPECT_EQ(f.mainLevel, file->mainLevel);
    EXPECT_EQ(f.currentPlayingLevel, file->currentPlayingLevel);
    EXPECT_GT(f.levelTime, 0);
    EXPECT_GT(f.levelTarget, 0);
    EXPECT_EQ(screen->mainLevel(), f.mainLevel);
    EXPECT_EQ(screen->levelTarget(), f.levelTarget);

    screen->updateStars(f.currentPlayingLevel, 3);
    EXPECT_EQ(screen->getLevelCurrentStar(f.currentPlayingLevel), 3);
    screen->raiseMainLevel();
    EXPECT_EQ(screen->mainLevel(), f.mainLevel) << "the in-memory main level stays until the next load";

    app.load(shop);
    app.frames(1);
    ShopFile* again = ovtest::shopManager(shop)->shopFile();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->mainLevel, f.mainLevel + 1);
    EXPECT_EQ(again->getLevelCurrentStar(f.currentPlayingLevel), 3);
  }
}

}  // namespace
