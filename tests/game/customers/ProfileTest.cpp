// The five shops' customers differ only by their rows of the profile table; each row is seen
// here in what the customers do.
#include <gtest/gtest.h>

#include "CustomerTestSupport.h"
#include "engine/ui/Image.h"
#include "game/customers/CoinsCollect.h"

namespace {

using namespace orchava;
using customertest::Level;

// Each row gets its own Level, destroyed before the next is built, and the table's numbers are
// written out here instead of being read from the profile.
TEST(CustomerProfiles, EachShopsCustomersFollowItsRow) {
  struct Expect {
    int shop;
    const char* code;
    std::array<float, 4> seats;
    int speedMin;
    bool tuningPatience;  // else the row's
    bool byName;          // the code is the entry's name, else its tag
    float pileOffset;
    bool greyWhenLeaving;
  };
  // clang-format off
  const Expect table[] = {
      {kVegShop,    "Tomato",  {-250, -44, 165, 370}, 200, true,  false, 85, false},
      {kAnimalShop, "Milk",    {-255, -50, 160, 365}, 200, false, false, 85, true},
      {kFruitShop,  "Apple",   {-255, -50, 160, 365}, 220, false, false, 85, true},
      {kFlowerShop, "RFlower", {-255, -50, 160, 365}, 200, false, true,  80, true},
      {kGrainShop,  "WSeeds",  {-255, -50, 160, 365}, 200, false, true,  80, true},
  };
  // clang-format on
  for (const Expect& e : table) {
    SCOPED_TRACE(customerProfile(e.shop).spawnerClass);
    Level lv(e.shop);
    // Differs from the rows' 33 so that the patience check below shows which source was used: 77
    // for Veg, 33 for the others.
    lv.gc->dataHolder->CustomerPatienceTimeInSeconds = 77;
    lv.setRows({{33, {e.code}}, {33, {e.code}}});
    lv.start(2);
    ASSERT_TRUE(lv.waitSeated(1));
    CustomerCore* c = lv.seated()[0];

    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lv.sp->totalSeatPositions[i], ov::Vec2(e.seats[i], 115));
    // Looked up through seatID, so any free seat will do; it must come before AssaignEndSeat,
    // which moves customerSeat to the exit.
    EXPECT_EQ(c->customerSeat.x, e.seats[std::size_t(c->seatID)]);
    // Both bounds are expected to turn up, so the draws must far outnumber the 30 to 50 possible
    // speeds; the starting values lie outside the range, so the first draw replaces both.
    int low = 1000, high = 0;
    for (int i = 0; i < 400; ++i) {
      int s = lv.sp->returnCustomerSpeed();
      low = std::min(low, s);
      high = std::max(high, s);
    }
    EXPECT_EQ(low, e.speedMin);
    EXPECT_EQ(high, 249);
    EXPECT_EQ(c->customerPatienceTime, e.tuningPatience ? 77 : 33);

    ov::GameObject* entry = c->requiredProducts.at(0).get();
    EXPECT_EQ(e.byName ? entry->name : entry->tag, e.code);

    // Called directly, without serving; the newest pile is last, so back() is this one.
    c->createCoins(10);
    ov::GameObject* pile = lv.sp->activeCoins.back().get();
    EXPECT_FLOAT_EQ(pile->localPosition.y, c->gameObject()->localPosition.y - e.pileOffset);

    // Veg expects no change, so the comparison needs the scene's own colour from before leaving.
    ov::Color before = c->customerWishBox->getComponent<ov::Image>()->color;
    c->AssaignEndSeat();
    ov::Color after = c->customerWishBox->getComponent<ov::Image>()->color;
    EXPECT_EQ(after, e.greyWhenLeaving ? ov::Color(0.9f, 0.9f, 0.9f, 1) : before);
  }
}

}  // namespace
