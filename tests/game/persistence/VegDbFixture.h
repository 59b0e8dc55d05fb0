#pragma once
// Fixture of the Veg database tests: the game's own scenes over a fresh writable folder with the
// build's shipped files as application data, plus a home-screen test scene that holds the Veg
// home-screen view, and helpers that read and change the writable FarmingDB copy directly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
    app->load(orchava::kVegScene);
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
