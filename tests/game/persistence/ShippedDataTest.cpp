// The shipped shop databases: the check over every file, the check's own teeth, and the shipped
// values against data version 1.30.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/migration/Rows130.h"
#include "game/persistence/ShippedData.h"
#include "game/persistence/ShopFiles.h"
#include "support/TestApp.h"

namespace orchava::testing {
namespace {

namespace fs = std::filesystem;

// Runs the shop database check on the six shipped files, then on copies damaged by one statement
// each, to prove that it reports the damage. Shipped files are opened read-only or copied to a
// scratch folder by BrokenCopy before anything is written. The last test replays the 1.30 updates
// on such copies and compares text dumps taken before and after.
std::string shipped(const std::string& name) { return std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/" + name; }

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(ShippedData, EveryShopFilePassesTheCheck) {
  // Opened once outside the loop and passed for every name, though it is the NewFlowerDB pass that
  // needs its customer counts.
  ov::sql::Database flower(shipped("FlowerDB"), false, /*readOnly=*/true);
  for (const std::string name : {"FarmingDB", "AnimalDB", "FruitDB", "FlowerDB", "GrainDB", "NewFlowerDB"}) {
    SCOPED_TRACE(name);
    ov::sql::Database db(shipped(name), false, /*readOnly=*/true);
    EXPECT_TRUE(db.quickCheck());
    auto problems = shipped::check(name, db, &flower);
    EXPECT_TRUE(problems.empty()) << joined(problems);
  }
}

// A scratch copy of a shipped file, changed by one statement.
class BrokenCopy {
 public:
  // The file is copied before it is opened, so the change lands in the scratch folder and the
  // shipped file stays as it was.
  BrokenCopy(const std::string& name, const std::string& change) : dir_(ovtest::makeTempDir()) {
    fs::copy_file(shipped(name), dir_ + "/" + name);
    db = std::make_unique<ov::sql::Database>(dir_ + "/" + name, false);
    db->exec(change);
  }
  ~BrokenCopy() {
    // Destroys the database before its folder goes. Left to the member's own destruction, it would
    // outlive the files, since members are destroyed after this body has run.
    db.reset();
    fs::remove_all(dir_);
  }
  std::unique_ptr<ov::sql::Database> db;

 private:
  std::string dir_;
};

TEST(ShippedData, TheCheckFindsRowsTheGameWouldMisread) {
  struct Case {
    const char* file;
    const char* change;
    // Part of the expected report, looked up as a substring, so the text around it may differ.
    const char* problem;
  };
  // Each row breaks one rule. In the first, an order that lists one code claims three, which gives
  // "NoOfProducts 3 for 1 codes".
  const Case cases[] = {
      {"FarmingDB", "UPDATE OrderManagementTable SET NoOfProducts=3 WHERE LevelNo=1 AND CustomerNo=1", "NoOfProducts 3 for 1 codes"},
      {"FarmingDB", "UPDATE OrderManagementTable SET Product1='Brinjal' WHERE LevelNo=2 AND CustomerNo=1", "not open before level 18"},
      {"FarmingDB", "UPDATE OrderManagementTable SET Product1='Milk' WHERE LevelNo=3 AND CustomerNo=2", "\"Milk\" is not sold"},
      {"FarmingDB", "UPDATE OrderManagementTable SET Product2='N',Product3='Tomato' WHERE LevelNo=20 AND CustomerNo=1", "a code after \"N\""},
      {"FarmingDB", "DELETE FROM OrderManagementTable WHERE LevelNo=7 AND CustomerNo=8", "order rows for 8 customers"},
      {"FarmingDB", "UPDATE MainTable SET Coins='lots'", "Coins: 1 values of the wrong kind"},
      {"FarmingDB", "ALTER TABLE LevelTable ADD JuiceType", "unexpected column JuiceType"},
      {"FarmingDB", "UPDATE UpgradeItemsDetails SET Coins=5 WHERE ItemName='Mixer' AND Status=3", "Mixer costs something at state 3"},
      {"GrainDB", "UPDATE LevelTable SET TargetCoins=1 WHERE LevelNo=20", "level 20 does not rise"},
      {"GrainDB", "UPDATE ShopUpdate SET State=4 WHERE Name='Sauce'", "Sauce has state 4"},
      {"AnimalDB", "UPDATE Animals SET Unlock=1 WHERE AnimalName='Sheep' AND Id=2", "Sheep/2 ships with Unlock 1"},
      {"FruitDB", "UPDATE OrderManagementTable SET Product1='AMBowl' WHERE rowid=100", "\"AMBowl\" is not sold"},
      {"FlowerDB", "UPDATE LevelTable SET NoOfCus=NoOfCus+1 WHERE LevelNo=5", "level 5 has 7 order rows for 8 customers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.change);
    // A fresh copy for each case, so the damage of one cannot show up in the next.
    BrokenCopy copy(c.file, c.change);
    std::vector<std::string> problems;
    // The damage is in FlowerDB's customer counts but shows against the orders in NewFlowerDB, so
    // the intact orders are checked with the damaged copy as reference: 7 order rows against a
    // count raised to 8.
    if (std::string(c.file) == "FlowerDB") {
      ov::sql::Database orders(shipped("NewFlowerDB"), false, true);
      problems = shipped::check("NewFlowerDB", orders, copy.db.get());
    } else {
      problems = shipped::check(c.file, *copy.db);
    }
    EXPECT_NE(joined(problems).find(c.problem), std::string::npos) << joined(problems);
  }
}

// The rows are reviewed as generated text: the committed files must be what the generator
// writes today (it also follows the 1.30 order rows it copies).
TEST(ShippedData, TheCommittedRowsAreTheGeneratorsOutput) {
  std::string cmd = std::string("python3 ") + ORCHAVA_SOURCE_DIR + "/tools/dbgen/dbgen.py --check";
  // Passes when the command exits with 0; a missing python3 fails the test too.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST(ShippedData, FlowerBouquetsAreReadWithTheirStyleCode) {
  EXPECT_EQ(shipped::asRead("RYBokeh"), "RYBO");
  EXPECT_EQ(shipped::asRead("RBBokeh"), "RBBO");
  EXPECT_EQ(shipped::asRead("Bokeh"), "Bokeh");
  // The lookup takes codes in their short form: RYBBokeh is read as RYBBO.
  EXPECT_EQ(shipped::firstOrderLevel("NewFlowerDB", "RYBBO"), 9);
  EXPECT_EQ(shipped::firstOrderLevel("NewFlowerDB", "YWFBO"), 16);
  EXPECT_EQ(shipped::firstOrderLevel("GrainDB", "Milk"), 0);
}

// Every table as text, for before-and-after comparisons.
std::string dump(ov::sql::Database& db) {
  std::string out;
  // Sorting by name fixes the table order, so two dumps can be compared as plain strings.
  auto tables = db.prepare("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
  while (tables.step()) {
    std::string t = tables.getText(0);
    // The table name is joined into the statement because SQLite cannot bind an identifier as a
    // parameter.
    auto rows = db.prepare("SELECT * FROM " + t);
    while (rows.step()) {
      out += t;
      // Leaves JuiceType out, so values written to that added column do not count as a change.
      for (int i = 0; i < rows.columnCount(); ++i)
        if (rows.columnName(i) != "JuiceType") out += "|" + rows.getText(i);
      out += "\n";
    }
  }
  return out;
}

// The shipped files already hold the values of data version 1.30, so its one-time rewrite
// changes no value (the Veg file only gains its juice column), and every rewritten Veg order
// keeps as many codes as its row's NoOfProducts says.
TEST(ShippedData, TheValuesAreThoseOfDataVersion130) {
  ovtest::TestApp app([](ov::Engine&) {});
  auto orders = migration::loadVegOrderRows(migration::vegOrderRowsPath());
  // Stops the test here if the rows did not load, since orders is dereferenced below.
  ASSERT_TRUE(orders.has_value());
  struct Step {
    const char* file;
    std::vector<migration::Update> updates;
  };
  // FarmingDB must stay last: the level and order updates below are appended through steps.back().
  std::vector<Step> steps = {{"GrainDB", migration::laterShopItemUpdates("GrainShop")},
                             {"AnimalDB", migration::laterShopItemUpdates("AnimalShop")},
                             {"FlowerDB", migration::laterShopItemUpdates("FlowerShop")},
                             {"FruitDB", migration::laterShopItemUpdates("FruitShop")},
                             {"FarmingDB", migration::vegPriceAndCostUpdates()}};
  for (const auto& u : migration::vegLevelUpdates()) steps.back().updates.push_back(u);
  for (const auto& row : *orders) steps.back().updates.push_back(migration::orderUpdate(row));

  for (const auto& s : steps) {
    SCOPED_TRACE(s.file);
    // The column is added before the first dump and the updates, as the shipped Veg file lacks it.
    BrokenCopy copy(s.file, std::string(s.file) == "FarmingDB" ? "ALTER TABLE LevelTable ADD JuiceType" : "");
    std::string before = dump(*copy.db);
    int changed = 0;
    for (const auto& u : s.updates) {
      copy.db->exec(u.text());
      // SQLite counts a row matched by an UPDATE even when its value stays the same, so the total
      // can equal the number of statements while the dump is unchanged.
      changed += copy.db->changes();
    }
    EXPECT_EQ(changed, int(s.updates.size())) << "every statement finds its row";
    EXPECT_EQ(dump(*copy.db), before);
  }
}

}  // namespace
}  // namespace orchava::testing
