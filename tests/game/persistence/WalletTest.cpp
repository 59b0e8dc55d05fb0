/*
 * Checks that coin and gem totals stay right across the two places that hold them: the master
 * totals in the preferences and a copy in the MainTable row of the database. Each test seeds the
 * master, builds the Veg scene or the home view on top of it, then earns or spends through that
 * view's own methods. Afterwards it compares the master, the copy and the view's in-memory fields,
 * and spies count the refresh calls. Seeding has to come before the first frame, because the views
 * read the totals and decide on the first-run grant when they start.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/storage/Prefs.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/UiDatabase.h"
#include "game/persistence/VegDbFixture.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameController.h"

using namespace orchava;

namespace {

// Reads the copy through SQL and writes the master through the preferences, so neither side of a
// comparison passes through the code under test.
class WalletTest : public vegdbtest::VegDb {
 protected:
  int copy(const char* column) { return intAt(std::string("SELECT ") + column + " FROM MainTable"); }
  static void setMaster(int coins, int gems) {
    ov::Prefs::setInt("TotalCoins", coins);
    ov::Prefs::setInt("TotalGems", gems);
    // The grant mark goes in with the totals. Without it a home start would take the store for a
    // first run and replace the seeded amounts with the grant.
    ov::Prefs::setInt("GemsUpdate", 1);
  }
  // The home-screen view built, with the tuning amounts of the first-run grant set before it
  // starts.
  UiDatabase* startHome(int freeCoins = 777, int freeGems = 33) {
    // The view is built but not yet started here. The defaults 777 and 33 match no other amount in
    // these tests, so a grant that should not have happened shows up at once.
    auto* ui = buildHomeView();
    GameController::instance->dataHolder->FirstTimeFreeCoins = freeCoins;
    GameController::instance->dataHolder->FirstTimeFreeGems = freeGems;
    app->frames(1);
    return ui;
  }
};

TEST_F(WalletTest, TheVegSceneChangesTheMasterAndTheCopyTogether) {
  setMaster(100, 10);
  auto* dm = buildVeg();
  int levelManager = 0, levelEnd = 0, bar = 0;
  vegdbtest::VegLoadSpy spy;
  // Bound before the first frame, so the load itself already reports to the spy.
  spy.bindTo(*dm);
  spy.when.refreshTotals = [&] { ++levelManager; };
  spy.when.refreshLevelEndTotals = [&] { ++levelEnd; };
  spy.when.updateCoinsDiamonds = [&] { ++bar; };
  app->frames(1);
  ASSERT_TRUE(dm->loaded());
  // Only this counter is cleared after the load. The other two run on from the start, so their
  // expected value of 3 also means that the load did not touch them.
  levelManager = 0;

  // Three operations with one refresh of each kind per operation. Coins go 100 + 50 = 150 and gems
  // go 10 + 5 - 4 = 11.
  EXPECT_TRUE(dm->buyCoins(50));
  EXPECT_TRUE(dm->buyGems(5));
  EXPECT_TRUE(dm->useGems(4));
  EXPECT_EQ(Wallet::total(Currency::Coins), 150);
  EXPECT_EQ(Wallet::total(Currency::Gems), 11);
  EXPECT_EQ(copy("Coins"), 150);
  EXPECT_EQ(copy("Gems"), 11);
  EXPECT_EQ(dm->totalCoins, 150);
  EXPECT_EQ(dm->totalGems, 11);
  EXPECT_EQ(levelManager, 3);
  EXPECT_EQ(levelEnd, 3);
  EXPECT_EQ(bar, 3);
}

// Spending more than the master holds: refused, and nothing at all changes, not even the copy.
TEST_F(WalletTest, ASpendTheTotalsCannotPayIsRefused) {
  struct Case {
    const char* what;
    bool home;
    Currency currency;
    int amount;
    bool made;
  };
  // The amounts sit on both sides of the limit: 101 of 100 coins and 11 of 10 gems are refused,
  // while exactly 100 and exactly 10 are paid and leave zero.
  for (const Case& c : {Case{"Veg gems", false, Currency::Gems, 11, false}, Case{"home coins", true, Currency::Coins, 101, false},
                        Case{"home gems", true, Currency::Gems, 11, false},
                        Case{"home coins, all of them", true, Currency::Coins, 100, true},
                        Case{"Veg gems, all of them", false, Currency::Gems, 10, true}}) {
    SCOPED_TRACE(c.what);
    restart();
    setMaster(100, 10);
    // The spend call and a pointer to the view's own total hide which view is in use, so one set
    // of checks serves all five cases.
    std::function<bool(int)> spend;
    int* held = nullptr;
    int refreshes = 0;
    // Both spies live outside the branches because the view keeps the address of its spy and calls
    // it during the spend further down.
    vegdbtest::HomeViewSpy homeSpy;
    vegdbtest::VegLoadSpy dmSpy;
    if (c.home) {
      auto* ui = startHome();
      // Attached after the start, so refreshes made while the view starts are not counted against
      // the spend.
      homeSpy.when.assaignCoinsAndGems = [&] { ++refreshes; };
      homeSpy.when.updateCoinsDiamonds = [&] { ++refreshes; };
      ui->totals = &homeSpy;
      spend = c.currency == Currency::Coins ? std::function<bool(int)>([ui](int n) { return ui->useCoins(n); })
                                            : std::function<bool(int)>([ui](int n) { return ui->useGems(n); });
      held = c.currency == Currency::Coins ? &ui->totalCoins : &ui->totalGems;
    } else {
      auto* dm = enterVeg();
      dmSpy.bindTo(*dm);
      dmSpy.when.refreshTotals = [&] { ++refreshes; };
      dmSpy.when.updateCoinsDiamonds = [&] { ++refreshes; };
      spend = [dm](int n) { return dm->useGems(n); };
      held = &dm->totalGems;
    }
    const char* column = c.currency == Currency::Coins ? "Coins" : "Gems";
    // The value 7 differs from both totals. A refused spend must leave it at 7, and an accepted
    // one must end at 0. Subtracting from the copy instead of the master would give 7 - 100 = -93.
    exec(std::string("UPDATE MainTable SET ") + column + "=7");  // a lagging copy
    int heldBefore = *held;
    int before = Wallet::total(c.currency);

    EXPECT_EQ(spend(c.amount), c.made);
    if (c.made) {
      EXPECT_EQ(Wallet::total(c.currency), 0);
      EXPECT_EQ(copy(column), 0);
      EXPECT_EQ(*held, 0);
    } else {
      EXPECT_EQ(Wallet::total(c.currency), before);
      EXPECT_EQ(copy(column), 7);
      EXPECT_EQ(*held, heldBefore);
      EXPECT_EQ(refreshes, 0);
    }
    // The other currency keeps its seed: 10 gems after a coin case, 100 coins after a gem case.
    EXPECT_EQ(Wallet::total(c.currency == Currency::Coins ? Currency::Gems : Currency::Coins),
              c.currency == Currency::Coins ? 10 : 100);
  }
}

TEST_F(WalletTest, NegativeAmountsAndOverflowCannotBendTheTotals) {
  setMaster(5, 5);
  // This only computes a result: 5 + INT_MAX is held at INT_MAX instead of wrapping round, and the
  // stored gems are still 5 in the checks below.
  EXPECT_EQ(Wallet::totalAfter(Currency::Gems, Move::Earn, INT_MAX), INT_MAX) << "a full total stays full";
  auto* ui = startHome();
  EXPECT_FALSE(ui->buyCoins(-6)) << "a negative earn would be a spend";
  // INT_MIN is the harshest negative amount, since its negation does not fit in an int.
  EXPECT_FALSE(ui->useGems(INT_MIN)) << "a negative spend would be an earn";
  auto* dm = enterVeg();
  EXPECT_FALSE(dm->buyGems(-1));
  EXPECT_FALSE(dm->useGems(-1));
  EXPECT_EQ(Wallet::total(Currency::Coins), 5);
  EXPECT_EQ(Wallet::total(Currency::Gems), 5);
  // A negative total can pay for nothing, yet earning still works from it: -3 + 4 = 1.
  ov::Prefs::setInt("TotalGems", -3);  // left so by an older writer
  EXPECT_FALSE(dm->useGems(1));
  EXPECT_TRUE(dm->buyGems(4));
  EXPECT_EQ(Wallet::total(Currency::Gems), 1);
}

TEST_F(WalletTest, TheFirstRunGrantReplacesBothTotals) {
  struct Case {
    const char* what;
    std::function<void()> store;
    int coins, gems;
    bool grant;
  };
  // The mark alone decides. Totals of 5000 and 90 without it are replaced by 777 and 33, and with
  // it they stay. Under the mark, a missing gem total reads as 0 and is not granted.
  for (const Case& c :
       {Case{"an empty store", [] {}, 777, 33, true},
        Case{"totals without the grant mark",
             [] {
               ov::Prefs::setInt("TotalCoins", 5000);
               ov::Prefs::setInt("TotalGems", 90);
             },
             777, 33, true},
        Case{"a store after the grant", [] { setMaster(5000, 90); }, 5000, 90, false},
        Case{"coins without gems after the grant",
             [] {
               ov::Prefs::setInt("TotalCoins", 40);
               ov::Prefs::setInt("GemsUpdate", 1);
             },
             40, 0, false}}) {
    SCOPED_TRACE(c.what);
    restart();
    c.store();
    // The copy starts with amounts that no case expects, so a match below proves that the start
    // rewrote it from the master.
    exec("UPDATE MainTable SET Coins=111, Gems=11");
    auto* ui = startHome();
    EXPECT_EQ(ov::Prefs::getInt("GemsUpdate", -1), 1);
    EXPECT_EQ(Wallet::total(Currency::Coins), c.coins);
    EXPECT_EQ(Wallet::total(Currency::Gems), c.gems);
    EXPECT_EQ(copy("Coins"), c.coins);
    EXPECT_EQ(copy("Gems"), c.gems);
    EXPECT_EQ(ui->totalCoins, c.coins);
    EXPECT_EQ(ui->totalGems, c.gems);
  }

  // A second start gives nothing more.
  Wallet(nullptr).grant({.coins = 10});
  // The last case left 40 coins, and the grant of 10 makes 50. A repeated first-run grant would
  // show 1 instead. The start also carries the 50 into the copy.
  startHome(1, 1);
  EXPECT_EQ(Wallet::total(Currency::Coins), 50);
  EXPECT_EQ(copy("Coins"), 50);
}

TEST_F(WalletTest, HomeOperationsBringTheCopyInLineFirst) {
  setMaster(100, 10);
  auto* ui = startHome();
  // Coins earned inside a shop reach the master only; the copy lags.
  Wallet(nullptr).grant({.coins = 200});
  // The master now holds 300 coins and 15 gems, while the copy still has 100 and 10.
  Wallet(nullptr).grant({.gems = 5});
  int home = 0, bar = 0;
  vegdbtest::HomeViewSpy homeSpy;
  homeSpy.when.assaignCoinsAndGems = [&] { ++home; };
  homeSpy.when.updateCoinsDiamonds = [&] { ++bar; };
  ui->totals = &homeSpy;

  // The spend starts from the master: 300 - 100 = 200. Taken from the lagging copy it would have
  // left 0. The gem column catches up to 15 too, although only coins were spent.
  EXPECT_TRUE(ui->useCoins(100));
  EXPECT_EQ(copy("Coins"), 200);
  EXPECT_EQ(copy("Gems"), 15);
  EXPECT_EQ(Wallet::total(Currency::Coins), 200);
  EXPECT_EQ(ui->totalCoins, 200);
  EXPECT_EQ(bar, 0);

  EXPECT_TRUE(ui->buyGems(3));
  EXPECT_EQ(Wallet::total(Currency::Gems), 18);
  EXPECT_EQ(copy("Gems"), 18);
  EXPECT_EQ(bar, 1) << "a gem earn refreshes the bar once more";
  // Just a lower bound, as the exact number of home refreshes is not part of the rule. The bar
  // count is exact: none for the coin spend, one for the gem earn.
  EXPECT_GT(home, 0);

  ui->updateCoins(3);
  EXPECT_EQ(copy("Coins"), 3) << "updateCoins sets the copy, not the master";
  EXPECT_EQ(Wallet::total(Currency::Coins), 200);
}

}  // namespace
