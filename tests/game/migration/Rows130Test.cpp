/*
 * Checks the 1.30 update statements and the order rows as text and values, without running them on
 * a database. The list builders are called directly and their results compared by size, by exact
 * statement text and by the patterns their numbers follow. The shipped order file is loaded and
 * passed to the shared figure check, then matched with the juice set by the level updates. Small
 * broken files show that the loader refuses them with a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "game/migration/Rows130.h"
#include "game/migration/OrderFigures.h"
#include "support/TestApp.h"

using namespace orchava::migration;
namespace fs = std::filesystem;

namespace {

// Points into the source tree through a build-time macro, so the test reads the file as it stands
// there.
const std::string kSourceOrders = std::string(ORCHAVA_SOURCE_DIR) + "/data/migration/VegOrders1.30.csv";

// Returns the first match. The "?" for an absent column fails a comparison with a number text and
// makes std::stoi throw, so a missing column cannot pass unnoticed.
std::string valueOf(const Update& u, const std::string& column) {
  for (const auto& f : u.set)
    if (f.column == column) return f.value;
  return "?";
}

TEST(DataVersion130Rows, StatementListsHaveTheirSizesAndForms) {
  auto veg = vegPriceAndCostUpdates();
  // Stops here on a wrong size, because veg[68] and the ends of the list are read next.
  ASSERT_EQ(veg.size(), 96u);
  EXPECT_EQ(veg.front().text(),
            "UPDATE'UpgradeItemsDetails' SET Coins='700',Gems='0' WHERE ItemName='TJuice' AND Status='0'");
  // Has the same keys as the first statement but sets Price alone, so one table row is reached by
  // two statements.
  EXPECT_EQ(veg[68].text(), "UPDATE'UpgradeItemsDetails' SET Price='13' WHERE ItemName='TJuice' AND Status='0'");
  EXPECT_EQ(veg.back().text(), "UPDATE'MachineDetails' SET PrepareTime='1' WHERE MachineName='CPMachine' AND Status='3'");

  auto levels = vegLevelUpdates();
  ASSERT_EQ(levels.size(), 40u);
  // The level key is written bare here, while the order update below quotes its keys; the exact
  // text pins both forms.
  EXPECT_EQ(levels.front().text(), "UPDATE'LevelTable' SET LevelTime='140',TargetCoins='25',JuiceType='TJuice' WHERE LevelNo=1");

  EXPECT_EQ(orderUpdate({13, 1, "CaJuice", "N", "N"}).text(),
            "UPDATE'OrderManagementTable' SET Product1='CaJuice',Product2='N',Product3='N' WHERE LevelNo='13' AND CustomerNo='1'");

  const std::map<std::string, size_t> sizes = {{"GrainShop", 56}, {"AnimalShop", 88}, {"FlowerShop", 44}, {"FruitShop", 60}};
  for (const auto& [shop, n] : sizes) EXPECT_EQ(laterShopItemUpdates(shop).size(), n) << shop;
  EXPECT_EQ(laterShopItemUpdates("GrainShop").front().text(),
            "UPDATE'ItemDetails' SET Price='3',Coins='300',Gems='4' WHERE ItemName='WSeeds' AND Status='0'");
  // A shop this builder does not cover gets an empty list. The Veg statements come from their own
  // builders.
  EXPECT_TRUE(laterShopItemUpdates("VegShop").empty());
}

// The regularities the value tables follow: a typo in a transcribed cell breaks one of them.
TEST(DataVersion130Rows, CostsNeverFallAndTheLastStateCostsNothing) {
  std::vector<std::pair<std::string, std::vector<Update>>> lists = {{"VegShop", vegPriceAndCostUpdates()}};
  for (const char* shop : {"GrainShop", "AnimalShop", "FlowerShop", "FruitShop"}) lists.push_back({shop, laterShopItemUpdates(shop)});
  for (const auto& [shop, list] : lists) {
    std::map<std::string, std::vector<const Update*>> byThing;
    // Statements that set one column, such as the Price updates, are left out because they carry
    // no Coins or Gems to compare.
    for (const auto& u : list)
      if (u.set.size() > 1) byThing[u.keys[0].value].push_back(&u);
    for (const auto& [thing, rows] : byThing) {
      SCOPED_TRACE(shop + " " + thing);
      // Four statements per thing, in the order of Status 0 to 3, are needed before rows can be
      // indexed by state.
      ASSERT_EQ(rows.size(), 4u);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(rows[s]->keys[1].value, std::to_string(s));
      EXPECT_EQ(valueOf(*rows[3], "Coins"), "0");
      EXPECT_EQ(valueOf(*rows[3], "Gems"), "0");
      // Compares states 0 with 1 and 1 with 2. State 3 is left out, as its cost of 0 would count
      // as a fall. Equal costs pass.
      for (int s = 0; s < 2; ++s) {
        EXPECT_LE(std::stoi(valueOf(*rows[s], "Coins")), std::stoi(valueOf(*rows[s + 1], "Coins")));
        EXPECT_LE(std::stoi(valueOf(*rows[s], "Gems")), std::stoi(valueOf(*rows[s + 1], "Gems")));
      }
    }
  }
}

TEST(DataVersion130Rows, LaterShopPricesRiseByTheirStep) {
  // Things whose price rises by other than the shop's usual step.
  const std::map<std::string, std::pair<int, std::map<std::string, int>>> steps = {
      {"GrainShop", {2, {{"TPlacing", 0}}}},
      {"AnimalShop", {2, {{"TPlacing", 0}, {"Shirt", 1}, {"Fish", 1}}}},
      {"FlowerShop",
       {1, {{"TPlacing", 0}, {"Bokeh", 2}, {"BasketBokeh", 2}, {"FlowerVaseBokeh", 2}, {"GiftCard", 2}}}},
      {"FruitShop", {1, {{"TPlacing", 0}, {"JuiceGlass", 2}, {"CakeMachine", 2}}}},
  };
  for (const auto& [shop, rule] : steps) {
    auto list = laterShopItemUpdates(shop);
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size around.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      // Neighbours with different names mark the border between two things, where no step applies.
      if (list[i].keys[0].value != list[i + 1].keys[0].value) continue;
      const auto& thing = list[i].keys[0].value;
      auto it = rule.second.find(thing);
      // A named exception replaces the shop's usual step. WSeeds in GrainShop has none, so from
      // its first price of 3 a following WSeeds statement must have 5.
      int step = it == rule.second.end() ? rule.first : it->second;
      EXPECT_EQ(std::stoi(valueOf(list[i + 1], "Price")) - std::stoi(valueOf(list[i], "Price")), step) << shop << " " << thing;
    }
    // A step of 0 proves only that the prices are equal, so the value itself is checked here.
    for (const auto& u : list) {
      if (u.keys[0].value == "TPlacing") {
        EXPECT_EQ(valueOf(u, "Price"), "0") << shop;
      }
    }
  }
}

TEST(DataVersion130Rows, ShippedOrderRowsMeetEveryFigure) {
  std::string error;
  auto rows = loadVegOrderRows(kSourceOrders, &error);
  ASSERT_TRUE(rows) << error;
  ordertest::expectOrderFigures(*rows);

  // Each level orders only the juice its level row makes.
  std::map<int, std::string> juiceOfLevel;
  for (const auto& u : vegLevelUpdates()) juiceOfLevel[std::stoi(u.keys[0].value)] = valueOf(u, "JuiceType");
  // A level without an update reads as an empty text and fails.
  for (const auto& f : ordertest::levelFigures()) EXPECT_EQ(juiceOfLevel[f.level], f.juice) << "level " << f.level;
}

TEST(DataVersion130Rows, DamagedOrderFileIsRefusedWithItsReason) {
  auto dir = ovtest::makeTempDir();
  const std::string head = "LevelNo,CustomerNo,Product1,Product2,Product3\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "no header"},
      {head, "no rows"},
      {head + "13,1,CaJuice,N\n", "line 2"},
      {head + "13,x,CaJuice,N,N\n", "line 2"},
      {head + "13,1,CaJuice,N,N\n13,2,Tomato','1,N\n", "unknown item"},
      {head + "13,2,CaJuice,N,N\n13,1,Tomato,N,N\n", "out of order"},
  };
  for (const auto& [text, why] : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(dir + "/o.csv", std::ios::binary | std::ios::trunc) << text;
    std::string error;
    EXPECT_FALSE(loadVegOrderRows(dir + "/o.csv", &error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(loadVegOrderRows(dir + "/missing.csv", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
