/*
 * Compares what the Veg home-screen view holds after its start with queries run directly on the
 * writable FarmingDB file, and checks the view's own writes in the same way. The view's start runs
 * in the first frame after its scene is loaded, so changes to the file and bound spies must come
 * before that frame. Tests that need this gap call buildHomeView and run the frame themselves; the
 * others use enterHomeView, which does both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/UiDatabase.h"
#include "game/persistence/VegDbFixture.h"

using namespace orchava;

namespace {

class UiDatabaseTest : public vegdbtest::VegDb {
 protected:
  // Returns the first column of every row in the order SQLite delivers them; no row gives an empty
  // list.
  std::vector<int> ints(const std::string& sql) {
    std::vector<int> out;
    auto st = file().prepare(sql);
    while (st.step()) out.push_back(st.getInt(0));
    return out;
  }
};

TEST_F(UiDatabaseTest, StartReadsTheVegFileThenTheWalletThenTheReturnCheck) {
  // Rows stored out of level order: the stars come in stored order, not by LevelNo.
  exec("UPDATE LevelTable SET Stars=LevelNo%4; UPDATE LevelTable SET LevelNo=41-LevelNo;"
       "UPDATE MainTable SET Levels=7; UPDATE CurrentTable SET Level=5");
  // Only loads the scene. The spies below must be bound before frames(1), or the start would run
  // without them.
  auto* ui = buildHomeView();
  std::vector<std::string> calls;
  vegdbtest::HomeViewSpy spy;
  ui->totals = &spy;
  ui->returnCheck = &spy;
  spy.when.assaignCoinsAndGems = [&] { calls.push_back("totals"); };
  spy.when.checkReturnHome = [&] {
    // The flag is read at the moment of the call, so "return 1" shows that it was already set when
    // the return check ran.
    calls.push_back(ov::cat("return ", ov::Prefs::getInt("GemsUpdate")));
  };
  app->frames(1);

  EXPECT_EQ(ui->mainLevel, 7);
  EXPECT_EQ(ui->currentPlayingLevel, 5);
  EXPECT_EQ(ui->unlockedLevelsStars, ints("SELECT Stars FROM LevelTable"));
  // Guards the check above: the row that was level 1 keeps Stars=1 but is now level 40, so the two
  // orders differ and a sorted read would be noticed.
  EXPECT_NE(ui->unlockedLevelsStars, ints("SELECT Stars FROM LevelTable ORDER BY LevelNo"));
  // The details belong to the main level, 7, and not to the level being played, 5.
  EXPECT_EQ(ui->levelTime, intAt("SELECT LevelTime FROM LevelTable WHERE LevelNo=7"));
  EXPECT_EQ(ui->levelTarget, intAt("SELECT TargetCoins FROM LevelTable WHERE LevelNo=7"));
  EXPECT_EQ(ui->levelCustomers, intAt("SELECT NoOfCus FROM LevelTable WHERE LevelNo=7"));
  EXPECT_EQ(int(ui->updateNames.size()), intAt("SELECT COUNT(*) FROM ShopUpdate"));
  EXPECT_EQ(ui->updateUnlock, ints("SELECT Unlock FROM ShopUpdate"));
  // Stops the test here if nothing was called, since front() and back() need an element.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "totals");
  EXPECT_EQ(calls.back(), "return 1") << "the return check comes after the wallet step";
  EXPECT_EQ(ov::Prefs::getInt(DataVersion130::priceAndCostFlag("VegShop", "1.30")), 0)
      << "the home screen never rewrites the file";
}

TEST_F(UiDatabaseTest, AllLevelsClearedReadsNoLevelRow) {
  exec("UPDATE MainTable SET Levels=41");
  auto* ui = enterHomeView();
  EXPECT_EQ(ui->mainLevel, 41);
  EXPECT_EQ(ui->levelTime, 0);
  EXPECT_EQ(ui->levelTarget, 0);
  EXPECT_EQ(ui->levelCustomers, 0);
  // A direct call for an existing level fills the same fields, so the zeros above come from the
  // missing row for 41.
  ui->fetchingTheLevelDetails(9);
  EXPECT_EQ(ui->levelTime, intAt("SELECT LevelTime FROM LevelTable WHERE LevelNo=9"));
}

TEST_F(UiDatabaseTest, TheLevelAboutToBePlayedIsStoredAtMost40) {
  auto* ui = enterHomeView();
  int held = ui->currentPlayingLevel;
  // Only the upper end is limited: 41 is stored as 40, while 0 stays 0. The pair with 40 comes
  // last because the final fetch expects that value in the table.
  for (auto [level, stored] : {std::pair{41, 40}, std::pair{0, 0}, std::pair{12, 12}, std::pair{40, 40}}) {
    ui->updateCurrentPlayingLevel(level);
    EXPECT_EQ(intAt("SELECT Level FROM CurrentTable"), stored) << level;
  }
  EXPECT_EQ(ui->currentPlayingLevel, held) << "callers read it again";
  ui->fetchCurrentPlayingLevel();
  EXPECT_EQ(ui->currentPlayingLevel, 40);
}

TEST_F(UiDatabaseTest, UpgradeScreenReadsAndWrites) {
  auto* ui = enterHomeView();
  auto [coins, gems] = ui->getUpdatedItemCoinsAndGems("TBasket", 0);
  EXPECT_EQ(coins, intAt("SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TBasket' AND Status=0"));
  EXPECT_EQ(gems, intAt("SELECT Gems FROM UpgradeItemsDetails WHERE ItemName='TBasket' AND Status=0"));
  EXPECT_EQ(ui->getUpdatedItemCoinsAndGems("TBasket", 9), std::pair(0, 0)) << "no row: both stay 0";

  EXPECT_EQ(ui->setUpdateStatusOfItem("ShopUpdate", "State", "Name", "Mixer", 2), 1);
  EXPECT_EQ(ui->getCurrentStatusOfItem("ShopUpdate", "State", "Name", "Mixer"), 2);
  EXPECT_EQ(ui->setUpdateStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table", 3), 1);
  EXPECT_EQ(ui->getCurrentStatusOfItem("Unlock", "NoUnlocked", "ItemName", "Table"), 3);
  EXPECT_EQ(ui->setUpdateStatusOfItem("NoSuchTable", "State", "Name", "Mixer", 2), 0) << "a failed write answers 0";
}

TEST_F(UiDatabaseTest, AFailedReadStopsTheStartBeforeTheWallet) {
  exec("DROP TABLE ShopUpdate");
  auto* ui = buildHomeView();
  bool returned = false;
  vegdbtest::HomeViewSpy spy;
  ui->returnCheck = &spy;
  spy.when.checkReturnHome = [&] { returned = true; };
  // The counter is a running total, so the test compares it with its value before the start.
  int errors = ov::Debug::errorCount;
  app->frames(2);
  EXPECT_GT(ov::Debug::errorCount, errors);
  EXPECT_FALSE(returned);
  // The key's absence shows that the start ended before the wallet step.
  EXPECT_FALSE(ov::Prefs::hasKey("GemsUpdate"));
  EXPECT_EQ(ui->mainLevel, intAt("SELECT Levels FROM MainTable")) << "the reads before it stand";
}

}  // namespace
