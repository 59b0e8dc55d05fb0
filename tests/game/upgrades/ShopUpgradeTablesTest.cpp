// The five shops' upgrade tables on their own: titles per front end and pictures that their
// packages hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentPackage.h"
#include "game/upgrades/UpgradeModel.h"

namespace {

using namespace orchava;

// Builds the path from the data folder fixed at build time, so "vegshop" opens
// packages/vegshop.ovpack under it. The result can be empty, which is why the caller asserts on it
// before asking for sprites.
std::shared_ptr<ov::ContentPackage> package(const std::string& name) {
  return ov::ContentPackage::open(std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/packages/" + name + ".ovpack");
}

TEST(ShopUpgradeTables, EveryPictureAnItemCanShowIsInItsShopsPackage) {
  // The order is part of the test: shop numbers start at 1 and the array at 0, so shop 4 reads
  // packages[3], "flowershop".
  const char* packages[] = {"vegshop", "animalshop", "fruitshop", "flowershop", "grainshop"};
  for (int shop = 1; shop <= 5; ++shop) {
    const upgrades::ShopUpgradeSpec& row = *upgrades::shopSpec(shop);
    auto pack = package(packages[shop - 1]);
    ASSERT_TRUE(pack) << packages[shop - 1];
    // Both ends of the range are included. A missing sprite is an EXPECT, so the loop goes on and
    // one run lists every absent picture with its item code and state.
    auto check = [&](const upgrades::ItemSpec& item, int from, int to) {
      // An empty picture name means the item shows none, so there is nothing to look up. The
      // pointer itself must not be null, since it is read here.
      if (!*item.picture) return;
      for (int s = from; s <= to; ++s)
        EXPECT_TRUE(pack->sprite(item.pictureAt(s))) << item.code << " at " << s << ": " << item.pictureAt(s);
    };
    // Rows show states 0 to 2 (a full entry shows its last step); preference items their level.
    for (const upgrades::ItemSpec& item : row.items) check(item, 0, 2);
    // A preference item runs over its own bounds rather than 0 to 2; with prefAbsent 0 and prefTop
    // 3 it would have four pictures checked.
    for (const upgrades::ItemSpec& item : row.prefItems) check(item, item.prefAbsent, item.prefTop);
  }
}

TEST(ShopUpgradeTables, TitlesAndPicturesFollowEachFrontEndsCopy) {
  struct Case {
    int shop;
    const char* code;
    int state;
    const char* title, *levelTitle, *picture;
  };
  // Text is compared letter for letter, so these spellings have to change together with the
  // tables. The number in a picture name is not simply the state: CuJuice at state 0 gives "CuJ1",
  // while Cow at state 0 gives "CowSprites0".
  const Case cases[] = {
      {1, "CuJuice", 0, "Cucumber Juice", "Cucumber Juice Basket", "CuJ1"},
      {1, "TPlacing", 2, "Table", "Table", "TPlace2"},
      {2, "Cow", 0, "Cows", "Cow", "CowSprites0"},
      {2, "Vanilla", 2, "Vanilla", "Vanilla", "VanilBowl3"},
      {2, "FishFry", 1, "FishFry", "FishFry", "FishTable1"},
      {3, "AppleTree", 1, "Apple Tree", "Apple Trees", "AppleTreeUpdate1"},
      {3, "BqGrills", 0, "BBQ Grill Place", "BBQ Stick Place", "GrillUpdate0"},
      {4, "WFlower", 2, "White Flower", "Whit Flower", "WFlowerUpdate2"},
      {4, "Bokeh", 1, "Bouquet", "Bouquet", "BokehUpdate2"},
      {4, "GiftCard", 0, "Greeting Card", "Greeting Card", "GCard1"},
      {5, "SOil", 0, "Sunfloer Oil", "Sunfloer Oil", "SOil1"},
      {5, "BMachine", 1, "Bread Maker", "Bread Maker", "BMachineUpdate1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const upgrades::ItemSpec* item = upgrades::itemSpec(*upgrades::shopSpec(c.shop), c.code);
    // Stops the test on an unknown code, because the lines below read through the pointer.
    ASSERT_TRUE(item);
    EXPECT_STREQ(item->title, c.title);
    EXPECT_STREQ(item->titleInLevel(), c.levelTitle);
    EXPECT_EQ(item->pictureAt(c.state), c.picture);
  }
  // Rows that are not items: no step, no title.
  EXPECT_FALSE(upgrades::itemSpec(*upgrades::shopSpec(4), "TableBaskets"));
  EXPECT_FALSE(upgrades::itemSpec(*upgrades::shopSpec(5), "TableBaskets"));
}

}  // namespace
