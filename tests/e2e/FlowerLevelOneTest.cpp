// The Flower shop end to end, from outside: bought on the home screen from a wallet that holds its
// price, level 1 won by replayed taps (flower-level-1.jsonl) that follow its tutorial: the
// bouquet maker's slot, the rose basket and the plate, each lit while the level holds, then the
// trip to the farm for roses; the level-end screen, and the way back home with the wallet, the
// stars and the main level kept in the shop's file.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("flower-level-1.jsonl"), "--seed 7"};

class FlowerLevelOne : public FreshFolders {
 protected:
  // The shop is bought by the replay's taps from a wallet that holds its price.
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.FlowerShopUnlockCoins, prices.FlowerShopUnlockGems);
  }
};

TEST_F(FlowerLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  json d = kReplay.runTo(boughtDir(), 3530);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Flower", 1, 30);

  std::string home = boughtDir();
  d = kReplay.runTo(home, 4220);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FlowerDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
}

// Left alone once the lesson's rose is served, the player is pointed at the rose basket the second
// customer's rose needs; in the played level the tutorial's enter-farm help shows once that rose
// is handed over.
TEST_F(FlowerLevelOne, AnIdleWaitPointsAtTheRoseBasketAndAnEmptyBasketAtTheFarm) {
  expectIdleHandAndFarmStrip(kReplay, [this] { return boughtDir(); },
                             "ShopFloor/ShopFloorCanvas/Kitchen/RFlowerBasket/RFlowerBasketIdleTapHint",
                             {.openingEnd = 1040, .idle = 1380, .strip = 1190});
}

// The tutorial leads the replay: its pointer is on the replay's next tap (the maker's slot, the
// rose basket, the plate), each held at a seated customer; the bouquet and the rose the lesson
// asks for go to the first customer, who orders both; the second rose handed over holds the
// level with the Farm help beside the Farm button; the level stays held on the farm until the
// roses are harvested and runs from then on, with the lesson's and the trip's keys kept.
TEST_F(FlowerLevelOne, TheTutorialPointsAtEachNextTapAndHoldsUntilItIsTaken) {
  const TutorialMoment moments[] = {
      {390, true, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/Kitchen/ABqSlot1/ABq"},
      {1005, true, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/Kitchen/RFlowerBasket"},
      {1030, true, "helpIcon/Hand", "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace1/RFlower"},
      {1250, true, "EnterToFarmHelpPanel", "ShopCanvas/JumpToFarmButton"},
      {2190, true, nullptr, "FarmCanvas/FlowerGrowPopUp/ActiveCollectPopup/HarvestTool"},
      {2300, false, nullptr, nullptr},
  };
  expectTutorialMoments(kReplay, [this] { return boughtDir(); }, "ShopFloor/FlowerHelpCanvas/", moments);
  // What each held step has the player serve, a seated customer wants.
  const struct {
    int frame;
    const char* wanted;
  } asked[] = {{390, "ABq"}, {1030, "RFlower"}};
  for (const auto& a : asked) {
    json d = kReplay.runTo(boughtDir(), a.frame);
    ASSERT_FALSE(d.is_discarded());
    std::vector<std::string> w = seatedWishNames(d);
    EXPECT_NE(std::find(w.begin(), w.end(), a.wanted), w.end()) << a.wanted << " wanted at " << a.frame;
  }
  std::string dir = boughtDir();
  ASSERT_FALSE(kReplay.runTo(dir, 2300).is_discarded());
  EXPECT_EQ(prefAt(dir, "isLevel1HelpShowingCompletedInFlowerShop"), 1);
  EXPECT_EQ(prefAt(dir, "EnterToShopAndEnterToFarmHelpCompletedInFlowerShop"), 1);
}

}  // namespace
