// The instant upgrade end to end, from outside: the kitchen-upgrade replay (Veg levels 1 and 2
// won, the level-3 lesson, level 3 started with three plates) goes on in level 3 with a tap on
// the fourth plate's lock and the popup's buy button; the plate opens at once, the level runs
// on, and the wallet and the rows hold the step's price and state.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

constexpr int kTapLock = 22260, kTapBuy = 22300, kEnd = 22360;

// The kitchen replay with the level-3 taps after it, written into dir.
Replay instantReplay(const std::string& dir) {
  std::ifstream in(replayFile("veg-kitchen-upgrade.jsonl"));
  std::ofstream out(dir + "/instant.jsonl");
  out << in.rdbuf() << "\n";
  out << "{\"frame\": " << kTapLock << ", \"tap\": \"ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace4/Lock4\"}\n";
  out << "{\"frame\": " << kTapBuy << ", \"tap\": \"ShopCanvas/InstantUnlockPanel/Card/Inner/InstantInfo/BuyButton\"}\n";
  return {dir + "/instant.jsonl", "--seed 7"};
}

class VegInstantUpgrade : public e2e::FreshFolders {};

// A first start's wallet does not pay the table's second step: the player starts with more.
constexpr int kCoins = 5000, kGems = 100;

TEST_F(VegInstantUpgrade, ALockedPlateIsBoughtInTheLevelAndOpensAtOnce) {
  // Level 3 running, just before the tap.
  std::string before = freshDirWithWallet(kCoins, kGems);
  json d = instantReplay(before).runTo(before, kTapLock - 1);
  ASSERT_FALSE(d.is_discarded());
  ASSERT_EQ(d["sceneIndex"], 1);
  ASSERT_NE(at(d, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace4/Lock4"), nullptr);
  const std::string farming0 = before + "/FarmingDB";
  ASSERT_EQ(intAt(farming0, "SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 1);
  int coins = prefAt(before, "TotalCoins"), gems = prefAt(before, "TotalGems");
  int stepCoins = intAt(farming0, "SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TPlacing' AND Status=1");
  int stepGems = intAt(farming0, "SELECT Gems FROM UpgradeItemsDetails WHERE ItemName='TPlacing' AND Status=1");
  ASSERT_GE(coins, stepCoins);
  ASSERT_GE(gems, stepGems);

  // The offer over the floor, the level paused.
  std::string offer = freshDirWithWallet(kCoins, kGems);
  d = instantReplay(offer).runTo(offer, kTapBuy - 1);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_NE(at(d, "ShopCanvas/InstantUnlockPanel/Card/Inner/InstantInfo"), nullptr);
  EXPECT_EQ(plainText(d, "ShopCanvas/InstantUnlockPanel/Card/Inner/InstantInfo/ReqCoins"), std::to_string(stepCoins));
  EXPECT_EQ(plainText(d, "ShopCanvas/InstantUnlockPanel/Card/Inner/InstantInfo/ReqGems"), std::to_string(stepGems));

  // Bought: charged once, stored, the plate open and the popup gone.
  std::string dir = freshDirWithWallet(kCoins, kGems);
  d = instantReplay(dir).runTo(dir, kEnd);
  ASSERT_FALSE(d.is_discarded());
  const std::string farming = dir + "/FarmingDB";
  EXPECT_EQ(prefAt(dir, "TotalCoins"), coins - stepCoins);
  EXPECT_EQ(prefAt(dir, "TotalGems"), gems - stepGems);
  EXPECT_EQ(intAt(farming, "SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 2);
  EXPECT_EQ(intAt(farming, "SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'"), 4);
  EXPECT_EQ(d["sceneIndex"], 1);
  EXPECT_EQ(at(d, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace4/Lock4"), nullptr) << "open at once";
  EXPECT_NE(at(d, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace5/Lock5"), nullptr);
  EXPECT_EQ(at(d, "ShopCanvas/InstantUnlockPanel"), nullptr) << "closed 0.6 s after the purchase";
}

}  // namespace
