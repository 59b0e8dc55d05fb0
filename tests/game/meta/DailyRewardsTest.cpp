// The seven-day daily reward: the gift of each streak day, plain and doubled, what the panel
// shows by the days since the last collection, and the streak check after a missed day.
#include "../shell/ShellTestSupport.h"

#include "game/shell/BoosterStock.h"
#include "game/meta/DailyRewards.h"
#include "game/persistence/Wallet.h"

namespace {

using namespace shelltest;
using orchava::BoosterStock;
using orchava::Currency;
using orchava::DailyRewards;
using orchava::Wallet;

// Everything a daily gift can pay, in one value. Comparing whole values also catches a gift paid
// in the wrong kind, and the same type holds the difference between two snapshots.
struct Totals {
  int coins, gems, extraCrop, frozen, vip;
  bool operator==(const Totals&) const = default;
};
// Lets a failed comparison print readable amounts; the three numbers parted by slashes are extra
// crop, frozen and vip.
std::ostream& operator<<(std::ostream& o, const Totals& t) {
  return o << t.coins << " coins " << t.gems << " gems " << t.extraCrop << "/" << t.frozen << "/" << t.vip;
}

class DailyRewardsTest : public ShellTest {
 protected:
  void SetUp() override {
    enter(0);
    // The mark on the home screen starts hidden, so a test that finds it shown knows the readiness
    // check turned it on.
    makeHomeScreen();
    home.dailyRewardsExclamation = ov::GameObject::create("DailyMark");
    home.dailyRewardsExclamation->setActive(false);
  }
  static DailyRewards* daily() { return DailyRewards::instance; }
  Totals totals() {
    // The values fill the struct by position, which is why the booster ids are asked in the order
    // 2, 1, 3. As they are all ints, a swap would compile and mix up the boosters.
    BoosterStock* b = BoosterStock::current();
    return {Wallet::total(Currency::Coins), Wallet::total(Currency::Gems), b->GetBoosterCount(2), b->GetBoosterCount(1),
            b->GetBoosterCount(3)};
  }
  // Sets the stored collection date relative to the app's clock, so the clock must be set first. A
  // negative number gives a date ahead: -1 is tomorrow.
  void lastCollectedDaysAgo(int days) {
    app().prefs().setString("OVOldServerDateTime",
                            app().clock().localNow().addDays(-days).format(DailyRewards::kDateFormat));
  }
  // The helpers below find the panel's parts by child position, so reordering the children in the
  // scene breaks them. Slots count from 0: the slot of day 4 is slot(3).
  ov::GameObject* window() { return daily()->dailyRewardPanel->child(0); }
  bool shownChild(int i) { return ov::shown(window()->child(std::size_t(i))); }
  ov::GameObject* slot(int i) { return window()->child(1)->child(std::size_t(i)); }
  bool collectedMark(int i) { return ov::shown(slot(i)->child(5)); }
  bool glowing(int i) { return ov::shown(slot(i)->child(0)->child(0)); }
  std::string today() { return app().clock().localNow().format(DailyRewards::kDateFormat); }
};

TEST_F(DailyRewardsTest, AClockSetAYearAheadAndBackLocksTheRewardForADayAtMost) {
  const ov::DateTime real = app().clock().localNow();
  app().clock().set(real.addDays(365));
  lastCollectedDaysAgo(1);
  app().prefs().setInt("DailyRewardsInARow", 2);
  daily()->ResetDailyRewardsPanelActiveStatus(false);
  ASSERT_EQ(app().prefs().getString("OVOldServerDateTime"), today());
  app().clock().set(real);
  // The check does more than answer: it pulls a stored date that lies ahead back to today. The
  // check a day later then finds a date one day old instead of one 364 days in the future.
  EXPECT_FALSE(daily()->checkDailyRewardIsReady()) << "collected \"today\": nothing more today";
  EXPECT_EQ(app().prefs().getString("OVOldServerDateTime"), today()) << "the date is brought back to today";
  app().clock().set(real.addDays(1));
  EXPECT_TRUE(daily()->checkDailyRewardIsReady()) << "tomorrow pays, not a year on";
  const Totals before = totals();
  daily()->ResetDailyRewardsPanelActiveStatus(false);
  EXPECT_EQ(totals().extraCrop, before.extraCrop + 2) << "the streak goes on to its third day";
}

TEST_F(DailyRewardsTest, EachStreakDayGrantsItsGiftOnceAndMovesTheStreakOn) {
  // The value is the stored streak day before collecting, next the one after it. 0, which an unset
  // key reads as, counts as day one just as 1 does. Day 7 wraps round to 1, and a value beyond the
  // week, such as 9, grants nothing and also goes back to 1.
  struct Case {
    int value;
    Totals plain;
    int next;
  } cases[] = {
      {0, {1000, 0, 0, 0, 0}, 2}, {1, {1000, 0, 0, 0, 0}, 2}, {2, {0, 10, 0, 0, 0}, 3},
      {3, {0, 0, 2, 0, 0}, 4},    {4, {0, 20, 0, 0, 0}, 5},   {5, {0, 0, 0, 3, 0}, 6},
      {6, {0, 0, 0, 0, 4}, 7},    {7, {2000, 30, 2, 2, 2}, 1}, {9, {0, 0, 0, 0, 0}, 1},
  };
  for (bool doubled : {false, true}) {
    for (const Case& c : cases) {
      // Needed on each pass: the pass before stamped today's date, and with that date the
      // collection would be refused.
      lastCollectedDaysAgo(1);
      app().prefs().setInt("DailyRewardsInARow", c.value);
      Totals before = totals();
      daily()->ResetDailyRewardsPanelActiveStatus(doubled);
      // Doubling applies to the gift and not to the streak. Day 7 doubled pays 4000 coins, 60 gems
      // and 4 of each booster, and still moves on to 1.
      int k = doubled ? 2 : 1;
      Totals after = totals();
      Totals gained{after.coins - before.coins, after.gems - before.gems, after.extraCrop - before.extraCrop,
                    after.frozen - before.frozen, after.vip - before.vip};
      EXPECT_EQ(gained, (Totals{c.plain.coins * k, c.plain.gems * k, c.plain.extraCrop * k, c.plain.frozen * k,
                                c.plain.vip * k}))
          << "day value " << c.value << (doubled ? " doubled" : "");
      EXPECT_EQ(app().prefs().getInt("DailyRewardsInARow"), c.next) << c.value;
      EXPECT_EQ(app().prefs().getString("OVOldServerDateTime"), today());

      // Collected today: a second collection (the gift box, a late doubling video) grants nothing.
      Totals once = totals();
      daily()->ResetDailyRewardsPanelActiveStatus(true);
      EXPECT_EQ(totals(), once) << c.value;
      EXPECT_EQ(app().prefs().getInt("DailyRewardsInARow"), c.next) << c.value;
    }
  }
  EXPECT_EQ(app().prefs().getInt("firstDayDailyRewardCollectStatus"), 1);
}

TEST_F(DailyRewardsTest, ThePanelIsCollectableOnlyTheDayAfterTheLastCollection) {
  struct Case {
    int daysAgo;
    bool collectable;
  } cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    lastCollectedDaysAgo(c.daysAgo);
    app().prefs().setInt("DailyRewardsInARow", 4);
    // The stored date changed while the panel may still be open from the last pass, so it is
    // closed and shown anew to draw the new state.
    daily()->CloseDailyRewardPanel();
    app().frames(1);
    daily()->ShowDailyRewardsPanel();
    app().frames(1);
    ASSERT_TRUE(ov::shown(daily()->dailyRewardPanel.get())) << c.daysAgo;
    EXPECT_EQ(shownChild(3), c.collectable) << c.daysAgo;  // Collect
    EXPECT_EQ(shownChild(4), c.collectable) << c.daysAgo;  // the doubling video
    EXPECT_EQ(shownChild(5), !c.collectable) << c.daysAgo;  // done
    // With the streak on day 4, slots 0 to 2 are the days already collected whatever the date
    // says; slot 3 is the current day and glows only while it can be collected.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(collectedMark(i)) << c.daysAgo << " slot " << i;
    EXPECT_EQ(glowing(3), c.collectable) << c.daysAgo;
    // Readiness is wider than what the panel offers: two days after the last collection the check
    // says yes while Collect stays hidden. It is asked last because it can rewrite a stored date
    // that lies ahead, as in the -1 case.
    EXPECT_EQ(daily()->checkDailyRewardIsReady(), c.daysAgo >= 1) << c.daysAgo;
  }
  EXPECT_EQ(app().prefs().getInt("FirstTimeDailyRewardShown"), 1);
}

TEST_F(DailyRewardsTest, AFirstLaunchCollectsDayOneForAThousandCoins) {
  // No stored date is what marks a first launch here; a leftover key would turn this into an
  // ordinary day.
  ASSERT_FALSE(app().prefs().hasKey("OVOldServerDateTime"));
  EXPECT_TRUE(daily()->checkDailyRewardIsReady());
  EXPECT_TRUE(ov::shown(home.dailyRewardsExclamation));
  daily()->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_TRUE(glowing(0));
  int coins = Wallet::total(Currency::Coins);
  // Taps the Collect button itself, so its wiring to the collection is tested too, not just the
  // method the other tests call directly.
  ASSERT_TRUE(app().tap(window()->child(3)));
  EXPECT_EQ(Wallet::total(Currency::Coins), coins + 1000);
  EXPECT_EQ(offers()->totalCoinsText->text, std::to_string(coins + 1000));
  EXPECT_EQ(app().prefs().getInt("DailyRewardsInARow"), 2);
  EXPECT_FALSE(ov::shown(home.dailyRewardsExclamation));
  EXPECT_FALSE(shownChild(3));
  EXPECT_TRUE(shownChild(5));
  // The day's slot fills in half a second.
  app().frames(31);
  EXPECT_FLOAT_EQ(slot(0)->child(4)->child(0)->getComponent<ov::Image>()->fillAmount, 1.f);
  // Day 7's slot is never active.
  daily()->CloseDailyRewardPanel();
  lastCollectedDaysAgo(1);
  // On day 7 the six earlier slots are marked and Collect is offered, so the missing glow does not
  // mean that the day is locked.
  app().prefs().setInt("DailyRewardsInARow", 7);
  daily()->ShowDailyRewardsPanel();
  app().frames(1);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(collectedMark(i)) << i;
  EXPECT_FALSE(glowing(6));
  EXPECT_TRUE(shownChild(3));
}

TEST_F(DailyRewardsTest, AMissedDayRestartsTheStreakOnlyThroughTheStreakCheck) {
  lastCollectedDaysAgo(3);
  app().prefs().setInt("DailyRewardsInARow", 5);
  daily()->ShowDailyRewardsPanel();
  app().frames(1);
  EXPECT_FALSE(shownChild(3));
  Totals before = totals();
  // After three days neither showing the panel nor collecting directly restarts the streak: the
  // collection is refused and the totals stay as they were.
  daily()->ResetDailyRewardsPanelActiveStatus(false);
  EXPECT_EQ(totals(), before);
  daily()->CloseDailyRewardPanel();
  app().frames(1);

  // This call makes the streak check: it finds the gap, sets the streak from 5 back to 1 and opens
  // the panel by itself. The panel was closed just before, so finding it shown proves that. Day
  // one is then on offer and its slot has lost the collected mark.
  daily()->getServerDateTime();
  app().frames(1);
  EXPECT_EQ(app().prefs().getInt("DailyRewardsInARow"), 1);
  ASSERT_TRUE(ov::shown(daily()->dailyRewardPanel.get()));
  EXPECT_TRUE(shownChild(3));
  EXPECT_TRUE(glowing(0));
  EXPECT_FALSE(collectedMark(0));
}

}  // namespace
