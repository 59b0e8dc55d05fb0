// The daily gift box: what it holds, its grant, and one opening a day.
#include "../shell/ShellTestSupport.h"

#include "engine/core/Random.h"
#include "game/meta/DailyGift.h"
#include "game/meta/DailyRewards.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameController.h"

namespace {

using namespace shelltest;
using orchava::Currency;
using orchava::DailyGift;
using orchava::DailyRewards;
using orchava::Wallet;

class DailyGiftTest : public ShellTest {
 protected:
  void SetUp() override {
    enter(0);
    // The argument true makes the search take in inactive objects, so the box is found although
    // the panel has not been shown yet.
    gift = DailyRewards::instance->dailyRewardPanel->getComponentInChildren<DailyGift>(true);
    ASSERT_TRUE(gift);
  }
  // The panel shown (the box set up), the box opened and its animation played out.
  std::pair<int, int> openOnce() {
    // The result is what was gained, not what is owned, so a test can open box after box without
    // resetting the wallet. The frame after showing the panel lets the box be set up before it is
    // opened.
    int coins = Wallet::total(Currency::Coins), gems = Wallet::total(Currency::Gems);
    DailyRewards::instance->ShowDailyRewardsPanel();
    app().frames(1);
    gift->OpenGiftBox();
    app().runFor(1.6);
    EXPECT_FALSE(ov::shown(DailyRewards::instance->dailyRewardPanel.get()));
    return {Wallet::total(Currency::Coins) - coins, Wallet::total(Currency::Gems) - gems};
  }
  void nextDay() { app().clock().advance(24 * 3600); }
  // A reference to the live tuning values: what a test writes here is what the next gift uses.
  static orchava::DataHolder& tuning() { return *orchava::GameController::instance->dataHolder; }
  DailyGift* gift = nullptr;
};

TEST_F(DailyGiftTest, ANewPlayersFirstSevenGiftsAreGemsThenEitherAtRandom) {
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(openOnce(), std::make_pair(0, tuning().DailyRewardsDiamondCount)) << "gift " << i;
    nextDay();
  }
  EXPECT_EQ(app().prefs().getInt("IsUserCollectedFirstSevenDaysReward"), 7);
  // The fixed seed makes the twelve draws the same on each run. Unseeded, a run of one kind only
  // would now and then fail the two checks after the loop.
  ov::Random::seed(7);
  int coinGifts = 0, gemGifts = 0;
  for (int i = 0; i < 12; ++i) {
    auto [coins, gems] = openOnce();
    // Exactly one currency may grow, by its full tuned amount. The tally after it takes a gain of
    // coins as the sign of a coin gift.
    EXPECT_TRUE((coins == tuning().DailyRewardsCoinsCount && gems == 0) ||
                (coins == 0 && gems == tuning().DailyRewardsDiamondCount));
    (coins ? coinGifts : gemGifts)++;
    nextDay();
  }
  EXPECT_GT(coinGifts, 0);
  EXPECT_GT(gemGifts, 0);
  EXPECT_EQ(app().prefs().getInt("IsUserCollectedFirstSevenDaysReward"), 7);
}

TEST_F(DailyGiftTest, ANoughtGemGiftComesAsCoinsAndTheButtonShowsWhatTheBoxHolds) {
  tuning().DailyRewardsDiamondCount = 0;
  DailyRewards::instance->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_EQ(gift->GiftID, "Gems");
  EXPECT_EQ(gift->collectButtonCoinsCountText->text, "0");
  DailyRewards::instance->CloseDailyRewardPanel();
  app().frames(1);
  // Showing and closing the panel did not use up the day, so the box still opens. It was announced
  // as 0 gems but pays the coin amount, and it counts as one of the first seven gifts.
  EXPECT_EQ(openOnce(), std::make_pair(tuning().DailyRewardsCoinsCount, 0));
  EXPECT_EQ(app().prefs().getInt("IsUserCollectedFirstSevenDaysReward"), 1);
  EXPECT_EQ(gift->giftCountText->text, std::to_string(tuning().DailyRewardsCoinsCount));
}

TEST_F(DailyGiftTest, OpenedOnADayAheadTheBoxStaysShutTodayAndOpensTomorrow) {
  const ov::DateTime real = app().clock().localNow();
  app().clock().set(real.addDays(30));
  EXPECT_NE(openOnce(), std::make_pair(0, 0));
  // The last opening now lies 30 days in the future. Waiting for the clock to pass that date would
  // keep the box shut for a month; the rule is that only today is lost.
  app().clock().set(real);
  DailyRewards::instance->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_FALSE(ov::shown(gift->collectButton->gameObject())) << "no second gift from the clock set back";
  DailyRewards::instance->CloseDailyRewardPanel();
  app().frames(1);
  nextDay();
  EXPECT_NE(openOnce(), std::make_pair(0, 0)) << "the next day opens, not a month on";
}

TEST_F(DailyGiftTest, TheBoxOpensOnceADayAndCollectsNoDailyReward) {
  app().prefs().setInt("DailyRewardsInARow", 3);
  EXPECT_NE(openOnce(), std::make_pair(0, 0));
  EXPECT_EQ(app().prefs().getInt("DailyRewardsInARow"), 3);
  DailyRewards::instance->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_FALSE(ov::shown(gift->collectButton->gameObject()));
  int coins = Wallet::total(Currency::Coins), gems = Wallet::total(Currency::Gems);
  // Both steps are called directly, past the hidden button, so the refusal must sit in the methods
  // themselves. The 1.6 seconds give a wrongly started opening time to pay out before the totals
  // are compared.
  gift->OpenGiftBox();
  gift->AddGift();
  app().runFor(1.6);
  EXPECT_EQ(Wallet::total(Currency::Coins), coins);
  EXPECT_EQ(Wallet::total(Currency::Gems), gems);
  DailyRewards::instance->CloseDailyRewardPanel();
  app().frames(1);
  nextDay();
  DailyRewards::instance->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_TRUE(ov::shown(gift->collectButton->gameObject()));
}

}  // namespace
