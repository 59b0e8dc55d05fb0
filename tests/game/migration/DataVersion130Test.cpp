/*
 * Runs the 1.30 data rewrite against real SQLite shop files and checks both what it changes and
 * what it must leave alone. Most tests build a file from the committed schema and marker rows,
 * enter the shop through a connection component, and then read the file back through a second
 * handle of their own. A preference flag per step decides whether that step runs: it is set to 1
 * when all the step's statements succeeded and otherwise stays pending for the next entry. The Veg
 * shop has two independent steps, prices with machine times and levels with orders, while the
 * later shops are tested for one step over their item rows. The last test runs the same rewrite on
 * the shipped Veg file, if there is one with order rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/migration/DataVersion130.h"
#include "game/migration/OrderFigures.h"
#include "game/migration/Rows130.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFiles.h"
#include "support/TestApp.h"

using namespace orchava;
using migration::OrderRow;

namespace {

// The Veg shop's two flags, their names taken from the code under test. A missing flag reads 0 and
// counts as pending.
const std::string kVegPrice = DataVersion130::priceAndCostFlag("VegShop", "1.30");
const std::string kVegOrders = DataVersion130::levelAndOrderFlag("VegShop", "1.30");

// Read from the source tree, so a change to the committed schema reaches these tests without a
// copy to keep in step.
std::string schemaSql(const std::string& dbName) {
  std::string text;
  ov::Paths::readFile(std::string(ORCHAVA_SOURCE_DIR) + "/data/db/schema/" + dbName + ".sql", text);
  return text;
}

// Integer division: levels 13 and 14 have 12 customers, 15 has 13 and 40 has 25. It holds from
// level 13 on; the callers use 8 below that.
int highestCustomer(int level) { return 12 + (level - 13) / 2; }

// A FarmingDB in its shape before the rewrite, with marker values that the rewrite either
// replaces or must leave alone: every key the rewrite writes has its row, and there are rows
// it must not touch (levels 1 to 12, the two customers it skips, the made items' prices).
std::string vegRows() {
  // The level markers are a time of 100 + level, a target of 10 x level and stars of level % 4.
  // Since each follows from the row's key, a later query can tell an untouched row from a
  // rewritten one without a saved copy.
  std::string s;
  for (int l = 1; l <= 40; ++l)
    s += ov::cat("INSERT INTO LevelTable VALUES(", l, ",", 100 + l, ",", 10 * l, ",", l < 13 ? 8 : highestCustomer(l), ",",
                 l % 4, ");\n");
  for (int l = 1; l <= 40; ++l) {
    // Has to be the same count as the level row's, so that every customer of a level has an order
    // row.
    int n = l < 13 ? 8 : highestCustomer(l);
    for (int c = 1; c <= n; ++c)
      s += ov::cat("INSERT INTO OrderManagementTable VALUES(", l, ",", c, ",", 40 + c, ",", 1 + c % 3,
                   ",'Potato','Corn','N');\n");
  }
  // Four states for each thing, with price 1000 + state and both costs 1, so state 2 of an item
  // whose price is left alone still reads 1002 afterwards.
  const char* things[] = {"TJuice", "CaJuice", "CuJuice", "PopCorn", "FFries", "TBasket", "TPlacing", "BBasket", "Mixer",
                          "CaBasket", "PBasket", "FMachine", "CoBasket", "PMachine", "CuBasket", "CBowl", "CPMachine"};
  for (const char* t : things)
    for (int st = 0; st < 4; ++st)
      s += ov::cat("INSERT INTO UpgradeItemsDetails VALUES('", t, "',", st, ",", 1000 + st, ",1,1);\n");
  // The time of 99 is there to be replaced; the capacity of 2 + state has to survive.
  for (const char* m : {"JMachine", "FMachine", "CMachine", "CPMachine"})
    for (int st = 0; st < 4; ++st) s += ov::cat("INSERT INTO MachineDetails VALUES('", m, "',", st, ",99,", 2 + st, ");\n");
  return s;
}

// ItemDetails of a later shop: every thing of `names` at states 0 to 3 with marker values, and
// one thing the rewrite does not know.
std::string itemRows(const std::vector<std::string>& names) {
  // All three values are 77, so a row still holding a price of 77 was not rewritten. The four
  // `Unlisted` rows are expected to stay that way.
  std::string s;
  for (auto n : names) {
    for (int st = 0; st < 4; ++st) s += ov::cat("INSERT INTO ItemDetails VALUES('", n, "',", st, ",77,77,77);\n");
  }
  for (int st = 0; st < 4; ++st) s += ov::cat("INSERT INTO ItemDetails VALUES('Unlisted',", st, ",77,77,77);\n");
  return s;
}

// Each test gets an app with an empty scene, in which the connection component can live. The
// helpers follow one order: makeFile() writes the file, enter() migrates it, and the test's own
// handle, still open, reads the result.
class DataVersion130Db : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<ovtest::TestApp>([](ov::Engine& e) { e.registerScene(1, "Shop", [](ov::Scene&) {}); });
    app_->load(1);
    app_->frames(1);
  }
  void TearDown() override {
    // The connections are shared beyond a single component, so they are closed here, while the app
    // still exists.
    ConnectDBBase::closeAllConnections();
    app_.reset();
  }

  // Puts a file made from the committed schema and `rows` where the shop's connection opens it.
  ov::sql::Database makeFile(const std::string& dbName, const std::string& rows) {
    ov::sql::Database db(writableShopFilePath(dbName));
    // One transaction for the schema and all rows, so the hundreds of inserts are not committed
    // one at a time.
    db.exec("BEGIN;" + schemaSql(dbName) + rows + "COMMIT;");
    return db;
  }
  // The scene's connection component, with the shop's flag set before it opens its file.
  ConnectDBTest& connect(const std::string& dbName) {
    auto* go = ov::GameObject::create("ConnectDB");
    // Activation is what makes the component open its file. Were it added to an active object, it
    // would start with none of the flags below set.
    go->setActive(false);
    auto* c = go->addComponent<ConnectDBTest>();
    // The name has to match one of the five; with any other, all flags stay false and no shop is
    // chosen.
    c->farmingShop = dbName == "FarmingDB";
    c->grainShop = dbName == "GrainDB";
    c->animalShop = dbName == "AnimalDB";
    c->flowerShop = dbName == "FlowerDB";
    c->fruitShop = dbName == "FruitDB";
    go->setActive(true);
    return *c;
  }
  void enter(const std::string& shop, const std::string& dbName) {
    DataVersion130(connect(dbName)).ModifyDatabase(shop, "1.30");
    // Closes the connection after every visit, so the next enter() opens the file anew, as a later
    // visit to the shop would.
    ConnectDBBase::closeAllConnections();
  }

  static int intAt(ov::sql::Database& db, const std::string& sql) {
    // The query has to give at least one row. SQLite returns a comparison as 0 or 1, so a yes or
    // no question can be asked through here too.
    auto st = db.prepare(sql);
    EXPECT_TRUE(st.step()) << sql;
    return st.getInt(0);
  }
  static std::string textAt(ov::sql::Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    EXPECT_TRUE(st.step()) << sql;
    return st.getText(0);
  }
  // `where` is pasted into the statement as it is. Sorting by rowid gives the rows in the order
  // they were inserted, not in an order left to the query planner.
  static std::vector<OrderRow> orderRows(ov::sql::Database& db, const std::string& where) {
    std::vector<OrderRow> out;
    auto st = db.prepare("SELECT LevelNo,CustomerNo,Product1,Product2,Product3 FROM OrderManagementTable WHERE " + where +
                         " ORDER BY rowid");
    while (st.step()) out.push_back({st.getInt(0), st.getInt(1), st.getText(2), st.getText(3), st.getText(4)});
    return out;
  }
  // The rows the rewrite addresses: levels 13 to 40 without the two customers it skips.
  static constexpr const char* kRewritten =
      "LevelNo BETWEEN 13 AND 40 AND NOT (LevelNo=31 AND CustomerNo=15) AND NOT (LevelNo=37 AND CustomerNo=23)";

  std::unique_ptr<ovtest::TestApp> app_;
};

TEST_F(DataVersion130Db, FirstEntryRewritesTheVegFileAndMarksBothSteps) {
  auto db = makeFile("FarmingDB", vegRows());
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1);

  // Costs, juice prices and machine times.
  EXPECT_EQ(intAt(db, "SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TJuice' AND Status=0"), 700);
  EXPECT_EQ(intAt(db, "SELECT Gems FROM UpgradeItemsDetails WHERE ItemName='CPMachine' AND Status=2"), 13);
  EXPECT_EQ(intAt(db, "SELECT Coins+Gems FROM UpgradeItemsDetails WHERE ItemName='Mixer' AND Status=3"), 0);
  // The juices' prices are replaced, 1002 becoming 23 at state 2, while the made items in the next
  // loop share the table and keep their 1002.
  for (const char* juice : {"TJuice", "CaJuice", "CuJuice"})
    EXPECT_EQ(intAt(db, ov::cat("SELECT Price FROM UpgradeItemsDetails WHERE ItemName='", juice, "' AND Status=2")), 23);
  for (const char* made : {"PopCorn", "FFries", "CBowl"})
    EXPECT_EQ(intAt(db, ov::cat("SELECT Price FROM UpgradeItemsDetails WHERE ItemName='", made, "' AND Status=2")), 1002);
  // One row for each of the four machines: at state 2 the time goes from 99 to 2. The capacities
  // still add up to 56, the sum of the markers.
  EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM MachineDetails WHERE Status=2 AND PrepareTime=2"), 4);
  EXPECT_EQ(intAt(db, "SELECT SUM(Capacity) FROM MachineDetails"), 4 * (2 + 3 + 4 + 5));
  // SQLite columns can hold values of any type, so this makes sure the cost is stored as a number
  // and not as text that merely looks like one.
  EXPECT_EQ(intAt(db, "SELECT typeof(Coins) = 'integer' FROM UpgradeItemsDetails WHERE ItemName='FFries' AND Status=1"), 1);

  // Level rows.
  EXPECT_EQ(intAt(db, "SELECT LevelTime FROM LevelTable WHERE LevelNo=9"), 270);
  // The marker was 90, and the time checked above was 109, so both columns of an early level are
  // rewritten although its orders are not.
  EXPECT_EQ(intAt(db, "SELECT TargetCoins FROM LevelTable WHERE LevelNo=9"), 100);
  EXPECT_EQ(intAt(db, "SELECT LevelTime FROM LevelTable WHERE LevelNo=40"), 140);
  EXPECT_EQ(intAt(db, "SELECT TargetCoins FROM LevelTable WHERE LevelNo=40"), 600);
  EXPECT_EQ(textAt(db, "SELECT JuiceType FROM LevelTable WHERE LevelNo=13"), "CaJuice");
  EXPECT_EQ(textAt(db, "SELECT JuiceType FROM LevelTable WHERE LevelNo=16"), "CuJuice");
  // Counts the rows that still match the marker formulas for both columns; all 40 must.
  EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM LevelTable WHERE Stars = LevelNo % 4 AND NoOfCus = "
                      "CASE WHEN LevelNo < 13 THEN 8 ELSE 12 + (LevelNo - 13) / 2 END"),
            40)
      << "stars and customer counts are the player's and the file's";

  // Order rows.
  auto first13 = orderRows(db, "LevelNo=13 AND CustomerNo=1");
  // Stops the test before an empty result is indexed.
  ASSERT_EQ(first13.size(), 1u);
  EXPECT_EQ(ordertest::entriesOf(first13[0]), std::vector<std::string>{"CaJuice"});
  auto ninth40 = orderRows(db, "LevelNo=40 AND CustomerNo=9");
  ASSERT_EQ(ninth40.size(), 1u);
  // The same product may fill two places of one order, so both entries have to be there.
  EXPECT_EQ(ordertest::entriesOf(ninth40[0]), (std::vector<std::string>{"Carrot", "Carrot"}));
  ordertest::expectOrderFigures(orderRows(db, kRewritten));
  // Levels 1 to 12 have 8 customers each, which makes 96, and the two skipped customers bring it
  // to 98.
  EXPECT_EQ(orderRows(db, "NOT (" + std::string(kRewritten) + ") AND Product1='Potato' AND Product2='Corn'").size(),
            12u * 8u + 2u)
      << "levels 1 to 12 and the two skipped customers keep the file's orders";
  // Compares the rows that still hold their marker patience and product count with the number of
  // all rows, so the rewrite must have left these two columns alone everywhere, even where it
  // changed the products.
  EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM OrderManagementTable WHERE PatienceTime = 40 + CustomerNo AND "
                      "NoOfProducts = 1 + CustomerNo % 3"),
            intAt(db, "SELECT COUNT(*) FROM OrderManagementTable"));
}

// The first entry's rewrite reaches the file as one commit, not one per statement, and its
// flags follow it; a second entry writes nothing.
TEST_F(DataVersion130Db, FirstEntryRewriteIsOneCommit) {
  auto db = makeFile("FarmingDB", vegRows());
  db.exec("PRAGMA journal_mode=WAL");  // as the game's copies are
  // Read after the file is built and switched to WAL, so the commits of the setup are not counted.
  const std::int64_t before = ov::sql::commitsTo(db.path);
  enter("VegShop", "FarmingDB");
  // Both steps ran, as the two flags show, so they share this single commit.
  EXPECT_EQ(ov::sql::commitsTo(db.path) - before, 1);
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1);
  enter("VegShop", "FarmingDB");
  // Still 1 in total: the second entry added no commit, not even an empty one.
  EXPECT_EQ(ov::sql::commitsTo(db.path) - before, 1);
}

// Which steps run for each state of the two flags, and that a second entry sends nothing.
TEST_F(DataVersion130Db, EachVegStepRunsWhileItsOwnFlagIsPending) {
  // The four combinations show that neither step looks at the other's flag.
  struct Case {
    bool priceDone, ordersDone;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(ov::cat("price done ", c.priceDone, ", orders done ", c.ordersDone));
    // Flags and file both go back to the start, or the previous combination's results would pass
    // for this one's.
    ov::Prefs::deleteAll();
    std::filesystem::remove(writableShopFilePath("FarmingDB"));
    auto db = makeFile("FarmingDB", vegRows());
    if (c.priceDone) ov::Prefs::setInt(kVegPrice, 1);
    if (c.ordersDone) ov::Prefs::setInt(kVegOrders, 1);
    enter("VegShop", "FarmingDB");
    // A finished step must leave its markers: cost 1 and not 700, time 101 and not 140, first
    // product Potato and not CaJuice.
    EXPECT_EQ(intAt(db, "SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TJuice' AND Status=0"), c.priceDone ? 1 : 700);
    EXPECT_EQ(intAt(db, "SELECT LevelTime FROM LevelTable WHERE LevelNo=1"), c.ordersDone ? 101 : 140);
    EXPECT_EQ(textAt(db, "SELECT Product1 FROM OrderManagementTable WHERE LevelNo=13 AND CustomerNo=1"),
              c.ordersDone ? "Potato" : "CaJuice");
    // Whatever the start, both flags end at 1: one set beforehand stays, and a pending one is set
    // by its step.
    EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1);
    EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1);

    // The second entry: both flags read 1, so the marker values put back stay.
    db.exec("UPDATE UpgradeItemsDetails SET Coins=5; UPDATE LevelTable SET LevelTime=5; "
            "UPDATE OrderManagementTable SET Product1='Corn'");
    enter("VegShop", "FarmingDB");
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM UpgradeItemsDetails WHERE Coins<>5"), 0);
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM LevelTable WHERE LevelTime<>5"), 0);
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM OrderManagementTable WHERE Product1<>'Corn'"), 0);
  }
}

TEST_F(DataVersion130Db, AFileThatAlreadyHasTheJuiceColumnIsRewrittenAndMarkedDone) {
  // The column is added in the same transaction as the rows, so the rewrite's own attempt to add
  // it fails with a duplicate column error.
  auto db = makeFile("FarmingDB", vegRows() + "ALTER TABLE LevelTable ADD JuiceType;");
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(textAt(db, "SELECT JuiceType FROM LevelTable WHERE LevelNo=40"), "TJuice");
  EXPECT_EQ(intAt(db, "SELECT LevelTime FROM LevelTable WHERE LevelNo=9"), 270);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1) << "the column add failing on an existing column is no failure";
}

// A step with a failed statement still sends the rest, stays pending, and completes at the
// next entry once the file can take it.
TEST_F(DataVersion130Db, AStepWithAFailedStatementRunsAgainAtTheNextEntry) {
  auto db = makeFile("FarmingDB", vegRows());
  // Breaks one table of each step: the machine rows belong to the price step, the order rows to
  // the level step. The other tables stay in place, to show how far a step gets after a failure.
  db.exec("ALTER TABLE MachineDetails RENAME TO MachineDetailsAside; ALTER TABLE OrderManagementTable RENAME TO OrdersAside");
  // The counter is global, so the test compares with its value from before the entry.
  int warnings = ov::Debug::warningCount;
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 0);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 0);
  EXPECT_EQ(ov::Debug::warningCount, warnings + 2) << "each pending step says so";
  EXPECT_NE(ov::Debug::lastWarning.find("runs again"), std::string::npos) << ov::Debug::lastWarning;
  // The price was 1003 in the marker rows, so the juice statements were still carried out although
  // the machine table was gone.
  EXPECT_EQ(intAt(db, "SELECT Price FROM UpgradeItemsDetails WHERE ItemName='CuJuice' AND Status=3"), 28)
      << "the statements after a failed one are still sent";
  // The level rows are written even though the orders of the same step fail, so the step has to
  // bear running over rows it has already changed.
  EXPECT_EQ(textAt(db, "SELECT JuiceType FROM LevelTable WHERE LevelNo=13"), "CaJuice");

  db.exec("ALTER TABLE MachineDetailsAside RENAME TO MachineDetails; ALTER TABLE OrdersAside RENAME TO OrderManagementTable");
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1);
  // The times for states 0 to 3 are 4, 3, 2 and 1; four machines with four states each make 16
  // rows.
  EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM MachineDetails WHERE PrepareTime = 4 - Status"), 16);
  ordertest::expectOrderFigures(orderRows(db, kRewritten));
}

TEST_F(DataVersion130Db, LevelRowsThatCannotTakeTheJuiceKeepTheStepPending) {
  // The column add fails for another reason than an existing column: the level table is a view.
  auto db = makeFile("FarmingDB", vegRows());
  // SQLite refuses to add a column to a view, and refuses to update one that has no trigger for
  // it, so both the column add and the level rows fail.
  db.exec("ALTER TABLE LevelTable RENAME TO Levels; CREATE VIEW LevelTable AS SELECT * FROM Levels");
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 0);
  // 109 is the marker, 100 + 9, so not even the time was written where the juice could not be.
  EXPECT_EQ(intAt(db, "SELECT LevelTime FROM Levels WHERE LevelNo=9"), 109) << "the level rows fail as a whole";
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1) << "the other step is independent";
}

TEST_F(DataVersion130Db, UnknownShopOrVersionSendsNothing) {
  auto db = makeFile("FarmingDB", vegRows());
  auto& conn = connect("FarmingDB");
  // The shop is known but the version is not; the next call has it the other way round. Both run
  // over the same open connection.
  DataVersion130(conn).ModifyDatabase("VegShop", "1.31");
  DataVersion130(conn).ModifyDatabase("BakeryShop", "1.30");
  EXPECT_EQ(intAt(db, "SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TJuice' AND Status=0"), 1);
  // Asks whether the key exists, because reading it would give 0 both for no flag and for a stored
  // 0.
  EXPECT_FALSE(ov::Prefs::hasKey("VegShopModifyingDatabaseUptoVersion1.31"));
  EXPECT_FALSE(ov::Prefs::hasKey("BakeryShopModifyingDatabaseUptoVersion1.30"));
}

// One shop with a sample of its expected result: `price`, `coins` and `gems` are what the row of
// `thing` at `state` holds after the rewrite.
struct LaterShop {
  const char* shop;
  const char* file;
  const char* thing;  // spot check: the thing, its state and what it holds afterwards
  int state, price, coins, gems;
};

TEST_F(DataVersion130Db, LaterShopsRewriteTheirItemRowsOnce) {
  const LaterShop shops[] = {
      {"GrainShop", "GrainDB", "WSeeds", 2, 7, 1000, 8},
      {"AnimalShop", "AnimalDB", "FishFry", 0, 17, 500, 5},
      {"FlowerShop", "FlowerDB", "GiftCard", 1, 6, 450, 7},
      {"FruitShop", "FruitDB", "JuiceGlass", 0, 3, 250, 0},
  };
  for (const auto& s : shops) {
    SCOPED_TRACE(s.shop);
    std::vector<std::string> names;
    // The update list has a row per thing and state, with the name as first key and the state as
    // second. Taking the rows for state 0 gives each name once.
    for (const auto& u : migration::laterShopItemUpdates(s.shop))
      if (u.keys[1].value == "0") names.push_back(u.keys[0].value);
    // One thing of the list is missing from the file: its statements change nothing.
    std::string missing = names.at(1);
    // The name is copied out before it is erased, for the check further down. It must not be the
    // shop's spot check thing, whose row would then be missing.
    names.erase(names.begin() + 1);
    auto db = makeFile(s.file, itemRows(names));
    enter(s.shop, s.file);
    EXPECT_EQ(ov::Prefs::getInt(DataVersion130::priceAndCostFlag(s.shop, "1.30")), 1);
    // The shared tail of the next three queries, which differ in the column they read.
    auto at = ov::cat(" FROM ItemDetails WHERE ItemName='", s.thing, "' AND Status=", s.state);
    EXPECT_EQ(intAt(db, "SELECT Price" + at), s.price);
    EXPECT_EQ(intAt(db, "SELECT Coins" + at), s.coins);
    EXPECT_EQ(intAt(db, "SELECT Gems" + at), s.gems);
    // State 3 is the last one and costs nothing, so there is one such row per thing in the file.
    // The unlisted thing keeps its 77s and is not counted.
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM ItemDetails WHERE Status=3 AND Coins=0 AND Gems=0"), int(names.size()));
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM ItemDetails WHERE Price=77"), 4) << "only the unlisted thing keeps its values";
    EXPECT_EQ(intAt(db, ov::cat("SELECT COUNT(*) FROM ItemDetails WHERE ItemName='", missing, "'")), 0) << "no row is added";

    // Overwrites the new prices, so a second rewrite would show as a price other than 1.
    db.exec("UPDATE ItemDetails SET Price=1");
    enter(s.shop, s.file);
    EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM ItemDetails WHERE Price<>1"), 0) << "a second entry sends nothing";
    EXPECT_FALSE(ov::Prefs::hasKey(kVegPrice)) << "each shop has its own flag";
  }
}

TEST_F(DataVersion130Db, LaterShopStepWithAFailedStatementStaysPending) {
  // No item rows are needed, since the table itself is dropped next and every statement for it has
  // to fail.
  auto db = makeFile("GrainDB", "");
  db.exec("DROP TABLE ItemDetails");
  enter("GrainShop", "GrainDB");
  EXPECT_EQ(ov::Prefs::getInt(DataVersion130::priceAndCostFlag("GrainShop", "1.30")), 0);
}

// The shipped FarmingDB, copied into a fresh writable folder on first entry as the game does.
TEST_F(DataVersion130Db, ShippedFarmingFileMeetsEveryFigureAfterTheRewrite) {
  std::string shipped = shippedShopFilePath("FarmingDB");
  if (!ov::Paths::exists(shipped)) GTEST_SKIP() << "no shipped FarmingDB in " << shipped;
  {
    // Opened read-only and without creating, so looking at the shipped file cannot change it. The
    // inner block closes the handle before the shop is entered.
    ov::sql::Database probe(shipped, /*create=*/false, /*readOnly=*/true);
    auto st = probe.prepare("SELECT COUNT(*) FROM OrderManagementTable WHERE LevelNo BETWEEN 13 AND 40");
    if (!st.step() || st.getInt(0) == 0) GTEST_SKIP() << "the shipped FarmingDB carries no order rows yet";
  }
  // No makeFile() in this test: with no writable file in place, opening the connection has to
  // bring in the shipped one.
  enter("VegShop", "FarmingDB");
  EXPECT_EQ(ov::Prefs::getInt(kVegPrice), 1);
  EXPECT_EQ(ov::Prefs::getInt(kVegOrders), 1);
  // Must not create: if the entry had made no writable copy, a fresh empty database would hide
  // that behind missing tables.
  ov::sql::Database db(writableShopFilePath("FarmingDB"), false);
  ordertest::expectOrderFigures(orderRows(db, kRewritten));
  // Every level has to end up with one of the three juices, the early levels included, although
  // their orders are not rewritten.
  EXPECT_EQ(intAt(db, "SELECT COUNT(*) FROM LevelTable WHERE JuiceType IN ('TJuice','CaJuice','CuJuice')"), 40);
  // Every rewritten row deals out as many items as it orders.
  EXPECT_EQ(intAt(db, ov::cat("SELECT COUNT(*) FROM OrderManagementTable WHERE ", kRewritten,
                              " AND NoOfProducts <> (Product1<>'N') + (Product2<>'N') + (Product3<>'N')")),
            0);
}

}  // namespace
