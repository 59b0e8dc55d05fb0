// The spawner: the pace of arrivals, the holds that stop them, the order rows dealt out by
// product counts, the patience source, and a level whose rows run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "CustomerTestSupport.h"
#include "engine/ui/Text.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using customertest::Level;
using customertest::Row;

// Checks when the spawner lets customers in and what each one orders. Tests fill the rows, and any
// hold or tuning they need, before start(), because the counts are settled there and the first
// customer comes at once. Arrival times are then read by stepping frames and watching curCustomers
// grow, while seats, wishes and patience are read from the customers themselves. Several tests
// repeat a level under different seeds, to tell a drawn value from a fixed one.
std::vector<Row> tomatoRows(int n, int patience = 500) { return std::vector<Row>(std::size_t(n), Row{patience, {"Tomato"}}); }

// Game-time moments at which customers were brought in, until `count` came or `seconds` passed.
std::vector<double> arrivals(Level& lv, std::size_t count, double seconds) {
  std::vector<double> at;
  // Customers already brought in before the call are not reported, so consecutive calls on one
  // level each return new arrivals.
  int seen = lv.sp->curCustomers;
  double until = ov::Time::time + seconds;
  while (at.size() < count && ov::Time::time < until) {
    lv.app.frames(1);
    // Times are exact to one frame; two customers in the same frame would give two equal entries.
    for (; seen < lv.sp->curCustomers; ++seen) at.push_back(ov::Time::time);
  }
  // The list is shorter than count when the time ran out, which is how the tests show that nobody
  // came.
  return at;
}

// The unit for the time tolerances below, at 60 frames a second.
constexpr double kFrame = 1.0 / 60;

TEST(CustomerSpawner, FirstCustomerAtOnceThenSixToEightSecondsApart) {
  // Over many draws each of the three whole pauses turns up, and nothing else.
  std::set<long> gaps;
  // Four arrivals give three gaps, so ten seeds make 30 draws, enough for each of the three pauses
  // to turn up.
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    Level lv(kVegShop, seed);
    lv.setRows(tomatoRows(6));
    lv.start(6);
    double started = ov::Time::time;
    auto at = arrivals(lv, 4, 60);
    ASSERT_EQ(at.size(), 4u) << "seed " << seed;
    EXPECT_LE(at[0] - started, 2 * kFrame);
    for (std::size_t i = 1; i < at.size(); ++i) {
      double gap = at[i] - at[i - 1];
      long whole = std::lround(gap);
      // A gap of 7.02 s rounds to 7 and passes, being within 3 / 60 = 0.05 s of it; 7.4 s would
      // round to 7 too but fail here.
      EXPECT_NEAR(gap, double(whole), 3 * kFrame) << "seed " << seed;
      gaps.insert(whole);
    }
    // Four seats: the fifth waits for one to be freed.
    if (seed <= 3) {
      // 20 s is well past the longest pause of 8 s, so the full counter is what keeps the fifth
      // away.
      EXPECT_TRUE(arrivals(lv, 1, 20).empty());
    }
  }
  EXPECT_EQ(gaps, (std::set<long>{6, 7, 8}));
}

TEST(CustomerSpawner, NextCustomerComesWithinASecondWhenTheCounterEmpties) {
  Level lv(kVegShop);
  lv.setRows(tomatoRows(3));
  lv.start(3);
  ASSERT_TRUE(lv.waitSeated(1));
  lv.app.runFor(2.3);  // into the 6 to 8 s pause
  ASSERT_NE(lv.serve("Tomato"), nullptr);
  // A served customer still counts as on the table until it has left, and the one-second limit
  // runs from that moment.
  ASSERT_TRUE(lv.app.runUntil([&] { return lv.sp->customersOnTable == 0; }, 120));
  double left = ov::Time::time;
  auto at = arrivals(lv, 1, 5);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_LE(at[0] - left, 1 + 3 * kFrame);
}

TEST(CustomerSpawner, NobodyArrivesWhilePausedHeldOrOver) {
  struct Case {
    const char* what;
    std::function<void(LevelManagerCore*, bool)> set;
    // False for the ended level, whose setter ignores its bool and has no way back.
    bool lifts;
  };
  auto holding = [](LevelHold h) {
    // Hold and release pass the same kind and the same "test" string, so that the release matches
    // its hold.
    return [h](LevelManagerCore* m, bool on) { on ? m->hold(h, "test") : m->release(h, "test"); };
  };
  for (const Case& c : {Case{"paused", holding(LevelHold::panel), true}, Case{"tutorial", holding(LevelHold::help), true},
                        Case{"over", [](LevelManagerCore* m, bool) { m->endLevel("test"); }, false}}) {
    Level lv(kGrainShop);
    lv.setRows(tomatoRows(3));
    // Set before start(), since otherwise the first customer would already be in.
    c.set(lv.m, true);
    lv.start(3);
    EXPECT_TRUE(arrivals(lv, 1, 20).empty()) << c.what;
    // The customers still to come are not used up while the spawner is held.
    EXPECT_EQ(lv.sp->levelCustomers, 3) << c.what;
    if (!c.lifts) continue;
    c.set(lv.m, false);
    EXPECT_EQ(arrivals(lv, 1, 2).size(), 1u) << c.what;  // the counter is empty: the next frame
  }
}

TEST(CustomerSpawner, NobodyArrivesWhileEveryPooledCustomerIsInPlay) {
  Level lv(kFruitShop);
  lv.setRows(tomatoRows(4));
  // True marks a pooled customer as in play, so this empties the pool while the seats stay free.
  for (std::size_t i = 0; i < lv.sp->noOfCustomerFree.size(); ++i) lv.sp->noOfCustomerFree[i] = true;
  lv.start(4);
  EXPECT_TRUE(arrivals(lv, 1, 10).empty());
  EXPECT_TRUE(lv.sp->checkAvailableSeats());
  // With one entry given back, the next arrival has to be that very customer.
  lv.sp->noOfCustomerFree[3] = false;
  auto at = arrivals(lv, 1, 2);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(lv.inPlay().front(), lv.customer(3));
}

TEST(OrderAssignment, CodesAreDealtOutByEachRowsProductCount) {
  struct Case {
    std::vector<Row> rows;
    std::vector<std::vector<std::string>> wishes;  // of the customers in arrival order
  };
  // The number after the codes is how many the row's customer takes; left out, it is the number of
  // codes listed. In the second case the first customer takes TJuice alone, the second takes
  // FFries and the third Corn, which leaves Potato undealt.
  const Case cases[] = {
      {{{40, {"TJuice", "FFries"}}, {40, {"Corn"}}}, {{"TJuice", "FFries"}, {"Corn"}}},
      // A count smaller than the row's codes: the surplus goes to the next customers.
      {{{40, {"TJuice", "FFries"}, 1}, {40, {"Corn"}}, {40, {"Potato"}}}, {{"TJuice"}, {"FFries"}, {"Corn"}}},
      {{{40, {"Tomato", "Tomato", "Cola"}}}, {{"Tomato", "Tomato", "Cola"}}},
  };
  for (const Case& c : cases) {
    Level lv(kVegShop);
    lv.setRows(c.rows);
    lv.start(int(c.rows.size()));
    lv.app.runUntil([&] { return lv.inPlay().size() == c.wishes.size(); }, 60 * 30);
    auto customers = lv.inPlay();
    ASSERT_EQ(customers.size(), c.wishes.size());
    for (std::size_t i = 0; i < customers.size(); ++i) {
      EXPECT_EQ(Level::wants(customers[i]), c.wishes[i]) << "customer " << i;
      // Repeated codes count one by one: Tomato, Tomato, Cola makes 3.
      EXPECT_EQ(customers[i]->requiredProductsCount, int(c.wishes[i].size()));
    }
  }
}

TEST(OrderAssignment, WishedItemsShowTheShopsPictures) {
  {
    // The Veg made items show their current look; a code the table does not list keeps the
    // entry's picture.
    Level lv(kVegShop, 7, true);
    ShopContext* ctx = ShopContext::of(lv.m);
    ASSERT_TRUE(ctx);
    ShopItemSeam& items = use(ctx->seams.items);
    WishPicture juice = items.wishPicture("TJuice");
    ASSERT_TRUE(juice.sprite);
    // rfind from position 0 finds a match there or nowhere, so this tests for the prefix "TJ".
    EXPECT_EQ(juice.sprite->name.rfind("TJ", 0), 0u) << juice.sprite->name;
    EXPECT_TRUE(items.wishPicture("Tomato").sprite);
    EXPECT_FALSE(items.wishPicture("Cake").listed);
  }
  {
    Level lv(kAnimalShop, 7, true);
    ShopItemSeam& animal = use(ShopContext::of(lv.m)->seams.items);
    // The Veg shop has a picture for Tomato, yet it is unlisted here: each shop answers from its
    // own table.
    EXPECT_FALSE(animal.wishPicture("Tomato").listed);
    EXPECT_TRUE(animal.wishPicture("Milk").sprite);
  }
  // Some Fruit bowls are shown, and served, as another bowl.
  Level lv(kFruitShop, 7, true);
  ShopItemSeam& fruit = use(ShopContext::of(lv.m)->seams.items);
  EXPECT_EQ(fruit.wishPicture("AMBowl").code, "MBowl");
  EXPECT_EQ(fruit.wishPicture("MGBowl").code, "ABowl");
  EXPECT_EQ(fruit.wishPicture("AMGBowl").code, "GBowl");
  EXPECT_TRUE(fruit.wishPicture("Apple").sprite);
  EXPECT_FALSE(fruit.wishPicture("Tomato").listed);
}

TEST(OrderAssignment, ARewrittenFruitBowlIsServedAsTheBowlShown) {
  Level lv(kFruitShop);
  lv.setRows({{60, {"AMBowl"}}});
  lv.start(1);
  ASSERT_TRUE(lv.waitSeated(1));
  EXPECT_EQ(Level::wants(lv.seated()[0]), std::vector<std::string>{"MBowl"});
  // Nobody wishes for the code written in the row any more, so serving it finds no customer. This
  // comes before the serving that works, which would use up the wish.
  EXPECT_EQ(lv.serve("AMBowl"), nullptr);
  EXPECT_NE(lv.serve("MBowl"), nullptr);
}

TEST(CustomerSpawner, PatienceComesFromTheTuningInTheVegShopAndFromTheRowElsewhere) {
  for (int shop : {kVegShop, kAnimalShop, kGrainShop}) {
    Level lv(shop);
    // 77 differs from both row values, so each patience found below points to one source.
    lv.gc->dataHolder->CustomerPatienceTimeInSeconds = 77;
    lv.setRows({{33, {"Tomato"}}, {55, {"Tomato"}}});
    lv.start(2);
    ASSERT_TRUE(lv.waitSeated(2)) << shop;
    std::vector<int> expected = shop == kVegShop ? std::vector<int>{77, 77} : std::vector<int>{33, 55};
    auto customers = lv.seated();
    EXPECT_EQ(customers[0]->customerPatienceTime, expected[0]) << shop;
    EXPECT_EQ(customers[1]->customerPatienceTime, expected[1]) << shop;
    // The patience bar is scaled to the same value, so it starts from the customer's own patience
    // in each shop.
    EXPECT_FLOAT_EQ(customers[1]->barMax(), float(expected[1])) << shop;
  }
}

TEST(CustomerSpawner, TheVegTutorialLevelsSeatTheirFirstCustomerOnTheFixedSeat) {
  struct Case {
    int shop, level, seat;  // -1: any seat
  };
  for (Case c : {Case{kVegShop, 1, 2}, Case{kVegShop, 3, 2}, Case{kVegShop, 8, 1}, Case{kVegShop, 10, 1},
                 Case{kVegShop, 4, -1}, Case{kFlowerShop, 1, -1}}) {
    std::vector<int> seats;
    // A fixed seat must come out the same under all four seeds; where the seat is drawn, at least
    // one of them must differ.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
      Level lv(c.shop, seed);
      // The level number has to be in place before start(), as the first customer is seated by it.
      if (c.shop == kVegShop) ovtest::shopManager<Gamemanager>(kVegShop)->db->currentPlayingLevel = c.level;
      lv.setRows(tomatoRows(2));
      lv.start(2);
      ASSERT_TRUE(lv.waitSeated(1));
      seats.push_back(lv.seated()[0]->seatID);
    }
    if (c.seat >= 0) EXPECT_EQ(seats, std::vector<int>(4, c.seat)) << c.level;
    else EXPECT_NE(std::count(seats.begin(), seats.end(), seats[0]), 4) << c.level;  // drawn
  }
}

TEST(CustomerSpawner, TooFewOrderRowsOrCodesEndTheSpawningCleanly) {
  struct Case {
    std::vector<Row> rows;
    int customers;
    int come;
  };
  // Five customers with two rows give two. In the next case the first row takes two of the three
  // codes, so one is left for a row that needs two, and the count stops at 1. No rows at all give
  // 0.
  const Case cases[] = {
      {{{40, {"Tomato"}}, {40, {"Corn"}}}, 5, 2},
      // The second row asks for two codes the list no longer holds.
      {{{40, {"Tomato", "Corn"}}, {40, {"Potato"}, 2}}, 3, 1},
      {{}, 2, 0},
  };
  for (const Case& c : cases) {
    Level lv(kGrainShop);
    lv.setRows(c.rows);
    lv.start(c.customers);
    // The counts and the number on display are cut down within start(), before any frame has run,
    // so the level does not wait for customers it cannot supply.
    EXPECT_EQ(lv.sp->ServableCustomersCount, c.come);
    EXPECT_EQ(lv.sp->totalCustomersCount, c.come);
    EXPECT_EQ(lv.sp->visitingCustomer->text, std::to_string(c.come));
    lv.app.runFor(30);
    EXPECT_EQ(lv.sp->curCustomers, c.come);
    EXPECT_EQ(lv.sp->levelCustomers, 0);
  }
}

}  // namespace
