// The later shops' database managers, over one table of the four shops: what a scene start
// reads and hands on, and the writes the level makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/Prefs.h"
#include "game/Game.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/ShopFiles.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using Texts = std::vector<std::string>;

// One row per later shop, so the tests loop over the differences instead of branching on shop
// names. `file` holds the levels, plots and upgrades. `orderFile` holds OrderManagementTable and
// differs from `file` for the Flower shop alone.
struct ShopCase {
  int shop;
  const char* file;
  const char* orderFile;
  const char* plotTable;
  // When true, an order code with "Bokeh" past its start must come back shortened, so BasketBokeh
  // is read as BasketBO.
  bool rewritesBokeh;
  bool pricesEveryItemsRow;  // Animal: locked items are priced too
};

// Later tests pick rows by position: kShops[0] must stay the Animal shop and kShops[2] the Flower
// shop.
constexpr ShopCase kShops[] = {
    {kAnimalShop, "AnimalDB", "AnimalDB", "Animals", false, true},
    {kFruitShop, "FruitDB", "FruitDB", "Trees", false, false},
    {kFlowerShop, "FlowerDB", "NewFlowerDB", "Flowers", true, false},
    {kGrainShop, "GrainDB", "GrainDB", "Grains", true, false},
};

// What reached the plot manager, basket hub and price table.
struct StationsSpy final : LaterShopStations {
  std::vector<PlotRow> plots;
  Texts products;
  // `priced` and `prices` run in parallel: the price at index i belongs to the code at index i, in
  // the order the calls came.
  Texts priced;
  std::vector<int> prices;
  void initializePlots(const std::vector<PlotRow>& open) override { plots = open; }
  void initializeProductValues(const Texts& names, const std::vector<int>&) override { products = names; }
  void setPrice(const std::string& code, int price, int) override {
    priced.push_back(code);
    prices.push_back(price);
  }
  // Gives the first price recorded for the code, or -1 if it was never priced. number() also
  // answers -1 for a missing row, so a test should first prove that the row it expects exists.
  int priceOf(const std::string& code) const {
    auto it = std::find(priced.begin(), priced.end(), code);
    return it == priced.end() ? -1 : prices[std::size_t(it - priced.begin())];
  }
};

// Closes its connection before returning, so an edit made ahead of a scene load is finished before
// the scene opens the file.
void exec(const std::string& file, const std::string& sql) {
  auto db = openShopFile(file);
  db->exec(sql);
  db->close();
}

// Returns the first column of each result row. The order is the query's own, so comparisons of
// whole lists also check the sequence.
Texts texts(const std::string& file, const std::string& sql) {
  auto db = openShopFile(file);
  Texts out;
  auto st = db->prepare(sql);
  while (st.step()) out.push_back(st.getText(0));
  return out;
}

// Reads the first column of the first row, or -1 when there is none. A COUNT query yields a row
// even for an empty table, so there 0 means empty.
int number(const std::string& file, const std::string& sql) {
  auto db = openShopFile(file);
  auto st = db->prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

// A later shop entered once: the scene built, the spy in place, the scene start run.
struct Entered {
  ovtest::TestApp app;
  LaterShopDBMS* dbms = nullptr;
  std::shared_ptr<StationsSpy> spy = std::make_shared<StationsSpy>();

  // The order matters. The app member is built before this body runs, `beforeLoad` then edits the
  // files, the scene is loaded, and the spy is attached before the first frame. Attached after
  // that frame, it would miss the values the scene start hands on. Tests must check `dbms`, which
  // stays null if the component is not found.
  explicit Entered(const ShopCase& c, const std::function<void()>& beforeLoad = nullptr) {
    if (beforeLoad) beforeLoad();
    app.load(c.shop);
    dbms = app.component<LaterShopDBMS>("DatabaseManager");
    if (dbms) dbms->stations = spy;
    app.frames(1);
  }
};

std::string levelText(int level) { return std::to_string(level); }

TEST(LaterShopDBMS, EachShopEntersFromAFreshFolderAndHandsOnWhatItRead) {
  for (const ShopCase& c : kShops) {
    SCOPED_TRACE(c.file);
    Entered e(c);
    ASSERT_TRUE(e.dbms);
    ASSERT_TRUE(e.dbms->loaded());
    const LaterShopRow& row = laterShopRow(c.shop);
    EXPECT_EQ(ov::Prefs::getInt(DataVersion130::priceAndCostFlag(row.dataVersionName, "1.30")), 1);

    int current = number(c.file, "SELECT CurrentLevel FROM CurrentTable");
    EXPECT_EQ(e.dbms->currentPlayingLevel, current);
    EXPECT_EQ(e.dbms->mainLevel, number(c.file, "SELECT MainLevel FROM CurrentTable"));
    // Time and target are expected from the tuning values, while the customer count below comes
    // from the LevelTable row.
    auto tuning = LaterShopDBMS::tuningTimeAndTarget(c.shop, current);
    ASSERT_TRUE(tuning);
    EXPECT_EQ(e.dbms->levelTime, tuning->first);
    EXPECT_EQ(e.dbms->levelTarget, tuning->second);
    EXPECT_EQ(e.dbms->levelCustomers, number(c.file, "SELECT NoOfCus FROM LevelTable WHERE LevelNo=" + levelText(current)));

    // The orders, from the shop's order file.
    const std::string orders = " FROM OrderManagementTable WHERE LevelNo=" + levelText(current);
    EXPECT_EQ(int(e.dbms->customerPatienceTime.size()), number(c.orderFile, "SELECT COUNT(*)" + orders));
    // Product codes of all customers lie in one flat list, so its length is the sum of
    // NoOfProducts, not the number of orders. Two customers wanting 2 and 1 products give 3
    // entries.
    EXPECT_EQ(int(e.dbms->customerProductsOrderId.size()), number(c.orderFile, "SELECT SUM(NoOfProducts)" + orders));
    // Without this, a level with no orders would pass the patience count above as 0 against 0.
    EXPECT_GT(e.dbms->customerPatienceTime.size(), 0u);

    // The open plots reach the plot manager, in row order.
    Texts plotNames;
    // Joins name and id into one text, as the query does with ||, so a single comparison covers
    // which plots are open, their ids and their order.
    for (const PlotRow& p : e.spy->plots) plotNames.push_back(p.name + " " + std::to_string(p.id));
    EXPECT_EQ(plotNames, texts(c.file, std::string("SELECT ") + row.plotNameColumn + "||' '||Id FROM " + c.plotTable +
                                           " WHERE Unlock=1"));

    // The prices: every Items row in the Animal shop, the unlocked ShopUpdate rows elsewhere.
    const std::string priced =
        c.pricesEveryItemsRow
            ? "SELECT i.ItemName FROM Items i JOIN ItemDetails d ON d.ItemName=i.ItemName AND d.Status=i.Status "
              "ORDER BY i.rowid"
            : "SELECT s.Name FROM ShopUpdate s JOIN ItemDetails d ON d.ItemName=s.Name AND d.Status=s.State "
              "WHERE s.Status=1 ORDER BY s.rowid";
    // The join takes the price row at the item's current state. An item at state 0 therefore
    // counts once, not once for each of its price rows.
    EXPECT_EQ(e.spy->priced, texts(c.file, priced));
    EXPECT_FALSE(e.spy->priced.empty());
    if (c.pricesEveryItemsRow) {
      // The assertion that follows keeps front() from being called on an empty list.
      Texts locked = texts(c.file, "SELECT ItemName FROM Items WHERE Unlock=0");
      ASSERT_FALSE(locked.empty());
      EXPECT_NE(std::find(e.spy->priced.begin(), e.spy->priced.end(), locked.front()), e.spy->priced.end())
          << "a locked item is priced too";
    }
    // For the other shops the spy's list must stay empty, which holds both when nothing is handed
    // over and when an empty list is.
    EXPECT_EQ(e.spy->products, c.shop == kAnimalShop ? texts(c.file, "SELECT ProductName FROM Products") : Texts{});

    // The upgrades offered inside the level.
    LevelManagerCore* m = ovtest::shopManager(c.shop);
    ASSERT_TRUE(m);
    // An upgrade is on offer once its Unlock level is reached and while its state is below 3. At
    // main level 1, a row with Unlock 2 is left out, and so is one already at state 3.
    Texts offered = texts(c.file, "SELECT Name FROM ShopUpdate WHERE Unlock<=" + std::to_string(e.dbms->mainLevel) +
                                      " AND State<3");
    EXPECT_EQ(m->updateNames, offered);

    // The Flower order file is read, never rewritten.
    if (c.shop == kFlowerShop) {
      // Folds the whole table into one text, so that the shipped file and the player's copy can be
      // compared in a single step.
      const std::string all = "SELECT group_concat(LevelNo||PatienceTime||NoOfProducts||Product1||Product2||Product3, ';') "
                              "FROM OrderManagementTable";
      ov::sql::Database shipped(shippedShopFilePath("NewFlowerDB"), /*create=*/false);
      auto st = shipped.prepare(all);
      ASSERT_TRUE(st.step());
      EXPECT_EQ(texts("NewFlowerDB", all), Texts{st.getText(0)});
    }
  }
}

// The pond's last step stores a status one past the price rows: it keeps its last row's price.
TEST(LaterShopDBMS, AStatusBeyondThePriceRowsKeepsTheLastRowsPrice) {
  // The price rows for Fish stop at state 3, so status 4 matches none of them and a plain join
  // would leave it without a price.
  Entered e(kShops[0], [] { exec("AnimalDB", "UPDATE Items SET Status=4 WHERE ItemName='Fish'"); });
  ASSERT_TRUE(e.dbms);
  int last = number("AnimalDB", "SELECT Price FROM ItemDetails WHERE ItemName='Fish' AND Status=3");
  EXPECT_GT(last, 0);
  EXPECT_EQ(e.spy->priceOf("Fish"), last);
  EXPECT_EQ(e.spy->priceOf("Glass"), number("AnimalDB", "SELECT Price FROM ItemDetails WHERE ItemName='Glass' AND Status=0"))
      << "a state with its own row keeps that row";
}

TEST(LaterShopDBMS, OrderCodesAreRewrittenOnlyInTheGrainAndFlowerShops) {
  for (const ShopCase& c : kShops) {
    SCOPED_TRACE(c.file);
    Entered e(c, [&] {
      // Puts the shop on level 3 and replaces that level's orders with one known row: patience 40,
      // two products, then "N" for the unused third place. The "N" must not appear in the list of
      // codes.
      exec(c.file, "UPDATE CurrentTable SET MainLevel=3,CurrentLevel=3");
      exec(c.orderFile, "DELETE FROM OrderManagementTable WHERE LevelNo=3");
      exec(c.orderFile, "INSERT INTO OrderManagementTable VALUES (3,40,2,'BasketBokeh','Bokeh','N')");
    });
    ASSERT_TRUE(e.dbms->loaded());
    EXPECT_EQ(e.dbms->customerPatienceTime, std::vector<int>{40});
    EXPECT_EQ(e.dbms->customerNoOfProducts, std::vector<int>{2});
    EXPECT_EQ(e.dbms->customerProductsOrderId,
              c.rewritesBokeh ? (Texts{"BasketBO", "Bokeh"}) : (Texts{"BasketBokeh", "Bokeh"}));
  }
  // Only a "Bokeh" after the code's start is replaced; otherwise nothing comes back.
  EXPECT_EQ(LaterShopDBMS::ReplaceFirstOccurrence("RYBokeh", "Bokeh", "BO"), "RYBO");
  // An empty result stands for "nothing replaced", not for an empty code. That is why plain
  // "Bokeh" still arrives unchanged in the orders checked above.
  EXPECT_EQ(LaterShopDBMS::ReplaceFirstOccurrence("BokehBokeh", "Bokeh", "BO"), "") << "the first one is at the start";
  EXPECT_EQ(LaterShopDBMS::ReplaceFirstOccurrence("Bokeh", "Bokeh", "BO"), "");
  EXPECT_EQ(LaterShopDBMS::ReplaceFirstOccurrence("Milk", "Bokeh", "BO"), "");
}

TEST(LaterShopDBMS, TheLevelsWritesCompareWithTheRowAsTheSceneOpenedIt) {
  for (const ShopCase& c : kShops) {
    SCOPED_TRACE(c.file);
    // The levels are set before the scene loads, so 5 is the value the manager reads and later
    // compares with.
    Entered e(c, [&] { exec(c.file, "UPDATE CurrentTable SET MainLevel=5,CurrentLevel=5"); });
    LaterShopDBMS* d = e.dbms;
    ASSERT_TRUE(d->loaded());
    // Asks the file afresh on each call, so the checks see what was stored and not what the
    // manager holds in memory.
    auto stored = [&](const char* column) { return number(c.file, std::string("SELECT ") + column + " FROM CurrentTable"); };

    // The newest level won: MainLevel 6. A second write compares with the stale 5 and does nothing.
    d->updateMainTable(6);
    EXPECT_EQ(stored("MainLevel"), 6);
    d->updateMainTable(7);
    EXPECT_EQ(stored("MainLevel"), 6);
    EXPECT_EQ(d->mainLevel, 5) << "the value read at the start stays";
    d->updateCurrentLevel(6);
    d->updateCurrentLevel(8);
    EXPECT_EQ(stored("CurrentLevel"), 6);

    // Stars through the level-end screen: only a higher count is stored.
    LevelEndScreen* screen = ovtest::shopScreen(c.shop);
    ASSERT_TRUE(screen);
    const std::string stars = "SELECT Stars FROM LevelTable WHERE LevelNo=5";
    // Each pair builds on the one before: 2 is stored, 1 leaves it at 2, 2 changes nothing, and 3
    // raises it to 3. Reordering the pairs changes the expected values.
    for (auto [earned, kept] : {std::pair{2, 2}, {1, 2}, {2, 2}, {3, 3}}) {
      screen->checkStarsAndUpdate(5, earned);
      EXPECT_EQ(number(c.file, stars), kept) << earned;
    }

    EXPECT_EQ(d->getUpdatedItemCoinsAndGems("NoSuchItem", 1), std::make_pair(0, 0));
    // The name is known here but the state is beyond its cost rows. Like an unknown name, it
    // yields zero coins and zero gems.
    EXPECT_EQ(d->getUpdatedItemCoinsAndGems("TPlacing", 9), std::make_pair(0, 0));

    // A plot's ready date is one quoted literal in the farm's fixed form; a text that would end
    // the literal early stays text.
    const std::string plotName = texts(c.file, std::string("SELECT ") + laterShopRow(c.shop).plotNameColumn + " FROM " +
                                                   c.plotTable + " WHERE Id=0").front();
    ov::DateTime ready = ov::DateTime::fromStorageText("2026-03-04 05:06:07").value();
    d->updatePlotInformation(plotName, 0, 2, ready);
    const std::string plotDate = std::string("SELECT TargetDate FROM ") + c.plotTable + " WHERE " +
                                 laterShopRow(c.shop).plotNameColumn + "='" + plotName + "' AND Id=0";
    EXPECT_EQ(texts(c.file, plotDate), Texts{"2026-03-04 05:06:07"});
    d->updatePlotInformation(plotName, 0, 2, "x'); DROP TABLE LevelTable; --");
    EXPECT_EQ(texts(c.file, plotDate), Texts{"x'); DROP TABLE LevelTable; --"});
    // Counting the 40 level rows shows that the table still exists and that the text above was
    // stored without being run as SQL.
    EXPECT_EQ(number(c.file, "SELECT COUNT(*) FROM LevelTable"), 40);
  }
}

TEST(LaterShopDBMS, TheFlowerShopNeverOffersItsVaseRowsInTheLevel) {
  const ShopCase& flower = kShops[2];
  Entered e(flower, [&] {
    exec(flower.file, "UPDATE CurrentTable SET MainLevel=20,CurrentLevel=20");
    // With Unlock 1 and state 0 at main level 20, both rows meet the usual conditions for an
    // offer, so only a rule of the Flower shop can keep them out.
    exec(flower.file, "UPDATE ShopUpdate SET Unlock=1,State=0 WHERE Name IN ('FlowerVaseBokeh','FlowerVaseBokehPlace')");
  });
  ASSERT_TRUE(e.dbms->loaded());
  const Texts& offered = ovtest::shopManager(kFlowerShop)->updateNames;
  // An empty list would let the two counts below pass without proving anything.
  EXPECT_FALSE(offered.empty());
  for (const char* vase : {"FlowerVaseBokeh", "FlowerVaseBokehPlace"})
    EXPECT_EQ(std::count(offered.begin(), offered.end(), vase), 0) << vase;
}

}  // namespace
