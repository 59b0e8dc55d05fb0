// Opening the later shops on the home screen: the unlock panel of a locked shop, the paid unlock
// (the popups when the wallet is short, the spend, key, reward, events and the entry), and the
// free unlock of the shop offered after a last level.
#include "HomeTestSupport.h"

#include <filesystem>

#include "engine/services/Analytics.h"
#include "engine/storage/Sqlite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/ShopUnlocking.h"
#include "game/meta/FreeShopOffer.h"
#include "game/persistence/Wallet.h"

namespace {

using hometest::HomeTest;
using orchava::Currency;
using orchava::FreeShopOffers;
using orchava::HomeShopUnlocking;
using orchava::UiGamaManager;
using orchava::Wallet;

class UnlockTest : public HomeTest {
 protected:
  orchava::DataHolder& tuning() { return *orchava::GameController::instance->dataHolder; }
  HomeShopUnlocking* unlocking() { return home() ? home()->gameObject()->getComponent<HomeShopUnlocking>() : nullptr; }
  static void setWallet(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
  }
  static std::pair<int, int> wallet() { return {Wallet::total(Currency::Coins), Wallet::total(Currency::Gems)}; }
  static std::string panelPath(const std::string& panel, const std::string& child) {
    return "HomePanels/" + panel + "/Card/Inner/" + child;
  }
  bool shownNamed(const std::string& path) { return ov::GameObject::findByName(path) != nullptr; }
  static std::vector<std::pair<std::string, std::int64_t>> spendEvents() {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& e : ov::Analytics::events())
      if (e.name == "spend_virtual_currency") {
        const ov::EventParameter* shop = e.find("shop_name");
        out.emplace_back(e.parameters.at(0).text() + ":" + (shop ? shop->text() : "?"), e.parameters.at(1).integer());
      }
    return out;
  }
  static int eventCount(const std::string& name) {
    int n = 0;
    for (const auto& e : ov::Analytics::events()) n += e.name == name;
    return n;
  }
  orchava::Offers* offers() { return orchava::Offers::instance; }
  // A new run over a new folder: an unlock entered its shop, whose download goes on otherwise.
  void newRun() {
    end();
    app = std::make_unique<ovtest::TestApp>();
    ov::installLayers(app->engine());
  }
};

// The Fruit shop for 4000 coins and 10 gems: which popup a short wallet opens, and that a paid
// unlock leaves exactly the wallet less the price plus the reward.
// A reward larger than the price in one currency (the free gems of a coins-only price) is kept
// with the spend and the unlock in one commit: a stop never unlocks the shop without it.
TEST_F(UnlockTest, AnUnlockWhoseRewardExceedsItsPriceIsOneCommit) {
  newRun();
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m && m->db);
  setPref("FruitShop", 0);
  setWallet(5000, 3);
  const std::int64_t commits = ov::sql::commitsTo(app->prefs().path());
  EXPECT_EQ(m->db->buyShopUnlock({4000, 0}, {500, 10}, "FruitShop"), orchava::Bought::Yes);
  EXPECT_EQ(ov::sql::commitsTo(app->prefs().path()), commits + 1);
  EXPECT_EQ(pref("FruitShop"), 1);
  EXPECT_EQ(wallet(), std::pair(1500, 13));
}

TEST_F(UnlockTest, APaidUnlockTestsTheWalletCoinsFirstAndSpendsThePriceOnce) {
  struct Case {
    const char* name;
    int coins, gems;
    bool coinsPopup, gemsPopup, unlocked;
  };
  const Case cases[] = {
      {"gems short", 5000, 5, false, true, false},
      {"both short", 100, 0, true, false, false},
      {"exact price", 4000, 10, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newRun();
    UiGamaManager* m = enterHome();
    ASSERT_TRUE(m);
    tuning().FruitShopUnlockCoins = 4000;
    tuning().FruitShopUnlockGems = 10;
    tuning().unlock_new_shop_reward_coins = 500;
    tuning().unlock_new_shop_reward_gems = 10;
    setPref("FruitShop", 0);
    setWallet(c.coins, c.gems);
    ov::Analytics::clearEvents();
    tap("FruitShopButton");
    ASSERT_TRUE(shownNamed("HomePanels/fruitShopUnlock")) << "a locked shop opens its unlock panel";
    EXPECT_EQ(ovtest::text(unlocking()->panels[orchava::kFruitShop].reqCoins), "4000");
    EXPECT_EQ(ovtest::text(unlocking()->panels[orchava::kFruitShop].freeGems), "10");
    tap(panelPath("fruitShopUnlock", "UnlockButton"));
    EXPECT_EQ(shown(offers()->coinsErrorPopUp), c.coinsPopup);
    EXPECT_EQ(shown(offers()->gemsErrorPopUp), c.gemsPopup);
    EXPECT_EQ(pref("FruitShop"), c.unlocked ? 1 : 0);
    if (!c.unlocked) {
      EXPECT_EQ(wallet(), std::pair(c.coins, c.gems)) << "nothing is spent";
      EXPECT_TRUE(shownNamed("HomePanels/fruitShopUnlock")) << "the unlock panel stays open";
      EXPECT_TRUE(spendEvents().empty());
      offers()->CloseInsufficientCoinsErrorPanel();
      offers()->CloseInsufficientGemsErrorPanel();
      continue;
    }
    EXPECT_EQ(wallet(), std::pair(500, 10)) << "0 + the reward";
    EXPECT_FALSE(shownNamed("HomePanels/fruitShopUnlock"));
    EXPECT_EQ(m->fruitShopPlayButton->sprite, m->playbutton);
    EXPECT_EQ(pref("UserPlayingShop"), 3);
    const std::vector<std::pair<std::string, std::int64_t>> spends = {{"Coins:Fruit_Shop", 4000},
                                                                       {"Gems:Fruit_Shop", 10}};
    EXPECT_EQ(spendEvents(), spends) << "the coin event first";
    EXPECT_EQ(eventCount("FruitShop_Unlocked"), 1);
    EXPECT_TRUE(shown(unlocking()->ShowUnlockRewardAddedPopup));
    EXPECT_EQ(ovtest::text(unlocking()->ShopUnlockRewardCoinsText), "500");

    // A second press finds the shop open and charges nothing.
    unlocking()->FruitShopUnlock();
    EXPECT_EQ(wallet(), std::pair(500, 10));
    EXPECT_EQ(spendEvents().size(), 2u);
  }
}

// Every shop's row: its panel, its analytics name, and both spend events even at a price of 0.
TEST_F(UnlockTest, EachShopsUnlockLogsItsOwnNameAndBothSpendsEvenWhenFree) {
  struct Case {
    int shop;
    const char* button;
    const char* key;
    const char* analytics;
  };
  const Case cases[] = {{2, "AnimalShopButton", "AnimalShop", "Animal_Shop"},
                        {3, "FruitShopButton", "FruitShop", "Fruit_Shop"},
                        {4, "FlowerShopButton", "FlowerShop", "Flowers_Shop"},
                        {5, "GrainShopButton", "GrainShop", "Grains_Shop"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    newRun();
    enterHome();
    const orchava::ShopUnlockRow* row = orchava::shopUnlockRow(c.shop);
    ASSERT_TRUE(row);
    tuning().*row->coins = 0;
    tuning().*row->gems = 0;
    setWallet(0, 0);
    ov::Analytics::clearEvents();
    tap(c.button);
    tap(panelPath(row->panel, "UnlockButton"));
    EXPECT_EQ(pref(c.key), 1);
    const std::vector<std::pair<std::string, std::int64_t>> spends = {
        {std::string("Coins:") + c.analytics, 0}, {std::string("Gems:") + c.analytics, 0}};
    EXPECT_EQ(spendEvents(), spends);
    EXPECT_EQ(wallet(), std::pair(tuning().unlock_new_shop_reward_coins, tuning().unlock_new_shop_reward_gems));
  }
}

// A shop whose package is not stored starts its download at once; the shop stays unlocked when
// the download fails and the map shows it open.
TEST_F(UnlockTest, AnUnlockedShopWhosePackageCannotBeFetchedStaysUnlocked) {
  orchava::AssetBundleManager::settings().baseAddress = "file:///nonexistent-content-server";
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  setWallet(100000, 1000);
  tap("FlowerShopButton");
  tap(panelPath("flowerShopUnlockPanel", "UnlockButton"));
  app->frames(30);
  orchava::AssetBundleManager::settings().baseAddress.clear();
  EXPECT_EQ(pref("FlowerShop"), 1);
  EXPECT_EQ(m->flowerShopPlayButton->sprite, m->playbutton);
  EXPECT_TRUE(shown(m->networkErrorPopUp) || shown(m->downloadPanel)) << "the download was asked for";
  EXPECT_EQ(scene(), orchava::kHomeScene);
}

// The free offer goes to the first locked shop of the unlock order and survives a restart; the
// home screen unlocks it for nothing, and an offer naming a shop bought meanwhile unlocks nothing.
TEST_F(UnlockTest, TheFreeOfferNamesTheFirstLockedShopOfTheOrderAndKeepsItAcrossARestart) {
  const std::string dir = (std::filesystem::temp_directory_path() / "orchava-free-offer-restart").string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto runOver = [&] {
    end();
    app = std::make_unique<ovtest::TestApp>(nullptr, dir);
    ov::installLayers(app->engine());
  };
  runOver();
  enterHome();
  tuning().ShopUnlockOrder = {"GrainShop", "AnimalShop", "NoSuchShop", "FlowerShop"};
  setPref("GrainShop", 1);
  FreeShopOffers* offer = FreeShopOffers::instance;
  ASSERT_TRUE(offer);
  offer->ShowNextFreelyUnlockingShop();
  EXPECT_TRUE(shown(offer->FreeShopUnlockPanel));
  EXPECT_EQ(ovtest::text(offer->FreeShopUnlockTitle), "AnimalShop");
  EXPECT_EQ(pref("FreeShopIsReadyToUnlockNow"), 1);
  offer->CloseFreeShopUnlockPanel();

  // A restart: the same folder, a new run.
  app->prefs().save();
  runOver();
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  EXPECT_EQ(FreeShopOffers::FreeShopUnlockShopNo(), 2);
  setWallet(0, 0);
  tap("AnimalShopButton");
  offer = FreeShopOffers::instance;
  EXPECT_TRUE(shown(offer->FreeShopUnlockPanel)) << "the offered shop opens the free panel, not the paid one";
  EXPECT_FALSE(shownNamed("HomePanels/animalShopPanel"));
  tap("CommonCanvas/FreeShopUnlockPanel/Card/Inner/UnlockButton");
  EXPECT_EQ(pref("AnimalShop"), 1);
  EXPECT_EQ(pref("FreeShopIsReadyToUnlockNow"), 0);
  EXPECT_EQ(wallet(), std::pair(0, 0)) << "a free unlock grants and spends nothing";
  EXPECT_EQ(m->animalShopPlayButton->sprite, m->playbutton);
  ov::Ref<ov::GameObject> effect(m->AnimalShopMapObject->find(HomeShopUnlocking::kUnlockEffect));
  EXPECT_TRUE(shown(effect.get())) << "the unlock effect plays";
  app->frames(int(HomeShopUnlocking::kUnlockEffectSeconds * 60) + 5);
  EXPECT_FALSE(shown(effect.get()));
  EXPECT_EQ(pref("UserPlayingShop"), 2);
  end();
  std::filesystem::remove_all(dir);
}

TEST_F(UnlockTest, AFreeOfferNamingABoughtShopOrAShopOutsideTheLaterOnesUnlocksNothing) {
  for (int offered : {4, 7, 1}) {
    SCOPED_TRACE(offered);
    UiGamaManager* m = enterHome();
    ASSERT_TRUE(m);
    setPref("FreeShopIsReadyToUnlockNow", 1);
    setPref("FreeShopUnlockShopNo", offered);
    setPref("FlowerShop", offered == 4 ? 1 : 0);  // bought meanwhile
    int before = int(ov::Analytics::events().size());
    unlocking()->UnlockNewShopFreely();
    EXPECT_EQ(pref("FreeShopIsReadyToUnlockNow"), 1);
    EXPECT_EQ(int(ov::Analytics::events().size()), before);
    for (const char* key : {"AnimalShop", "FruitShop", "GrainShop"}) EXPECT_EQ(pref(key), 0) << key;
  }
}

// The return from a last level with a shop still locked scrolls the map to the first locked shop
// of the order.
TEST_F(UnlockTest, TheReturnAfterTheLastLevelScrollsToTheFirstLockedShopOfTheOrder) {
  enterHome();
  tuning().ShopUnlockOrder = {"GrainShop", "AnimalShop", "FruitShop", "FlowerShop"};
  setPref("GrainShop", 1);
  UiGamaManager* m = home();
  unlocking()->GoToFreeUnlockingShopPosition();
  app->frames(2);
  EXPECT_FLOAT_EQ(m->backgroundScrollView->horizontalNormalizedPosition(),
                  UiGamaManager::getTargetShopScrollBarValue(2));
  EXPECT_TRUE(HomeShopUnlocking::CheckAllLevelCompleted(41));
  EXPECT_FALSE(HomeShopUnlocking::CheckAllLevelCompleted(40));
}

}  // namespace
