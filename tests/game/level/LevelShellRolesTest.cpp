// The shared services (the store, the booster stock, the swipe) reach a shop's level through the
// roles of its scene: while no shop scene is loaded they find nothing and do nothing; once one is,
// they reach its level and only for its own shop.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "game/level/ShopContext.h"
#include "game/shell/BoosterStock.h"
#include "game/shell/FingerTouch.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/SwipeDetector.h"

namespace {

using namespace orchava;

ShopContext* loadedShop() {
  for (const auto& root : ov::engine().activeScene()->roots())
    if (auto* ctx = root->getComponent<ShopContext>()) return ctx;
  return nullptr;
}

TEST(LevelShellRoles, TheStoreAndTheBoosterStockReachOnlyTheLoadedShopsLevel) {
  ovtest::TestApp app;
  BoosterStock stock;
  EXPECT_FALSE(shell::levelOf(kFruitShop));
  EXPECT_EQ(InApp_NoAds::playingLevel(kFruitShop), 0);
  stock.BuyExtraCropBooster(1, kFruitShop);  // no level: only the stock grows
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 1);

  leveltest::setStoredLevel(kFruitShop, 7);
  app.load(kFruitShop);
  app.frames(1);
  ShopContext* ctx = loadedShop();
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(InApp_NoAds::playingLevel(kFruitShop), 7);
  EXPECT_EQ(InApp_NoAds::playingLevel(kVegShop), 0) << "no Veg level is loaded";
  ov::GameObject* zero = ov::GameObject::create("ExtraCropBoosterCountZeroSprite");
  ctx->manager->ExtraCropBoosterCountZeroSprite = zero;
  stock.BuyExtraCropBooster(1, kVegShop);
  EXPECT_TRUE(zero->activeSelf()) << "the grant for another shop leaves this one's mark";
  stock.BuyExtraCropBooster(1, kFruitShop);
  EXPECT_FALSE(zero->activeSelf());
}

TEST(LevelShellRoles, ASwipeWithoutItsLevelSwitchesNothing) {
  ovtest::TestApp app;
  ov::GameObject* go = ov::GameObject::create("FingerTouch");
  go->addComponent<SwipeDetector>();
  auto* touch = go->addComponent<FingerTouch>();
  app.frames(1);
  SwipeData left;
  left.Direction = SwipeDirection::Left;
  touch->SwipeDetector_OnSwipe(left);
  EXPECT_TRUE(touch->isShop);
  EXPECT_FALSE(touch->isFarm);
}

}  // namespace
