// The later shops' level data, and each shop's level run from its strip to the game-over call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/ShopFiles.h"
#include "LevelTestSupport.h"

namespace {

using namespace orchava;
using leveltest::text;

using leveltest::fileOf;
using leveltest::setStoredLevel;

// Expected time and target come from tuningTimeAndTarget, not from the shop's file; only the
// customer count is compared with the file's own row.
TEST(ShopLevelReader, PlaysTheTuningTimeAndTargetOfTheCurrentLevel) {
  for (int shop : {kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shopProfile(shop).className);
    ovtest::TestApp app;
    // Both stored levels become 7 before the load, because the scene's database manager takes them
    // from the file as it opens.
    setStoredLevel(shop, 7);
    app.load(shop);
    app.frames(1);
    auto* r = app.component<ShopLevelReader>("DatabaseManager");
    auto [time, target] = ShopLevelReader::tuningTimeAndTarget(shop, 7);
    // A level without a row gives 0 and 0, which would also match figures that were never read, so
    // a real time is required first.
    ASSERT_GT(time, 0);
    EXPECT_TRUE(r->loaded);
    EXPECT_EQ(r->currentPlayingLevel, 7);
    EXPECT_EQ(r->mainLevel, 7);
    EXPECT_EQ(r->levelTime, time);
    EXPECT_EQ(r->levelTarget, target);
    // The customer count is the file's own.
    auto db = openShopFile(fileOf(shop));
    auto st = db->prepare("SELECT NoOfCus FROM LevelTable WHERE LevelNo=7");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(r->levelCustomers, st.getInt(0));
    // The strip shows what was read.
    auto* strip = app.find("TargetCanvas")->findDeep("TargetPopUp")->getComponent<TargetPopUpStrip>();
    EXPECT_EQ(text(strip->goalStripTime), std::to_string(time) + "s");
    EXPECT_EQ(text(strip->goalStripTarget), std::to_string(target));
  }
}

// The two cases differ in loaded: a missing row still counts as a successful read, a missing table
// does not.
TEST(ShopLevelReader, LevelWithoutARowPlaysNothingAndADamagedFileIsReported) {
  {
    // Level 41 (after the last level's next button) has no row: time, target and customers 0.
    ovtest::TestApp app;
    setStoredLevel(kFruitShop, 41);
    app.load(kFruitShop);
    app.frames(1);
    auto* r = app.component<ShopLevelReader>("DatabaseManager");
    EXPECT_TRUE(r->loaded);
    EXPECT_EQ(r->levelTime, 0);
    EXPECT_EQ(r->levelTarget, 0);
    EXPECT_EQ(r->levelCustomers, 0);
    EXPECT_EQ(ShopLevelReader::tuningTimeAndTarget(kFruitShop, 41), std::make_pair(0, 0));
  }
  {
    // A file without its level table: the read is reported and the values stay 0.
    ovtest::TestApp app;
    auto db = openShopFile("GrainDB");
    db->exec("DROP TABLE LevelTable");
    db->close();
    // Counted after the table is dropped, so only errors logged from the scene's load onwards can
    // satisfy the check below.
    int errors = ov::Debug::errorCount;
    app.load(kGrainShop);
    app.frames(1);
    auto* r = app.component<ShopLevelReader>("DatabaseManager");
    EXPECT_FALSE(r->loaded);
    EXPECT_GT(ov::Debug::errorCount, errors);
    EXPECT_NE(ov::Debug::lastError.find("could not be read"), std::string::npos);
    EXPECT_EQ(r->levelTime, 0);
  }
}

// The recorder's counts add up over the test, so the second purchase expects 2 refreshes, not 1.
TEST(ShopLevelReader, BuyGemsAddsToTheWalletAndRefreshesTheCounters) {
  leveltest::ShopLevel lv(kGrainShop);
  ov::Prefs::setInt("TotalGems", 4);
  lv.m->buyGems(1);
  EXPECT_EQ(ov::Prefs::getInt("TotalGems"), 5);
  EXPECT_EQ(lv.rec.count("updateCoins"), 1);
  lv.m->buyCoins(20);
  EXPECT_EQ(ov::Prefs::getInt("TotalCoins"), 20);
  EXPECT_EQ(lv.rec.count("updateCoins"), 2);
}

// timeLeftInSeconds counts up from the start, so the recorder's stamps are seconds passed. With a
// 12-second level, "checkGameOver@12" is the moment the display reaches 0, and "alert@2" is the
// bell with 12 - 2 = 10 seconds left.
TEST(ShopLevels, EveryShopStartsAfterItsStripAndCountsDownToTheGameOverCheck) {
  for (int shop : {kVegShop, kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shopProfile(shop).className);
    leveltest::ShopLevel lv(shop, 12, 30);
    lv.runStrip();
    ASSERT_TRUE(lv.m->isGameStarted);
    EXPECT_EQ(text(lv.m->shopLevelTimeText), "12");
    ASSERT_TRUE(lv.app.runUntil([&] { return lv.rec.count("checkGameOver") > 0; }, 2000));
    // A name that already holds its stamp matches only that exact entry, so this proves one call
    // at second 12, while the bare name above matches a call at any second.
    EXPECT_EQ(lv.rec.count("checkGameOver@12"), 1);
    EXPECT_EQ(text(lv.m->shopLevelTimeText), "0");
    EXPECT_EQ(lv.rec.count("alert@2"), 1);
  }
}

}  // namespace
