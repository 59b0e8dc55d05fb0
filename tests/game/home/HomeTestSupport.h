#pragma once
// Fixture of the home-screen tests: the game's own scenes over a fresh writable folder, the Veg
// file's levels set directly, stand-ins for the later shops' home views, and look-ups of the
// home screen's objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Layers.h"
#include "engine/content/ContentPackage.h"
#include "engine/core/Engine.h"
#include "engine/storage/Sqlite.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/home/LevelManager.h"
#include "game/home/UiGamaManager.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/AssetBundleManager.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "support/TestApp.h"

namespace hometest {

// A later shop's home view with the fields and operations the home screen uses; its level rows
// are a map, its writes are recorded.
class FakeShopView : public ov::Component {
 public:
  int mainLevel = 0, curreneLevel = 0, levelTime = 0, levelTarget = 0;
  std::vector<int> unlockedLevelsStars;
  std::map<int, std::pair<int, int>> rows;  // level -> time, target
  std::vector<int>* written = nullptr;      // current levels written, in order (kept by the fixture)
  int fetches = 0;

  void fetchMainTable() { ++fetches; }
  void fetchingTheLevelDetails(int level) {
    auto it = rows.find(level);
    if (it == rows.end()) return;
    levelTime = it->second.first;
    levelTarget = it->second.second;
  }
  void updateCurrentPlayingLevel(int level) {
    if (written) written->push_back(std::min(level, 40));
  }
  // What the level plays: here the row's own values.
  int playedLevelTime() const { return levelTime; }
  int playedLevelTarget() const { return levelTarget; }
};

class HomeTest : public ::testing::Test {
 protected:
  HomeTest() { ov::installLayers(app->engine()); }
  ~HomeTest() override { end(); }

  void end() {
    if (!app) return;
    vegFile_.reset();
    orchava::ConnectDBBase::closeAllConnections();
    app.reset();
    orchava::GameController::instance = nullptr;
    orchava::AssetBundleManager::downloadingInterruptStatus = false;
  }

  // --- the Veg file (the writable copy the home view reads) ---
  ov::sql::Database& vegFile() {
    if (!vegFile_) vegFile_ = orchava::openShopFile("FarmingDB");
    return *vegFile_;
  }
  void setVegLevels(int mainLevel, int currentLevel) {
    vegFile().exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
    vegFile().exec("UPDATE CurrentTable SET Level=" + std::to_string(currentLevel));
  }
  int vegCurrentLevel() {
    auto st = vegFile().prepare("SELECT Level FROM CurrentTable");
    EXPECT_TRUE(st.step());
    return st.getInt(0);
  }
  std::pair<int, int> vegLevelRow(int level) {
    auto st = vegFile().prepare("SELECT LevelTime, TargetCoins FROM LevelTable WHERE LevelNo=" + std::to_string(level));
    EXPECT_TRUE(st.step());
    return {st.getInt(0), st.getInt(1)};
  }

  // --- the home screen ---
  // Builds the home screen; later-shop views given here are attached before its first frame.
  orchava::UiGamaManager* loadHome() {
    // A player past the first start's terms screen, unless the test meets that screen.
    if (termsAccepted) app->prefs().setInt("OrchavaConsentDialog", 1);
    app->load(orchava::kHomeScene);
    orchava::UiGamaManager* m = home();
    if (!m) return nullptr;
    for (auto& [shop, fill] : laterViews) {
      auto* v = ov::GameObject::create("FakeView" + std::to_string(shop))->addComponent<FakeShopView>();
      fill(*v);
      v->written = &writes[shop];
      views[shop] = v;
      std::shared_ptr<orchava::HomeView> adapter = orchava::homeview::laterShopView(v);
      for (orchava::HomeViews* target : {static_cast<orchava::HomeViews*>(m), static_cast<orchava::HomeViews*>(grid())})
        if (target && shop != orchava::kVegShop) target->laterShops[shop] = adapter;
    }
    return m;
  }
  orchava::UiGamaManager* enterHome() {
    orchava::UiGamaManager* m = loadHome();
    app->frames(2);
    return m;
  }

  orchava::UiGamaManager* home() const {
    orchava::UiGamaManager* m = app ? app->component<orchava::UiGamaManager>("UiGamaManager") : nullptr;
    return ov::alive(m) ? m : nullptr;
  }
  orchava::LevelManager* grid() const {
    orchava::UiGamaManager* m = home();
    return m && m->levelPanel ? m->levelPanel->getComponent<orchava::LevelManager>() : nullptr;
  }
  static orchava::AssetBundleManager* packages() { return orchava::AssetBundleManager::bundleManagerInstance; }
  static std::string text(const ov::Ref<ov::Text>& t) { return ovtest::text(t); }

  // Taps an object by name or path and runs the frame that follows.
  void tap(const std::string& nameOrPath) {
    app->tap(nameOrPath);
    app->frames(1);
  }
  int pref(const std::string& key) { return app->prefs().getInt(key); }
  void setPref(const std::string& key, int v) { app->prefs().setInt(key, v); }
  int scene() { return app->engine().activeSceneIndex(); }

  std::unique_ptr<ovtest::TestApp> app = std::make_unique<ovtest::TestApp>();
  bool termsAccepted = true;
  // Later-shop views to attach at the next loadHome, by shop number.
  std::map<int, std::function<void(FakeShopView&)>> laterViews;
  std::map<int, FakeShopView*> views;
  std::map<int, std::vector<int>> writes;

 private:
  std::shared_ptr<ov::sql::Database> vegFile_;
};

// The home controller's roles answered by a test: a hook the test leaves empty answers as the
// role's null implementation.
struct HomeRolesSpy final : orchava::RewardPrompts, orchava::ShopUnlocking, orchava::LastLevelResult, orchava::HomeHelp {
  struct Hooks {
    std::function<void()> GoToFreeUnlockingShopPosition, ShowNextFreelyUnlockingShop, CheckHelpNeed;
    std::function<void(int, int, const std::string&)> ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect;
    std::function<void(int)> showShopUnlockPanel;
    std::function<int()> freeShopUnlockShopNo, levelFailReason;
  } when;

  // Binds this spy as the controller's rewards, unlocking, help and last-result roles.
  void bindTo(orchava::UiGamaManager& m) {
    m.roles.rewards = this;
    m.roles.unlocking = this;
    m.roles.lastLevel = this;
    m.roles.help = this;
  }

  void CheckAchievementCount() override {}
  void checkFreeVideoButton() override {}
  void checkSpinnerIsReadyForSpin() override {}
  bool checkDailyRewardIsReady() override { return false; }
  void CheckFirstTimeDailyRewardShown() override {}
  void ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(int shop, int level, const std::string& p) override {
    if (when.ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect)
      when.ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(shop, level, p);
  }
  bool isRewardPanelShown() override { return false; }
  void GoToFreeUnlockingShopPosition() override {
    if (when.GoToFreeUnlockingShopPosition) when.GoToFreeUnlockingShopPosition();
  }
  void UnlockNewShopFreely() override {}
  void showShopUnlockPanel(int shop) override {
    if (when.showShopUnlockPanel) when.showShopUnlockPanel(shop);
  }
  bool isUnlockingNewShop() override { return false; }
  void clearUnlockingNewShop() override {}
  int freeShopUnlockShopNo() override { return when.freeShopUnlockShopNo ? when.freeShopUnlockShopNo() : 0; }
  void ShowNextFreelyUnlockingShop() override {
    if (when.ShowNextFreelyUnlockingShop) when.ShowNextFreelyUnlockingShop();
  }
  void CheckHelpNeed() override {
    if (when.CheckHelpNeed) when.CheckHelpNeed();
  }
  int levelFailReason() override { return when.levelFailReason ? when.levelFailReason() : 0; }
};

}  // namespace hometest
