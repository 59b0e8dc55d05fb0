// A shop is its row: each row names every layer's row of its shop, and each of those is that
// shop's (a row pointing at another shop's table would play the other shop's rules); the later
// shops have their database manager, schedule and farm; the look-ups by shop number answer the
// rows; and every shop scene built from its row takes its parts' rows from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <string>

#include "game/Game.h"
#include "game/customers/CustomerProfile.h"
#include "game/customers/CustomerSpawner.h"
#include "game/farm/PlotKind.h"
#include "game/home/HomeMapRow.h"
#include "game/home/ShopUnlocking.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/ShopProfile.h"
#include "game/level/ViewSwitch.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/LaterShopUiDatabase.h"
#include "game/scenes/FloorKit.h"
#include "game/scenes/ShopRegistry.h"
#include "game/shell/ShopNames.h"
#include "game/stations/TapHints.h"
#include "game/upgrades/UpgradeModel.h"
#include "support/ShopScene.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;
using scenes::ShopRow;

// Walks the table once and checks each row against itself, against the look-ups and against the
// rows before it. The pointers are asserted first, because a null one would stop the checks that
// read through it.
TEST(ShopRows, EveryRowIsCompleteAndEachOfItsLayerRowsIsItsShops) {
  ASSERT_EQ(int(scenes::shopRows().size()), kShopCount);
  // Pointers to members can be compared for equality but not ordered, so a plain list with a
  // linear search finds duplicates.
  std::vector<bool ConnectDBTest::*> flags;  // each later shop opens its own file
  // The rows must run without gaps from the Veg number upwards. Together with the size check this
  // means that every shop number has exactly one row.
  int expected = kVegShop;
  for (const ShopRow& row : scenes::shopRows()) {
    SCOPED_TRACE(row.sceneName);
    EXPECT_EQ(row.number, expected++) << "in shop-number order";
    EXPECT_TRUE(isShopScene(row.number));
    ASSERT_TRUE(row.buildScene && row.addManager && row.addStrip && row.addLevelEndScreen && row.linkLevelEndDatabase);
    // These parts are required of every shop, Veg included. The parts that depend on the kind of
    // shop are checked further down.
    ASSERT_TRUE(row.level && row.customers && row.levelEnd && row.gameOver && row.floorLook && row.sounds &&
                row.viewSwitch && row.names && row.tapHints);
    EXPECT_EQ(row.level->shopNumber, row.number);
    EXPECT_EQ(row.tapHints->shop, row.number);
    EXPECT_EQ(row.customers->shop, row.number);
    EXPECT_EQ(row.levelEnd->shopNumber, row.number);
    EXPECT_EQ(row.gameOver->shopNumber, row.number);
    // Compares the text and not the pointer, since the two rows may each hold their own literal.
    EXPECT_STREQ(row.names->analytics, row.levelEnd->shopName) << "one shop name in the events";
    EXPECT_FALSE(row.viewSwitch->toFarm.empty());
    EXPECT_FALSE(row.viewSwitch->toShop.empty());

    // The look-ups by number answer the row itself.
    EXPECT_EQ(&shopProfile(row.number), row.level);
    // Addresses are compared here and in the neighbouring checks, so a look-up that returned an
    // equal copy, or another shop's row with the same values, would fail.
    EXPECT_EQ(&customerProfile(row.number), row.customers);
    EXPECT_EQ(&levelEndProfile(row.number), row.levelEnd);
    EXPECT_EQ(&gameOverProfile(row.number), row.gameOver);
    EXPECT_EQ(&viewSwitchSteps(row.number), row.viewSwitch);
    EXPECT_EQ(&scenes::floorkit::floorLook(row.number), row.floorLook);
    EXPECT_EQ(shell::shopNames(row.number), row.names);
    EXPECT_EQ(&tapHintRow(row.number), row.tapHints);
    ASSERT_TRUE(row.home);
    EXPECT_EQ(row.home->shop, row.number);
    EXPECT_EQ(homeMapRow(row.number), row.home);

    // The later shops build their own database manager, unlock schedule and farm; the Veg scene
    // builds its own.
    bool later = row.number != kVegShop;
    // Only the Veg row carries the open flag. The checks that follow compare with "later" in both
    // directions: a later shop must have the part, and Veg must not have it.
    EXPECT_EQ(!row.names->unlocked, later) << "the later shops open by their key";
    EXPECT_EQ(row.database != nullptr, later);
    EXPECT_EQ(row.connectionFlag != nullptr, later);
    if (row.connectionFlag) {
      // Two shops sharing a flag would mean that opening one database marks the other as connected
      // too.
      EXPECT_EQ(std::find(flags.begin(), flags.end(), row.connectionFlag), flags.end()) << "another shop's file";
      flags.push_back(row.connectionFlag);
    }
    EXPECT_EQ(row.addDatabase != nullptr, later);
    // A later shop needs all three at once. For Veg it is enough that one of them is missing.
    EXPECT_EQ(row.home->playButton && row.home->mapObject && row.home->addView, later)
        << "a later shop's card and home view";
    EXPECT_EQ(row.unlockName != nullptr, later);
    EXPECT_EQ(row.addUnlock != nullptr, later);
    EXPECT_EQ(row.unlockTables != nullptr, later) << "a later shop's unlock schedule has its tables";
    EXPECT_EQ(row.plots != nullptr, later) << "a later shop's farm has its row";
    EXPECT_EQ(row.buildFarm != nullptr, later);
    // Guarded, because the Veg row has no database entry to read the number from.
    if (row.database) EXPECT_EQ(row.database->shopNumber, row.number);
    ASSERT_TRUE(row.upgrades && row.addUpgradeScreen);
    EXPECT_EQ(row.upgrades->shopNumber, row.number);
    EXPECT_EQ(upgrades::shopSpec(row.number), row.upgrades);
    EXPECT_EQ(row.unlock != nullptr, later);
    // Holds for Veg as well, where both sides are null.
    EXPECT_EQ(shopUnlockRow(row.number), row.unlock);
    if (row.unlock) EXPECT_EQ(row.unlock->shop, row.number);
    EXPECT_EQ(row.homeView != nullptr, later);
    // This look-up returns a reference and so cannot answer "none". It is asked only for shops
    // that have a home view row.
    if (row.homeView) {
      EXPECT_EQ(row.homeView->shopNumber, row.number);
      EXPECT_EQ(&laterShopViewRow(row.number), row.homeView);
    }
    EXPECT_EQ(row.names->offerPicture != nullptr, later) << "every later shop can be offered free";
    EXPECT_EQ(row.level->serving != nullptr, later) << "the later shops' stations are served by flight";
    // Tied to the plot look-up and not to "later", so a later shop whose farm is not made of plots
    // passes with both sides null.
    EXPECT_EQ(row.plotFarm != nullptr, plotKindOf(row.number) != nullptr) << "a farm of plots has its classes";
    if (row.plots) EXPECT_EQ(row.plots->shop, row.number) << "its farm's row is its own";
    if (const scenes::PlotFarmClasses* p = row.plotFarm) {
      // For a farm of plots, the row's farm entry and the plot look-up must be the same object.
      // Otherwise the scene and the farm code would work from different tables.
      EXPECT_EQ(row.plots, plotKindOf(row.number));
      EXPECT_TRUE(p->addController && p->addLand && p->addPlot && p->addLock && p->addStartTool && p->addHarvestTool);
    }
  }
}

// Any other number gives the documented fallback, never a missing row.
TEST(ShopRows, ANumberOfNoShopGivesTheFallbackRows) {
  // Two real scenes that are not shops, then a number below the range and one above it.
  for (int n : {kHomeScene, kLoaderScene, -1, 99}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(isShopScene(n));
    EXPECT_EQ(&scenes::shopRow(n), &scenes::shopRow(kVegShop));
    EXPECT_EQ(&shopProfile(n), scenes::shopRow(kVegShop).level);
    // The floor look falls back to the Animal shop, while the whole row and the level profile fall
    // back to Veg. The fallbacks are chosen per look-up and must not be assumed equal.
    EXPECT_EQ(&scenes::floorkit::floorLook(n), scenes::shopRow(kAnimalShop).floorLook);
    EXPECT_EQ(shell::shopNames(n), nullptr);
    // The names row is null here, but the analytics name is still a usable text, so an event sent
    // outside a shop has a shop name.
    EXPECT_STREQ(shell::analyticsShopName(n), "Home_Screen");
    EXPECT_EQ(shell::unlockKeyOf(n), nullptr);
  }
  // Null therefore has two meanings for a caller: the number is no shop, or the shop needs no key.
  // isShopScene tells them apart.
  EXPECT_EQ(shell::unlockKeyOf(kVegShop), nullptr) << "the Veg shop is open from the start";
  EXPECT_STREQ(shell::unlockKeyOf(kGrainShop), "GrainShop");
}

// Each shop scene, built from its row, gives its parts that row's layer rows.
TEST(ShopRows, EachShopSceneIsBuiltFromItsRow) {
  // One app serves all the rows, so each load also has to replace the scene of the shop before it.
  ovtest::TestApp app;
  for (const ShopRow& row : scenes::shopRows()) {
    SCOPED_TRACE(row.sceneName);
    app.load(row.number);
    app.frames(1);
    LevelManagerCore* m = ovtest::shopManager(row.number);
    // The manager is asserted first because everything below is reached from it: the spawner and
    // end screen through its context, the decision and tap hints as components beside it.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(&m->profile(), row.level);
    ShopContext* ctx = ShopContext::of(m);
    ASSERT_NE(ctx, nullptr);
    ASSERT_TRUE(ctx->spawner);
    EXPECT_EQ(&ctx->spawner->profile(), row.customers);
    ASSERT_TRUE(ctx->levelEndScreen);
    EXPECT_EQ(&ctx->levelEndScreen->profile(), row.levelEnd);
    auto* decision = m->getComponent<GameOverDecision>();
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(&decision->profile(), row.gameOver);
    auto* hints = m->getComponent<TapHints>();
    ASSERT_NE(hints, nullptr);
    // The pointer itself is compared, so the hints must hold this shop's row and not one that
    // merely looks the same.
    EXPECT_EQ(hints->shopRow, row.tapHints);
  }
}

}  // namespace
