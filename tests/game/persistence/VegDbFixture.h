#pragma once
// Fixture of the Veg database tests: the game's own scenes over a fresh writable folder with the
// build's shipped files as application data, plus a home-screen test scene that holds the Veg
// home-screen view, and helpers that read and change the writable FarmingDB copy directly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/Sqlite.h"
#include "game/Game.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/UiDatabase.h"
#include "game/shell/GameController.h"
#include "support/TestApp.h"

namespace vegdbtest {

// The Veg home-screen view with its connection and the game controller that holds the tuning.
inline constexpr int kHomeViewScene = 10;

inline void registerScenes(ov::Engine& e) {
  orchava::registerGame(e);
  e.registerScene(kHomeViewScene, "HomeView", [](ov::Scene&) {
    ov::GameObject::create("GameController")->addComponent<orchava::GameController>();
    auto* conn = ov::GameObject::create("ConnectDB")->addComponent<orchava::ConnectDBTest>();
    conn->farmingShop = true;
    ov::GameObject::create("UiDatabase")->addComponent<orchava::UiDatabase>()->db = conn;
  });
}

// The Veg scene's side of the opening load answered by a test: bound in place of the scene's own
// roles, a hook the test sets answers, and any other call goes on to the scene's role.
struct VegLoadSpy final : orchava::VegFieldsSetup, orchava::VegLevelTotals, orchava::VegSpawnerCount,
                          orchava::VegTargetStrip, orchava::VegPriceTable, orchava::VegUnlockItems,
                          orchava::VegMachineSetup, orchava::VegLevelEndTotals, orchava::VegLoadServices {
  struct Hooks {
    std::function<void()> createFields, refreshTotals, showTargetStrip, unlockAllitems, initializeMachineFreeplaces,
        refreshLevelEndTotals, updateCoinsDiamonds, closeSceneLoadingPanel, returnHome;
    std::function<void(const std::string&, int)> addOfferedUpgrade;
    std::function<void(int)> setSpawnerCustomers, appendUnlockItemStatus;
    std::function<void(int, int, int)> setTargetDisplay;
    std::function<void(const std::string&, int, int)> initializeSeedsGrowingTime, assaignItemsPrice;
    std::function<std::vector<std::string>()> unlockItemName;
    std::function<void(const orchava::VegMachineSettings&)> setMachineSettings;
    std::function<void(const std::vector<std::string>&, const std::vector<int>&, const std::vector<int>&)> unlockMachines;
    std::function<void(const std::string&)> playToast;
  } when;
  orchava::VegLoadRoles real;

  void bindTo(orchava::DatabaseManagement& dm) {
    real = dm.roles;
    dm.roles = {this, this, this, this, this, this, this, this, this};
    // The baskets' steps are not spied on.
    dm.roles.upgrades = real.upgrades;
  }

  void createFields() override { when.createFields ? when.createFields() : orchava::use(real.fields).createFields(); }
  void refreshTotals() override { when.refreshTotals ? when.refreshTotals() : orchava::use(real.level).refreshTotals(); }
  void addOfferedUpgrade(const std::string& n, int s) override {
    when.addOfferedUpgrade ? when.addOfferedUpgrade(n, s) : orchava::use(real.level).addOfferedUpgrade(n, s);
  }
  void setSpawnerCustomers(int n) override {
    when.setSpawnerCustomers ? when.setSpawnerCustomers(n) : orchava::use(real.spawner).setSpawnerCustomers(n);
  }
  void setTargetDisplay(int l, int t, int s) override {
    when.setTargetDisplay ? when.setTargetDisplay(l, t, s) : orchava::use(real.strip).setTargetDisplay(l, t, s);
  }
  void showTargetStrip() override { when.showTargetStrip ? when.showTargetStrip() : orchava::use(real.strip).showTargetStrip(); }
  void initializeSeedsGrowingTime(const std::string& n, int g, int p) override {
    when.initializeSeedsGrowingTime ? when.initializeSeedsGrowingTime(n, g, p)
                                    : orchava::use(real.prices).initializeSeedsGrowingTime(n, g, p);
  }
  void assaignItemsPrice(const std::string& n, int p, int s) override {
    when.assaignItemsPrice ? when.assaignItemsPrice(n, p, s) : orchava::use(real.prices).assaignItemsPrice(n, p, s);
  }
  std::vector<std::string> unlockItemName() override {
    return when.unlockItemName ? when.unlockItemName() : orchava::use(real.unlock).unlockItemName();
  }
  void appendUnlockItemStatus(int n) override {
    when.appendUnlockItemStatus ? when.appendUnlockItemStatus(n) : orchava::use(real.unlock).appendUnlockItemStatus(n);
  }
  void unlockAllitems() override { when.unlockAllitems ? when.unlockAllitems() : orchava::use(real.unlock).unlockAllitems(); }
  void setMachineSettings(const orchava::VegMachineSettings& m) override {
    when.setMachineSettings ? when.setMachineSettings(m) : orchava::use(real.machines).setMachineSettings(m);
  }
  void initializeMachineFreeplaces() override {
    when.initializeMachineFreeplaces ? when.initializeMachineFreeplaces()
                                     : orchava::use(real.machines).initializeMachineFreeplaces();
  }
  void unlockMachines(const std::vector<std::string>& n, const std::vector<int>& s, const std::vector<int>& u) override {
    when.unlockMachines ? when.unlockMachines(n, s, u) : orchava::use(real.machines).unlockMachines(n, s, u);
  }
  void refreshLevelEndTotals() override {
    when.refreshLevelEndTotals ? when.refreshLevelEndTotals() : orchava::use(real.levelEnd).refreshLevelEndTotals();
  }
  void updateCoinsDiamonds() override {
    when.updateCoinsDiamonds ? when.updateCoinsDiamonds() : orchava::use(real.services).updateCoinsDiamonds();
  }
  void closeSceneLoadingPanel() override {
    when.closeSceneLoadingPanel ? when.closeSceneLoadingPanel() : orchava::use(real.services).closeSceneLoadingPanel();
  }
  void playToast(const std::string& m) override { when.playToast ? when.playToast(m) : orchava::use(real.services).playToast(m); }
  void returnHome() override { when.returnHome ? when.returnHome() : orchava::use(real.services).returnHome(); }
};

// The home screen's side of the Veg view answered by a test; a refresh the test leaves empty
// goes to the coin-and-gem bar, as an unbound view's does.
struct HomeViewSpy final : orchava::HomeTotalsDisplay, orchava::HomeReturnCheck {
  struct Hooks {
    std::function<void()> assaignCoinsAndGems, updateCoinsDiamonds, checkReturnHome;
  } when;
  void assaignCoinsAndGems() override {
    if (when.assaignCoinsAndGems) when.assaignCoinsAndGems();
    else orchava::UiDatabase::coinBar().assaignCoinsAndGems();
  }
  void updateCoinsDiamonds() override {
    if (when.updateCoinsDiamonds) when.updateCoinsDiamonds();
    else orchava::UiDatabase::coinBar().updateCoinsDiamonds();
  }
  void checkReturnHome() override {
    if (when.checkReturnHome) when.checkReturnHome();
  }
};

class VegDb : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<ovtest::TestApp>(registerScenes); }
  void TearDown() override { end(); }
  void end() {
    file_.reset();
    orchava::ConnectDBBase::closeAllConnections();
    app.reset();
    // The engine ends without destroy calls, so the controller cannot clear its own pointer.
    orchava::GameController::instance = nullptr;
  }
  // A new application over a new writable folder, for one more case of a table.
  void restart() {
    end();
    SetUp();
  }

  // The writable FarmingDB copy, made from the shipped file on first use.
  ov::sql::Database& file() {
    if (!file_) file_ = orchava::openShopFile("FarmingDB");
    return *file_;
  }
  void exec(const std::string& sql) { file().exec(sql); }
  int intAt(const std::string& sql) {
    auto st = file().prepare(sql);
    EXPECT_TRUE(st.step()) << sql;
    return st.getInt(0);
  }
  std::string textAt(const std::string& sql) {
    auto st = file().prepare(sql);
    EXPECT_TRUE(st.step()) << sql;
    return st.getText(0);
  }

  // Builds the Veg scene; its opening load runs in the next frame, so links set on the manager
  // before then take part in it.
  orchava::DatabaseManagement* buildVeg() {
    app->load(orchava::kVegShop);
    return app->component<orchava::DatabaseManagement>("DatabaseManagement");
  }
  orchava::DatabaseManagement* enterVeg() {
    auto* dm = buildVeg();
    app->frames(1);
    return dm;
  }
  orchava::UiDatabase* buildHomeView() {
    app->load(kHomeViewScene);
    return app->component<orchava::UiDatabase>("UiDatabase");
  }
  orchava::UiDatabase* enterHomeView() {
    auto* ui = buildHomeView();
    app->frames(1);
    return ui;
  }

  std::unique_ptr<ovtest::TestApp> app;

 private:
  std::shared_ptr<ov::sql::Database> file_;
};

}  // namespace vegdbtest
