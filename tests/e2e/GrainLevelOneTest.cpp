// The Grain shop from outside: bought on the home screen from a wallet that holds its price, its
// package downloaded and opened through the loader, and level 1 won by replayed taps
// with a farm trip (grain-level-1.jsonl): the field watered, ripened and harvested into the
// basket; then the level-end screen and the way home, with the wallet, the stars and the main
// level kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("grain-level-1.jsonl"), "--seed 7"};

class GrainLevelOne : public FreshFolders {
 protected:
  // The shop is bought by the replay's taps from a wallet that holds its price.
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.GrainShopUnlockCoins, prices.GrainShopUnlockGems);
  }
};

TEST_F(GrainLevelOne, TheFarmIsPlayedOnTheWay) {
  // Mid-level: the field was harvested into the basket and watered again.
  json d = kReplay.runTo(boughtDir(), 2020);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Grain");
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/WSeeds", "sprite"), "WSeeds1")
      << "the wheat field is in play under its plant's name, watered again after its harvest";
}

// The watering can's tap lands on its release at frame 1081, and wheat grows 12 s: 720 frames of
// 1/60 s on the headless clock, so the field is ripe at frame 1801 and not a frame earlier.
TEST_F(GrainLevelOne, TheWateredWheatRipensSevenHundredTwentyFramesLater) {
  const struct {
    int frames;
    const char* sprite;
  } rows[] = {{1800, "WSeeds2"}, {1801, "WSeeds3"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(boughtDir(), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/WSeeds", "sprite"), row.sprite) << "at frame " << row.frames;
  }
}

TEST_F(GrainLevelOne, LevelOneIsWonWithAFarmTripAndTheGameReturnsHome) {
  json d = kReplay.runTo(boughtDir(), 3570);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Grain", 1, 15);

  std::string home = boughtDir();
  d = kReplay.runTo(home, 4020);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "GrainDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
  // The field's row was saved on the way out.
  EXPECT_EQ(intAt(home + "/GrainDB", "SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=0"), 1);
}

// Left alone on the floor, the player is pointed at the wheat basket the first customer's bread
// needs, by one hand: the tutorial's, which the idle hand gives way to; once the basket runs dry
// the "Go to Farm" toast and then the Farm button's strip say where to go, one at a time.
TEST_F(GrainLevelOne, AnIdleWaitPointsAtTheWheatBasketAndThenAtTheFarm) {
  const std::string basket = "GrainShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/WSeedsBasket";
  const struct {
    const char* name;
    int frames;
    const char* shown;
    const char* hidden;  // null: nothing to check
  } rows[] = {
      {"one hand on the basket", 480, "GrainShopFloor/GrainHelpCanvas/helpIcon/Hand", "WheatBasketIdleTapHint"},
      {"the toast first", 1320, "NativeToastCanvas/ToastMessage/Box", "ShopCanvas/JumpToFarmHelpIndicator"},
      {"the strip once the toast has gone", 1450, "ShopCanvas/JumpToFarmHelpIndicator", nullptr},
  };
  atCheckpoints(kReplay, rows, [&](const auto& row, const json& d) {
    EXPECT_NE(at(d, row.shown), nullptr) << row.shown << " is shown";
    if (row.hidden) {
      std::string hidden = std::string(row.hidden).find('/') == std::string::npos ? basket + "/" + row.hidden : row.hidden;
      EXPECT_EQ(at(d, hidden), nullptr) << hidden << " is not shown";
    }
    EXPECT_LE(goToFarmPrompts(d).size(), 1u);
  }, [this] { return boughtDir(); });
}

// The tutorial leads the replay: its pointer is on the replay's next tap (the wheat basket, then
// the plate), the second wheat handed over holds the level with the Farm help beside the Farm
// button, the level stays held on the farm and runs again from the first return to the shop,
// with the trip's key kept.
TEST_F(GrainLevelOne, TheTutorialPointsAtEachNextTapAndHoldsForTheFarmTrip) {
  const TutorialMoment moments[] = {
      {470, false, "helpIcon/Hand", "GrainShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/WSeedsBasket"},
      {500, false, "helpIcon/Hand", "GrainShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/WSeeds"},
      {1050, true, "EnterToFarmHelpPanel", "ShopCanvas/JumpToFarmButton"},
      {1075, true, nullptr, "FarmCanvas/GrainGrowPopUp/ActiveFeedPopup/StartTool"},
      {1160, false, nullptr, nullptr},
  };
  expectTutorialMoments(kReplay, [this] { return boughtDir(); }, "GrainShopFloor/GrainHelpCanvas/", moments);
  std::string dir = boughtDir();
  ASSERT_FALSE(kReplay.runTo(dir, 1160).is_discarded());
  EXPECT_EQ(prefAt(dir, "EnterToShopAndEnterToFarmHelpCompletedInGrainShop"), 1);
}

// The pointer shows at the basket while the level's goal panel still fades out over the floor: a
// tap on the basket at once counts (the wheat goes to the plate and the pointer follows it).
TEST_F(GrainLevelOne, TheFirstTapOnTheBasketAsThePointerShowsCounts) {
  std::string dir = boughtDir();
  Replay opening = kReplay.openingTo(dir, 20);
  json d = opening.runTo(boughtDir(), 320);
  ASSERT_FALSE(d.is_discarded());
  ASSERT_NE(at(d, "GrainShopFloor/GrainHelpCanvas/helpIcon/Hand"), nullptr) << "the pointer shows";
  ASSERT_NE(at(d, "TargetCanvas/TargetPopUpPanel"), nullptr) << "the goal panel still fades out";
  std::ofstream(opening.file, std::ios::app) << R"({"frame": 322, "tap": "WSeedsBasket"})" << "\n";
  d = opening.runTo(dir, 380);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(plainText(d, "GrainShopFloor/GrainHelpCanvas/helpIcon/Bubble/helpText"), "Tap on it to Serve..");
  const json* hand = at(d, "GrainShopFloor/GrainHelpCanvas/helpIcon/Hand");
  const json* plate = at(d, "GrainShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/WSeeds");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(plate, nullptr);
  expectPointsAt(*hand, *plate, "helpIcon/Hand", "the wheat on the plate");
}

}  // namespace
