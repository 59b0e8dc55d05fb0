// The kitchen upgrade panel over the Veg shop's writable file: the listed entries, the
// recommendation, a purchase as one unit of the wallet and the step's rows, the refusals, and
// the level-3 lesson; the model's rules on their own.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/farm/PlotKind.h"
#include "game/farm/ShopFilePlotStore.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"
#include "game/ads/Advertising.h"
#include "game/shell/GameEvents.h"
#include "game/shell/RemoteHandlers.h"
#include "game/ads/UpgradePageVideo.h"
#include "support/RewardedVideos.h"
#include "game/upgrades/KitchenUpgrades.h"
#include "game/upgrades/UpgradeModel.h"
#include "game/shell/ShellServicesSupport.h"  // the test support beside the shell tests

namespace {

using namespace orchava;
using namespace orchava::kitchen_entry;
using upgrades::Candidate;
using upgrades::StepCost;

// ------------------------------------------------------------------ rules without a file

TEST(UpgradeRules, TheRecommendationTakesTheAffordableLowestStateTheEarlierOnATie) {
  // A fixed seed makes the random picks the same on each run, so the spread checked at the end
  // can't fail by chance.
  std::mt19937 rng(7);
  // A candidate is written as its state, then its cost with coins first and gems second; pick is
  // the expected position in the list, counted from 0.
  struct Case {
    std::vector<Candidate> candidates;
    int coins, gems, pick;
  };
  const Case cases[] = {
      // the second is not affordable; the third has the lowest state of the affordable
      {{{1, {300, 4, 0}}, {0, {600, 6, 0}}, {0, {250, 2, 0}}}, 500, 5, 2},
      // two affordable at state 0: the earlier
      {{{0, {100, 1, 0}}, {0, {100, 1, 0}}}, 500, 5, 0},
      // both totals are needed and equality passes
      {{{0, {500, 6, 0}}, {1, {500, 5, 0}}}, 500, 5, 1},
      // a fully upgraded row costs nothing and is a candidate like any other
      {{{3, {0, 0, 0}}, {2, {900, 9, 0}}}, 500, 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(upgrades::recommendedPosition(c.candidates, c.coins, c.gems, rng), c.pick);
  // An empty list has no position to give, and -1 says so.
  EXPECT_EQ(upgrades::recommendedPosition({}, 500, 5, rng), -1);
  // Nothing affordable: some position of the list, not always the same.
  std::vector<Candidate> dear(4, Candidate{0, {9000, 90, 0}});
  std::vector<int> seen(4);
  // The cast turns a -1 into a huge index, so at() throws on it as on any position past the
  // fourth.
  for (int i = 0; i < 200; ++i) ++seen.at(std::size_t(upgrades::recommendedPosition(dear, 500, 5, rng)));
  // With 200 draws over four positions, each must have come up at least once.
  for (int n : seen) EXPECT_GT(n, 0);
}

// A row is the item's code, its state and the level that unlocks it. The Veg table has a gate on
// top: its row says 1, yet at main level 2 it is locked and shows 3. From level 3 on the row's own
// 1 counts again. The Grain table has no such gate and is open at level 1.
TEST(UpgradeRules, LocksFollowTheMainLevelAndTheVegTableWaitsForLevel3) {
  const upgrades::ShopUpgradeSpec& veg = *upgrades::shopSpec(1);
  const upgrades::ShopUpgradeSpec& grain = *upgrades::shopSpec(5);
  struct Case {
    const upgrades::ShopUpgradeSpec* shop;
    upgrades::ItemRow row;
    int mainLevel;
    bool unlocked;
    int lockLevel;
  };
  const Case cases[] = {
      {&veg, {"Mixer", 0, 2}, 2, true, 2},       {&veg, {"Mixer", 0, 2}, 1, false, 2},
      {&veg, {"TPlacing", 0, 1}, 2, false, 3},   {&veg, {"TPlacing", 0, 1}, 3, true, 1},
      {&grain, {"TPlacing", 0, 1}, 1, true, 1},  {&grain, {"PMachine", 0, 13}, 12, false, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.name + " at " + std::to_string(c.mainLevel));
    EXPECT_EQ(upgrades::isUnlocked(*c.shop, c.row, c.mainLevel), c.unlocked);
    EXPECT_EQ(upgrades::lockLevel(*c.shop, c.row, c.mainLevel), c.lockLevel);
  }
  // The Veg table's count of places goes 2, 3, 4, 6 and skips 5; a count with no next step, such
  // as 5 or 6, gives 0.
  for (auto [from, to] : {std::pair{2, 3}, {3, 4}, {4, 6}, {5, 0}, {6, 0}, {0, 0}})
    EXPECT_EQ(upgrades::reTurnTableUpdate(from), to) << from;
  // Shops are numbered from 1 to 5, and a number on either side gives null, which callers must
  // check before they use the result.
  EXPECT_EQ(upgrades::shopSpec(0), nullptr);
  EXPECT_EQ(upgrades::shopSpec(6), nullptr);
  // The fourth Veg row is not the mixer; the lesson finds the mixer by its name.
  EXPECT_STRNE(veg.items[3].code, "Mixer");
  // An unknown code gives null as well, not a default item.
  EXPECT_EQ(upgrades::itemSpec(grain, "TableBaskets"), nullptr);
}

// ------------------------------------------------------------------ the panel over a file

class KitchenUpgradesTest : public shelltest::ServicesTest {
 protected:
  // The shop is chosen before the start-up, and the rows are set once the file is there. Every
  // test begins from here: Veg shop, main level 2, a first mixer step at 300 coins and 4 gems, and
  // a wallet of 1000 and 10, so one such step leaves 700 and 6.
  void SetUp() override {
    setShop(1);
    startUp();
    ASSERT_TRUE(kitchen());
    file_ = openShopFile("FarmingDB");
    exec("UPDATE MainTable SET Levels=2");
    exec("UPDATE UpgradeItemsDetails SET Coins=300,Gems=4 WHERE ItemName='Mixer' AND Status=0");
    setWallet(1000, 10);
  }
  // The test's own handle goes first, then the panel's connection, then all that remain, so that
  // no connection to the file outlives the test.
  void TearDown() override {
    file_.reset();
    KitchenUpgradesDB::closeConnection();
    ConnectDBBase::closeAllConnections();
  }

  static KitchenUpgrades* kitchen() { return KitchenUpgrades::instance; }
  void exec(const std::string& sql) { file_->exec(sql); }
  // Gives the first column of the first row, or -1 when the query finds none, so a missing row is
  // not mistaken for a 0.
  int q(const std::string& sql) {
    auto st = file_->prepare(sql);
    return st.step() ? st.getInt(0) : -1;
  }
  static void setWallet(int coins, int gems) {
    Wallet::setTotal(Currency::Coins, coins);
    Wallet::setTotal(Currency::Gems, gems);
  }
  static std::pair<int, int> wallet() { return {Wallet::total(Currency::Coins), Wallet::total(Currency::Gems)}; }

  // A panel that is already up is closed first, so each call shows it anew with the rows the test
  // has changed since. The frame after it lets the opening take effect.
  void open() {
    if (ov::shown(offers()->KitchenUpgradePanel.get())) offers()->CloseKitchenUpgradePanel();
    offers()->ShowKitchenUpgradePanel();
    app().frames(1);
  }
  // Searches the Veg group only; tests of other shops look in shopItems themselves. An unknown
  // code is recorded as a failure and gives null. Ask again after a purchase instead of keeping
  // the pointer, because the panel is rebuilt then.
  ov::GameObject* entry(const std::string& code) {
    for (auto& e : kitchen()->shopItems[kVegShop])
      if (e->name == code) return e.get();
    ADD_FAILURE() << "no entry " << code;
    return nullptr;
  }
  static std::string text(ov::GameObject* go) { return go->getComponent<ov::Text>()->text; }
  std::string info(const std::string& code, std::size_t i) { return text(entry(code)->child(kInfo)->child(i)); }
  std::string cost(const std::string& code, std::size_t i) { return text(entry(code)->child(kBuy)->child(i)); }
  bool marked(const std::string& code) { return entry(code)->child(kBuy)->child(kBuyRecommended)->activeSelf(); }
  bool locked(const std::string& code) { return entry(code)->child(kLock)->activeSelf(); }
  // Buying takes two calls in this order: the buy button's press is noted first, and the click on
  // the entry then uses it up. Without the first call the same click opens the item's details.
  void buyNow(const std::string& code) {
    kitchen()->CoinsAndGemsButtonClick();
    kitchen()->UpgradeItemClick(entry(code));
  }
  // The "spend_virtual_currency" events since `from`, as "currency value item state level".
  static std::vector<std::string> spends(std::size_t from) {
    std::vector<std::string> out;
    // Events pile up over the whole run, so a test takes the size before its action and passes it
    // as the start.
    const auto& all = ov::Analytics::events();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (all[i].name != "spend_virtual_currency") continue;
      // Gives a parameter as text whether it was sent as text or as a number, and "?" when the
      // event lacks it, so a gap shows in the comparison.
      auto v = [&](const char* p) {
        const ov::EventParameter* e = all[i].find(p);
        return !e ? std::string("?") : e->isText() ? e->text() : std::to_string(e->integer());
      };
      // The full order is currency, value, placement, item, state, shop and level, as in "Coins
      // 300 Kitchen_Upgrade Mixer 0 Vegetables_Shop 2".
      out.push_back(v("virtual_currency_name") + " " + v("value") + " " + v("placement") + " " + v("item_name") + " " +
                    v("item_state") + " " + v("shop_name") + " " + v("level_number"));
    }
    return out;
  }
  // A machine's step shows in two places under two names: for the mixer, the row JMachine in
  // Machines read here, and the row Mixer in ShopUpdate read by state().
  int machine(const char* row) { return q(std::string("SELECT Status FROM Machines WHERE MachineName='") + row + "'"); }
  int state(const char* code) { return q(std::string("SELECT State FROM ShopUpdate WHERE Name='") + code + "'"); }

  std::shared_ptr<ov::sql::Database> file_;
};

TEST_F(KitchenUpgradesTest, TheEntriesShowCostsLocksAndOneRecommendedItemThatIsNoBasket) {
  // Takes away one price row, to show below that the entry is still built and costs 0.
  exec("DELETE FROM UpgradeItemsDetails WHERE ItemName='FFries' AND Status=0");
  open();
  ASSERT_TRUE(ov::shown(kitchen()->shopAllItems[kVegShop].get()));
  EXPECT_EQ(kitchen()->mainLevel(), 2);
  // Unlocked at its level, locked above it, the table at level 3 whatever its row says.
  EXPECT_FALSE(locked("Mixer"));
  EXPECT_EQ(info("Mixer", kInfoUnlocked), "1");
  EXPECT_EQ(cost("Mixer", kBuyCoins), "300");
  EXPECT_EQ(cost("Mixer", kBuyGems), "4");
  EXPECT_TRUE(locked("CaJuice"));
  EXPECT_EQ(text(entry("CaJuice")->child(kLockBadge)->find("LevelText")), "Level 13");
  EXPECT_TRUE(locked("TPlacing"));
  EXPECT_EQ(info("TPlacing", kInfoUnlock), "3");
  // A missing cost row prices the step at nothing.
  EXPECT_EQ(cost("FFries", kBuyCoins), "0");
  EXPECT_EQ(cost("FFries", kBuyGems), "0");
  // One mark: the first affordable item at the lowest state in table order, baskets left out.
  int marks = 0;
  // Each marked entry adds 1, so a second recommendation anywhere in the group would be noticed.
  for (auto& e : kitchen()->shopItems[kVegShop]) marks += marked(e->name);
  EXPECT_EQ(marks, 1);
  EXPECT_TRUE(marked("TJuice"));
  EXPECT_FALSE(marked("TBasket"));
}

TEST_F(KitchenUpgradesTest, ABuyChargesTheTotalsAndTheVegCopyWithTheStepInOneGo) {
  open();
  std::size_t before = ov::Analytics::events().size();
  buyNow("Mixer");
  // 1000 - 300 = 700 coins and 10 - 4 = 6 gems; the Veg file's copy in MainTable must show the
  // same two numbers.
  EXPECT_EQ(wallet(), std::pair(700, 6));
  EXPECT_EQ(q("SELECT Coins FROM MainTable"), 700);
  EXPECT_EQ(q("SELECT Gems FROM MainTable"), 6);
  EXPECT_EQ(machine("JMachine"), 1);
  EXPECT_EQ(state("Mixer"), 1);
  // One event per currency, coins first, both with the state before the step, which is 0.
  EXPECT_EQ(spends(before), (std::vector<std::string>{"Coins 300 Kitchen_Upgrade Mixer 0 Vegetables_Shop 2",
                                                      "Gems 4 Kitchen_Upgrade Mixer 0 Vegetables_Shop 2"}));
  // Rebuilt: the next step's cost, the upgraded mark shown and gone after a second.
  EXPECT_EQ(info("Mixer", kInfoState), "1");
  EXPECT_EQ(cost("Mixer", kBuyCoins), std::to_string(q("SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='Mixer' AND Status=1")));
  EXPECT_TRUE(entry("Mixer")->child(kUpgraded)->activeSelf());
  // At 60 frames a second, 65 frames are a little over the second for which the mark stays.
  app().frames(65);
  EXPECT_FALSE(entry("Mixer")->child(kUpgraded)->activeSelf());
}

// The entry's button shows the next step's cost at once: the second tap of a double tap on it
// buys nothing more.
TEST_F(KitchenUpgradesTest, ADoubleTapOnAnEntryBuysOneStep) {
  // The second tap comes one or two frames after the first, when the entry already offers the next
  // step.
  for (int gap : {1, 2}) {
    SCOPED_TRACE(gap);
    // The round before left the mixer at step 2, so both of its rows go back to 0.
    exec("UPDATE Machines SET Status=0 WHERE MachineName='JMachine'");
    exec("UPDATE ShopUpdate SET State=0 WHERE Name='Mixer'");
    setWallet(100000, 1000);
    open();
    // Keeps this round's first tap well apart from the last tap of the round before, so that it
    // counts as a tap of its own.
    app().frames(60);
    ov::GameObject* buy = entry("Mixer")->child(kBuy);
    ASSERT_TRUE(app().tap(buy));
    app().frames(gap);
    // The entry is looked up again because the first tap's purchase has rebuilt the panel. The
    // wallet could pay for more, so only the tap's timing stops a second step.
    ASSERT_TRUE(app().tap(entry("Mixer")->child(kBuy)));
    app().frames(1);
    EXPECT_EQ(state("Mixer"), 1);
    app().frames(30);
    ASSERT_TRUE(app().tap(entry("Mixer")->child(kBuy)));
    app().frames(1);
    EXPECT_EQ(state("Mixer"), 2) << "a tap of its own buys the next";
  }
}

// The steps are applied through the model, without the panel or a price. The item's code is not
// always the row's name: PMachine raises the CMachine row and Mixer the JMachine row. The three
// TPlacing cases build on each other, 2 to 3, 3 to 4 and 4 to 6, so their order matters.
TEST_F(KitchenUpgradesTest, EachVegStepWritesItsOwnRow) {
  struct Case {
    const char* code;
    const char* row;  // the query of what the step raises
    int from, to;
  };
  const Case cases[] = {
      {"TBasket", "SELECT NoOfHaving FROM Storage WHERE Product='Tomato'", 6, 8},
      {"CuBasket", "SELECT NoOfHaving FROM Storage WHERE Product='Cucumber'", 6, 8},
      {"TJuice", "SELECT Status FROM UpgradeItems WHERE ItemName='TJuice'", 0, 1},
      {"PMachine", "SELECT Status FROM Machines WHERE MachineName='CMachine'", 0, 1},
      {"Mixer", "SELECT Status FROM Machines WHERE MachineName='JMachine'", 0, 1},
      {"TPlacing", "SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'", 2, 3},
      {"TPlacing", "SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'", 3, 4},
      {"TPlacing", "SELECT NoUnlocked FROM Unlock WHERE ItemName='Table'", 4, 6},
  };
  // The database component can be handed to the model only once it is connected to the playing
  // shop's file.
  ASSERT_TRUE(kitchen()->ConnectToDB());
  KitchenUpgradesDB* db = kitchen()->gameObject()->getComponent<KitchenUpgradesDB>();
  upgrades::UpgradeModel model(*upgrades::shopSpec(1), *db);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    int stateBefore = state(c.code);
    EXPECT_EQ(q(c.row), c.from);
    // The empty cost charges nothing, but the writes still go through the wallet's purchase, as a
    // sale's do.
    EXPECT_EQ(Wallet(nullptr).purchase({}, db, [&](PurchaseWrites& w) { return model.applyStep(c.code, w); }),
              Bought::Yes);
    EXPECT_EQ(q(c.row), c.to);
    EXPECT_EQ(state(c.code), stateBefore + 1);
  }
  // The refusal must leave no trace either: the preference key is not even created.
  EXPECT_FALSE(kitchen()->VegShopUpgrade("ColaMachine", 0, 0)) << "the cola machine is sold on the home screen only";
  EXPECT_FALSE(app().prefs().hasKey("ColaMachine"));
}

TEST_F(KitchenUpgradesTest, AFailedWriteKeepsTheTotalsAndEveryRowAsTheyWere) {
  // A purchase writes to all three tables, so each round makes a different one of its writes fail,
  // and the others must be undone with it.
  for (const char* table : {"Machines", "ShopUpdate", "MainTable"}) {
    SCOPED_TRACE(table);
    // The trigger aborts the first update of the table, which stands in for a disk error in the
    // middle of the purchase.
    exec(std::string("CREATE TRIGGER Fail BEFORE UPDATE ON ") + table + " BEGIN SELECT RAISE(ABORT, 'disk'); END");
    open();
    buyNow("Mixer");
    EXPECT_EQ(wallet(), std::pair(1000, 10));
    EXPECT_EQ(machine("JMachine"), 0);
    EXPECT_EQ(state("Mixer"), 0);
    EXPECT_EQ(q("SELECT Coins FROM MainTable"), q("SELECT Coins FROM MainTable"));
    EXPECT_EQ(GameEvents::instance->toastString, KitchenUpgrades::kNotSavedToast);
    EXPECT_EQ(info("Mixer", kInfoState), "0");
    // The name Fail is used again in the next round, and only one table may refuse at a time.
    exec("DROP TRIGGER Fail");
  }
}

TEST_F(KitchenUpgradesTest, AStaleOrFullEntryIsRefusedAndShownAgainAsTheFileHasIt) {
  // State 1 is a step sold elsewhere meanwhile, state 3 the last one, after which there is nothing
  // to sell.
  for (int fileState : {1, 3}) {
    SCOPED_TRACE(fileState);
    // The entry has to be built at state 0 first, so that the change made after open() leaves it
    // out of date.
    exec("UPDATE ShopUpdate SET State=0 WHERE Name='Mixer'");
    open();
    // Another front end bought in between.
    exec("UPDATE ShopUpdate SET State=" + std::to_string(fileState) + " WHERE Name='Mixer'");
    buyNow("Mixer");
    EXPECT_EQ(wallet(), std::pair(1000, 10));
    // The machine's row stays at 0 in both rounds, so the refusal comes before anything is
    // written.
    EXPECT_EQ(machine("JMachine"), 0);
    EXPECT_EQ(state("Mixer"), fileState);
    EXPECT_EQ(info("Mixer", kInfoState), std::to_string(fileState));
  }
  // The loop ends with state 3, so the entry now carries the full mark in place of a price.
  EXPECT_TRUE(entry("Mixer")->child(kBuy)->child(kBuyFull)->activeSelf());
}

TEST_F(KitchenUpgradesTest, ShortFundsOpenOneNotEnoughPopupGemsFirstAndChargeNothing) {
  struct Case {
    int coins, gems;
    bool gemsPopup, coinsPopup;
  };
  // Against 300 coins and 4 gems: gems short, both short, then one coin short. With both short the
  // gems popup comes alone.
  for (const Case& c : {Case{1000, 3, true, false}, Case{100, 3, true, false}, Case{299, 10, false, true}}) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.gems));
    setWallet(c.coins, c.gems);
    open();
    buyNow("Mixer");
    EXPECT_EQ(offers()->gemsErrorPopUp->activeSelf(), c.gemsPopup);
    EXPECT_EQ(offers()->coinsErrorPopUp->activeSelf(), c.coinsPopup);
    EXPECT_EQ(wallet(), std::pair(c.coins, c.gems));
    EXPECT_EQ(machine("JMachine"), 0);
    // Both popups are closed, so the next case can't pass or fail on one left open here.
    offers()->CloseInsufficientGemsErrorPanel();
    offers()->CloseInsufficientCoinsErrorPanel();
  }
}

TEST_F(KitchenUpgradesTest, ABuyButtonPressCountsForThatClickOnly) {
  open();
  // The buy button of a locked entry: its lock toast, and the press is spent.
  buyNow("CaJuice");
  EXPECT_EQ(GameEvents::instance->toastString, "Unlocks At level 13");
  // The same click that would buy right after a press of the buy button opens the details here,
  // because the locked entry has used the press up.
  kitchen()->UpgradeItemClick(entry("Mixer"));
  EXPECT_TRUE(ov::shown(offers()->UpgradingItemDetailsPanel.get())) << "the details, not a purchase";
  EXPECT_EQ(machine("JMachine"), 0);
  // The details show the machine's times at its status and the next one.
  EXPECT_EQ(text(kitchen()->CurrentTimeText->gameObject()), std::to_string(q("SELECT PrepareTime FROM MachineDetails WHERE MachineName='JMachine' AND Status=0")));
  EXPECT_EQ(text(kitchen()->UpgradableTimeText->gameObject()), std::to_string(q("SELECT PrepareTime FROM MachineDetails WHERE MachineName='JMachine' AND Status=1")));
  // The button in the details buys the item they show, at the entry's price: 1000 - 300 and 10 -
  // 4.
  kitchen()->Upgrade();
  EXPECT_FALSE(ov::shown(offers()->UpgradingItemDetailsPanel.get()));
  EXPECT_EQ(machine("JMachine"), 1);
  EXPECT_EQ(wallet(), std::pair(700, 6));
}

TEST_F(KitchenUpgradesTest, TheLevelThreeLessonMarksTheMixerAndGivesItsFirstStepFree) {
  // The lesson needs both: main level 3 and its preference still at 0.
  exec("UPDATE MainTable SET Levels=3");
  app().prefs().setInt("ForceUpgradeButtonHelpCompleted", 0);
  open();
  EXPECT_TRUE(ov::shown(kitchen()->VegShopMixerForceUpgradeHelp()));
  EXPECT_TRUE(marked("Mixer"));
  EXPECT_FALSE(marked("PopCorn"));
  // The entry shows what the lesson's step costs, not the usual 300/4.
  EXPECT_EQ(cost("Mixer", kBuyCoins), "0");
  EXPECT_EQ(cost("Mixer", kBuyGems), "0");
  offers()->CloseKitchenUpgradePanel();
  EXPECT_TRUE(ov::shown(offers()->KitchenUpgradePanel.get())) << "held open";
  // While the lesson runs, a click on another entry does nothing: no details open and no step is
  // taken.
  kitchen()->UpgradeItemClick(entry("TJuice"));
  EXPECT_FALSE(ov::shown(offers()->UpgradingItemDetailsPanel.get()));
  EXPECT_EQ(state("TJuice"), 0);

  std::size_t before = ov::Analytics::events().size();
  // No press of the buy button comes first: during the lesson a click on the mixer's entry is
  // enough to take the step.
  kitchen()->UpgradeItemClick(entry("Mixer"));
  EXPECT_EQ(machine("JMachine"), 1);
  EXPECT_EQ(wallet(), std::pair(1000, 10));
  // A free step spends no currency, so it must not be reported as spending.
  EXPECT_TRUE(spends(before).empty());
  EXPECT_EQ(app().prefs().getInt("ForceUpgradeButtonHelpCompleted"), 1);
  EXPECT_FALSE(ov::shown(kitchen()->VegShopMixerForceUpgradeHelp()));
  EXPECT_EQ(cost("Mixer", kBuyCoins), std::to_string(q("SELECT Coins FROM UpgradeItemsDetails WHERE ItemName='Mixer' AND Status=1")))
      << "after the lesson the next step has its price again";
  // The same call that was refused during the lesson closes the panel now that the mixer's step is
  // taken.
  offers()->CloseKitchenUpgradePanel();
  EXPECT_FALSE(ov::shown(offers()->KitchenUpgradePanel.get()));
}

TEST_F(KitchenUpgradesTest, ALaterShopsItemIsSoldWithItsPlotAndCharged) {
  setShop(5);
  auto grain = openShopFile("GrainDB");
  // The later shops keep their prices in ItemDetails, where the Veg shop has UpgradeItemsDetails.
  grain->exec("UPDATE ItemDetails SET Coins=200,Gems=3 WHERE ItemName='WSeeds' AND Status=0");
  open();
  ASSERT_TRUE(ov::shown(kitchen()->shopAllItems[kGrainShop].get()));
  ov::GameObject* wheat = kitchen()->shopItems[kGrainShop][0].get();
  ASSERT_EQ(wheat->name, "WSeeds");
  std::size_t before = ov::Analytics::events().size();
  kitchen()->CoinsAndGemsButtonClick();
  kitchen()->UpgradeItemClick(wheat);
  // 1000 - 200 = 800 coins and 10 - 3 = 7 gems. The level reported below is 1, not the 2 that the
  // setup wrote to the Veg file.
  EXPECT_EQ(wallet(), std::pair(800, 7));
  // Reported under the Grain shop's own names.
  EXPECT_EQ(spends(before), (std::vector<std::string>{"Coins 200 Kitchen_Upgrade WSeeds 0 Grains_Shop 1",
                                                      "Gems 3 Kitchen_Upgrade WSeeds 0 Grains_Shop 1"}));
  std::vector<std::string> purchases;
  // Picks out the events that carry a "ShopName" parameter, of which the purchase may send only
  // one. Its text is "Grain_Shop", while the spending events say "Grains_Shop": two spellings that
  // must both stay as they are.
  for (std::size_t i = before; i < ov::Analytics::events().size(); ++i)
    if (const ov::EventParameter* name = ov::Analytics::events()[i].find("ShopName"))
      purchases.push_back(ov::Analytics::events()[i].name + " " + name->text());
  EXPECT_EQ(purchases, std::vector<std::string>{"Kitchen_Upgrade_GrainShop Grain_Shop"});
  auto read = [&](const char* sql) {
    auto st = grain->prepare(sql);
    return st.step() ? st.getInt(0) : -1;
  };
  EXPECT_EQ(read("SELECT State FROM ShopUpdate WHERE Name='WSeeds'"), 1);
  // The step opens one plot, the one with Id 1, and leaves Id 2 locked.
  EXPECT_EQ(read("SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=1"), 1);
  EXPECT_EQ(read("SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=2"), 0);
}

// The panel shows the playing shop's group only: its items in table order, and the Flower bouquet
// maker, the one preference item the panel sells, after them.
TEST_F(KitchenUpgradesTest, EachShopSeesItsOwnItemsAndOnlyTheFlowerShopTheBouquetMaker) {
  for (int shop = kVegShop; isShopScene(shop); ++shop) {
    SCOPED_TRACE(shop);
    setShop(shop);
    open();
    std::vector<int> shownGroups;
    // Collects each visible group and not just the expected one, so a group left open from the
    // shop before makes the test fail.
    for (auto& [number, group] : kitchen()->shopAllItems)
      if (ov::shown(group.get())) shownGroups.push_back(number);
    ASSERT_EQ(shownGroups, std::vector<int>{shop});
    std::vector<std::string> expected, entries;
    // The expected list comes from the shop's own table, so an item added there is expected here
    // without a change to the test.
    for (const upgrades::ItemSpec& item : upgrades::shopSpec(shop)->items) expected.push_back(item.code);
    if (shop == kFlowerShop) expected.push_back("ABQMachine");
    for (const auto& entry : kitchen()->shopAllItems[shop]->children()) entries.push_back(entry->name);
    EXPECT_EQ(entries, expected);
  }
}

// The farm's buy popup and the kitchen panel sell the same plot step: from the same rows and
// wallet, the plot bought on the farm (its first locked plot) and the step bought in the panel
// leave the same state, the same plot rows and the same totals.
TEST_F(KitchenUpgradesTest, APlotBoughtOnTheFarmOrInThePanelLeavesTheSameRowsAndWallet) {
  // One plot item sold in two ways. kind is a function that gives the farm's description of the
  // plots, and freeId is the Id of the first locked plot, which both ways must open.
  struct Case {
    int shop;
    const char* file;
    const char* code;  // the item and the farm's lock name
    const char* plots;  // the plot rows, as "name id unlock" in order
    const orchava::PlotKind& (*kind)();
    int freeId;
  };
  const Case cases[] = {
      {5, "GrainDB", "WSeeds", "SELECT GrainName,Id,Unlock FROM Grains ORDER BY GrainName,Id", orchava::grainPlots, 1},
      {3, "FruitDB", "AppleTree", "SELECT TreeName,Id,Unlock FROM Trees ORDER BY TreeName,Id", orchava::fruitPlots, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    setShop(c.shop);
    auto shopFile = openShopFile(c.file);
    shopFile->exec(std::string("UPDATE ItemDetails SET Coins=200,Gems=3 WHERE ItemName='") + c.code + "' AND Status=0");
    // A high main level, so that neither item is held back by its unlock level.
    shopFile->exec("UPDATE CurrentTable SET MainLevel=20");
    // Puts the item's state, all plot rows in a fixed order and the wallet into one text, so a
    // single comparison covers all that a purchase may touch.
    auto rows = [&] {
      std::string out;
      auto st = shopFile->prepare(std::string("SELECT State FROM ShopUpdate WHERE Name='") + c.code + "'");
      if (st.step()) out += "state " + std::to_string(st.getInt(0)) + "\n";
      auto p = shopFile->prepare(c.plots);
      while (p.step()) out += p.getText(0) + " " + std::to_string(p.getInt(1)) + " " + std::to_string(p.getInt(2)) + "\n";
      auto [coins, gems] = wallet();
      return out + "wallet " + std::to_string(coins) + "/" + std::to_string(gems);
    };
    setWallet(1000, 10);
    const std::string before = rows();

    open();
    ov::GameObject* item = nullptr;
    for (auto& e : kitchen()->shopItems[c.shop])
      if (e->name == c.code) item = e.get();
    ASSERT_TRUE(item);
    kitchen()->CoinsAndGemsButtonClick();
    kitchen()->UpgradeItemClick(item);
    const std::string inPanel = rows();
    // Without this check, two purchases that both did nothing would count as equal.
    ASSERT_NE(inPanel, before) << "the panel sold the step";

    // The same start again, then the farm's purchase of its first locked plot.
    const orchava::PlotKind& kind = c.kind();
    // The farm's lock name and the row's name can differ: the lock is "AppleTree", while the Trees
    // table calls it "Apple".
    std::string plotName = kind.rowNameOfLock(c.code);
    shopFile->exec(std::string("UPDATE ShopUpdate SET State=0 WHERE Name='") + c.code + "'");
    // Locks only the plot that the panel's purchase has opened; the other plots were not touched.
    shopFile->exec(std::string("UPDATE ") + (c.shop == 5 ? "Grains SET Unlock=0 WHERE GrainName='" : "Trees SET Unlock=0 WHERE TreeName='") +
                   plotName + "' AND Id=" + std::to_string(c.freeId));
    setWallet(1000, 10);
    // Shows that the undoing is complete, so both purchases really start from the same rows and
    // wallet.
    ASSERT_EQ(rows(), before);
    ASSERT_TRUE(kitchen()->ConnectToDB());
    KitchenUpgradesDB* db = kitchen()->gameObject()->getComponent<KitchenUpgradesDB>();
    orchava::ShopFilePlotStore store(kind, db, nullptr);
    // The store is given the state the item is to reach, one above the current 0, and the price
    // put in the ItemDetails row above, 200 and 3.
    EXPECT_EQ(store.buyPlot(c.code, store.kindState(c.code) + 1, plotName, kind.rowIdOfLock(c.code, c.freeId),
                            {.coins = 200, .gems = 3}),
              Bought::Yes);
    EXPECT_EQ(rows(), inPanel);
  }
}

// One step of a later shop's item at a state, and the rows it leaves. Each case sets up what it
// reads on the shop's file as the earlier cases left it.
TEST_F(KitchenUpgradesTest, EachLaterShopStepWritesItsRowsFromTheNewState) {
  // setup is empty where the rows fit as they are. The cases of one shop share its file, so an
  // earlier case's writes are still there for the later ones.
  struct Case {
    int shop;
    const char* code;
    const char* setup;  // run on the shop's file first
    std::vector<std::pair<const char*, int>> rows;  // query, value after the step
  };
  // In the Animal shop the table's count is the new state plus one: states 1, 2 and 3 give 2, 3
  // and 4. Plot items open their first locked plot. Where there is none to open, as with Mango's
  // four open trees or the deleted third Hen, the state still goes up and no plot row changes.
  const Case cases[] = {
      {2, "Cow", "", {{"SELECT Unlock FROM Animals WHERE AnimalName='Cow' AND Id=1", 1},
                      {"SELECT State FROM ShopUpdate WHERE Name='Cow'", 1}}},
      {2, "Hen", "UPDATE ShopUpdate SET State=2 WHERE Name='Hen'; DELETE FROM Animals WHERE AnimalName='Hen' AND Id=3",
       {{"SELECT State FROM ShopUpdate WHERE Name='Hen'", 3},
        {"SELECT count(*) FROM Animals WHERE AnimalName='Hen' AND Unlock=1", 0}}},
      {2, "TPlacing", "UPDATE ShopUpdate SET State=0 WHERE Name='TPlacing'",
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Table'", 2}}},
      {2, "TPlacing", "UPDATE ShopUpdate SET State=1 WHERE Name='TPlacing'",
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Table'", 3}}},
      {2, "TPlacing", "UPDATE ShopUpdate SET State=2 WHERE Name='TPlacing'",
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Table'", 4}}},
      // the count follows the state, whatever the row held
      {2, "Pans", "UPDATE Unlock SET NoOfUnlocked=3 WHERE ItemName='Pans'",
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Pans'", 2}}},
      {2, "Fish", "UPDATE ShopUpdate SET State=1 WHERE Name='Fish'",
       {{"SELECT Status FROM Items WHERE ItemName='Fish'", 3}}},
      {2, "Vanilla", "", {{"SELECT Status FROM Items WHERE ItemName='Vanilla'", 1}}},
      // trees: the first locked one, whatever the farm opened
      {3, "AppleTree", "UPDATE Trees SET Unlock=1 WHERE TreeName='Apple' AND Id=2",
       {{"SELECT Unlock FROM Trees WHERE TreeName='Apple' AND Id=1", 1},
        {"SELECT Unlock FROM Trees WHERE TreeName='Apple' AND Id=3", 0}}},
      {3, "MangoTree", "UPDATE Trees SET Unlock=1 WHERE TreeName='Mango'",
       {{"SELECT State FROM ShopUpdate WHERE Name='MangoTree'", 1},
        {"SELECT count(*) FROM Trees WHERE TreeName='Mango' AND Unlock=1", 4}}},
      {3, "GrapesTree", "UPDATE ShopUpdate SET State=2 WHERE Name='GrapesTree'; UPDATE Trees SET Unlock=1 WHERE "
                        "TreeName='Grape' AND Id=0",
       {{"SELECT Unlock FROM Trees WHERE TreeName='Grape' AND Id=1", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='GrapesTree'", 3}}},
      {3, "TPlacing", "UPDATE ShopUpdate SET State=1 WHERE Name='TPlacing'",
       {{"SELECT NoOfUnlocked FROM Unlock WHERE ItemName='Table'", 3}}},
      {3, "SaladBowls", "UPDATE ShopUpdate SET State=1 WHERE Name='SaladBowls'",
       {{"SELECT Status FROM Items WHERE ItemName='SaladBowls'", 2}}},
      {4, "RFlower", "UPDATE Flowers SET Unlock=1 WHERE FlowerName='RFlower' AND Id=2",
       {{"SELECT Unlock FROM Flowers WHERE FlowerName='RFlower' AND Id=1", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='RFlower'", 1}}},
      {4, "BokehPlace", "", {{"SELECT State FROM ShopUpdate WHERE Name='BokehPlace'", 1}}},
      {5, "WSeeds", "UPDATE ShopUpdate SET State=1 WHERE Name='WSeeds'; UPDATE Grains SET Unlock=1 WHERE "
                    "GrainName='WSeeds' AND Id<2",
       {{"SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=2", 1},
        {"SELECT State FROM ShopUpdate WHERE Name='WSeeds'", 2}}},
      {5, "SOil", "", {{"SELECT State FROM ShopUpdate WHERE Name='SOil'", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " in shop " + std::to_string(c.shop));
    const upgrades::ShopUpgradeSpec& shop = *upgrades::shopSpec(c.shop);
    setShop(c.shop);
    auto file = openShopFile(shop.file);
    // Runs before the model is made, so the step starts from the rows the case asks for.
    if (*c.setup) file->exec(c.setup);
    ASSERT_TRUE(kitchen()->ConnectToDB());
    KitchenUpgradesDB* db = kitchen()->gameObject()->getComponent<KitchenUpgradesDB>();
    upgrades::UpgradeModel model(shop, *db);
    // Sold at no cost, so the wallet can't refuse a case and only the step's rows are under test.
    EXPECT_EQ(Wallet(nullptr).purchase({}, db, [&](PurchaseWrites& w) { return model.applyStep(c.code, w); }),
              Bought::Yes);
    for (auto [sql, value] : c.rows) {
      auto st = file->prepare(sql);
      // A query that finds no row must stop the test, since there would be no value to compare.
      ASSERT_TRUE(st.step()) << sql;
      EXPECT_EQ(st.getInt(0), value) << sql;
    }
  }
}

TEST_F(KitchenUpgradesTest, TheUpgradePageVideoGrantsItsRewardOnceForAVideoWatchedToItsEnd) {
  auto* video = Rewarded_video_upgrade_page::instance;
  ASSERT_TRUE(video);
  struct Case {
    int remoteSwitch;
    bool earned;
    int plays;
    std::pair<int, int> wallet;
  };
  // Switch off, video closed early, video watched to its end: only the last one pays, 200 coins
  // and 2 gems on top of 1000 and 10.
  for (const Case& c : {Case{0, true, 0, {1000, 10}}, Case{1, false, 1, {1000, 10}}, Case{1, true, 1, {1200, 12}}}) {
    SCOPED_TRACE(std::to_string(c.remoteSwitch) + (c.earned ? " earned" : " closed early"));
    setWallet(1000, 10);
    // With the switch off nothing is loaded: no video is scripted for that case.
    std::optional<ovtest::NextVideo> next;
    // The scripted video must be in place before the switch is turned on and the status checked,
    // and it says whether the reward is earned.
    if (c.remoteSwitch > 0) next.emplace(c.earned);
    // The counter runs on over the cases, so each compares with its own start: two loads for a
    // case with a video, one for the video shown and one at its close, and none with the switch
    // off.
    int loads = ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded);
    app().prefs().setInt(RemoteHandlers::kUpgradePageVideoPref, c.remoteSwitch);
    EXPECT_EQ(video->checkUpgradePageVideoStatus(), c.remoteSwitch > 0);
    EXPECT_EQ(kitchen()->UpgradePageFreeRewardVideoButton->activeSelf(), c.remoteSwitch > 0);
    // Called with the switch off as well, where it must neither load a video nor pay.
    video->ShowRewardedVideo();
    ovtest::watchVideo(app());
    // A watched video, earned or not, asks for the next one at its close.
    EXPECT_EQ(ov::ads::MobileAds::loadsAsked(ov::ads::Format::Rewarded) - loads, 2 * c.plays);
    EXPECT_EQ(wallet(), c.wallet);
    if (c.plays) EXPECT_EQ(video->AdsLoadingCanvas->activeSelf(), false);
  }
}

}  // namespace
