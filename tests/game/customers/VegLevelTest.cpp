// A Veg level played through the shop floor: a script taps the baskets and the table plates
// until every customer is served, and the score ends as the sum of the bills and tips; and the
// seated customers with their wishes drawn headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "CustomerTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "game/stations/StationRoles.h"
#include "game/level/veg/VegParts.h"
#include "game/stations/veg/ItemDrag.h"
#include "game/stations/veg/ProductPlacing.h"
#include "support/LevelSpies.h"

namespace {

using namespace orchava;
using customertest::Level;
using customertest::Row;

// Every basket and table plate open.
constexpr const char* kOpenFloor = "UPDATE Unlock SET NoUnlocked=6";

const std::map<std::string, int> kPrices = {{"Tomato", 5},  {"Carrot", 6},   {"Corn", 7},
                                            {"Potato", 4},  {"Cucumber", 8}, {"Brinjal", 9}};

// The price table of the floor for the length of the loaded scene.
void setPrices(const ov::Component* inScene) {
  spies::stationHostOf(inScene).returnPrice = [](const std::string& code) {
    auto it = kPrices.find(code);
    return it == kPrices.end() ? 0 : it->second;
  };
}

bool reserved(const CustomerCore* c, const ov::GameObject* entry) {
  return std::any_of(c->freezItem.begin(), c->freezItem.end(), [entry](const auto& r) { return r.get() == entry; });
}

// The first wish of a seated customer that no item is on its way to yet.
std::string nextWish(const Level& lv) {
  for (CustomerCore* c : lv.seated())
    for (auto& e : c->requiredProducts)
      if (e && !reserved(c, e.get())) return c->codeOf(e.get());
  return {};
}

// One move of the script: the crop from its basket onto a plate, then a tap on that plate (a
// plate whose item was served takes no taps until it is released).
void serveOne(ovtest::TestApp& app, const std::string& code) {
  ProductPlacing* hub = app.component<ProductPlacing>("ProductPlacing");
  ASSERT_TRUE(app.tap(hub->basket(code)->tray.get()));
  for (auto& plate : hub->allBaskets)
    if (plate && plate->tag == code && plate->getComponent<ItemDrag>()->takesTaps()) {
      ASSERT_TRUE(app.tap(plate.get()));
      return;
    }
  FAIL() << "no plate holds " << code;
}

TEST(VegLevel, ServingEveryOrderThroughTheFloorEndsWithTheBillsAndTipsAsTheScore) {
  Level lv(kVegShop, 11, true, kOpenFloor);
  setPrices(lv.m);
  const std::vector<Row> rows = {{0, {"Tomato"}},
                                 {0, {"Carrot", "Corn"}},
                                 {0, {"Potato", "Tomato", "Cucumber"}},
                                 {0, {"Brinjal"}},
                                 {0, {"Corn", "Corn"}},
                                 {0, {"Carrot"}}};
  lv.setRows(rows);
  int bills = 0;
  for (const Row& r : rows)
    for (const std::string& code : r.codes) bills += kPrices.at(code);
  const int tips = 4 * int(rows.size());  // served at once, every customer tips
  double decidedAt = -1;
  spies::onCheckGameOver(lv.m, [&] { decidedAt = ov::Time::time; });
  lv.start(int(rows.size()));
  lv.app.runFor(1);  // the target panel fades out, so the floor takes taps

  for (int step = 0; step < 600 && lv.sp->ServableCustomersCount > 0; ++step) {
    std::string wish = nextWish(lv);
    if (!wish.empty()) serveOne(lv.app, wish);
    lv.app.runFor(0.3);  // past the plate's double-tap window
  }
  lv.app.runFor(1.5);
  EXPECT_EQ(lv.sp->ServableCustomersCount, 0);
  EXPECT_EQ(lv.sp->curCustomers, int(rows.size()));
  EXPECT_EQ(lv.m->noOfCustomerMissed, 0);
  EXPECT_TRUE(lv.sp->activeCoins.empty());
  EXPECT_EQ(lv.m->gainedCoins, bills + tips);
  EXPECT_EQ(lv.m->displayScoreText->text, std::to_string(bills + tips));
  EXPECT_GE(decidedAt, 0);  // the level manager was asked to decide
  // Every place is free again for the next items.
  for (auto& plate : vegParts(lv.m).hub->allBaskets)
    EXPECT_EQ(plate->tag, "Untagged") << plate->path() << " " << plate->getComponent<ItemDrag>()->isItemInProcess;
}

TEST(VegLevel, SeatedCustomersShowTheirWishesHeadless) {
  Level lv(kVegShop, 5, true, kOpenFloor);
  lv.setRows({{0, {"Tomato", "Carrot"}}, {0, {"Corn"}}, {0, {"Potato", "Brinjal", "Cucumber"}}, {0, {"Tomato"}}});
  lv.start(4);
  ASSERT_TRUE(lv.waitSeated(4, 60 * 40));
  lv.app.runFor(1.2);  // the wish boxes' punch settles
  for (CustomerCore* c : lv.seated()) {
    EXPECT_TRUE(c->customerWishBox->activeInHierarchy());
    for (auto& e : c->requiredProducts) EXPECT_TRUE(e->getComponent<ov::Image>()->sprite) << c->codeOf(e.get());
    EXPECT_TRUE(c->getComponent<ov::Image>()->sprite);  // the face
  }
  if (const char* dir = std::getenv("ORCHAVA_SCREENSHOT_DIR"))
    ov::saveScreenshot(std::string(dir) + "/veg-customers.png");
  ov::SurfacePtr shot = ov::renderScreen();
  ASSERT_TRUE(shot);
  // Something is drawn at each wish box's centre other than the wall behind it.
  for (CustomerCore* c : lv.seated()) {
    ov::Vec2 at;
    ASSERT_TRUE(lv.app.pointOf(c->customerWishBox.get(), at));
    auto* px = static_cast<const std::uint8_t*>(shot->pixels) + (1080 - 1 - int(at.y)) * shot->pitch + int(at.x) * 4;
    EXPECT_FALSE(px[0] == 255 && px[1] == 243 && px[2] == 224) << "nothing drawn at " << at.x << "," << at.y;
  }
}

}  // namespace
