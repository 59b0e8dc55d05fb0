/*
 * Drives DatabaseManagement through the VegDb fixture and compares what it loads, hands on and
 * writes with the rows of the shop file itself. Where a test needs special rows, it writes them
 * with exec before the scene is entered, because the load takes the level and its data from the
 * file at that point. enterVeg gives back a component whose load has run; buildVeg stops short of
 * it, so a VegLoadSpy can be bound first and the next frame runs the load. The later tests turn to
 * failed reads, to the single writes, and to ShopDatabase storing its lists on focus and quit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/migration/DataVersion130.h"
#include "game/migration/OrderFigures.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopDatabase.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/VegDbFixture.h"

using namespace orchava;
using migration::OrderRow;

namespace {

// Both preferences read 1 once the entry has brought the shop file to the data version; the first
// test checks them right after entering.
const std::string kPriceFlag = DataVersion130::priceAndCostFlag("VegShop", "1.30");
const std::string kOrderFlag = DataVersion130::levelAndOrderFlag("VegShop", "1.30");

// One expected row of LevelTable. The level number is not stored: level n is at index n - 1, so
// the rows of kLevels must stay in level order.
struct LevelRow {
  int time, target;
  const char* juice;
};
// Levels 1 to 40 after data version 1.30: time in seconds, coin target, juice of the mixer.
const LevelRow kLevels[40] = {
    {140, 25, "TJuice"},   {135, 40, "TJuice"},   {135, 50, "TJuice"},   {180, 60, "TJuice"},   {135, 65, "TJuice"},
    {180, 70, "TJuice"},   {180, 75, "TJuice"},   {180, 85, "TJuice"},   {270, 100, "TJuice"},  {225, 150, "TJuice"},
    {150, 180, "TJuice"},  {187, 200, "TJuice"},  {150, 200, "CaJuice"}, {150, 220, "CaJuice"}, {187, 240, "TJuice"},
    {187, 250, "CuJuice"}, {187, 265, "CaJuice"}, {187, 280, "TJuice"},  {225, 300, "CaJuice"}, {225, 315, "TJuice"},
    {150, 310, "CaJuice"}, {150, 340, "CuJuice"}, {150, 335, "TJuice"},  {150, 350, "TJuice"},  {150, 380, "CuJuice"},
    {150, 370, "CaJuice"}, {150, 385, "CuJuice"}, {150, 370, "CaJuice"}, {150, 375, "CaJuice"}, {150, 415, "CuJuice"},
    {140, 300, "CaJuice"}, {140, 430, "TJuice"},  {140, 370, "CaJuice"}, {140, 400, "CuJuice"}, {140, 385, "CaJuice"},
    {140, 430, "TJuice"},  {140, 460, "CuJuice"}, {140, 490, "CuJuice"}, {140, 530, "CaJuice"}, {140, 600, "TJuice"},
};

// The where text goes into the statement as it is, so callers pass fixed conditions only. Sorting
// by rowid gives lists from two files the same order, which lets them be compared index by index.
std::vector<OrderRow> orderRows(ov::sql::Database& db, const std::string& where) {
  std::vector<OrderRow> out;
  // The column order must match the field order of OrderRow, since each row is built by position
  // from columns 0 to 4.
  auto st = db.prepare("SELECT LevelNo,CustomerNo,Product1,Product2,Product3 FROM OrderManagementTable WHERE " + where +
                       " ORDER BY rowid");
  while (st.step()) out.push_back({st.getInt(0), st.getInt(1), st.getText(2), st.getText(3), st.getText(4)});
  return out;
}

// The codes of the n-th customer (from 1) of the loaded order list.
std::vector<std::string> orderOf(const DatabaseManagement& dm, int n) {
  // The order list is flat, with the customers' codes one after another, so a customer's part
  // starts at the sum of the counts before it. With counts {1, 2, 2} and n = 3, from is 1 + 2 = 3
  // and the result is entries 3 and 4. n must lie between 1 and the number of customers, because
  // the sum walks the counts before at() checks the index.
  int from = std::accumulate(dm.customerNoOfProducts.begin(), dm.customerNoOfProducts.begin() + (n - 1), 0);
  int count = dm.customerNoOfProducts.at(n - 1);
  return {dm.customerProductsOrderId.begin() + from, dm.customerProductsOrderId.begin() + from + count};
}

// Adds nothing to the fixture but a suite name of its own. googletest builds a new fixture object
// for each test.
class DatabaseManagementTest : public vegdbtest::VegDb {};

// Covers both halves of the rewrite: the figures it sets are checked against kLevels and the order
// figures, and what it must not touch against the shipped copy.
TEST_F(DatabaseManagementTest, EnteringWithAFreshFolderLeavesFarmingDbAtDataVersion130) {
  auto* dm = enterVeg();
  ASSERT_TRUE(dm);
  ASSERT_TRUE(dm->loaded());
  EXPECT_EQ(ov::Prefs::getInt(kPriceFlag), 1);
  EXPECT_EQ(ov::Prefs::getInt(kOrderFlag), 1);
  EXPECT_TRUE(app->find("TargetPopUp")) << "the target strip is shown; its animation starts the level";

  // The shipped copy is the reference for the values that must survive the rewrite. It is opened
  // read-only so that the test cannot change it.
  ov::sql::Database shipped(shippedShopFilePath("FarmingDB"), /*create=*/false, /*readOnly=*/true);
  for (int level = 1; level <= 40; ++level) {
    SCOPED_TRACE(ov::cat("level ", level));
    const LevelRow& want = kLevels[level - 1];
    std::string row = ov::cat(" FROM LevelTable WHERE LevelNo=", level);
    EXPECT_EQ(intAt("SELECT LevelTime" + row), want.time);
    EXPECT_EQ(intAt("SELECT TargetCoins" + row), want.target);
    EXPECT_EQ(textAt("SELECT JuiceType" + row), want.juice);
    // Customer numbers and stars are not part of the new figures, so they must still equal the
    // shipped ones. The row has to exist before its columns are read, hence the ASSERT.
    auto st = shipped.prepare("SELECT NoOfCus,Stars" + row);
    ASSERT_TRUE(st.step());
    EXPECT_EQ(intAt("SELECT NoOfCus" + row), st.getInt(0));
    EXPECT_EQ(intAt("SELECT Stars" + row), st.getInt(1));
  }
  // The rows the rewrite addresses: levels 13 to 40 but for the two customers it leaves as they are.
  ordertest::expectOrderFigures(orderRows(file(), "LevelNo BETWEEN 13 AND 40 AND NOT (LevelNo=31 AND CustomerNo=15) "
                                                  "AND NOT (LevelNo=37 AND CustomerNo=23)"));

  auto before = orderRows(shipped, "LevelNo < 13");
  auto after = orderRows(file(), "LevelNo < 13");
  // Must stop the test on a mismatch: the loop below indexes both lists by the length of the
  // first.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(ordertest::entriesOf(after[i]), ordertest::entriesOf(before[i])) << "levels 1 to 12 keep their orders";
}

// The values put in between differ from those of the rewrite: level 1 would go back from 5 to 140
// seconds and the first order of level 13 from Corn to CaJuice if it ran again.
TEST_F(DatabaseManagementTest, TheRewriteRunsOnlyAtTheFirstEntry) {
  enterVeg();
  // Values the rewrite sets, changed afterwards: a second entry must leave them alone.
  exec("UPDATE LevelTable SET LevelTime=5 WHERE LevelNo=1;"
       "UPDATE OrderManagementTable SET Product1='Corn' WHERE LevelNo=13 AND CustomerNo=1;"
       "UPDATE UpgradeItemsDetails SET Coins=1 WHERE ItemName='TJuice' AND Status=0");
  // No restart comes between the two entries, so the second one meets the file and the preferences
  // the first one left.
  auto* dm = enterVeg();
  EXPECT_TRUE(dm->loaded());
  EXPECT_EQ(dm->levelTime, 5) << "the load reads the file as it stands after the rewrite";
  EXPECT_EQ(intAt("SELECT LevelTime FROM LevelTable WHERE LevelNo=1"), 5);
  EXPECT_EQ(textAt("SELECT Product1 FROM OrderManagementTable WHERE LevelNo=13 AND CustomerNo=1"), "Corn");
  EXPECT_EQ(intAt("SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TJuice' AND Status=0"), 1);
}

TEST_F(DatabaseManagementTest, OrderListOfRewrittenLevels) {
  // An empty order means that the customer's products are not compared; the juice and the list
  // sizes still are.
  struct Case {
    int level, customer;
    std::vector<std::string> order;
    const char* juice;
  };
  // Level 40 covers a customer who wants the same product twice: both entries must stay in the
  // list. Level 13 covers an order made of a juice alone.
  for (const Case& c : {Case{13, 1, {"CaJuice"}, "CaJuice"}, Case{40, 9, {"Carrot", "Carrot"}, "TJuice"},
                        Case{16, 1, {}, "CuJuice"}}) {
    SCOPED_TRACE(ov::cat("level ", c.level));
    restart();
    // The load takes the level to play from CurrentTable, so it has to be set before the scene is
    // entered.
    exec(ov::cat("UPDATE CurrentTable SET Level=", c.level));
    auto* dm = enterVeg();
    ASSERT_TRUE(dm->loaded());
    EXPECT_EQ(dm->currentPlayingLevel, c.level);
    EXPECT_EQ(dm->levelJuiceType, c.juice);
    // The number of customers in the order list comes from the rows of OrderManagementTable for
    // that level, not from NoOfCus in LevelTable.
    int rows = intAt(ov::cat("SELECT COUNT(*) FROM OrderManagementTable WHERE LevelNo=", c.level));
    EXPECT_EQ(int(dm->customerNoOfProducts.size()), rows);
    // The rule that orderOf relies on: the counts add up to the length of the flat list, so each
    // code belongs to exactly one customer.
    EXPECT_EQ(int(dm->customerProductsOrderId.size()),
              std::accumulate(dm->customerNoOfProducts.begin(), dm->customerNoOfProducts.end(), 0));
    if (!c.order.empty()) {
      EXPECT_EQ(orderOf(*dm, c.customer), c.order);
    }
  }
}

TEST_F(DatabaseManagementTest, OrderListKeepsRowOrderWithoutN) {
  // The statements build on each other. The first gives every customer of level 2 one Tomato and a
  // patience of 30 plus the customer number; the next three overwrite customers 1 to 3. Customer 3
  // has its N between two products, so a load that stopped at the first N would lose the PopCorn.
  exec("UPDATE OrderManagementTable SET PatienceTime=30+CustomerNo, NoOfProducts=1, Product1='Tomato', Product2='N', "
       "Product3='N' WHERE LevelNo=2;"
       "UPDATE OrderManagementTable SET NoOfProducts=1, Product1='TJuice' WHERE LevelNo=2 AND CustomerNo=1;"
       "UPDATE OrderManagementTable SET NoOfProducts=2, Product1='CaJuice', Product2='FFries' WHERE LevelNo=2 AND "
       "CustomerNo=2;"
       "UPDATE OrderManagementTable SET NoOfProducts=2, Product1='Corn', Product2='N', Product3='PopCorn' WHERE "
       "LevelNo=2 AND CustomerNo=3;"
       "UPDATE CurrentTable SET Level=2");
  int rows = intAt("SELECT COUNT(*) FROM OrderManagementTable WHERE LevelNo=2");
  // Customers 1 to 3 must exist: the resize below subtracts 3 from the row count, and counts[1]
  // and counts[2] are written without a check.
  ASSERT_GE(rows, 3);
  auto* dm = enterVeg();
  std::vector<std::string> want = {"TJuice", "CaJuice", "FFries", "Corn", "PopCorn"};
  // The first three customers give five codes and each further one a single Tomato. With 8 rows
  // the list grows to 5 + (8 - 3) = 10 entries, the last five of them Tomato.
  want.resize(5 + (rows - 3), "Tomato");
  EXPECT_EQ(dm->customerProductsOrderId, want);
  std::vector<int> counts(rows, 1), patience;
  counts[1] = counts[2] = 2;
  // Expects the customers to be numbered from 1 without gaps and in row order, so the patience
  // runs 31, 32, 33 and on.
  for (int c = 1; c <= rows; ++c) patience.push_back(30 + c);
  EXPECT_EQ(dm->customerNoOfProducts, counts);
  EXPECT_EQ(dm->customerPatienceTime, patience);
}

// A level past the last row is no failed read: the load completes, with zeros, an empty juice and
// empty lists, and the scene still gets its calls.
TEST_F(DatabaseManagementTest, ALevelWithoutARowLeavesZeros) {
  exec("UPDATE CurrentTable SET Level=41");
  // buildVeg leaves the load to the next frame. The spy has to be bound before frames(1), or it
  // would miss what the load hands on.
  auto* dm = buildVeg();
  std::vector<int> spawner, strip;
  vegdbtest::VegLoadSpy spy;
  spy.bindTo(*dm);
  spy.when.setSpawnerCustomers = [&](int n) { spawner.push_back(n); };
  spy.when.setTargetDisplay = [&](int l, int t, int s) { strip = {l, t, s}; };
  app->frames(1);
  EXPECT_TRUE(dm->loaded()) << "level 41 loads, with nothing in it";
  EXPECT_EQ(dm->levelTime, 0);
  EXPECT_EQ(dm->levelTarget, 0);
  EXPECT_EQ(dm->levelCustomers, 0);
  EXPECT_EQ(dm->levelJuiceType, "");
  EXPECT_TRUE(dm->customerNoOfProducts.empty());
  EXPECT_TRUE(dm->customerProductsOrderId.empty());
  // Comparing the whole vector also proves that the spawner was told just once; strip holds only
  // the last call.
  EXPECT_EQ(spawner, std::vector<int>{0});
  EXPECT_EQ(strip, (std::vector<int>{41, 0, 0}));
}

// Everything the load hands on, in its order, checked against the file's own rows.
TEST_F(DatabaseManagementTest, TheLoadHandsItsDataToTheSceneInOrder) {
  // Levels and Level get different values, so a load that took one for the other would show: 5
  // limits the offered upgrades, 4 picks the level's row.
  exec("UPDATE MainTable SET Levels=5; UPDATE CurrentTable SET Level=4;"
       "UPDATE ShopUpdate SET State=3 WHERE Name='FFries';"  // fully upgraded: not offered
       "UPDATE UpgradeItems SET Status=2 WHERE ItemName='TJuice';"
       "UPDATE UpgradeItems SET Status=7 WHERE ItemName='CBowl';"  // no details row: no price
       "UPDATE Machines SET Status=2, Unlock=1 WHERE MachineName='JMachine';"
       "UPDATE Machines SET Status=1 WHERE MachineName='CPMachine';"
       "UPDATE Fields SET FieldName='X' WHERE FieldId=8");
  auto* dm = buildVeg();
  // Holds the steps whose order is checked. The handlers capture these locals by reference, so
  // they are declared ahead of the spy and outlive it.
  std::vector<std::string> calls;
  std::size_t fieldsAtCreate = 0;
  std::vector<std::string> seeds, prices, offered;
  std::vector<int> unlockCounts;
  VegMachineSettings machines;
  std::vector<std::string> unlockNames;
  std::vector<int> unlockStates, unlockFlags;
  vegdbtest::VegLoadSpy spy;
  spy.bindTo(*dm);
  auto& l = spy.when;
  l.createFields = [&] {
    calls.push_back("fields");
    // Taken inside the call, not after the load: it proves that the field names were already
    // complete when the fields were created.
    fieldsAtCreate = dm->FieldNames.size();
  };
  l.refreshTotals = [&] { calls.push_back("totals"); };
  l.setSpawnerCustomers = [&](int n) { calls.push_back(ov::cat("customers ", n)); };
  l.setTargetDisplay = [&](int lv, int t, int s) { calls.push_back(ov::cat("target ", lv, " ", t, " ", s)); };
  l.initializeSeedsGrowingTime = [&](const std::string& n, int g, int p) { seeds.push_back(ov::cat(n, " ", g, " ", p)); };
  l.assaignItemsPrice = [&](const std::string& n, int p, int s) { prices.push_back(ov::cat(n, " ", p, " ", s)); };
  // Stands in for the scene's list of unlockable items. The load asks for these names and must
  // answer with one count for each, in the same order.
  l.unlockItemName = [] { return std::vector<std::string>{"Baskets", "Table", "Nothing"}; };
  l.appendUnlockItemStatus = [&](int n) { unlockCounts.push_back(n); };
  // Records how many counts have arrived so far. "unlock 3" in the expected list thus shows that
  // all three came before the unlocking.
  l.unlockAllitems = [&] { calls.push_back(ov::cat("unlock ", unlockCounts.size())); };
  l.setMachineSettings = [&](const VegMachineSettings& m) {
    calls.push_back("machines");
    machines = m;
  };
  l.initializeMachineFreeplaces = [&] { calls.push_back("freeplaces"); };
  l.unlockMachines = [&](const auto& n, const auto& s, const auto& u) {
    calls.push_back("unlockMachines");
    unlockNames = n;
    unlockStates = s;
    unlockFlags = u;
  };
  l.addOfferedUpgrade = [&](const std::string& n, int s) { offered.push_back(ov::cat(n, " ", s)); };
  l.showTargetStrip = [&] { calls.push_back("strip"); };
  l.closeSceneLoadingPanel = [&] { calls.push_back("close"); };
  app->frames(1);
  ASSERT_TRUE(dm->loaded());

  int time = intAt("SELECT LevelTime FROM LevelTable WHERE LevelNo=4");
  int target = intAt("SELECT TargetCoins FROM LevelTable WHERE LevelNo=4");
  int customers = intAt("SELECT NoOfCus FROM LevelTable WHERE LevelNo=4");
  // Seeds, prices and offered upgrades go to vectors of their own, so this list does not fix their
  // place among the steps.
  EXPECT_EQ(calls, (std::vector<std::string>{"fields", "totals", ov::cat("customers ", customers),
                                             ov::cat("target 4 ", target, " ", time), "unlock 3", "machines",
                                             "freeplaces", "unlockMachines", "strip", "close"}));
  EXPECT_EQ(dm->mainLevel, 5);
  EXPECT_EQ(dm->currentPlayingLevel, 4);
  EXPECT_EQ(dm->levelJuiceType, "TJuice");

  // Gives the first column of each row as text, numbers included, so it can be compared directly
  // with the strings the handlers build.
  auto column = [&](const std::string& sql) {
    std::vector<std::string> out;
    auto st = file().prepare(sql);
    while (st.step()) out.push_back(st.getText(0));
    return out;
  };
  EXPECT_EQ(fieldsAtCreate, dm->FieldNames.size());
  EXPECT_EQ(dm->FieldNames, column("SELECT FieldName FROM Fields"));
  EXPECT_EQ(dm->FieldTargetDate, column("SELECT FieldTargetDate FROM Fields"));
  EXPECT_EQ(int(dm->FieldUnlock.size()), intAt("SELECT COUNT(*) FROM Fields"));
  EXPECT_EQ(dm->FieldUnlock.front(), intAt("SELECT Unlock FROM Fields LIMIT 1"));
  EXPECT_EQ(dm->storageProductName, column("SELECT Product FROM Storage"));
  // The statement joins the columns with the same single spaces as the handler above, so one
  // comparison covers name, growing time, price and row order.
  EXPECT_EQ(seeds, column("SELECT SeedName||' '||GrowTime||' '||Price FROM Seeds"));

  // Each made item at its own state; the one without a row for its state gets nothing.
  EXPECT_EQ(prices, column("SELECT u.ItemName||' '||d.Price||' '||u.Status FROM UpgradeItems u JOIN UpgradeItemsDetails "
                           "d ON d.ItemName=u.ItemName AND d.Status=u.Status ORDER BY u.rowid"));
  // CBowl stands at status 7, which has no details row: its name is listed but no price is, which
  // leaves the names one longer.
  EXPECT_EQ(dm->allItemsNames.size(), dm->allItemsPrice.size() + 1);

  // "Nothing" gets a count of 0 instead of being skipped, which keeps the counts in step with the
  // names.
  EXPECT_EQ(unlockCounts, (std::vector<int>{intAt("SELECT NoUnlocked FROM Unlock WHERE ItemName='Baskets'"),
                                            intAt("SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'"), 0}));

  // Looks up the details row for the machine's present status. JMachine was set to 2 above, so its
  // expected time and capacity come from the row with status 2.
  auto detail = [&](const char* machine, const char* col) {
    return intAt(ov::cat("SELECT d.", col, " FROM Machines m JOIN MachineDetails d ON d.MachineName=m.MachineName AND "
                         "d.Status=m.Status WHERE m.MachineName='", machine, "'"));
  };
  EXPECT_EQ(machines.juiceMixerPreparingTime, detail("JMachine", "PrepareTime"));
  EXPECT_EQ(machines.juiceMixerCapacity, detail("JMachine", "Capacity"));
  EXPECT_EQ(machines.friesPreparingTime, detail("FMachine", "PrepareTime"));
  EXPECT_EQ(machines.cMachineCapacity, detail("CMachine", "Capacity"));
  EXPECT_EQ(machines.cornBowlPreparingTime, detail("CPMachine", "PrepareTime"));
  EXPECT_EQ(machines.cPMachineCapacity, detail("CPMachine", "Capacity"));
  EXPECT_EQ(machines.jMachineStatus, 2);
  EXPECT_EQ(machines.cPMachineStatus, 1);
  // The three lists run in parallel: index 0 is JMachine in each, with the status 2 and the unlock
  // flag 1 set above.
  EXPECT_EQ(unlockNames, (std::vector<std::string>{"JMachine", "FMachine", "CMachine", "CPMachine"}));
  EXPECT_EQ(unlockStates, (std::vector<int>{2, 0, 0, 1}));
  EXPECT_EQ(unlockFlags[0], 1);

  // The limit is the 5 from MainTable, not the level being played. FFries at state 3 falls outside
  // the condition, and the count below checks that on its own.
  EXPECT_EQ(offered, column("SELECT Name||' '||State FROM ShopUpdate WHERE Unlock<=5 AND State<3"));
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "FFries 3"), 0);
}

// Whatever read fails, the outcome within that one frame is the same: the overlay closes once, one
// toast is shown, an error is logged and the home scene is active.
TEST_F(DatabaseManagementTest, AFailedReadClosesTheOverlayAndSendsThePlayerHome) {
  struct Case {
    const char* what;
    const char* damage;
  };
  // Three ways for a read to fail: a table that is gone, a row too few for the four machines, and
  // a column the order query needs.
  for (const Case& c : {Case{"a missing table", "DROP TABLE Seeds"},
                        Case{"three machines", "DELETE FROM Machines WHERE MachineName='CPMachine'"},
                        Case{"a missing column", "ALTER TABLE OrderManagementTable DROP COLUMN Product3"}}) {
    SCOPED_TRACE(c.what);
    restart();
    exec(c.damage);
    auto* dm = buildVeg();
    int closed = 0, shown = 0;
    std::vector<std::string> toasts;
    vegdbtest::VegLoadSpy spy;
    spy.bindTo(*dm);
    spy.when.closeSceneLoadingPanel = [&] { ++closed; };
    spy.when.playToast = [&](const std::string& m) { toasts.push_back(m); };
    spy.when.unlockAllitems = [&] { ++shown; };
    int errors = ov::Debug::errorCount;
    app->frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{DatabaseManagement::kLoadFailedToast});
    EXPECT_GT(ov::Debug::errorCount, errors) << "the reason is logged";
    EXPECT_EQ(app->engine().activeSceneIndex(), kHomeScene);
    // With a machine row missing, the load has already passed the unlock step, which comes before
    // the machines. The text is compared as a std::string because comparing the pointers would not
    // compare the characters.
    if (std::string(c.what) == "three machines") {
      EXPECT_EQ(shown, 1) << "the steps before the failure ran";
    }
  }
}

TEST_F(DatabaseManagementTest, WritesOfTheLevel) {
  exec("UPDATE CurrentTable SET Level=3");
  auto* dm = enterVeg();

  // The second exit's condition is the level the first one wrote.
  dm->updateLevel(4);
  // If currentPlayingLevel had stayed at 3 after the first call, this update would match no row
  // and the table would be left at 4.
  dm->updateLevel(5);
  EXPECT_EQ(intAt("SELECT Level FROM CurrentTable"), 5);
  EXPECT_EQ(dm->currentPlayingLevel, 5);

  // The return value is the number of rows changed; a refused name gives 0 further down.
  EXPECT_EQ(dm->UpdateMainTable("Levels", 6), 1);
  EXPECT_EQ(intAt("SELECT Levels FROM MainTable"), 6);
  // SQLite can keep text in a numeric-looking column, so the stored type is checked as well as the
  // value.
  EXPECT_EQ(textAt("SELECT typeof(Levels) FROM MainTable"), "integer");
  EXPECT_EQ(dm->mainLevel, 1) << "kept as read at the start";

  dm->updateStars(3, 2);
  EXPECT_EQ(dm->getLevelCurrentStar(3), 2);
  // A level without a row reads as 0 stars, not as an error.
  EXPECT_EQ(dm->getLevelCurrentStar(41), 0);

  dm->updateUnlockTable("Baskets", 6);
  EXPECT_EQ(dm->returnUnlockItemCount("Baskets"), 6);
  dm->updateUnlockMachine("FMachine");
  EXPECT_EQ(intAt("SELECT Unlock FROM Machines WHERE MachineName='FMachine'"), 1);

  // A date text in the device's own pattern can hold a quote; it is stored as it is.
  const std::string date = "Friday, 27 December 2024 14:05:00 o'clock";
  dm->updateFieldInformation("F", 2, 1, "Tomato", date, 4, -1, 0);
  EXPECT_EQ(textAt("SELECT FieldTargetDate FROM Fields WHERE FieldId=2"), date);
  EXPECT_EQ(textAt("SELECT FieldHolding FROM Fields WHERE FieldId=2"), "Tomato");
  // Counts over the whole table: the write must have reached field 2 alone.
  EXPECT_EQ(intAt("SELECT COUNT(*) FROM Fields WHERE FieldStatus=1"), 1);
  dm->unlockField(7);
  EXPECT_EQ(intAt("SELECT Unlock FROM Fields WHERE FieldId=7"), 1);

  // The arguments are the table, the column to set, the key column, the key and the new value.
  dm->setUpdateStatusOfItem("Machines", "Status", "MachineName", "CMachine", 2);
  EXPECT_EQ(dm->getMachineStatus("CMachine"), 2);
  auto [time, capacity] = dm->getMachineCapacityAndTime("CMachine", 2);
  EXPECT_EQ(time, intAt("SELECT PrepareTime FROM MachineDetails WHERE MachineName='CMachine' AND Status=2"));
  EXPECT_EQ(capacity, intAt("SELECT Capacity FROM MachineDetails WHERE MachineName='CMachine' AND Status=2"));
  auto [coins, gems] = dm->getUpdatedItemCoinsAndGems("Mixer", 1);
  EXPECT_EQ(coins, intAt("SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='Mixer' AND Status=1"));
  EXPECT_EQ(gems, intAt("SELECT Gems FROM UpgradeItemsDetails WHERE ItemName='Mixer' AND Status=1"));

  dm->setUpdateStatusOfItem("Storage", "NoOfHaving", "Product", "Carrot", 8);
  EXPECT_EQ(dm->getCurrentStatusOfItem("Storage", "NoOfHaving", "Product", "Carrot"), 8);
  // Names that are not plain names never reach the statement text.
  EXPECT_EQ(dm->setUpdateStatusOfItem("Storage SET NoOfHaving=0;--", "NoOfHaving", "Product", "Carrot", 1), 0);
  // As statement text this would set two columns at once; it is refused as a column name, and no
  // row changes.
  EXPECT_EQ(dm->UpdateMainTable("Coins=0,Gems", 1), 0);
  // A read with such a name throws, where the writes return 0. The 8 written above must still be
  // there after all three attempts.
  EXPECT_THROW(dm->getCurrentStatusOfItem("Storage", "NoOfHaving FROM Fields--", "Product", "Carrot"), ov::sql::Error);
  EXPECT_EQ(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Carrot'"), 8);
}

TEST_F(DatabaseManagementTest, StorageRowsAreWrittenFromTheListsOnly) {
  auto* dm = enterVeg();
  ASSERT_TRUE(dm->loaded());
  auto* sd = app->component<ShopDatabase>("ShopDatabase");
  ASSERT_TRUE(sd);
  // The text of the last command on the scene's connection serves as a marker: if it is unchanged,
  // no new statement was given to it.
  const std::string before = dm->db->command()->commandText;
  sd->saveDataBase();
  app->engine().applicationFocus(true);
  EXPECT_EQ(dm->db->command()->commandText, before) << "empty lists issue no statement";

  // The two lists are parallel: the count at an index belongs to the product at the same index.
  sd->storageProductName = {"Tomato", "Corn"};
  sd->storageProductCount = {9, 4};
  bool busy = true;
  // A local struct cannot capture the test's variables, so it holds a pointer to the flag.
  // Changing busy then changes the answer without setting the check again.
  struct Busy final : orchava::BusyCheck {
    bool* busy;
    bool isBusy() override { return *busy; }
  } busyCheck;
  busyCheck.busy = &busy;
  // A plain pointer to a local: busyCheck must live until the last call that may ask it, here the
  // quit at the end of the test.
  sd->busy = &busyCheck;
  app->engine().applicationFocus(false);
  app->engine().applicationFocus(true);
  EXPECT_NE(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Tomato'"), 9) << "nothing is written while busy";
  busy = false;
  // The lists were not touched since the blocked attempt, so the same 9 and 4 are written as soon
  // as the focus returns while not busy.
  app->engine().applicationFocus(true);
  EXPECT_EQ(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Tomato'"), 9);
  EXPECT_EQ(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Corn'"), 4);

  // On quit the rows are written before the scene's connection closes.
  sd->storageProductCount = {11, 5};
  // 11 and 5 differ from the 9 and 4 already in the file, so the checks can tell this write from
  // the one made on focus.
  app->engine().applicationQuit();
  EXPECT_EQ(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Tomato'"), 11);
  EXPECT_EQ(intAt("SELECT NoOfHaving FROM Storage WHERE Product='Corn'"), 5);
}

}  // namespace
