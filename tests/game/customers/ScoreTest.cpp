// Coin piles into the level's score: one credit per pile, the score texts, the fly-up texts and
// the star bars, a discard, the stars, and the VIP booster's bonus gem.
#include <gtest/gtest.h>

#include <cmath>

#include "CustomerTestSupport.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/CoinsCollect.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using customertest::Level;
using customertest::Row;

// Checks how served orders turn into score, stars and gems. A test sets prices, rows or figures on
// a Level before start(), then moves time through lv.app and reads the manager lv.m and the
// spawner lv.sp. Serving leads, after the check mark, to a pile in activeCoins; collecting the
// pile raises gainedCoins and frees the seat. The LevelScore tests skip that path, setting
// gainedCoins by hand and calling the score part directly. The helper here returns null while no
// pile lies on the counter, so callers test its result before use.
CoinsCollect* newestPile(const Level& lv) {
  return lv.sp->activeCoins.empty() ? nullptr : lv.sp->activeCoins.back()->getComponent<CoinsCollect>();
}

// A seated customer of the level who has been served its one item.
CustomerCore* servedCustomer(Level& lv, const std::string& code) {
  // With nobody seated in time the result is null, which the callers' ASSERT_NE turns into a stop
  // instead of a crash further on.
  if (!lv.waitSeated(1)) return nullptr;
  return lv.serve(code);
}

TEST(CoinPile, IsCountedOnceWhenCollectedByTheEndCheckAndByItsTimer) {
  Level lv(kVegShop);
  lv.prices = {{"Carrot", 12}};
  lv.setRows({{500, {"Carrot"}}, {500, {"Carrot"}}});
  lv.start(2);
  ASSERT_NE(servedCustomer(lv, "Carrot"), nullptr);
  lv.app.runFor(0.55);  // the check mark: the customer pays
  CoinsCollect* pile = newestPile(lv);
  ASSERT_NE(pile, nullptr);
  int seat = pile->seatId;
  // The Ref is taken while the pile exists, because it turns false once the object is destroyed,
  // whereas the raw pile pointer would dangle.
  ov::Ref<ov::GameObject> pileObject = pile->gameObject();
  // An entry of true means the seat is taken: it stays so while the pile lies there and turns
  // false on collection.
  EXPECT_TRUE(lv.sp->noOfSeatsFree[std::size_t(seat)]);
  lv.sp->collectAllCoins();
  // The bill of 12 plus a tip of 4 for quick service.
  EXPECT_EQ(lv.m->gainedCoins, 16);
  EXPECT_FALSE(lv.sp->noOfSeatsFree[std::size_t(seat)]);
  EXPECT_TRUE(lv.sp->activeCoins.empty());
  lv.app.runFor(1);  // its own 0.5 s collection finds it collected
  // A second credit from the pile's own timer would make this 32.
  EXPECT_EQ(lv.m->gainedCoins, 16);
  EXPECT_EQ(lv.m->displayScoreText->text, "16");
  EXPECT_EQ(lv.m->displayScoreTextInFarm->text, "16");
  lv.app.runFor(3);
  EXPECT_FALSE(pileObject);  // gone 3 s after its collection
}

TEST(CoinPile, CollectsItselfHalfASecondAfterItIsMadeAndFreesTheSeat) {
  Level lv(kGrainShop);
  lv.prices = {{"WSeeds", 7}};
  lv.setRows({{500, {"WSeeds"}}, {500, {"WSeeds"}}});
  lv.start(2);
  CustomerCore* c = servedCustomer(lv, "WSeeds");
  ASSERT_NE(c, nullptr);
  // Stops on the frame the pile appears, so the 0.45 s and 0.1 s below are measured from its
  // making and fall on either side of 0.5 s.
  lv.app.runUntil([&] { return newestPile(lv) != nullptr; }, 60);
  CoinsCollect* pile = newestPile(lv);
  ASSERT_NE(pile, nullptr);
  // The pile lies below the customer by the shop's offset (Grain 80).
  ov::Vec3 p = pile->gameObject()->localPosition, at = c->gameObject()->localPosition;
  EXPECT_NEAR(p.x, at.x, 0.01);
  EXPECT_NEAR(p.y, at.y - 80, 0.01);
  lv.app.runFor(0.45);
  EXPECT_EQ(lv.m->gainedCoins, 0);
  lv.app.runFor(0.1);
  // 7 for the item and 4 for the tip.
  EXPECT_EQ(lv.m->gainedCoins, 11);
  EXPECT_TRUE(pile->coinsCollected);
  EXPECT_FALSE(lv.sp->noOfSeatsFree[std::size_t(c->seatID)]);
}

TEST(LevelScore, AScoreRaisesTheTextsTheBarsAndAFlyUpText) {
  Level lv(kFlowerShop);
  lv.setFigures(600, 100);
  lv.start(0);
  LevelScore* score = ovtest::managerPart<LevelScore>(kFlowerShop);
  ASSERT_NE(score, nullptr);
  lv.m->gainedCoins = 30;
  // Matches the 30 coins set by hand against the target of 100, so the 12 added must carry the bar
  // from 0.3 to 42 / 100 = 0.42.
  lv.m->oneStarFiller->fillAmount = 0.3f;
  std::size_t pool = lv.m->scoreCoinsText.size();
  score->updateScore(12, {40, 50, 0});
  EXPECT_EQ(lv.m->gainedCoins, 42);
  EXPECT_EQ(lv.m->displayScoreText->text, "42");
  // A fly-up text leaves the pool for the length of its flight and is put back at the end, where
  // the size is compared again.
  ASSERT_EQ(lv.m->scoreCoinsText.size(), pool - 1);
  ov::Text* flyUp = nullptr;
  for (auto* t : lv.m->coinsParent->getComponentsInChildren<ov::Text>())
    if (t->gameObject()->activeSelf() && t->text == "+12") flyUp = t;
  ASSERT_NE(flyUp, nullptr);
  lv.app.runFor(1.1);
  EXPECT_NEAR(lv.m->oneStarFiller->fillAmount, 0.42, 1e-4);
  EXPECT_NEAR(lv.m->oneStarFillerInFarm->fillAmount, 0.42, 1e-4);
  // Its end height is 60 above the y of 50 handed to updateScore.
  EXPECT_NEAR(flyUp->gameObject()->localPosition.y, 110, 0.5);
  EXPECT_FALSE(flyUp->gameObject()->activeSelf());
  EXPECT_EQ(lv.m->scoreCoinsText.size(), pool);

  // A discard lowers the score, never below 0, and never the bars.
  score->decreaseScore(15);
  EXPECT_EQ(lv.m->gainedCoins, 27);
  // 27 - 50 would be -23; the score stops at 0.
  score->decreaseScore(50);
  EXPECT_EQ(lv.m->gainedCoins, 0);
  EXPECT_EQ(lv.m->displayScoreTextInFarm->text, "0");
  lv.app.runFor(1.1);
  EXPECT_NEAR(lv.m->oneStarFiller->fillAmount, 0.42, 1e-4);
}

TEST(LevelScore, ALevelTargetOfZeroFillsTheBarsWithoutDividingByZero) {
  Level lv(kFruitShop);
  lv.setFigures(600, 0);
  lv.start(0);
  LevelScore* score = ovtest::managerPart<LevelScore>(kFruitShop);
  score->updateScore(5, {});
  lv.app.runFor(1.1);
  float fill = lv.m->oneStarFiller->fillAmount;
  EXPECT_FALSE(std::isnan(fill));
  EXPECT_FLOAT_EQ(fill, 1);
  // 0 of 0 is the pair that plain float division turns into NaN, while 5 of 0 would give infinity,
  // so both are tried.
  EXPECT_FLOAT_EQ(LevelScore::targetShare(0, 0), 1);
}

TEST(LevelScore, StarsCountTheTargetAndTheMissedCustomers) {
  struct Case {
    int coins, missed, notSentIn, stars;
  };
  // The target counts as reached at exactly 100. One missed customer costs one star, and two
  // customers not sent in also cost one, not two. At 99 coins there are no stars, whatever else
  // happened.
  for (Case k : {Case{100, 0, 0, 3}, Case{100, 1, 0, 2}, Case{100, 0, 2, 2}, Case{99, 1, 0, 0}}) {
    Level lv(kAnimalShop);
    lv.setFigures(600, 100);
    lv.start(0);
    lv.m->gainedCoins = k.coins;
    lv.m->noOfCustomerMissed = k.missed;
    lv.sp->levelCustomers = k.notSentIn;
    ovtest::managerPart<LevelScore>(kAnimalShop)->starsChecking();
    EXPECT_EQ(lv.m->totalStarsGained, k.stars) << k.coins << " " << k.missed << " " << k.notSentIn;
    EXPECT_EQ(lv.m->isTargetReached, k.coins >= 100);
  }
}

TEST(VipBooster, EachPayingCustomerBringsOneGem) {
  Level lv(kVegShop);
  lv.prices = {{"Corn", 10}};
  // Potato is left out of the prices, so the second customer is served but has nothing to pay.
  lv.setRows({{500, {"Corn"}}, {500, {"Potato"}}});
  lv.m->isVIPBooster = true;
  // The gem total is a stored value, so the test compares against what it held before the level.
  int gems = ov::Prefs::getInt("TotalGems");
  lv.start(2);
  ASSERT_TRUE(lv.waitSeated(1));
  for (auto* c : lv.inPlay()) EXPECT_TRUE(c->VIPMedal->activeSelf());
  ASSERT_NE(lv.serve("Corn"), nullptr);
  ASSERT_TRUE(lv.app.runUntil([&] { return !lv.sp->activeCoins.empty(); }, 60));  // paid after the check mark
  // The pile's appearance marks the payment; the gem follows about 2 s later.
  double paidAt = ov::Time::time;
  lv.app.runUntil([&] { return lv.m->TotalEarnedGemsUsingVipBooster == 1; }, 60 * 5);
  EXPECT_NEAR(ov::Time::time - paidAt, 2.0, 0.1);
  EXPECT_EQ(ov::Prefs::getInt("TotalGems"), gems + 1);

  // A customer who pays nothing (no price for its item) brings none.
  ASSERT_TRUE(lv.waitSeated(1));
  ASSERT_NE(lv.serve("Potato"), nullptr);
  lv.app.runFor(4);
  EXPECT_EQ(lv.m->TotalEarnedGemsUsingVipBooster, 1);
  EXPECT_EQ(ov::Prefs::getInt("TotalGems"), gems + 1);
}

TEST(VipBooster, OffBringsNoGem) {
  Level lv(kGrainShop);
  lv.prices = {{"WSeeds", 10}};
  lv.setRows({{500, {"WSeeds"}}});
  lv.start(1);
  ASSERT_NE(servedCustomer(lv, "WSeeds"), nullptr);
  lv.app.runFor(4);
  // 10 plus the tip of 4 proves the customer did pay, so the missing gem is down to the booster
  // being off.
  EXPECT_EQ(lv.m->gainedCoins, 14);
  EXPECT_EQ(lv.m->TotalEarnedGemsUsingVipBooster, 0);
  for (int i = 0; i < int(lv.sp->totalCustomers.size()); ++i) EXPECT_FALSE(lv.customer(i)->VIPMedal->activeSelf());
}

}  // namespace
