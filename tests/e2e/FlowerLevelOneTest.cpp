// The Flower shop end to end, from outside: bought on the home screen from a wallet that holds its
// price, level 1 won by replayed taps (flower-level-1.jsonl) with roses and the
// bouquet maker, the level-end screen, and the way back home with the wallet, the stars and the
// main level kept in the shop's file.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("flower-level-1.jsonl")};

class FlowerLevelOne : public FreshFolders {
 protected:
  // The shop is bought by the replay's taps from a wallet that holds its price.
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.FlowerShopUnlockCoins, prices.FlowerShopUnlockGems);
  }
};

TEST_F(FlowerLevelOne, LevelOneIsWonByReplayedTapsAndTheGameReturnsHome) {
  json d = kReplay.runTo(boughtDir(), 6660);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Flower", 1, 30);

  std::string home = boughtDir();
  d = kReplay.runTo(home, 7310);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "FlowerDB", .level = 1, .mainLevel = 2, .leastStars = 2, .coins = 500 + earned});
}

// Left alone once the shop is bought, the player is pointed at the rose basket the first customers
// want; in the played level the Farm button's strip shows while a basket is empty.
TEST_F(FlowerLevelOne, AnIdleWaitPointsAtTheRoseBasketAndAnEmptyBasketAtTheFarm) {
  expectIdleHandAndFarmStrip(kReplay, [this] { return boughtDir(); },
                             "ShopFloor/ShopFloorCanvas/Kitchen/RFlowerBasket/RFlowerBasketIdleTapHint");
}

}  // namespace
