// The kitchen upgrade panel end to end, from outside: a fresh folder, Veg levels 1 and 2 won by
// replayed taps and their lessons (veg-kitchen-upgrade.jsonl), the level-3 lesson in the panel (the juice mixer's
// first step free), the table's first step bought, and level 3 started with both on its floor.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("veg-kitchen-upgrade.jsonl"), "--seed 7"};
const std::string kPanel = "CommonCanvas/KitchenUpgradePanel/Card/Inner/";
const std::string kVeg = kPanel + "Content/VegShopAllItems/";

class VegKitchenUpgrade : public e2e::FreshFolders {};

TEST_F(VegKitchenUpgrade, TheLessonGivesTheMixerATableStepIsBoughtAndLevelThreeHasBoth) {
  // The panel open on the lesson, before the mixer is tapped.
  std::string before = freshDir();
  json d = kReplay.runTo(before, 21430);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["sceneIndex"], 0);
  EXPECT_NE(at(d, kPanel + "VegShopMixerForceUpgradeHelp"), nullptr) << "the lesson's banner";
  EXPECT_NE(at(d, kVeg + "Mixer/BuyButton/Recommended"), nullptr) << "the mixer is the one marked";
  EXPECT_EQ(at(d, kVeg + "PopCorn/BuyButton/Recommended"), nullptr);
  EXPECT_NE(at(d, kVeg + "CaJuice/Lock"), nullptr) << "above the main level: locked";
  EXPECT_EQ(plainText(d, kVeg + "CaJuice/Lock/LevelText"), "Level 13");
  const std::string farming0 = before + "/FarmingDB";
  EXPECT_EQ(intAt(farming0, "SELECT Levels FROM MainTable"), 3);
  int coins = prefAt(before, "TotalCoins"), gems = prefAt(before, "TotalGems");
  int tableCoins = intAt(farming0, "SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='TPlacing' AND Status=0");
  int tableGems = intAt(farming0, "SELECT Gems FROM UpgradeItemsDetails WHERE ItemName='TPlacing' AND Status=0");
  ASSERT_GE(coins, tableCoins);
  EXPECT_EQ(plainText(d, kVeg + "TPlacing/BuyButton/CoinsText"), std::to_string(tableCoins));

  // The whole replay: level 3 has started.
  std::string dir = freshDir();
  d = kReplay.runTo(dir, 22160);
  ASSERT_FALSE(d.is_discarded());
  const std::string farming = dir + "/FarmingDB";
  // Charged for the table only, the file's copy with the totals.
  EXPECT_EQ(prefAt(dir, "TotalCoins"), coins - tableCoins);
  EXPECT_EQ(prefAt(dir, "TotalGems"), gems - tableGems);
  EXPECT_EQ(intAt(farming, "SELECT Coins FROM MainTable"), coins - tableCoins);
  EXPECT_EQ(intAt(farming, "SELECT Gems FROM MainTable"), gems - tableGems);
  EXPECT_EQ(prefAt(dir, "ForceUpgradeButtonHelpCompleted"), 1);
  EXPECT_EQ(intAt(farming, "SELECT State FROM ShopUpdate WHERE Name='Mixer'"), 1);
  EXPECT_EQ(intAt(farming, "SELECT Status FROM Machines WHERE MachineName='JMachine'"), 1);
  EXPECT_EQ(intAt(farming, "SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 1);
  EXPECT_EQ(intAt(farming, "SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'"), 3);
  // On level 3's floor: the mixer at its first step with a second glass, and a third plate.
  EXPECT_EQ(d["sceneIndex"], 1);
  const std::string kitchen = "ShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/JuiceMixerStation/";
  EXPECT_EQ(fieldAt(d, kitchen + "JuiceMixer/JMachine", "sprite"), "JM1");
  EXPECT_EQ(at(d, kitchen + "JuiceGlassLock2"), nullptr);
  EXPECT_NE(at(d, kitchen + "JuiceGlassLock3"), nullptr);
  EXPECT_EQ(at(d, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace3/Lock3"), nullptr);
  EXPECT_NE(at(d, "ShopFloor/ShopFloorCanvas/TablePlaces/TablePlace4/Lock4"), nullptr);
}

}  // namespace
