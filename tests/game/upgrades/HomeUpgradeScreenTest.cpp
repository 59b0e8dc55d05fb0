// The home screen's upgrade screens over the shipped files: the costs shown (gems ten times the
// row's), the funds test with one popup, a purchase as one unit of the wallet and the step, the
// redraw after it, the Veg table gate, the cola machine and the bouquet maker, and a step bought
// elsewhere meanwhile.
#include "../home/HomeTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Offers.h"
#include "game/upgrades/ShopUpdate.h"

namespace {

using namespace orchava;
using namespace orchava::shop_update_button;

class HomeUpgradeScreen : public hometest::HomeTest {
 protected:
  // The shop's screen, shown through the panel stack (which rereads its rows).
  ShopUpdate* show(int shop) {
    ov::GameObject* panels = app->find("HomePanels");
    ov::GameObject* root = panels ? panels->findDeep("ShopUpdatePanel" + std::to_string(shop)) : nullptr;
    if (!root) return nullptr;
    if (root->activeSelf()) services::panelStack().ClosePanel(root);
    services::panelStack().ShowPanel(root);
    app->frames(1);
    return root->getComponent<ShopUpdate>();
  }
  static ov::GameObject* button(ShopUpdate* s, const std::string& code) {
    for (auto& b : s->allButtons)
      if (b->name == code) return b.get();
    if (s->extraButton && s->extraButton->name == code) return s->extraButton.get();
    ADD_FAILURE() << "no button " << code;
    return nullptr;
  }
  static void select(ShopUpdate* s, const std::string& code) { s->ButtonClick(button(s, code)->child(kValues)); }
  static std::string text(const ov::Ref<ov::Text>& t) { return t ? t->text : "?"; }
  static int stateText(ShopUpdate* s, const std::string& code) {
    return std::stoi(button(s, code)->child(kValues)->child(kValueState)->getComponent<ov::Text>()->text);
  }
  void setWallet(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
  }
  static std::pair<int, int> wallet() { return {Wallet::total(Currency::Coins), Wallet::total(Currency::Gems)}; }
  int vegInt(const std::string& sql) {
    auto st = vegFile().prepare(sql);
    return st.step() ? st.getInt(0) : -1;
  }
  static bool popupShown(ov::Ref<ov::GameObject> Offers::*popup) {
    Offers* o = Offers::instance;
    return o && ov::shown((o->*popup).get());
  }
};

TEST_F(HomeUpgradeScreen, AStepCostsTenTimesTheRowsGemsAndThePurchaseIsOneUnit) {
  vegFile().exec("UPDATE UpgradeItemsDetails SET Coins=300,Gems=4 WHERE ItemName='TBasket' AND Status=0");
  enterHome();
  setWallet(300, 40);
  ShopUpdate* s = show(1);
  ASSERT_TRUE(s);
  select(s, "TBasket");
  EXPECT_EQ(text(s->coinsUpdateText), "300");
  EXPECT_EQ(text(s->gemsUpdateText), "40");
  EXPECT_TRUE(ov::shown(s->unlockedPanel.get()));
  int basket = vegInt("SELECT NoOfHaving FROM Storage WHERE Product='Tomato'");
  s->updateItem();
  EXPECT_EQ(wallet(), std::pair(0, 0));
  EXPECT_EQ(vegInt("SELECT Coins FROM MainTable"), 0) << "the Veg file's copy follows";
  EXPECT_EQ(vegInt("SELECT Gems FROM MainTable"), 0);
  EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TBasket'"), 1);
  EXPECT_EQ(vegInt("SELECT NoOfHaving FROM Storage WHERE Product='Tomato'"), basket + 2);
  EXPECT_EQ(stateText(s, "TBasket"), 1);
  // The next step is shown at once; a second press with nothing left buys nothing.
  s->updateItem();
  EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TBasket'"), 1);
  EXPECT_EQ(wallet(), std::pair(0, 0));
}

// The next step shows on the same button at once: the second tap of a double tap buys nothing.
TEST_F(HomeUpgradeScreen, ADoubleTapOnUpgradeBuysOneStep) {
  for (int gap : {1, 2}) {
    SCOPED_TRACE(gap);
    vegFile().exec("UPDATE ShopUpdate SET State=0 WHERE Name='TBasket'");
    enterHome();
    setWallet(100000, 1000);
    ShopUpdate* s = show(1);
    ASSERT_TRUE(s);
    select(s, "TBasket");
    app->frames(60);
    ov::GameObject* up = s->unlockedPanel->findDeep("UpgradeButton");
    ASSERT_TRUE(app->tap(up));
    app->frames(gap);
    ASSERT_TRUE(app->tap(up));
    app->frames(1);
    EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TBasket'"), 1);
    app->frames(30);
    ASSERT_TRUE(app->tap(up));
    app->frames(1);
    EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TBasket'"), 2) << "a tap of its own buys the next";
  }
}

TEST_F(HomeUpgradeScreen, ShortFundsOpenOnlyOnePopupGemsFirstAndChargeNothing) {
  vegFile().exec("UPDATE UpgradeItemsDetails SET Coins=300,Gems=4 WHERE ItemName='TBasket' AND Status=0");
  enterHome();
  struct Case {
    int coins, gems;
    bool gemsPopup, coinsPopup;
  };
  for (Case c : {Case{300, 39, true, false}, Case{299, 39, true, false}, Case{299, 40, false, true}}) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.gems));
    if (Offers* o = Offers::instance) {
      o->CloseInsufficientGemsErrorPanel();
      o->CloseInsufficientCoinsErrorPanel();
    }
    setWallet(c.coins, c.gems);
    ShopUpdate* s = show(1);
    ASSERT_TRUE(s);
    select(s, "TBasket");
    s->updateItem();
    EXPECT_EQ(wallet(), std::pair(c.coins, c.gems));
    EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TBasket'"), 0);
    EXPECT_EQ(popupShown(&Offers::gemsErrorPopUp), c.gemsPopup);
    EXPECT_EQ(popupShown(&Offers::coinsErrorPopUp), c.coinsPopup);
  }
}

TEST_F(HomeUpgradeScreen, TheLastStepShowsTheFullMarkAndAStepBoughtElsewhereIsNotSoldAgain) {
  vegFile().exec("UPDATE ShopUpdate SET State=2 WHERE Name='TJuice'; UPDATE ShopUpdate SET Unlock=1 WHERE Name IN ('TJuice','CaJuice')");
  enterHome();
  setWallet(100000, 1000);
  ShopUpdate* s = show(1);
  ASSERT_TRUE(s);
  select(s, "TJuice");
  s->updateItem();
  ov::GameObject* juice = button(s, "TJuice");
  EXPECT_FALSE(ov::shown(juice->child(kDots)));
  EXPECT_TRUE(ov::shown(juice->child(kFull)));
  EXPECT_EQ(stateText(s, "TJuice"), 3);
  EXPECT_EQ(text(s->unlocksLevelText), "Is fully Updated");
  EXPECT_FALSE(ov::shown(s->unlockedPanel.get()));
  EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TJuice'"), 3);

  // The kitchen panel sells a step while the screen shows the old state: the press buys nothing
  // and the screen shows the file's state.
  select(s, "CaJuice");
  auto before = wallet();
  vegFile().exec("UPDATE ShopUpdate SET State=1 WHERE Name='CaJuice'");
  s->updateItem();
  EXPECT_EQ(wallet(), before);
  EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='CaJuice'"), 1);
  EXPECT_EQ(stateText(s, "CaJuice"), 1);
  // Shown again, the screen reads the rows afresh.
  vegFile().exec("UPDATE ShopUpdate SET State=2 WHERE Name='CaJuice'");
  s = show(1);
  EXPECT_EQ(stateText(s, "CaJuice"), 2);
}

TEST_F(HomeUpgradeScreen, TheVegTableWaitsForLevelThreeWithItsToast) {
  enterHome();
  setWallet(100000, 1000);
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    vegFile().exec("UPDATE MainTable SET Levels=" + std::to_string(level));
    ShopUpdate* s = show(1);
    ASSERT_TRUE(s);
    GameEvents::instance->toastString.clear();
    select(s, "TPlacing");
    s->currentButtonID = "TPlacing";
    auto before = wallet();
    s->updateItem();
    if (level == 2) {
      EXPECT_EQ(GameEvents::instance->toastString, ShopUpdate::kPlatesToast);
      EXPECT_EQ(wallet(), before);
      EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 0);
    } else {
      EXPECT_EQ(vegInt("SELECT State FROM ShopUpdate WHERE Name='TPlacing'"), 1);
      EXPECT_EQ(vegInt("SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'"), 3);
    }
  }
}

// The preference items: the cola machine's gems ten times its array's, the bouquet maker's as
// its array holds them.
TEST_F(HomeUpgradeScreen, TheColaMachineAndTheBouquetMakerStepTheirPreferences) {
  enterHome();
  setWallet(100000, 1000);
  const upgrades::ItemSpec& cola = *upgrades::itemSpec(*upgrades::shopSpec(1), "ColaMachine");
  ShopUpdate* s = show(1);
  ASSERT_TRUE(s);
  select(s, "ColaMachine");
  EXPECT_EQ(text(s->gemsUpdateText), std::to_string(cola.homeGems[0] * 10));
  s->updateItem();
  EXPECT_EQ(pref("ColaMachine"), 1);
  EXPECT_EQ(wallet(), std::pair(100000 - cola.homeCoins[0], 1000 - 10 * cola.homeGems[0]));
  EXPECT_EQ(stateText(s, "ColaMachine"), 1);

  setPref("UserPlayingShop", 4);
  const upgrades::ItemSpec& maker = *upgrades::itemSpec(*upgrades::shopSpec(4), "ABQMachine");
  auto before = wallet();
  s = show(4);
  ASSERT_TRUE(s);
  select(s, "ABQMachine");
  EXPECT_EQ(stateText(s, "ABQMachine"), 1);
  s->updateItem();
  EXPECT_EQ(pref("ABQMachine"), 2);
  EXPECT_EQ(wallet(), std::pair(before.first - maker.homeCoins[1], before.second - maker.homeGems[1]));
  EXPECT_EQ(vegInt("SELECT Gems FROM MainTable"), wallet().second) << "the Veg copy follows a later shop's charge";
}

// The home screen's upgrade button opens the screen of the shop last played, each over its own
// shop's rows; a stored number of no shop opens the Veg screen.
TEST_F(HomeUpgradeScreen, TheUpgradeButtonOpensThePlayingShopsOwnScreen) {
  enterHome();
  tap("SettingButton");
  app->frames(1);
  ov::GameObject* button = ov::GameObject::findByName("ShopUpgradeButton");
  ASSERT_TRUE(button);
  ov::GameObject* panels = app->find("HomePanels");
  ASSERT_TRUE(panels);
  const std::pair<int, int> cases[] = {{kVegShop, kVegShop},       {kAnimalShop, kAnimalShop}, {kFruitShop, kFruitShop},
                                       {kFlowerShop, kFlowerShop}, {kGrainShop, kGrainShop},   {kLoaderScene, kVegShop}};
  for (auto [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    for (int shop = kVegShop; isShopScene(shop); ++shop)
      if (ov::GameObject* open = panels->findDeep("ShopUpdatePanel" + std::to_string(shop)); open && open->activeSelf())
        services::panelStack().ClosePanel(open);
    setPref("UserPlayingShop", stored);
    button->getComponent<ov::Button>()->onClick.invoke();
    app->frames(1);
    std::vector<int> shown;
    for (int shop = kVegShop; isShopScene(shop); ++shop)
      if (ov::GameObject* screen = panels->findDeep("ShopUpdatePanel" + std::to_string(shop)); ov::shown(screen)) {
        shown.push_back(shop);
        EXPECT_EQ(screen->getComponent<ShopUpdate>()->shopNumber(), shop);
      }
    EXPECT_EQ(shown, std::vector<int>{expected});
  }
}

}  // namespace
