// The intros of the armed boosters at a level's start: one after the other in the order freeze,
// extra crop, VIP, each hiding itself and logging its event; an armed booster with none in
// stock is not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "game/level/LevelManagerCore.h"
#include "game/shell/BoosterStock.h"
#include "LevelTestSupport.h"
#include "engine/storage/Prefs.h"

namespace {

using namespace orchava;
using leveltest::ShopLevel;

std::vector<std::string> boosterEvents(const std::string& shopParameter) {
  std::vector<std::string> out;
  for (const ov::AnalyticsEvent& e : ov::Analytics::events())
    if (e.find(shopParameter)) out.push_back(e.name + "=" + e.find(shopParameter)->text());
  return out;
}

struct IntroCase {
  int shop;
  const char* shopParameter;
  bool freeze, crop, vip;
  std::vector<const char*> panels;  // in the order they show
  std::vector<std::string> events;
};

TEST(BoosterIntro, ArmedBoostersPlayTheirIntrosInTurn) {
  const IntroCase cases[] = {
      {kVegShop, "VegShop", true, true, true,
       {"FreezeBoosterPanel", "DoubleCropBoosterPanel", "VipBoosterPanel"},
       {"FreezeBooster=1", "ExtraCropBooster=1", "VIPBooster=1"}},
      {kFruitShop, "FruitShop", true, false, true, {"FreezeBoosterPanel", "VipBoosterPanel"},
       {"FreezeBooster=1", "VIPBooster=1"}},
      {kGrainShop, "GrainShop", false, false, true, {"VipBoosterPanel"}, {"VIPBooster=1"}},
  };
  for (const IntroCase& c : cases) {
    SCOPED_TRACE(c.shopParameter);
    ov::Analytics::clearEvents();
    BoosterStock stock;
    stock.isFrozenBooster = c.freeze;
    stock.isdoubleCropBooster = c.crop;
    stock.isVIPBooster = c.vip;
    ShopLevel lv(c.shop, 60, 50, [&] { stock.InitializeBoosters(); });
    lv.runStrip();
    std::vector<std::string> seen;
    const char* all[] = {"FreezeBoosterPanel", "DoubleCropBoosterPanel", "VipBoosterPanel"};
    // Each intro lasts about 2 s; at most one shows at a time.
    for (int frame = 0; frame < 60 * 10; ++frame) {
      int showing = 0;
      for (const char* name : all) {
        ov::GameObject* panel = lv.app.find(name);
        if (panel && panel->activeSelf()) {
          ++showing;
          if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
      }
      ASSERT_LE(showing, 1);
      lv.app.frames(1);
    }
    EXPECT_EQ(seen, std::vector<std::string>(c.panels.begin(), c.panels.end()));
    EXPECT_EQ(boosterEvents(c.shopParameter), c.events);
    if (c.shop == kVegShop) EXPECT_TRUE(lv.m->frozenEffect) << "the Veg shop has its frozen-time effect";
  }
}

// The stock has no floor: an armed booster with none left is disarmed, not played for free.
TEST(BoosterIntro, ABoosterArmedWithNoneLeftIsNotTaken) {
  BoosterStock stock;
  stock.isFrozenBooster = stock.isVIPBooster = true;
  ShopLevel lv(kAnimalShop, 60, 50, [&] {
    stock.InitializeBoosters();
    ov::Prefs::setInt(BoosterStock::kVipBoosterCount, 0);
  });
  EXPECT_TRUE(lv.m->isFreezeTime);
  EXPECT_FALSE(lv.m->isVIPBooster);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::VIP), 0) << "not driven below zero";
  EXPECT_EQ(stock.GetBoosterCount(Boosters::FROZEN), 1);
  EXPECT_FALSE(stock.isVIPBooster) << "disarmed";
}

}  // namespace
