// The analytics events: funnel events and their typed parameters, the level events, the
// advertisement revenue gathered in "Cache", and the shop name of the scene being played.
#include "ShellServicesSupport.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/shell/AnalyticsEvents.h"
#include "game/shell/InApp_NoAds.h"

namespace {

using namespace shelltest;
using orchava::AdValue;
using orchava::GameEvents;

// The event's parameters as "name=value" texts, integers and reals marked by type.
std::vector<std::string> params(const ov::AnalyticsEvent& e) {
  // Reals are shown by type only, since their decimal text would make the comparison fragile.
  // Tests that care about the amount read it from the event with a tolerance.
  std::vector<std::string> out;
  for (auto& p : e.parameters) {
    if (p.isText()) out.push_back(p.name + "=" + p.text());
    else if (p.isInteger()) out.push_back(p.name + "=int:" + std::to_string(p.integer()));
    else out.push_back(p.name + "=real");
  }
  return out;
}

using Texts = std::vector<std::string>;

class AnalyticsEventsTest : public ServicesTest {
 protected:
  // Needs at least one logged event, since back() on an empty list is undefined.
  const ov::AnalyticsEvent& last() { return ov::Analytics::events().back(); }
  std::size_t count() { return ov::Analytics::events().size(); }
};

TEST_F(AnalyticsEventsTest, FunnelAndRevenueEventsWaitForTheServiceTheOthersGoAtAnyTime) {
  // Starts the services without the fetch, so the analytics service is not ready yet.
  startWithoutFetch();
  std::size_t before = count();
  events()->levelStartEvent(3, "Vegetables_Shop");
  events()->LogAnalyticsFunnelEvents("screen_all", {"Settings", "Home_Screen", "0"});
  // 20000 stands for 0.02, which is above the one-cent limit. Readiness is thus the only thing
  // that holds this revenue back, and the cache key shows that it was not gathered for later
  // either.
  GameEvents::Paid_Ad_Impression(AdValue{20000, "USD", orchava::AdPrecision::Precise}, "unit");
  GameEvents::Daily_Ads_Revenue(AdValue{20000, "USD", orchava::AdPrecision::Precise});
  EXPECT_EQ(count(), before) << "dropped, not kept for later";
  EXPECT_FALSE(app().prefs().hasKey(GameEvents::kRevenueCacheKey));

  // Four calls make six events: levelUpEvent and unlockShop log two each, a standard one and one
  // named after the shop. The order of the names below is the order of logging.
  events()->analyticsCustomeEvent("VIPBooster", "Vegetables_Shop", "4");
  events()->levelUpEvent(12, "Animal_Shop", "80");
  events()->shopProgress(5, "Fruit_Shop");
  events()->unlockShop("FruitShop");
  Texts names;
  for (std::size_t i = before; i < count(); ++i) names.push_back(ov::Analytics::events()[i].name);
  EXPECT_EQ(names, (Texts{"VIPBooster", ov::Analytics::kEventLevelUp, "Animal_Shop_12Completed", "Fruit_Shop_Progress",
                          ov::Analytics::kEventUnlockAchievement, "FruitShop_Unlocked"}));
  const auto& all = ov::Analytics::events();
  EXPECT_EQ(params(all[before]), (Texts{"Vegetables_Shop=4"}));
  EXPECT_EQ(params(all[before + 1]), (Texts{"level=int:12", "character=Animal_Shop"}));
  EXPECT_EQ(params(all[before + 2]), (Texts{"LevelNumber=int:12"}));
  // The level is sent as text by shopProgress but as an integer by levelUpEvent. Reports may
  // depend on the type, so both are pinned.
  EXPECT_EQ(params(all[before + 3]), (Texts{"LevelNumber=5"}));
  EXPECT_EQ(params(all[before + 4]), (Texts{"achievement_id=FruitShop"}));
  EXPECT_EQ(params(all[before + 5]), (Texts{"ShopName=FruitShop"}));
}

TEST_F(AnalyticsEventsTest, FunnelEventsTakeTheirValuesByPositionAndType) {
  startUp();
  events()->levelStartEvent(7, "Grains_Shop");
  EXPECT_EQ(last().name, "level_start");
  // The level text is built from the shop name, "_level_" and the number.
  EXPECT_EQ(params(last()), (Texts{"shop_name=Grains_Shop", "level_number_text=Grains_Shop_level_7"}));
  events()->levelRetryEvent(7, "Grains_Shop");
  EXPECT_EQ(last().name, "level_retry");
  events()->levelContinueEvent(3, "Vegetables_Shop", "Diamond");
  EXPECT_EQ(params(last()), (Texts{"shop_name=Vegetables_Shop", "level_number_text=Vegetables_Shop_level_3",
                                   "level_continue_opt_in=Diamond"}));
  events()->levelFailedEvent(9, "Animal_Shop", "61.5");
  EXPECT_EQ(last().name, "level_fail");
  EXPECT_EQ(params(last()).back(), "level_duration=61.5");

  // The values carry no names. The position picks the parameter and its declared type converts the
  // text, so "120" arrives as the integer 120 while "Coins" stays text. Swapping two values would
  // mislabel them.
  events()->LogAnalyticsFunnelEvents("earn_virtual_currency",
                                     {"Coins", "120", "game_over_panel", "earn_in_level", "Vegetables_Shop", "4"});
  EXPECT_EQ(params(last()), (Texts{"virtual_currency_name=Coins", "value=int:120", "placement=game_over_panel",
                                   "source=earn_in_level", "shop_name=Vegetables_Shop", "level_number=int:4"}));
  events()->LogAnalyticsFunnelEvents("spend_virtual_currency",
                                     {"Gems", "30", "Home_Screen", "Shop_Unlock", "0", "Animal_Shop", "0"});
  EXPECT_EQ(params(last()), (Texts{"virtual_currency_name=Gems", "value=int:30", "placement=Home_Screen",
                                   "item_name=Shop_Unlock", "item_state=int:0", "shop_name=Animal_Shop",
                                   "level_number=int:0"}));
  // The same texts fill other parameters here, because each event name has its own list of
  // positions.
  events()->LogAnalyticsFunnelEvents("rewarded_opt_in", {"free_gems", "Home_Screen", "0"});
  EXPECT_EQ(params(last()), (Texts{"placement=free_gems", "shop_name=Home_Screen", "level_number=int:0"}));

  std::size_t before = count();
  int warnings = ov::Debug::warningCount;
  // All three calls are dropped whole, so no event goes out with some parameters missing. Only two
  // of them add a warning, and the test does not pin which one stays silent.
  events()->LogAnalyticsFunnelEvents("level_begin", {"Vegetables_Shop", "x"});
  events()->LogAnalyticsFunnelEvents("screen_all", {"Settings", "Home_Screen", "zero"});
  events()->LogAnalyticsFunnelEvents("level_completed", {"Vegetables_Shop", "Vegetables_Shop_level_1"});
  EXPECT_EQ(count(), before) << "an unknown name, a level that is no number, a value missing";
  EXPECT_EQ(ov::Debug::warningCount, warnings + 2);
}

TEST_F(AnalyticsEventsTest, SmallImpressionsGatherInTheCacheUntilACent) {
  startUp();
  // The amount is in millionths of the currency, so 4000 is 0.004. The cache goes 0.004, 0.008,
  // then 0.012, which passes 0.01: the sum is sent and the cache returns to 0.
  const AdValue impression{4000, "EUR", orchava::AdPrecision::Estimated};
  for (int i = 1; i <= 3; ++i) {
    GameEvents::Paid_Ad_Impression(impression, "ca-app-unit");
    GameEvents::Daily_Ads_Revenue(impression);
    // The third round is left out because by then the cache has been emptied.
    if (i < 3) {
      EXPECT_NEAR(app().prefs().getFloat("Cache"), 0.004 * i, 1e-6);
    }
  }
  auto paid = eventsNamed("paid_ad_impression");
  // Each impression is also reported on its own, whatever its size. Only the daily revenue event
  // is gathered.
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_EQ(params(*paid[0]), (Texts{"value=real", "currency=EUR", "precision=Estimated", "adunitid=ca-app-unit",
                                     "network=Admob"}));
  // Compared almost exactly, as it is converted straight from the impression. The gathered sum
  // below gets a tolerance because it passes through a float in the preferences.
  EXPECT_DOUBLE_EQ(paid[0]->find("value")->real(), 0.004);
  auto daily = eventsNamed("Daily_Ads_Revenue");
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_NEAR(daily[0]->find("value")->real(), 0.012, 1e-6);
  EXPECT_EQ(daily[0]->find("currency")->text(), "EUR");
  EXPECT_EQ(&ov::Analytics::events().back(), daily[0]) << "logged after the third impression";
  // The default of -1 tells a stored 0 from a missing key, so the cache must have been written
  // back as 0 and not deleted.
  EXPECT_EQ(app().prefs().getFloat("Cache", -1), 0.f);

  // One big impression is reported at once and leaves nothing behind.
  GameEvents::Daily_Ads_Revenue(AdValue{25000, "EUR", orchava::AdPrecision::Precise});
  EXPECT_EQ(eventsNamed("Daily_Ads_Revenue").size(), 2u);
  EXPECT_EQ(app().prefs().getFloat("Cache", -1), 0.f);
}

TEST_F(AnalyticsEventsTest, TheShopNameAndLevelComeFromTheSceneBeingPlayed) {
  // Set before the start, so the hook is in place for every scene entered later. It adds a level
  // manager to scene 5 only, and the other scenes show what happens without one.
  buildShopExtras = [](int scene) {
    if (scene != 5) return;
    ov::GameObject* go = ov::GameObject::create("GrainShopGameManager");
    auto* manager = go->addComponent<orchava::GrainShopGameManager>();
    // Only its figures are read here; its opening load (with no file in this scene) stays off.
    manager->db = ov::GameObject::create("GrainShopDBMS")->addComponent<orchava::GrainShopDBMS>();
    // Disabled before any frame can run its load.
    manager->db->setEnabled(false);
    // The lookup of the level being played goes through this role entry, so a manager that is not
    // registered here would not be found.
    go->addComponent<orchava::shell::SceneRoles>(scene)->level = manager;
  };
  startWithoutFetch();
  auto* store = orchava::InApp_NoAds::instance;
  ASSERT_TRUE(ov::alive(store));
  EXPECT_EQ(store->GetShopName(), "Home_Screen");
  enter(6);
  // A scene that is no shop reports the home name and level 0.
  EXPECT_EQ(store->GetShopName(), "Home_Screen");
  EXPECT_EQ(store->level_number, 0);
  enter(2);
  EXPECT_EQ(store->GetShopName(), "Animal_Shop");
  EXPECT_EQ(store->level_number, 0) << "no level manager in this scene";
  enter(5);
  // The level is changed after the scene was entered. GetShopName is the only call on the store
  // before level_number is read as 7, so asking for the name also refreshes the level.
  ov::GameObject::findByName("GrainShopGameManager")->getComponent<orchava::GrainShopGameManager>()->db->currentPlayingLevel =
      7;
  EXPECT_EQ(store->GetShopName(), "Grains_Shop");
  EXPECT_EQ(store->level_number, 7);

  // A panel's logger names the shop and level; it needs the service to be ready.
  events()->isAnalyticsInitialized = true;
  ov::GameObject* panel = ov::GameObject::create("StorePanel");
  // The panel stays inactive while the logger is filled in, because activating it is what logs the
  // screen event. Added to an active panel, the logger could run with empty fields.
  panel->setActive(false);
  auto* logger = panel->addComponent<orchava::LogAnalyticsEvent>();
  logger->key = 1;
  logger->source = "store_panel";
  logger->button_name = "buy_gems";
  panel->setActive(true);
  EXPECT_EQ(last().name, "screen_all");
  EXPECT_EQ(params(last()), (Texts{"placement=store_panel", "shop_name=Grains_Shop", "level_number=int:7"}));
  logger->ButtonClickLogEvent();
  EXPECT_EQ(last().name, "button_all");
  // A button's placement joins the button name and the source with an underscore.
  EXPECT_EQ(params(last()).front(), "placement=buy_gems_store_panel");
}

}  // namespace
