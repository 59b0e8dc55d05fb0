// The Animal shop end to end, from outside: bought on the home screen by taps from a wallet that
// holds its price (its key, the wallet and the two spend events checked), level 1 won by replayed
// taps (animal-level-1.jsonl) with six milks, four of them milked from the cow on farm trips, the
// first trip as the tutorial leads it; the level-end screen, the way back home with the wallet,
// the stars and the main level kept in the shop's file, and the next entry at level 2 with the
// milkshake machine and the mango bowl that the first clear opened, behind the milkshake panel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/E2eSupport.h"
#include "game/shell/tuning/DataHolder.h"

namespace {

using namespace e2e;

// The replay plays out the same way on one seed.
const Replay kReplay{replayFile("animal-level-1.jsonl"), "--seed 7"};

class AnimalLevelOne : public FreshFolders {
 protected:
  // The shop is bought by the replay's taps from a wallet that holds its price.
  std::string boughtDir() {
    const orchava::DataHolder prices;
    return freshDirWithWallet(prices.AnimalShopUnlockCoins, prices.AnimalShopUnlockGems);
  }
};

// The map's locked Animal shop opens its unlock panel; its button spends the price, unlocks the
// shop, credits the reward and logs the two spends, coins first.
TEST_F(AnimalLevelOne, TheLockedShopIsBoughtByTapsOnTheHomeScreen) {
  const orchava::DataHolder tuning;
  std::string dir = boughtDir();
  json d = kReplay.runTo(dir, 15);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_NE(at(d, "HomePanels/animalShopPanel"), nullptr) << "the tap on the locked shop opens its unlock panel";
  EXPECT_EQ(prefAt(dir, "AnimalShop"), 0);

  dir = boughtDir();
  d = kReplay.runTo(dir, 25);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(prefAt(dir, "AnimalShop"), 1);
  EXPECT_EQ(prefAt(dir, "TotalCoins"), tuning.unlock_new_shop_reward_coins) << "the price spent, the reward credited";
  EXPECT_EQ(prefAt(dir, "TotalGems"), tuning.unlock_new_shop_reward_gems);
  std::vector<json> spends = analyticsEvents(dir, "spend_virtual_currency");
  ASSERT_EQ(spends.size(), 2u);
  const std::pair<const char*, int> expected[] = {{"Coins", tuning.AnimalShopUnlockCoins},
                                                  {"Gems", tuning.AnimalShopUnlockGems}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(eventParam(spends[i], "virtual_currency_name"), expected[i].first);
    EXPECT_EQ(eventParam(spends[i], "value"), std::to_string(expected[i].second));
    EXPECT_EQ(eventParam(spends[i], "placement"), "Home_Screen");
    EXPECT_EQ(eventParam(spends[i], "item_name"), "Shop_Unlock");
    EXPECT_EQ(eventParam(spends[i], "shop_name"), "Animal_Shop");
  }
  EXPECT_EQ(analyticsEvents(dir, "AnimalShop_Unlocked").size(), 1u);
}

// The cow's food lands on the tool's release at frame 951 and the cow gives milk 15 s later:
// 900 frames of 1/60 s on the headless clock (the tutorial's hold stops the level's clock, not
// the farm's), so it is ready at frame 1851 and not before.
TEST_F(AnimalLevelOne, TheFedCowIsReadyNineHundredFramesLater) {
  const struct {
    int frames;
    const char* state;
  } rows[] = {{1850, "Idle"}, {1851, "Ready"}};
  for (const auto& row : rows) {
    json d = kReplay.runTo(boughtDir(), row.frames);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(fieldAt(d, "GameManagers/Farm/CowPasture/Cow0", "animatorState"), row.state) << "at frame " << row.frames;
  }
}

TEST_F(AnimalLevelOne, LevelOneIsWonWithTheCowsMilkAndTheGameReturnsHomeAndEntersLevelTwo) {
  json d = kReplay.runTo(boughtDir(), 3650);
  ASSERT_FALSE(d.is_discarded());
  int earned = expectLevelWon(d, "Animal", 1, 15);
  const std::string milkShake = "AnimalShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/MilkShakeStation/MilkShakeMachine0";
  const std::string mango = "AnimalShopFloor/ShopFloorCanvas/FlavorBowls/MangoFlavor";
  EXPECT_FALSE(at(d, milkShake)) << "level 1 plays without the milkshake machine";
  EXPECT_FALSE(at(d, mango));

  std::string home = boughtDir();
  d = kReplay.runTo(home, 3950);
  ASSERT_FALSE(d.is_discarded());
  expectBackHome(d, home, {.shopFile = "AnimalDB", .level = 1, .mainLevel = 2, .leastStars = 1, .coins = 500 + earned});
  EXPECT_EQ(intAt(home + "/AnimalDB", "SELECT Status FROM Animals WHERE AnimalName='Cow' AND Id=0"), 1)
      << "the cow fed on the last farm trip is saved on the way home";

  std::string next = boughtDir();
  d = kReplay.runTo(next, 4550);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Animal");
  EXPECT_EQ(intAt(next + "/AnimalDB", "SELECT CurrentLevel FROM CurrentTable"), 2);
  EXPECT_TRUE(at(d, milkShake)) << "the first clear of level 1 opened the milkshake machine";
  EXPECT_TRUE(at(d, mango)) << "and the mango bowl";
  // Level 2's first start opens the milkshake panel, and its customers wait for its close.
  EXPECT_NE(at(d, "AnimalShopFloor/AnimalHelpPanels/milkShakeHelp/Card/Inner/OkButton"), nullptr);
  EXPECT_EQ(prefAt(next, "AH2"), 1);
  EXPECT_EQ(plainText(d, "ShopCanvas/TimePanel/LevelTimeText"), "85") << "the clock has not started";
}

// Left alone once the shop is bought, the player is pointed at the milk basket the first customers
// want; in the played level the Farm button's strip shows while a basket is empty.
TEST_F(AnimalLevelOne, AnIdleWaitPointsAtTheMilkBasketAndAnEmptyBasketAtTheFarm) {
  expectIdleHandAndFarmStrip(kReplay, [this] { return boughtDir(); },
                             "AnimalShopFloor/ShopFloorCanvas/Kitchen/KitchenContent/Baskets/MilkBasket/MilkTrayIdleTapHint");
}

// The tutorial leads the replay: level 1 runs from its start; the second milk handed over holds
// the level with the cow-feeding panel over the floor and, once it is closed, the Farm help at
// the Farm button; the level stays held on the farm until the cow's milk is collected, which
// lets it run with the Shop help at the Shop button; the keys of level 1 and the trip are kept.
TEST_F(AnimalLevelOne, TheTutorialSendsThePlayerToTheCowAtTheSecondMilkAndHoldsUntilItsMilk) {
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  struct Moment {
    int frame;
    bool held;            // the clock shows the same time a second earlier
    const char* shown;    // the panel or help shown; null: none
    const char* nextTap;  // what the replay taps next
  };
  const Moment moments[] = {
      {640, false, nullptr, nullptr},
      {850, true, "AnimalShopFloor/AnimalHelpPanels/cowFeedingHelp",
       "AnimalShopFloor/AnimalHelpPanels/cowFeedingHelp/Card/Inner/OkButton"},
      {885, true, "AnimalShopFloor/AnimalHelpCanvas/EnterToFarmHelpPanel", "ShopCanvas/JumpToFarmButton"},
      {1840, true, nullptr, "FarmCanvas/JumpToShopButton"},
      {1990, false, "GameManagers/AnimalFarmHelpCanvas/EnterToShopHelpPanel", "FarmCanvas/JumpToShopButton"},
      {2100, false, nullptr, nullptr},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.frame);
    json before = kReplay.runTo(boughtDir(), m.frame - 60);
    json d = kReplay.runTo(boughtDir(), m.frame);
    ASSERT_FALSE(d.is_discarded() || before.is_discarded());
    int was = numberAt(before, shopTime), now = numberAt(d, shopTime);
    if (m.held) EXPECT_EQ(now, was) << "the level is held";
    else EXPECT_LT(now, was) << "the level runs";
    EXPECT_EQ(at(d, "AnimalShopFloor/AnimalHelpPanels/cowFeedingHelp") != nullptr,
              m.shown && std::string(m.shown).ends_with("cowFeedingHelp"));
    if (!m.shown) {
      EXPECT_EQ(at(d, "AnimalShopFloor/AnimalHelpCanvas/EnterToFarmHelpPanel"), nullptr);
      EXPECT_EQ(at(d, "GameManagers/AnimalFarmHelpCanvas/EnterToShopHelpPanel"), nullptr);
      if (m.nextTap) EXPECT_NE(at(d, m.nextTap), nullptr) << m.nextTap << " shows";
      continue;
    }
    const json* shown = at(d, m.shown);
    const json* target = at(d, m.nextTap);
    ASSERT_NE(shown, nullptr) << m.shown << " shows";
    ASSERT_NE(target, nullptr) << m.nextTap << " shows";
    expectPointsAt(*shown, *target, m.shown, m.nextTap);
  }
  std::string dir = boughtDir();
  ASSERT_FALSE(kReplay.runTo(dir, 1990).is_discarded());
  for (const char* key : {"AH1", "AH01", "EnterToShopAndEnterToFarmHelpCompletedInAnimalShop"})
    EXPECT_EQ(prefAt(dir, key), 1) << key;
}

}  // namespace
