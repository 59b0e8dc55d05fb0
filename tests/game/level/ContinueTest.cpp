// The continue offer of a lost level: the variant each ContinueGameMode makes, paying with gems,
// the rewarded video through the advertising stand-in, what a continue gives (time, customers
// from the first order row, boosters) and the decline.
#include <gtest/gtest.h>

#include "LevelEndSupport.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "game/level/gameover/ThreeCustomersOffer.h"
#include "game/shell/Toasts.h"
#include "support/ShopScene.h"

namespace {

using namespace endtest;

// A lost level whose continue panel is open.
void loseAndWait(EndLevel& lv) {
  // The arguments are coins, elapsed seconds and servable customers. 10 coins miss the target of
  // 50 and 60 seconds use up the clock, so the level is lost for time with two customers still to
  // serve.
  lv.at(10, 60, 2);
  // The decision holds the level and starts the processing overlay. The continue panel comes up
  // when the overlay's waits are over, so the overlay has to run before the panel can be looked
  // at.
  lv.decision->checkGameOver();
  lv.runOverlay();
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_TRUE(shown(lv.panels->levelContinuePanel));
}

// AutoMode offers gems while LevelFailureCount is below the allowed attempts and adds one each
// time. With 2 attempts a count of 0 becomes 1, 1 becomes 2, and at 2 the automatic variant opens
// and the count stays. With 0 attempts the automatic variant opens at once. The two fixed modes
// leave the count alone.
TEST(Continue, EachModeOpensItsVariant) {
  struct Case {
    const char* mode;
    int attempts;  // ContinueGameAutoModeAttempt
    int counterBefore;
    const char* variant;
    int counterAfter;
  };
  const Case cases[] = {
      {"AutoMode", 2, 0, "ContinueWithGemsPanel", 1},
      {"AutoMode", 2, 1, "ContinueWithGemsPanel", 2},
      {"AutoMode", 2, 2, "ContinueWithAutoModePanel", 2},
      {"AutoMode", 0, 0, "ContinueWithAutoModePanel", 0},
      {"VideoAd", 2, 0, "ContinueWithWatchVideoPanel", 0},
      {"Diamond", 2, 0, "ContinueWithGemsPanel", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.counterBefore));
    EndLevel lv(kFruitShop);
    // The mode, the attempts and the count have to be in place before loseAndWait, since the
    // variant is picked on the way to the open panel.
    tuning().ContinueGameMode = c.mode;
    tuning().ContinueGameAutoModeAttempt = c.attempts;
    Prefs::setInt("LevelFailureCount", c.counterBefore);
    loseAndWait(lv);
    OffersGameOver* o = lv.panels;
    // Counting the open variants also catches an offer that opens none, which the name check
    // inside the loop would let pass.
    int open = 0;
    for (auto* v : {&o->continueWithGemsPanel, &o->continueWithWatchVideoPanel, &o->continueWithAutoModePanel})
      if (shown(*v)) {
        ++open;
        EXPECT_EQ((*v)->name, c.variant);
      }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(Prefs::getInt("LevelFailureCount"), c.counterAfter);
  }
}

// The offer shows the smaller of the tuned extra customers and the level's own total: with 5 tuned
// and a level of 3 the panel reads 3. The seconds appear twice, as a bare number and as the
// timer's "+30s".
TEST(Continue, TheVariantsShowThePriceTheSecondsAndTheCustomers) {
  EndLevel lv(kGrainShop);
  tuning().ContinueGameRequiredGems = 7;
  tuning().OutOfTimeOrCustomersPanelExtraTimeInSeconds = 30;
  tuning().OutOfTimeOrCustomersPanelExtraCustomers = 5;
  lv.spawner->totalCustomersCount = 3;  // a level of 3 customers: the offer gives 3
  tuning().ContinueGameMode = "Diamond";
  loseAndWait(lv);
  OffersGameOver* o = lv.panels;
  EXPECT_EQ(text(o->continueWithGemsPanelTitle), "OUT OF TIME");
  EXPECT_EQ(text(o->continueWithGemsPanelGemsText), "7");
  EXPECT_EQ(text(o->continueWithGemsPanelExtraTimeText), "30");
  EXPECT_EQ(text(o->continueWithGemsPanelExtraCustomersText), "3");
  EXPECT_EQ(text(o->ContinueWithGemsPanelTimerText), "+30s");

  // The automatic variant's video offer promises what it gives.
  EndLevel auto_(kGrainShop);
  // With 0 attempts AutoMode skips its gems-only offers and goes straight to the automatic
  // variant. The price of 7 and the 30 seconds tuned above are expected here too.
  tuning().ContinueGameMode = "AutoMode";
  tuning().ContinueGameAutoModeAttempt = 0;
  loseAndWait(auto_);
  EXPECT_EQ(text(auto_.panels->continueWithAutoModePanelLeftPopUpGemsText), "7");
  EXPECT_EQ(text(auto_.panels->continueWithAutoModePanelLeftPopUpExtraTimeText), "30");
  // The right pop-up is the video's side. It reads 5 and not the tuned 30, because a video watched
  // on this variant gives 5 seconds; the gems on the left still buy the full 30.
  EXPECT_EQ(text(auto_.panels->continueWithAutoModePanelRightPopUpExtraTimeText), "5");
  EXPECT_EQ(text(auto_.panels->ContinueWithAutoModePanelRightTimerText), "+5s");
}

TEST(Continue, GemsBuyExtraTimeAndCustomersFromTheFirstOrderRow) {
  struct Case {
    int shop;
    int helpShown;  // "isBoostersHelpShown"
    bool boosters;
  };
  // The Grain shop gives its boosters with the continue even when the help flag is 0. The Veg shop
  // gives them once "isBoostersHelpShown" is 1, so it is tried with both values.
  for (Case c : {Case{kGrainShop, 0, true}, Case{kVegShop, 0, false}, Case{kVegShop, 1, true}}) {
    SCOPED_TRACE(c.shop * 10 + c.helpShown);
    EndLevel lv(c.shop, 6, [&] { Prefs::setInt("isBoostersHelpShown", c.helpShown); });
    tuning().ContinueGameMode = "Diamond";
    tuning().ContinueGameRequiredGems = 5;
    tuning().OutOfTimeOrCustomersPanelExtraTimeInSeconds = 30;
    tuning().OutOfTimeOrCustomersPanelExtraCustomers = 4;
    Prefs::setInt("TotalGems", 5);  // exactly the price
    // Values other than 0, so that the return to the first order row shows up in the checks for 0
    // below.
    lv.spawner->productId = 9;
    lv.spawner->curCustomers = 5;
    loseAndWait(lv);

    lv.panels->LevelContinueWithGems();
    lv.panels->LevelContinueWithGems();  // a second tap pays nothing more
    lv.app->frames(2);
    EXPECT_EQ(Prefs::getInt("TotalGems"), 0);
    EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
    EXPECT_FALSE(lv.m->isGamePaused);
    EXPECT_EQ(lv.decision->stage(), Stage::Playing);
    // The bought seconds replace the level's limit and are not added to it: the limit is now 30,
    // and the clock text starts from the same number.
    EXPECT_FLOAT_EQ(lv.m->lvlReqSeconds, 30);
    EXPECT_EQ(text(lv.m->shopLevelTimeText), "30");
    // The servable count was 2 when the level was lost and is now 4, the extra customers alone.
    // Nobody was seated, so there is no one to add to them.
    EXPECT_EQ(lv.spawner->ServableCustomersCount, 4);
    EXPECT_EQ(lv.spawner->levelCustomers, 4);
    EXPECT_EQ(lv.spawner->totalCustomersCount, 4);
    EXPECT_EQ(lv.spawner->productId, 0);
    EXPECT_EQ(lv.spawner->curCustomers, 0);
    EXPECT_EQ(text(lv.spawner->visitingCustomer), "4");
    EXPECT_EQ(lv.m->isDoubleCrop, c.boosters);
    EXPECT_EQ(lv.m->isVIPBooster, c.boosters);

    // The continued level ends through the same decision, with a new offer.
    lv.spawner->levelCustomers = 0;
    // With levelCustomers at 0 nobody more comes in, and the 4 servable customers stay unserved.
    // That leaves the clock to end the level, and the limit of 40 * 60 gives it room to pass the
    // 30 seconds.
    lv.app->runUntil([&] { return lv.decision->stage() != Stage::Playing; }, 40 * 60);
    EXPECT_EQ(lv.decision->stage(), Stage::Offering);
    // Despite its name timeLeftInSeconds counts upwards: at the second time-up it has reached the
    // new limit of 30.
    EXPECT_GE(lv.m->timeLeftInSeconds, 30);
  }
}

TEST(Continue, GemsAreTakenOnlyWhenTheContinueHappens) {
  {
    EndLevel lv(kFlowerShop);
    tuning().ContinueGameMode = "Diamond";
    tuning().ContinueGameRequiredGems = 5;
    // One gem short of the price of 5: the error pop-up opens over the offer, which stays open
    // with the gems untouched.
    Prefs::setInt("TotalGems", 4);
    loseAndWait(lv);
    lv.panels->LevelContinueWithGems();
    lv.app->frames(2);
    EXPECT_EQ(Prefs::getInt("TotalGems"), 4);
    EXPECT_TRUE(shown(Offers::instance->gemsErrorPopUp));
    EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
    EXPECT_EQ(lv.decision->stage(), Stage::Offering);
  }
  {
    // A price below 0 is a spend the wallet refuses: no free continue, no spend logged.
    EndLevel lv(kFlowerShop);
    tuning().ContinueGameMode = "Diamond";
    // A balance of 20 covers a price of -50, so comparing the two would let the continue through,
    // and subtracting the price would raise the balance to 70. Refusing the spend keeps it at 20
    // and the level on hold.
    tuning().ContinueGameRequiredGems = -50;
    Prefs::setInt("TotalGems", 20);
    loseAndWait(lv);
    // Remembers where the event log ends, so that the loop below looks at the events of this
    // attempt and not at earlier ones.
    std::size_t logged = ov::Analytics::events().size();
    lv.panels->LevelContinueWithGems();
    lv.app->frames(2);
    EXPECT_EQ(Prefs::getInt("TotalGems"), 20);
    EXPECT_EQ(lv.decision->stage(), Stage::Offering);
    EXPECT_TRUE(lv.m->isGamePaused);
    for (std::size_t i = logged; i < ov::Analytics::events().size(); ++i)
      EXPECT_NE(ov::Analytics::events()[i].name, "spend_virtual_currency");
  }
  {
    // The stored shop number names no shop: nothing can continue, nothing is paid.
    EndLevel lv(kFlowerShop);
    tuning().ContinueGameMode = "Diamond";
    Prefs::setInt("TotalGems", 50);
    loseAndWait(lv);
    // Written after the panel is open, so the loss and the offer run with a valid shop and the
    // continue itself is what meets the bad number.
    Prefs::setInt("UserPlayingShop", 9);
    lv.panels->LevelContinueWithGems();
    lv.app->frames(2);
    EXPECT_EQ(Prefs::getInt("TotalGems"), 50);
    EXPECT_TRUE(lv.m->isGamePaused);
  }
}

// The reward hangs on the video being watched to its end: closed early, it leaves the offer open
// and the level undecided. The same call serves both variants, but VideoAd gives the tuned 30
// seconds and AutoMode its own 5.
TEST(Continue, ARewardedVideoContinuesThroughTheAdvertisingStandIn) {
  struct Case {
    const char* what;
    const char* mode;
    bool videoLoads, earned;
    bool continues;
    int seconds;
  };
  const Case cases[] = {
      {"video watched", "VideoAd", true, true, true, 30},
      {"video closed early", "VideoAd", true, false, false, 0},
      {"video on the automatic variant", "AutoMode", true, true, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndLevel lv(kAnimalShop);
    tuning().ContinueGameMode = c.mode;
    tuning().ContinueGameAutoModeAttempt = 0;
    tuning().OutOfTimeOrCustomersPanelExtraTimeInSeconds = 30;
    loseAndWait(lv);
    {
      endtest::NextVideo video(c.earned);
      lv.panels->ContinueWithWatchVideo();
      // The reward kind tells a level continue apart from the other uses of rewarded videos.
      EXPECT_EQ(endtest::watchVideo(*lv.app), RewardVideo::LEVELCONTINUE);
    }
    EXPECT_EQ(lv.decision->stage(), c.continues ? Stage::Playing : Stage::Offering);
    EXPECT_EQ(shown(lv.panels->levelContinuePanel), !c.continues);
    if (c.continues) {
      EXPECT_FLOAT_EQ(lv.m->lvlReqSeconds, float(c.seconds));
    }
  }
}

// No video is prepared here, so both runs fail to play one and differ in the message: the video's
// own load error when online, the connection message when offline. Either way the offer stays
// open, and the player can still choose.
TEST(Continue, WithoutAVideoThePlayerIsToldWhy) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    EndLevel lv(kAnimalShop);
    tuning().ContinueGameMode = "VideoAd";
    loseAndWait(lv);
    endtest::Connectivity net(online);
    lv.panels->ContinueWithWatchVideo();
    // The connectivity check answers from the network thread: wait in real time.
    lv.app->runUntilReal([] { return NativeToast::instance && NativeToast::instance->isShowing(); }, 5);
    ASSERT_TRUE(NativeToast::instance);
    EXPECT_EQ(NativeToast::instance->shownText(),
              online ? "No fill." : OffersGameOver::kNoConnection)
        << "online, the video that could not load says why";
    EXPECT_EQ(lv.decision->stage(), Stage::Offering);
    EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
  }
}

TEST(Continue, SeatedCustomersStillCountAfterAContinue) {
  EndLevel lv(kFruitShop);
  tuning().ContinueGameMode = "Diamond";
  tuning().OutOfTimeOrCustomersPanelExtraCustomers = 3;
  Prefs::setInt("TotalGems", 20);
  // One customer comes in and sits down before the clock runs out.
  lv.spawner->levelCustomers = 1;
  // Waits until the customer is in the active list, because the continue counts the customers it
  // finds there.
  ASSERT_TRUE(lv.app->runUntil([&] { return lv.spawner->totalActiveCustomers.size() == 1; }, 600));
  loseAndWait(lv);
  lv.panels->LevelContinueWithGems();
  lv.app->frames(2);
  // The three new customers and the one still waiting.
  EXPECT_EQ(lv.spawner->levelCustomers, 3);
  // The count is built anew from 3 new and 1 seated customer. Adding the 3 to the count of 2 that
  // loseAndWait left would give 5.
  EXPECT_EQ(lv.spawner->ServableCustomersCount, 4);
}

TEST(Continue, DecliningEndsTheLevelLost) {
  EndLevel lv(kFlowerShop);
  tuning().ContinueGameMode = "Diamond";
  Prefs::setInt("TotalCoins", 100);
  loseAndWait(lv);
  lv.panels->LevelContinuePanelClose();
  EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
  EXPECT_TRUE(lv.m->isGameOver);
  EXPECT_TRUE(lv.m->isGamePaused);  // the later shops also hold the ended level
  EXPECT_TRUE(lv.m->isHeld(LevelHold::levelEndScreen));
  EXPECT_FALSE(lv.m->isHeld(LevelHold::continueOffer)) << "the offer's hold went with its panel";
  // The level is held by its own pause state and not by the time scale, so the waits that lead to
  // the end panel go on running.
  EXPECT_EQ(ov::Time::timeScale, 1.f);
  lv.runToPanel();
  EXPECT_TRUE(shown(lv.panels->LevelFail));
  EXPECT_EQ(Prefs::getInt("TotalCoins"), 110);  // the lost level's coins are credited
}

// In the Veg shop closing the offer asks the level challenge first. When that answers true its
// warning takes over, and the level stays in the Offering stage until ShowGameOver completes the
// decline.
TEST(Continue, TheVegDeclinePassesThroughTheLevelChallengeWarning) {
  EndLevel lv(kVegShop);
  tuning().ContinueGameMode = "Diamond";
  bool warningOpen = false;
  spies::LevelChallengeSpy challenge;
  challenge.f = [&] { return warningOpen = true; };
  orchava::ShopContext::of(lv.m)->seams.challenge = &challenge;
  loseAndWait(lv);
  lv.panels->LevelContinuePanelClose();
  EXPECT_TRUE(warningOpen);
  EXPECT_FALSE(lv.m->isGameOver);
  EXPECT_EQ(lv.decision->stage(), Stage::Offering);
  lv.decision->ShowGameOver();  // the warning was closed
  EXPECT_TRUE(lv.m->isGameOver);
  // Unlike the later shops, the Veg shop does not leave the ended level paused.
  EXPECT_FALSE(lv.m->isGamePaused);
  EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
}

TEST(Continue, CoinsThatReachTheTargetDuringTheOverlayWinTheLevel) {
  EndLevel lv(kGrainShop);
  tuning().ContinueGameMode = "Diamond";
  lv.at(40, 60, 2);
  lv.decision->checkGameOver();
  // One second in, the overlay still shows its banner; the continue panel would open after about
  // three. The coins are looked at again at that point, so 55 against the target of 50 turns the
  // loss into a win.
  lv.app->runFor(1.0);
  lv.m->gainedCoins = 55;  // a last pile lands
  lv.runToPanel();
  EXPECT_FALSE(shown(lv.panels->levelContinuePanel));
  EXPECT_TRUE(shown(lv.panels->LevelSuccess));
  EXPECT_TRUE(lv.m->isGameOver);
  EXPECT_EQ(lv.m->totalStarsGained, 3);
  EXPECT_EQ(Prefs::getInt("LevelFailureCount"), 0);
}

// A charge pays for one use of the offer, and 30 gems buy 3 charges. The test spends the one
// charge it has, finds the next use refused, then buys more.
TEST(Continue, TheFruitShopsThreeMoreCustomersOffer) {
  EndLevel lv(kFruitShop);
  ThreeCustomersOffer* offer = ovtest::managerPart<ThreeCustomersOffer>(kFruitShop);
  ASSERT_TRUE(offer);
  Prefs::setInt(ThreeCustomersOffer::kCharges, 1);
  Prefs::setInt("TotalGems", 29);
  // One customer waits at the counter when the offer is taken.
  lv.spawner->levelCustomers = 1;
  ASSERT_TRUE(lv.app->runUntil([&] { return lv.spawner->totalActiveCustomers.size() == 1; }, 600));
  // Below the target of 50, so the check opens the offer; with the target reached the same call
  // ends the level won, as at the end of this test.
  lv.m->gainedCoins = 10;
  offer->check3CustmerNeed();
  EXPECT_TRUE(lv.m->isGamePaused);
  EXPECT_TRUE(shown(offer->cus3AddPanel));
  EXPECT_EQ(text(offer->threeCustomerCount), "You have: 1");

  offer->purchaseCustomers();  // one gem short
  EXPECT_TRUE(shown(Offers::instance->gemsErrorPopUp));
  EXPECT_EQ(Prefs::getInt(ThreeCustomersOffer::kCharges), 1);

  // Uses the charge already owned, so the 29 gems do not matter here.
  offer->Add3Customers();
  EXPECT_EQ(Prefs::getInt(ThreeCustomersOffer::kCharges), 0);
  EXPECT_FALSE(lv.m->isGamePaused);
  EXPECT_FALSE(shown(offer->cus3AddPanel));
  // The waiting customer was sent out: the three new ones are the ones to serve, and the first
  // comes at once.
  EXPECT_EQ(lv.spawner->ServableCustomersCount, 3);
  EXPECT_EQ(lv.spawner->levelCustomers, 3);
  EXPECT_EQ(lv.spawner->customersOnTable, 0);
  EXPECT_EQ(lv.spawner->curCustomers, 0);
  offer->Add3Customers();  // no charge left
  EXPECT_EQ(lv.spawner->levelCustomers, 3);

  Prefs::setInt("TotalGems", 30);
  // Buying fills the charges from 0 to 3 and takes all 30 gems. It does not bring customers in by
  // itself; that is left to Add3Customers.
  offer->purchaseCustomers();
  EXPECT_EQ(Prefs::getInt("TotalGems"), 0);
  EXPECT_EQ(Prefs::getInt(ThreeCustomersOffer::kCharges), 3);

  // With the target reached the offer ends the level won.
  lv.m->gainedCoins = 60;
  offer->check3CustmerNeed();
  EXPECT_TRUE(lv.m->isGameOver);
  lv.runToPanel();
  EXPECT_TRUE(shown(lv.panels->LevelSuccess));
}

}  // namespace
