// Fruit level 13 from outside: a folder as a player leaves it who cleared Fruit levels 1 to 12,
// and the level won by replayed taps (fruit-level-13.jsonl) with every recipe the level orders:
// the apple barbecue from stick to grill to plate, mango and grape juices, plain and grape
// cakes, salad bowls and whole fruit; then the level-end screen and the way home, with the
// wallet, the stars and the main level kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "engine/storage/Prefs.h"
#include "game/Game.h"
#include "game/farm/FarmPlot.h"
#include "game/home/LaterShopUnlock.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/Wallet.h"
#include "game/scenes/ShopRegistry.h"

namespace {

using namespace orchava;
using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("fruit-level-13.jsonl"), "--seed 7"};
const std::string kKitchen = "FruitShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/";
constexpr int kCoinsBefore = 1200;

// The Fruit file as twelve first clears leave it, written by the game's own code over this
// folder: each level's openings from the unlock schedule, its stars, and the main and current
// level moved on as the level end moves them. And the preferences such a player has: the Fruit
// shop, a wallet, and the farm's first watering done.
void clearFruitLevelsOneToTwelve(const std::string& dir) {
  ovtest::TestApp app(nullptr, dir);
  app.load(kFruitShop);
  app.frames(1);
  auto* unlock = app.component<LaterShopUnlock>(scenes::shopRow(kFruitShop).unlockName);
  auto* db = app.component<LaterShopDBMS>("DatabaseManager");
  ASSERT_TRUE(unlock && db);
  for (int level = 1; level <= 12; ++level) {
    unlock->levelCompleted(level);
    ASSERT_EQ(db->updateStars(level, 3), 1);
    ASSERT_EQ(db->updateMainTableTo40Levels(level + 1), 1);
  }
  ASSERT_EQ(db->updateCurrentLevel(13), 1);
  ov::Prefs::setInt("FruitShop", 1);
  ov::Prefs::setInt(Wallet::kTotalCoins, kCoinsBefore);
  ov::Prefs::setInt(Wallet::kTotalGems, 20);
  ov::Prefs::setInt(Wallet::kGemsUpdate, 1);
  ov::Prefs::setInt(FarmPlot::kFirstTimeWaterPour, 1);
  // The tutorial of those levels: level 1's start, the farm trip and the panels of levels 2 and 5
  // were seen; level 11's panel was put away for good.
  for (const char* key : {"FRH1", "FRH2", "FRH5", "FRH11", "EnterToShopAndEnterToFarmHelpCompletedInFruitShop"})
    ov::Prefs::setInt(key, 1);
  ov::Prefs::save();
}

// The wishes of the seated customers in seat-taking order, each as its entries' tags; an entry
// just served reads "Untagged" while its check mark shows.
std::vector<std::vector<std::string>> wishes(const json& dump) {
  std::vector<std::vector<std::string>> out;
  const json* waiting = at(dump, "CustomerCanvas/Customers/CustomerWaitingParent");
  if (!waiting) return out;
  std::function<void(const json&, std::vector<std::string>&)> entries = [&](const json& o, std::vector<std::string>& w) {
    if (o.value("name", "").starts_with("Item")) w.push_back(o.value("tag", ""));
    for (const json& c : o["children"]) entries(c, w);
  };
  for (const json& customer : (*waiting)["children"]) {
    out.emplace_back();
    entries(customer, out.back());
  }
  return out;
}

float fillOf(const json& dump, const std::string& path) { return fieldAt(dump, path, "fillAmount", -1.0f); }

class FruitLevelThirteen : public FreshFolders {
 protected:
  void SetUp() override {
    prepared_ = freshDir();
    clearFruitLevelsOneToTwelve(prepared_);
  }
  // A copy of the prepared folder, so each run starts from the same save.
  std::string preparedCopy() {
    std::string dir = freshDir();
    std::filesystem::copy(prepared_, dir, std::filesystem::copy_options::recursive);
    return dir;
  }

 private:
  std::string prepared_;
};

// The moment the screenshot shows: the grill cooks the apple stick, the mango juice fills its
// glass's container and the grape cake bakes on the plate kept for it.
TEST_F(FruitLevelThirteen, TheGrillCooksTheGlassFillsAndTheCakeBakesAtOnce) {
  std::string shot;
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR")) shot = " --screenshot " + std::string(dir) + "/fruit-13-floor.png";
  json d = kReplay.runTo(preparedCopy(), 800, shot);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Fruit");
  EXPECT_EQ(plainText(d, "ShopCanvas/ScorePanel/TargetText"), "195");

  // The grill is called after the stick it took; the stick keeps the name, emptied.
  EXPECT_EQ(fieldAt(d, kKitchen + "BBQStation/APBq/Stick", "sprite"), "RawBq0") << "the raw apple stick on the grill";
  float cooked = fillOf(d, kKitchen + "BBQStation/PrepareBBQFruitTimer/Fill");
  EXPECT_GT(cooked, 0.2f);
  EXPECT_LT(cooked, 1.0f);

  float container = fillOf(d, kKitchen + "JuiceMachineStation/Container1");
  EXPECT_GT(container, 0.2f);
  EXPECT_LT(container, 0.98f);
  EXPECT_NEAR(fillOf(d, kKitchen + "JuiceMachineStation/JuicePrepareTimer0/Fill"), container, 1e-3);

  EXPECT_NE(at(d, kKitchen + "CakeOvenStation/CakeOven/BakingCake1"), nullptr);
  float baked = fillOf(d, kKitchen + "CakeOvenStation/CakePrepareTimer0/Fill");
  EXPECT_GT(baked, 0.2f);
  EXPECT_LT(baked, 1.0f);
  EXPECT_NE(at(d, kKitchen + "CakeOvenStation/CakePlate1/GrapeMark"), nullptr) << "the plate kept for a grape cake";
}

// Each recipe reaches the customer who ordered it: just after the serving tap the entry reads
// "Untagged" (its check mark), the customer's other wishes stay.
TEST_F(FruitLevelThirteen, EachRecipeIsServedToTheCustomerWhoOrderedIt) {
  using Wishes = std::vector<std::vector<std::string>>;
  struct Checkpoint {
    int frames;
    const char* name;  // what was served last
    Wishes expect;
  };
  const Checkpoint checkpoints[] = {
      {1000, "nothing yet: the barbecue plate is ready", {{"ABq"}}},
      {1040, "the apple barbecue plate", {{"Untagged"}}},
      {1170, "the grape cake", {{"Untagged", "GBowl"}}},
      {2150, "the mango juice made at the start", {{"GJuice"}, {"Cake", "Mango", "Untagged"}}},
      {2250, "the plain cake", {{"GJuice"}, {"Mango"}}},
      {2750, "the second plain cake", {{"GJuice"}, {"Untagged", "MJuice"}}},
      {3100, "the second mango juice", {{"GJuice"}, {"Untagged"}, {"Apple"}}},
      {3590, "the grape juice", {{"Untagged"}, {"Cake"}}},
      {4940, "the mango bowl and the apple", {{"GCake"}, {"Untagged"}}},
      {5160, "the last grape cake", {{"Untagged"}}},
  };
  atCheckpoints(
      kReplay, checkpoints, [](const Checkpoint& c, const json& d) { EXPECT_EQ(wishes(d), c.expect); },
      [&] { return preparedCopy(); });
  json d = kReplay.runTo(preparedCopy(), 1000);
  EXPECT_EQ(fieldAt(d, kKitchen + "BBQStation/PAPBq", "tag"), "ABq") << "the cooked stick on the first barbecue plate";
}

TEST_F(FruitLevelThirteen, LevelThirteenIsWonAndTheGameReturnsHomeWithItsResultStored) {
  json d = kReplay.runTo(preparedCopy(), 5950);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Fruit", 13, 195);
  EXPECT_EQ(plainText(d, "ShopCanvas/CustomersPanel/VisitingCustomer"), "0") << "all eleven customers served";

  std::string home = preparedCopy();
  d = kReplay.runTo(home, 6500);
  ASSERT_FALSE(d.is_discarded());
  // Three stars: every customer served, well above the target.
  expectBackHome(d, home,
                 {.shopFile = "FruitDB", .level = 13, .mainLevel = 14, .leastStars = 3, .coins = kCoinsBefore + earned});
  EXPECT_EQ(intAt(home + "/FruitDB", "SELECT CurrentLevel FROM CurrentTable"), 14);
  // Both first-use hints the level met were used.
  EXPECT_EQ(prefAt(home, "CakeMakeHelpShown"), 1);
}

}  // namespace
