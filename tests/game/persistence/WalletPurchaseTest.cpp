// The wallet's purchase: the price and the caller's own writes are kept together or not at all.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/storage/Prefs.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/SqlText.h"
#include "game/persistence/UiDatabase.h"
#include "game/persistence/VegDbFixture.h"
#include "game/persistence/Wallet.h"

using namespace orchava;

namespace {

constexpr const char* kItem = "BoughtItem";

class WalletPurchase : public vegdbtest::VegDb {
 protected:
  // The home view's connection over a wallet of these totals, its copy in line.
  ConnectDBBase* open(int coins, int gems) {
    // The totals are set before the home view starts, because its start brings the copy in
    // MainTable into line with them. The tests later expect that copy to match without writing it
    // themselves.
    ov::Prefs::setInt("TotalCoins", coins);
    ov::Prefs::setInt("TotalGems", gems);
    ov::Prefs::setInt("GemsUpdate", 1);
    UiDatabase* ui = enterHomeView();
    // Any value other than 7 would do: buyRowAndKey writes 7, so level() tells whether the row was
    // kept.
    exec("UPDATE CurrentTable SET Level=1");
    return ui->db.get();
  }
  int level() { return intAt("SELECT Level FROM CurrentTable"); }
  int copy(const char* column) { return intAt(std::string("SELECT ") + column + " FROM MainTable"); }
  // The purchase of a row and a preference.
  static bool buyRowAndKey(ConnectDBBase* c, PurchaseWrites& w) {
    // The preference goes through the purchase's writes and not straight to Prefs, so it is
    // dropped along with the rest when the purchase fails. Without a connection the row is skipped
    // and the answer is yes.
    w.setInt(kItem, 1);
    return !c || c->update1FieldtoDatabse(sqltext::table("CurrentTable"), {sqltext::is("Level", 7)}) == 1;
  }
};

TEST_F(WalletPurchase, PaysOnlyWhatTheTotalsHoldAndKeepsTheWritesWithThePrice) {
  struct Case {
    const char* what;
    bool withFile;
    int coins, gems;
    Price price;
    Bought expect;
  };
  // With totals of 100 and 10, the price {40, 3} leaves 60 and 7, and {100, 0} may empty the
  // coins. Each currency must suffice by itself: {10, 11} fails on gems alone. The last case is
  // refused although its price asks for no coins, because the coin total is already below zero.
  for (const Case& c : {
           Case{"coins and gems", true, 100, 10, {40, 3}, Bought::Yes},
           Case{"all the coins", true, 100, 10, {100, 0}, Bought::Yes},
           Case{"free", true, 100, 10, {0, 0}, Bought::Yes},
           Case{"preferences only", false, 100, 10, {40, 3}, Bought::Yes},
           Case{"one coin short", true, 100, 10, {101, 0}, Bought::CannotPay},
           Case{"coins enough, gems short", true, 100, 10, {10, 11}, Bought::CannotPay},
           Case{"preferences only, gems short", false, 100, 10, {0, 11}, Bought::CannotPay},
           Case{"a negative price would pay the player", true, 100, 10, {-5, 0}, Bought::CannotPay},
           Case{"a total an older writer left negative", true, -3, 10, {0, 1}, Bought::CannotPay},
       }) {
    SCOPED_TRACE(c.what);
    // Gives each case a new folder, so an earlier purchase cannot show up in the next one. It also
    // ends the previous application, so the connection has to be fetched again afterwards.
    restart();
    ConnectDBBase* conn = open(c.coins, c.gems);
    int writesRun = 0;
    // The wallet is given the connection in both modes; only the second argument decides whether
    // the shop file takes part, and shopFile() is null when it does not.
    Bought b = Wallet(conn).purchase(c.price, c.withFile ? conn : nullptr, [&](PurchaseWrites& w) {
      ++writesRun;
      EXPECT_EQ(w.shopFile() != nullptr, c.withFile);
      return buyRowAndKey(c.withFile ? conn : nullptr, w);
    });
    EXPECT_EQ(b, c.expect);
    const bool kept = b == Bought::Yes;
    EXPECT_EQ(writesRun, kept ? 1 : 0) << "a purchase the totals cannot pay writes nothing";
    int coins = kept ? c.coins - c.price.coins : c.coins, gems = kept ? c.gems - c.price.gems : c.gems;
    EXPECT_EQ(Wallet::total(Currency::Coins), coins);
    EXPECT_EQ(Wallet::total(Currency::Gems), gems);
    // The copy in MainTable must follow the totals even when the purchase itself wrote preferences
    // only.
    EXPECT_EQ(copy("Coins"), coins);
    EXPECT_EQ(copy("Gems"), gems);
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(ov::Prefs::getInt(kItem, -1), kept ? 1 : -1);
    EXPECT_EQ(level(), kept && c.withFile ? 7 : 1);
  }
}

TEST_F(WalletPurchase, AFailedWriteKeepsNothingAndChargesNothing) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; the connection reaches
    // them as an argument.
    bool (*writes)(ConnectDBBase*, PurchaseWrites&);
    bool inOtherUnit = false;
  };
  for (const Case& c : {
           // buyRowAndKey runs in full before the false is applied, so there is a changed row to
           // take back. Swapping the operands would skip the writes and test nothing.
           Case{"the caller's writes say no after a row",
                [](ConnectDBBase* conn, PurchaseWrites& w) { return buyRowAndKey(conn, w) && false; }},
           Case{"the caller's writes throw after a row",
                [](ConnectDBBase* conn, PurchaseWrites& w) -> bool {
                  buyRowAndKey(conn, w);
                  // The exception must not leave purchase(): the caller gets WriteFailed, as for a
                  // plain no.
                  throw std::runtime_error("no such item");
                }},
           Case{"an update of a table the file does not have",
                [](ConnectDBBase* conn, PurchaseWrites& w) {
                  return buyRowAndKey(conn, w) &&
                         conn->update1FieldtoDatabse(sqltext::table("NoSuchTable"), {sqltext::is("Level", 1)}) == 1;
                }},
           Case{"the file is inside another unit's transaction", buyRowAndKey, true},
           Case{"a text preference, which a shop file's pending debit cannot keep",
                [](ConnectDBBase* conn, PurchaseWrites& w) {
                  w.setString("BoughtText", "yes");
                  return buyRowAndKey(conn, w);
                }},
       }) {
    SCOPED_TRACE(c.what);
    restart();
    ConnectDBBase* conn = open(100, 10);
    // The transaction is opened on the same connection the purchase will use, so the purchase
    // finds it already running.
    if (c.inOtherUnit) conn->connection()->exec("BEGIN IMMEDIATE");
    Bought b = Wallet(conn).purchase({40, 3}, conn, [&](PurchaseWrites& w) { return c.writes(conn, w); });
    EXPECT_EQ(b, Bought::WriteFailed);
    if (c.inOtherUnit) {
      // SQLite reports autocommit as 0 while a transaction is open, so false means that the
      // purchase neither committed nor rolled back work that was not its own.
      EXPECT_FALSE(sqlite3_get_autocommit(conn->connection()->raw())) << "the other unit's transaction is left open";
      conn->connection()->exec("ROLLBACK");
    }
    EXPECT_EQ(Wallet::total(Currency::Coins), 100);
    EXPECT_EQ(Wallet::total(Currency::Gems), 10);
    EXPECT_EQ(copy("Coins"), 100);
    EXPECT_EQ(copy("Gems"), 10);
    EXPECT_FALSE(ov::Prefs::hasKey(kItem));
    EXPECT_FALSE(ov::Prefs::hasKey("BoughtText"));
    // Level 1 shows that the row written before the failure was undone.
    EXPECT_EQ(level(), 1);
  }
}

// A stop between the shop file's commit and the preference store's, as the wallet then holds it:
// the start takes the debit once, and no further than zero.
TEST_F(WalletPurchase, AStartTakesAStoppedPurchasesDebitOnceAndNeverBelowZero) {
  struct Case {
    const char* what;
    int coinsAtStop;
    int coinsAfter;
  };
  // The price is {40, 3}: 100 coins become 60, while 25 coins stop at 0 instead of -15. The gems
  // go from 10 to 7 in both cases.
  for (const Case& c : {Case{"the totals as the purchase found them", 100, 60},
                        Case{"fewer coins than the price (an older backup)", 25, 0}}) {
    SCOPED_TRACE(c.what);
    restart();
    ConnectDBBase* conn = open(100, 10);
    const std::string applied = Wallet::purchaseAppliedKey(conn->dbName);
    ASSERT_EQ(Wallet(conn).purchase({40, 3}, conn, [&](PurchaseWrites& w) { return buyRowAndKey(conn, w); }),
              Bought::Yes);
    // The purchase has completed, so its preference side is now undone by hand: totals put back,
    // the applied count lowered by one, the bought key removed. The shop file is left alone and
    // still holds the row and the debit.
    ov::Prefs::setInt("TotalCoins", c.coinsAtStop);
    ov::Prefs::setInt("TotalGems", 10);
    ov::Prefs::setInt(applied, ov::Prefs::getInt(applied) - 1);
    ov::Prefs::deleteKey(kItem);

    // The second start must change nothing. Were the debit taken again, 100 coins would end at 20,
    // and the gems at 4 even where the coins are already 0.
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      enterHomeView();
      EXPECT_EQ(Wallet::total(Currency::Coins), c.coinsAfter);
      EXPECT_EQ(Wallet::total(Currency::Gems), 7);
      // The key deleted above is back, so the pending debit carries the purchase's integer
      // preferences as well as its price.
      EXPECT_EQ(ov::Prefs::getInt(kItem, -1), 1);
      EXPECT_EQ(level(), 7);
    }
  }
}

}  // namespace
