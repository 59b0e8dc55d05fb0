// The home screen with the later shops' own views: each later shop entered from the map after
// its download, the level target panel, and the views' reads and writes.
#include <string>

#include "HomeTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ShopNumbers.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/persistence/LaterShopUiDatabase.h"
#include "tests/engine/net/Loopback.h"

namespace {

using hometest::HomeTest;
using orchava::UiGamaManager;

struct LaterShop {
  int shop;
  const char* unlockKey;  // also the map button's prefix
  const char* file;
  const char* packageFlag;
};
constexpr LaterShop kLaterShops[] = {
    {orchava::kAnimalShop, "AnimalShop", "AnimalDB", "AnimalShopAssets"},
    {orchava::kFruitShop, "FruitShop", "FruitDB", "FruitShopAssets"},
    {orchava::kFlowerShop, "FlowerShop", "FlowerDB", "FlowerShopAssets"},
    {orchava::kGrainShop, "GrainShop", "GrainDB", "GrainShopAssets"},
};

class LaterShopHomeTest : public HomeTest {
 protected:
  ~LaterShopHomeTest() override { orchava::AssetBundleManager::settings() = {}; }
  void shopExec(const char* file, const std::string& sql) {
    auto db = orchava::openShopFile(file);
    db->exec(sql);
    db->close();
  }
  int shopInt(const char* file, const std::string& sql) {
    auto db = orchava::openShopFile(file);
    auto st = db->prepare(sql);
    return st.step() ? st.getInt(0) : -1;
  }
  orchava::GrainUiDatabase* grainView() { return app->component<orchava::GrainUiDatabase>("GrainUiDatabase"); }
};

// A fresh data folder with a later shop unlocked: the tap downloads its package (from the
// build's own package folder) and the shop's first level opens through the loader.
TEST_F(LaterShopHomeTest, EachLaterShopOpensFromTheMapAfterItsDownload) {
  for (const LaterShop& s : kLaterShops) {
    SCOPED_TRACE(s.unlockKey);
    end();
    app = std::make_unique<ovtest::TestApp>();
    ov::installLayers(app->engine());
    setPref(s.unlockKey, 1);
    enterHome();
    tap(std::string(s.unlockKey) + "Button");
    ASSERT_TRUE(ovtest::pumpUntil(*app, [&] {
      auto* db = app->component<orchava::LaterShopDBMS>("DatabaseManager");
      return scene() == s.shop && db && db->loaded();
    }, 60)) << "scene " << scene();
    EXPECT_EQ(pref(s.packageFlag), 1);
    auto* db = app->component<orchava::LaterShopDBMS>("DatabaseManager");
    EXPECT_EQ(db->currentPlayingLevel, 1);
    EXPECT_EQ(db->levelTime, orchava::LaterShopDBMS::tuningTimeAndTarget(s.shop, 1)->first);
  }
}

TEST_F(LaterShopHomeTest, TheTargetPanelShowsWhatTheLevelPlaysAndTheViewWritesTheCurrentLevel) {
  // Level 40 cleared: both levels hold 41.
  shopExec("GrainDB", "UPDATE CurrentTable SET MainLevel=41,CurrentLevel=41");
  shopExec("GrainDB", "UPDATE LevelTable SET LevelTime=999,TargetCoins=888 WHERE LevelNo=7");
  setPref("GrainShop", 1);
  setPref("UserPlayingShop", orchava::kGrainShop);
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  orchava::GrainUiDatabase* v = grainView();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->mainLevel, 41);
  EXPECT_EQ(v->unlockedLevelsStars.size(), 40u);

  // The current level's panel stores 40 and shows level 40.
  m->ShowLevelTargetPanel();
  EXPECT_EQ(shopInt("GrainDB", "SELECT CurrentLevel FROM CurrentTable"), 40);
  EXPECT_EQ(text(m->currentPlayingLevel_levelNo), "40");

  // A level's panel shows the tuning time and target; the view keeps the row's values.
  orchava::GameController::instance->levelsFor(orchava::kGrainShop).time[7] = 123;
  orchava::GameController::instance->levelsFor(orchava::kGrainShop).target[7] = 456;
  m->ShowClickedLevelTargetPanel(7);
  EXPECT_EQ(text(m->currentPlayingLevel_targetTime), "123");
  EXPECT_EQ(text(m->currentPlayingLevel_targetCoins), "456");
  EXPECT_EQ(v->levelTime, 999);
  EXPECT_EQ(v->levelTarget, 888);
  // A level without a row keeps the previous values.
  v->fetchingTheLevelDetails(77);
  EXPECT_EQ(v->levelTime, 999);
  EXPECT_EQ(v->levelCustomers, shopInt("GrainDB", "SELECT NoOfCus FROM LevelTable WHERE LevelNo=7"));
}

TEST_F(LaterShopHomeTest, ViewWritesCompareWithTheLevelLastReadAndCapAtForty) {
  shopExec("GrainDB", "UPDATE CurrentTable SET MainLevel=12,CurrentLevel=41");
  enterHome();
  orchava::GrainUiDatabase* v = grainView();
  ASSERT_TRUE(v);
  v->updateCurrentPlayingLevel(41);
  EXPECT_EQ(shopInt("GrainDB", "SELECT CurrentLevel FROM CurrentTable"), 40);
  // Without a fetch in between the write compares with the stale 41 and changes nothing.
  v->updateCurrentPlayingLevel(12);
  EXPECT_EQ(shopInt("GrainDB", "SELECT CurrentLevel FROM CurrentTable"), 40);
  v->fetchMainTable();
  v->updateCurrentPlayingLevel(12);
  EXPECT_EQ(shopInt("GrainDB", "SELECT CurrentLevel FROM CurrentTable"), 12);

  // The free-plot probe stops at a missing row; the Animal view has none.
  EXPECT_EQ(v->getFreeAnimalUnlockId("Grains", "Unlock", "GrainName", "WSeeds", "Id", 0), 1);
  EXPECT_EQ(v->getFreeAnimalUnlockId("Grains", "Unlock", "GrainName", "WSeeds", "Id", 1), 0);
  EXPECT_EQ(v->getFreeAnimalUnlockId("Grains", "Unlock", "GrainName", "WSeeds", "Id", 9), 0);
  auto* animal = app->component<orchava::AnimalUiDatabase>("AnimalUiDatabase");
  ASSERT_TRUE(animal);
  int errors = ov::Debug::errorCount;
  EXPECT_EQ(animal->getFreeAnimalUnlockId("Animals", "Unlock", "AnimalName", "Cow", "Id", 1), 0);
  EXPECT_GT(ov::Debug::errorCount, errors);
  // A bought plot and its cost, through the generic operations.
  v->setUpdateStatusOfAnimal("Grains", "Unlock", "GrainName", "WSeeds", "Id", 1, 1);
  EXPECT_EQ(shopInt("GrainDB", "SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=1"), 1);
  EXPECT_EQ(v->getUpdatedItemCoinsAndGems("NoSuchItem", 0), std::make_pair(0, 0));
}

}  // namespace
