// A later shop's level end writes the wallet's copy in FarmingDB with the serial of the credit
// it holds. With the preferences lost, the wallet comes back from the copy, and the shop file's
// pending credit is added exactly once, whether the copy holds it (the unit ran through) or not
// (a stop before the copy's commit), and whichever of the two start steps comes first.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/FileFaults.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

int intAt(ov::sql::Database& db, const std::string& sql) {
  auto st = db.prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

TEST(LevelEndUnit, ALaterShopsCreditReachesTheWalletOnceWhenThePreferencesAreLost) {
  for (bool copyHoldsIt : {true, false})
    for (bool pendingFirst : {true, false}) {
      SCOPED_TRACE(std::string(copyHoldsIt ? "the copy holds the credit" : "stopped before the copy") +
                   (pendingFirst ? ", the shop file opened first" : ", the totals taken from the copy first"));
      ovtest::TestApp app;
      auto farm = openShopFile("FarmingDB");
      farm->exec("UPDATE MainTable SET Coins=500, Gems=20");
      Wallet::setTotal(Currency::Coins, 500);
      Wallet::setTotal(Currency::Gems, 20);
      auto grain = openShopFile("GrainDB");
      {
        LevelEndUnit unit(grain, "GrainDB");
        Wallet(nullptr).grant({.coins = 38});
        Wallet(nullptr).grant({.gems = 1});
        ASSERT_TRUE(unit.commit());
      }
      EXPECT_EQ(intAt(*farm, "SELECT Coins FROM MainTable"), 538) << "the copy is written in the unit";
      EXPECT_EQ(intAt(*farm, "SELECT Gems FROM MainTable"), 21);
      if (!copyHoldsIt) farm->exec(std::string("UPDATE MainTable SET Coins=500, Gems=20; DELETE FROM ") + LevelEndUnit::kCopyCreditTable);

      ov::Prefs::deleteAll();
      auto takeFromCopy = [&] {
        if (ov::Prefs::hasKey(Wallet::kTotalCoins)) return;
        Wallet::setTotal(Currency::Coins, intAt(*farm, "SELECT Coins FROM MainTable"));
        Wallet::setTotal(Currency::Gems, intAt(*farm, "SELECT Gems FROM MainTable"));
        LevelEndUnit::takeAppliedFromCopy(*farm);
      };
      if (pendingFirst) {
        LevelEndUnit::completePending(*grain, "GrainDB");
        takeFromCopy();
      } else {
        takeFromCopy();
        LevelEndUnit::completePending(*grain, "GrainDB");
      }
      LevelEndUnit::completePending(*grain, "GrainDB");  // a later open takes nothing more
      EXPECT_EQ(Wallet::total(Currency::Coins), 538);
      EXPECT_EQ(Wallet::total(Currency::Gems), 21);
    }
}

// SQLite syncs a log's header and its folder at the first write after the log was made afresh
// (the last connection's close deletes it, as at every scene change). Started ahead on the worker,
// the level end's one commit into the shop file and the attached copy syncs nothing on the
// thread that draws the frames; without it, that commit would sync both logs there.
TEST(LevelEndUnit, ALaterShopsLevelEndSyncsNothingOnItsThreadOnceItsLogsAreStartedAhead) {
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "logs started ahead" : "logs not started");
    ovtest::TestApp app;
    openShopFile("FarmingDB")->exec("UPDATE MainTable SET Coins=500, Gems=20");
    Wallet::setTotal(Currency::Coins, 500);
    auto grain = openShopFile("GrainDB");
    if (ahead) {
      LevelEndUnit::prepareConnection(*grain, "GrainDB");
      waitForBackups();
    }
    const long long before = ov::faults::syncsOnThisThread();
    {
      LevelEndUnit unit(grain, "GrainDB");
      Wallet(nullptr).grant({.coins = 38});
      ASSERT_TRUE(unit.store());
    }
    const long long syncs = ov::faults::syncsOnThisThread() - before;
    if (ahead) EXPECT_EQ(syncs, 0);
    else EXPECT_GT(syncs, 0) << "the case the start ahead is for";
    ov::sql::Database farm(writableShopFilePath("FarmingDB"), false, true);
    EXPECT_EQ(intAt(farm, "SELECT Coins FROM MainTable"), 538) << "the copy is written in the same commit";
  }
}

}  // namespace
