// The later shops' level figures as their database managers load them, and each shop's level
// run from its strip to the game-over call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/Game.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/Toasts.h"
#include "LevelEndSupport.h"
#include "LevelTestSupport.h"

namespace {

using namespace orchava;
using leveltest::text;

using leveltest::fileOf;
using leveltest::setStoredLevel;

// The expected time and target come from the static tuning lookup, so a retuned level needs no
// change here. The Veg shop is left out because its figures sit in DatabaseManagement, not in
// LaterShopDBMS.
TEST(LaterShopDBMS, PlaysTheTuningTimeAndTargetOfTheCurrentLevel) {
  for (int shop : {kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shopProfile(shop).className);
    ovtest::TestApp app;
    // Has to come before the load, since the manager takes its level from the stored value as the
    // scene starts.
    setStoredLevel(shop, 7);
    app.load(shop);
    app.frames(1);
    auto* r = app.component<LaterShopDBMS>("DatabaseManager");
    auto [time, target] = *LaterShopDBMS::tuningTimeAndTarget(shop, 7);
    // Stops the test if the tuning has no time for the level, as the comparisons below would then
    // pass on zeros.
    ASSERT_GT(time, 0);
    EXPECT_TRUE(r->loaded());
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

// Each case breaks the load in a different place: the level number, the shop's own file, or
// Flower's separate order file. All three must end the same way, with a logged error and the home
// scene.
TEST(LaterShopDBMS, ALevelOutsideTheTuningOrADamagedFileSendsThePlayerHome) {
  struct Case {
    const char* what;
    int shop;
    int level;
    // Null leaves the file intact, so only the level number is at fault.
    const char* damage;
  };
  for (const Case& c : {Case{"level 41, after the last level's next button", kFruitShop, 41, nullptr},
                        Case{"a file without its level table", kGrainShop, 3, "DROP TABLE LevelTable"},
                        Case{"a Flower order file without its orders", kFlowerShop, 3, "DROP TABLE OrderManagementTable"}}) {
    SCOPED_TRACE(c.what);
    ovtest::TestApp app;
    setStoredLevel(c.shop, c.level);
    if (c.damage) {
      // Flower keeps its orders in a second file. The stored level still goes to the file that
      // fileOf names.
      auto db = openShopFile(c.shop == kFlowerShop ? "NewFlowerDB" : fileOf(c.shop));
      db->exec(c.damage);
      db->close();
    }
    // The count runs on across the cases, so each one compares with its own starting value.
    int errors = ov::Debug::errorCount;
    app.load(c.shop);
    app.frames(1);
    EXPECT_GT(ov::Debug::errorCount, errors);
    EXPECT_NE(ov::Debug::lastError.find("cannot be loaded"), std::string::npos) << ov::Debug::lastError;
    EXPECT_EQ(app.engine().activeSceneIndex(), kHomeScene);
  }
  // The lookup gives an empty result on both sides of its range, 0 and 41.
  EXPECT_FALSE(LaterShopDBMS::tuningTimeAndTarget(kFruitShop, 41));
  EXPECT_FALSE(LaterShopDBMS::tuningTimeAndTarget(kFruitShop, 0));
}

// Flower's order file is opened only at the shop's entry: one that is there but cannot be read
// (its permissions) sends the player home, where the home screen says so; nothing of it moves.
TEST(LaterShopDBMS, AnUnreadableFlowerOrderFileSendsThePlayerHomeWhichSaysItCannotBeRead) {
  ovtest::TestApp app;
  app.prefs().setInt("OrchavaConsentDialog", 1);
  setStoredLevel(kFlowerShop, 3);
  const std::string orders = writableShopFilePath("NewFlowerDB");
  // Opening the file once puts it in place, so the fault below meets an existing file rather than
  // an absent one.
  openShopFile("NewFlowerDB")->close();
  {
    // The fault lasts only for this block, which covers the shop's failed entry; the toast is
    // awaited after it has been lifted.
    ov::faults::Scope unreadable(ov::faults::Kind::Unreadable, orders);
    app.load(kFlowerShop);
    app.frames(3);
  }
  EXPECT_EQ(app.engine().activeSceneIndex(), kHomeScene);
  // The instance is tested first because the toast object may not exist yet when the polling
  // begins.
  ASSERT_TRUE(app.runUntil([] { return NativeToast::instance && NativeToast::instance->isShowing(); }, 60 * 10));
  EXPECT_EQ(NativeToast::instance->shownText(), kCannotReadMessage);
  EXPECT_TRUE(std::filesystem::exists(orders));
  EXPECT_FALSE(std::filesystem::exists(orders + ".damaged"));
}

TEST(LaterShopDBMS, BuyGemsAddsToTheWalletAndRefreshesTheCounters) {
  leveltest::ShopLevel lv(kGrainShop);
  ov::Prefs::setInt("TotalGems", 4);
  lv.m->buyGems(1);
  EXPECT_EQ(ov::Prefs::getInt("TotalGems"), 5);
  lv.m->buyGems(-3);
  EXPECT_EQ(ov::Prefs::getInt("TotalGems"), 5) << "the wallet refuses a negative credit";
  // Still 1 after two calls: the refused credit of -3 leaves the counters alone as well as the
  // wallet.
  EXPECT_EQ(lv.rec.count("updateCoins"), 1);
  lv.m->buyCoins(20);
  EXPECT_EQ(ov::Prefs::getInt("TotalCoins"), 20);
  // Coins and gems share one refresh call, so this count goes from 1 to 2.
  EXPECT_EQ(lv.rec.count("updateCoins"), 2);
}

// The number after @ in a recorded call is the whole seconds elapsed. In a 12-second level the
// check therefore comes at 12, and the alert, due with 10 seconds left, at 2.
TEST(ShopLevels, EveryShopStartsAfterItsStripAndCountsDownToTheGameOverCheck) {
  for (int shop : {kVegShop, kAnimalShop, kFruitShop, kFlowerShop, kGrainShop}) {
    SCOPED_TRACE(shopProfile(shop).className);
    leveltest::ShopLevel lv(shop, 12, 30);
    lv.runStrip();
    ASSERT_TRUE(lv.m->isGameStarted);
    EXPECT_EQ(text(lv.m->shopLevelTimeText), "12");
    ASSERT_TRUE(lv.app.runUntil([&] { return lv.rec.count("checkGameOver") > 0; }, 2000));
    EXPECT_EQ(lv.rec.count("checkGameOver@12"), 1);
    EXPECT_EQ(text(lv.m->shopLevelTimeText), "0");
    EXPECT_EQ(lv.rec.count("alert@2"), 1);
  }
}

// With the run's shared panels: the overlay that covered the entry closes and a toast says why.
TEST(LaterShopDBMS, AFailedLoadClosesTheOverlayAndSaysWhy) {
  endtest::EndLevel lv(kAnimalShop, 3);
  Offers* offers = Offers::instance;
  ASSERT_TRUE(ov::alive(offers));
  // Stored only after the constructor, which writes its own level 3 and needs a good load to set
  // up the shared panels.
  endtest::storeLevels(kAnimalShop, 41, 41);
  offers->ShowSceneLoadingPanel();
  ASSERT_TRUE(offers->SceneLoadingPanel->activeSelf());
  lv.app->load(kAnimalShop);
  lv.app->frames(2);
  EXPECT_FALSE(offers->SceneLoadingPanel->activeSelf());
  EXPECT_EQ(lv.app->engine().activeSceneIndex(), kHomeScene);
  // Passing true includes inactive children, so the text is found even if the toast is hidden by
  // now.
  ov::Text* toast = offers->toastMessage ? offers->toastMessage->getComponentInChildren<ov::Text>(true) : nullptr;
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->text, LaterShopDBMS::kLoadFailedToast);
}

}  // namespace
