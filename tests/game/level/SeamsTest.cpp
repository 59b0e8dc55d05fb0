// Every scene loads, each shop scene from its registry row, with its parts' roles bound: each
// shop scene has one context whose roles are all bound (to the real part or a named null
// implementation), and the other scenes have none.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/Game.h"
#include "game/farm/FieldPlacing.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotKind.h"
#include "game/farm/SeedsGrowing.h"
#include "game/farm/VegFarmManager.h"
#include "game/home/LaterShopUnlock.h"
#include "game/home/veg/UnlockTable.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/LevelScore.h"
#include "game/level/NullSeams.h"
#include "game/level/ShopContext.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/scenes/ShopRegistry.h"
#include "game/shell/FingerTouch.h"
#include "game/stations/veg/ColaMachine.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/ProductPlacing.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace {

using namespace orchava;

int contextsIn(const ov::Scene& scene) {
  int n = 0;
  for (const auto& root : scene.roots()) n += int(root->getComponentsInChildren<ShopContext>(true).size());
  return n;
}

// The end of a scene build against the roles a row lists: a listed role the builder forgot and
// an unlisted one it bound are both faults; a role neither listed nor bound gets its quiet null.
TEST(Seams, AShopSceneBindsExactlyTheRolesItsRowLists) {
  ovtest::TestApp app;
  ov::GameObject* root = ov::GameObject::create("Root");
  NoBouquetMaker maker;
  const struct {
    const char* name;
    ShopRoles listed;
    bool bindBouquet;
    std::vector<std::string> faults;
  } rows[] = {
      {"listed and bound", {ShopRole::BouquetMaker}, true, {}},
      {"neither", {}, false, {}},
      {"listed, not bound", {ShopRole::BouquetMaker}, false, {"the BouquetMaker role its row lists is not bound"}},
      {"bound, not listed", {}, true, {"the BouquetMaker role is bound, but its row does not list it"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto* ctx = root->addComponent<ShopContext>(kFlowerShop);
    if (row.bindBouquet) ctx->seams.bouquet = &maker;
    // Every other role of the shop's own stays unlisted and unbound.
    const int errors = ov::Debug::errorCount;
    ctx->finishShopRoles(row.listed);
    EXPECT_EQ(ctx->roleFaults(), row.faults);
    EXPECT_EQ(ov::Debug::errorCount, errors + int(row.faults.size())) << "each fault is logged";
    EXPECT_EQ(ctx->seams.bouquet != nullptr, row.bindBouquet || !row.listed.has(ShopRole::BouquetMaker));
    EXPECT_NE(ctx->seams.cakePopup, nullptr) << "an unlisted role is bound to its null";
    ov::destroy(ctx);
  }
}

TEST(Seams, EveryShopSceneBindsEveryRoleAndTheOtherScenesHaveNoShopContext) {
  ovtest::TestApp app;
  for (int scene : {kHomeScene, kLoaderScene}) {
    app.load(scene);
    app.frames(1);
    EXPECT_EQ(contextsIn(*app.engine().activeScene()), 0) << "scene " << scene;
  }
  app.load(kHomeScene);
  app.frames(1);
  EXPECT_TRUE(shell::homeScreen()) << "the home screen's role for the shared services";
  EXPECT_TRUE(shell::homeDownloads()) << "the home screen's download side for the package service";
  ASSERT_EQ(scenes::shopRows().size(), 5u);
  for (const scenes::ShopRow& row : scenes::shopRows()) {
    int shop = row.number;
    SCOPED_TRACE(shop);
    app.load(shop);
    app.frames(1);
    ASSERT_EQ(contextsIn(*app.engine().activeScene()), 1);
    LevelManagerCore* m = ovtest::shopManager(shop);
    ASSERT_NE(m, nullptr);
    ShopContext* ctx = ShopContext::of(m);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->shopNumber(), shop);
    EXPECT_EQ(ctx->manager.get(), m);
    EXPECT_EQ(m->shopNumber(), shop) << "the manager class of the shop's registry row";
    EXPECT_TRUE(ctx->touch) << "the swipe";
    EXPECT_TRUE(ctx->spawner) << "the spawner";
    EXPECT_EQ(ctx->levelCustomers(), static_cast<LevelCustomers*>(ctx->spawner.get())) << "the spawner's level side";
    EXPECT_TRUE(ctx->levelEndScreen) << "the level-end screen";
    EXPECT_EQ(ctx->seams.unbound(), std::vector<std::string>{});
    EXPECT_EQ(ctx->roleFaults(), std::vector<std::string>{}) << "the scene binds exactly the roles its row lists";
    // The shared services find the scene's level and level-end screen, and no home screen.
    EXPECT_TRUE(shell::levelOf(shop));
    EXPECT_NE(shell::levelEndScreenOf(shop), nullptr);
    EXPECT_FALSE(shell::homeScreen());
    EXPECT_FALSE(shell::homeDownloads());
  }
}

// A later shop's row builds that shop's own database manager, unlock schedule and farm: a row
// that named another shop's class would load the other shop's tables into this scene.
TEST(Seams, EachLaterShopRowBuildsItsOwnDatabaseManagerScheduleAndFarm) {
  ovtest::TestApp app;
  for (const scenes::ShopRow& row : scenes::shopRows()) {
    if (row.number == kVegShop) continue;
    SCOPED_TRACE(row.sceneName);
    app.load(row.number);
    app.frames(1);
    auto* db = app.component<LaterShopDBMS>("DatabaseManager");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->shopNumber(), row.number);
    EXPECT_TRUE(db->loaded());
    EXPECT_EQ(&db->row(), row.database);
    auto* unlock = app.component<LaterShopUnlock>(row.unlockName);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->shopNumber(), row.number);
    EXPECT_EQ(unlock->db.get(), db);
    FarmSide* farm = ShopContext::seamsOf(unlock).farm;
    ASSERT_NE(farm, nullptr) << "the farm side";
    if (row.plotFarm) {
      auto* plots = dynamic_cast<PlotController*>(farm);
      ASSERT_NE(plots, nullptr);
      EXPECT_EQ(&plots->kind(), row.plots);
      EXPECT_EQ(row.plots->shop, row.number);
      EXPECT_EQ(plotKindOf(row.number), row.plots);
    }
  }
}

// The Veg scene's parts reach each other through its context: every part of its set is bound
// once the scene is built, and a part of another shop's scene finds none of them.
TEST(Seams, TheVegSceneBindsEachOfItsPartsAndNoOtherSceneHasThem) {
  ovtest::TestApp app;
  app.load(kVegShop);
  app.frames(1);
  const VegParts& veg = vegParts(ovtest::shopManager(kVegShop));
  const std::pair<const char*, bool> parts[] = {
      {"manager", bool(veg.manager)}, {"hub", bool(veg.hub)},         {"machines", bool(veg.machines)},
      {"cola", bool(veg.cola)},       {"sprites", bool(veg.sprites)}, {"unlock", bool(veg.unlock)},
      {"placing", bool(veg.placing)}, {"farm", bool(veg.farm)},       {"growing", bool(veg.growing)},
      {"seeds", bool(veg.seeds)}};
  for (const auto& [name, bound] : parts) EXPECT_TRUE(bound) << name;
  EXPECT_EQ(static_cast<LevelManagerCore*>(veg.manager.get()), ovtest::shopManager(kVegShop));

  app.load(kFlowerShop);
  app.frames(1);
  const VegParts& none = vegParts(ovtest::shopManager(kFlowerShop));
  EXPECT_FALSE(none.manager || none.hub || none.unlock || none.placing);
}

// A scene's parts find their own scene's manager; a part of the same shop outside that scene
// (here in the persistent scene) finds none, rather than the manager of whichever scene is live.
TEST(Seams, APartFindsItsOwnScenesManagerAndOutsideTheSceneNone) {
  ovtest::TestApp app;
  app.load(kGrainShop);
  app.frames(1);
  ShopContext* ctx = ovtest::shopScene(kGrainShop);
  ASSERT_NE(ctx, nullptr);
  LevelManagerCore* m = ctx->manager.get();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(ShopContext::ofShop(kFlowerShop), nullptr) << "another shop's scene is not the one shown";
  EXPECT_EQ(ctx->levelEndScreen->manager(), m);
  CustomerCore* inScene = ctx->spawner->customerAt(0);
  ASSERT_NE(inScene, nullptr);
  EXPECT_EQ(inScene->manager(), m);

  ov::GameObject* stray = ov::GameObject::create("StrayCustomer");
  ov::dontDestroyOnLoad(stray);
  CustomerCore* outside = addCustomer(stray, kGrainShop);
  app.frames(1);
  EXPECT_EQ(ShopContext::of(outside), nullptr);
  EXPECT_EQ(outside->spawnerOf(), nullptr);
  EXPECT_EQ(outside->manager(), nullptr);
  EXPECT_EQ(ShopContext::managerPartOf<LevelScore>(outside), nullptr);
  EXPECT_NE(ShopContext::managerPartOf<LevelScore>(inScene), nullptr);
}

// The level's side of the spawner goes with the spawner, rather than pointing at what is gone.
TEST(Seams, TheSpawnersLevelSideGoesWithIt) {
  ovtest::TestApp app;
  app.load(kFruitShop);
  app.frames(1);
  ShopContext* ctx = ovtest::shopScene(kFruitShop);
  ASSERT_NE(ctx, nullptr);
  ASSERT_NE(ctx->levelCustomers(), nullptr);
  EXPECT_EQ(ShopContext::levelCustomersOf(ctx->manager.get()), ctx->levelCustomers());
  ov::destroy(ctx->spawner->gameObject());
  EXPECT_EQ(ctx->levelCustomers(), nullptr);
}

}  // namespace
