// The booster stock: first-run grant, grants and uses by kind, and the boosters a level manager
// takes from it when it is created.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/veg/Gamemanager.h"
#include "game/shell/BoosterStock.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;
using ov::Prefs;

TEST(BoosterStock, FirstRunGrantsTwoOfEachOnceAndOnlyTestsTheFirstKey) {
  ovtest::TestApp app;
  BoosterStock stock;
  // A baseline, because the app may have written to the same file before this point.
  const std::int64_t commits = ov::sql::commitsTo(app.prefs().path());
  stock.InitializeBoosters();
  EXPECT_EQ(ov::sql::commitsTo(app.prefs().path()), commits + 1) << "one commit: a stop keeps all of it or none";
  for (int k : {Boosters::FROZEN, Boosters::EXTRACROP, Boosters::VIP}) {
    EXPECT_EQ(stock.GetBoosterCount(k), 2);
    EXPECT_EQ(stock.GetFreeBoosterCount(k), 0);
    // The free counts are written as stored zeros, not left absent, so these keys exist after the
    // first run.
    EXPECT_TRUE(Prefs::hasKey(BoosterStock::freeKey(k)));
  }
  // Makes the second call meet a used booster and a missing key. VIP stays at 2 - 1 = 1 and extra
  // crop reads 0, so the grant is not decided for each kind separately.
  stock.ReduceBooster(Boosters::VIP, 1);
  Prefs::deleteKey(BoosterStock::kExtraCropBoosterCount);
  stock.InitializeBoosters();  // a later launch
  EXPECT_EQ(stock.GetBoosterCount(Boosters::VIP), 1);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 0);
}

TEST(BoosterStock, KindsOutsideOneToThreeAreIgnored) {
  ovtest::TestApp app;
  BoosterStock stock;
  int events = 0;
  stock.BoostersUpdated.addListener([&] { ++events; });
  // 0 and 4 are the direct neighbours of the valid range. Reading such a kind gives 0, and
  // changing it raises no event.
  for (int kind : {0, 4, -1}) {
    stock.AddBooster(kind, 5);
    stock.ReduceBooster(kind, 1);
    stock.AddFreeBooster(kind, 1);
    EXPECT_EQ(stock.GetBoosterCount(kind), 0);
    EXPECT_EQ(stock.GetFreeBoosterCount(kind), 0);
  }
  EXPECT_EQ(events, 0);
  stock.AddBooster(Boosters::FROZEN, 0);  // a zero grant still tells the toggles
  EXPECT_EQ(events, 1);
}

TEST(BoosterStock, UsesGrantsAndFreeVideos) {
  ovtest::TestApp app;
  BoosterStock stock;
  stock.isVIPBooster = true;
  // The stock was never initialised, so the use takes it from 0 to -1. A use also lowers the armed
  // flag of its kind.
  stock.ReduceBooster(Boosters::VIP, 1);  // no lower bound
  EXPECT_EQ(stock.GetBoosterCount(Boosters::VIP), -1);
  EXPECT_FALSE(stock.isVIPBooster);

  stock.isFrozenBooster = true;
  // The free count goes to 3, while the stock itself rises by one, not by three. The armed flag is
  // cleared here as well.
  stock.AddFreeBooster(Boosters::FROZEN, 3);
  EXPECT_EQ(stock.GetFreeBoosterCount(Boosters::FROZEN), 3);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::FROZEN), 1);
  EXPECT_FALSE(stock.isFrozenBooster);

  // Bought amounts add to what is there, even below zero: 1 + 3 = 4 frozen, -1 + 2 = 1 VIP and 0 +
  // 4 = 4 extra crop.
  stock.BuyFrozenBooster(3);
  stock.BuyVIPBooster(2);
  stock.BuyExtraCropBooster(4, kFruitShop);  // no Fruit manager loaded: only the stock
  EXPECT_EQ(stock.GetBoosterCount(Boosters::FROZEN), 4);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::VIP), 1);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 4);
}

TEST(BoosterStock, ExtraCropGrantsRefreshTheShopBeingPlayed) {
  for (int shop : {kVegShop, kFruitShop}) {
    ovtest::TestApp app;
    BoosterStock stock;
    app.load(shop);
    LevelManagerCore* m = ovtest::shopManager(shop);
    // Created after the load so that they belong to the shop's scene, then handed to its manager
    // by hand.
    ov::GameObject* countObject = ov::GameObject::create("ExtraCropBoosterCountText");
    auto* count = countObject->addComponent<ov::Text>();
    // A text no count can produce, so an untouched label is told from one refreshed to any number.
    count->text = "-";
    m->ExtraCropBoosterCountText = count;
    ov::GameObject* zero = ov::GameObject::create("ExtraCropBoosterCountZeroSprite");
    m->ExtraCropBoosterCountZeroSprite = zero;

    stock.AddBooster(Boosters::EXTRACROP, 2);
    // Only the Veg farm count follows the stock here; the store refreshes the others itself.
    EXPECT_EQ(count->text, shop == kVegShop ? "2" : "-");
    // Unlike AddBooster, which is not given a shop, this call names one, and in both shops it
    // hides the sprite that marks an empty stock.
    stock.BuyExtraCropBooster(1, shop);
    EXPECT_FALSE(zero->activeSelf());
  }
}

TEST(BoosterStock, LevelManagerTakesEachArmedBoosterOnce) {
  ovtest::TestApp app;
  BoosterStock stock;
  stock.InitializeBoosters();
  // Armed before the load, because the manager takes the boosters while it is being created. Each
  // kind then drops from 2 to 1 and its flag is cleared.
  stock.isFrozenBooster = stock.isdoubleCropBooster = stock.isVIPBooster = true;
  app.load(kGrainShop);
  LevelManagerCore* m = ovtest::shopManager(kGrainShop);
  EXPECT_TRUE(m->isFreezeTime);
  EXPECT_TRUE(m->isDoubleCrop);
  EXPECT_TRUE(m->isVIPBooster);
  for (int k : {Boosters::FROZEN, Boosters::EXTRACROP, Boosters::VIP}) EXPECT_EQ(stock.GetBoosterCount(k), 1);
  EXPECT_FALSE(stock.isFrozenBooster || stock.isdoubleCropBooster || stock.isVIPBooster);

  // A retry of the level (the scene loaded again) takes nothing unless armed again.
  app.load(kGrainShop);
  // Fetched again, since loading rebuilds the scene and the earlier pointer belongs to the old
  // one.
  m = ovtest::shopManager(kGrainShop);
  EXPECT_FALSE(m->isFreezeTime || m->isDoubleCrop || m->isVIPBooster);
  for (int k : {Boosters::FROZEN, Boosters::EXTRACROP, Boosters::VIP}) EXPECT_EQ(stock.GetBoosterCount(k), 1);

  // Only the armed kind is taken.
  stock.isdoubleCropBooster = true;
  app.load(kAnimalShop);
  m = ovtest::shopManager(kAnimalShop);
  EXPECT_TRUE(m->isDoubleCrop);
  EXPECT_FALSE(m->isFreezeTime || m->isVIPBooster);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::EXTRACROP), 0);
  EXPECT_EQ(stock.GetBoosterCount(Boosters::FROZEN), 1);
}

}  // namespace
