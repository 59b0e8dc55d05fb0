#pragma once
// Test scenes for the shell: scene 0 holds the home screen's persistent objects, scenes 1 to 6
// are empty stand-ins, and the neighbours (level managers, home screen, advertising canvases)
// are fakes the test sets up.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/app/Layers.h"
#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Offers.h"
#include "game/shell/PanelsManager.h"
#include "support/TestApp.h"

namespace shelltest {

// A shop's level manager as the shell sees it.
struct FakeLevel {
  bool isGameStarted = true, isGameOver = false, isGamePaused = false, isHelp = false;
  int pauses = 0, resumes = 0, upgradeChecks = 0;
};

// A panel object with a close button whose presses are counted.
struct TestPanel {
  ov::GameObject* go = nullptr;
  ov::Button* close = nullptr;
  int presses = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  // Extra objects of scene 0 (after the persistent objects) and of the shop scenes.
  std::function<void()> buildHomeExtras;
  std::function<void(int)> buildShopExtras;

  ShellTest()
      : app_([this](ov::Engine& e) {
          e.registerScene(0, "Home", [this](ov::Scene&) {
            orchava::scenes::buildPersistentObjects();
            if (buildHomeExtras) buildHomeExtras();
          });
          for (int i = 1; i <= 6; ++i)
            e.registerScene(i, "Scene" + std::to_string(i), [this, i](ov::Scene&) {
              if (buildShopExtras) buildShopExtras(i);
            });
        }) {
    ov::installLayers(app_.engine());
    installFakes();
  }
  ~ShellTest() override = default;

  // The roles the shell asks, answered by the test: its hooks, the levels map and the advertising
  // canvases map.
  struct FakeRoles;
  FakeRoles& fakes() { return *fakes_; }

  ovtest::TestApp& app() { return app_; }
  static orchava::PanelsManager* panels() { return orchava::PanelsManager::instance; }
  static orchava::Offers* offers() { return orchava::Offers::instance; }

  // Loads a scene and runs its first frame.
  void enter(int scene) {
    app_.load(scene);
    app_.frames(1);
  }
  void setShop(int shop) { app_.prefs().setInt("UserPlayingShop", shop); }
  void pressBack() { app_.key(ov::KeyCode::Escape); }

  // A hidden panel of the current scene with a counted close button.
  TestPanel& makePanel(const std::string& name, bool withCloseButton = true) {
    auto& p = testPanels_[name];
    p = TestPanel{};
    p.go = ov::ui::create(name, nullptr);
    if (withCloseButton) {
      p.close = ov::ui::create(name + "Close", p.go)->addComponent<ov::Button>();
      p.go->addComponent<orchava::PanelCloseButton>()->panelCloseButton = p.close;
      int* presses = &p.presses;
      p.close->onClick.addListener([presses] { ++*presses; });
    }
    p.go->setActive(false);
    return p;
  }

  // A home-screen controller with its exit panel, help character and Veg shop objects.
  void makeHomeScreen() {
    TestPanel& exit = makePanel("ExitPanel");
    home.exitPanel = exit.go;
    home.helpCahracter = ov::GameObject::create("HelpCharacter");
    home.VegetableShop = ov::GameObject::create("VegetableShop");
    home.VegetableShopPlayButton = ov::GameObject::create("VegetableShopPlayButton");
    home.VegetableShopPlayButton->setActive(false);
    home.levelPanel = makePanel("LevelPanel").go;
    home.isChangeLanguage = &isChangeLanguage;
    fakeHomeScreen();
  }

  std::map<int, FakeLevel> levels;
  std::map<orchava::shell::AdService, ov::Ref<ov::GameObject>> adCanvases;
  orchava::shell::HomeScreenView home;
  bool isChangeLanguage = false;

 private:
  ovtest::TestApp app_;
  std::map<std::string, TestPanel> testPanels_;
  FakeRoles* fakes_ = nullptr;
  void installFakes();
  void fakeHomeScreen();
};

// A level-end screen as the test describes it.
struct FakeLevelEnd {
  ov::Text* farmTotalGems = nullptr;
  std::function<void()> displayTotaCoinsAndGems;
  int mainLevel = 0;
};

struct ShellTest::FakeRoles final : orchava::shell::SceneRoles,
                                    orchava::shell::HomeScreen,
                                    orchava::shell::AdCanvases,
                                    orchava::shell::UpgradePageVideo,
                                    orchava::shell::ContentPackages {
  explicit FakeRoles(ShellTest* t) : test(t) {
    adCanvases = this;
    upgradePageVideo = this;
  }
  ShellTest* test;
  std::function<std::optional<FakeLevelEnd>(int shop)> levelEndScreen;
  std::function<std::optional<orchava::shell::HomeScreenView>()> homeScreen;
  std::function<bool()> checkUpgradePageVideo;
  std::function<bool()> packagesExist;
  orchava::shell::KitchenUpgrades* kitchenUpgrades = nullptr;

  // --- levels from the test's map: the pause opens the pause panel, the resume closes it ---
  struct Control final : orchava::shell::LevelControl, orchava::shell::UpgradeSuggestion {
    FakeLevel* f = nullptr;
    orchava::shell::LevelFlags levelFlags() const override {
      return {f->isGameStarted, f->isGameOver, f->isGamePaused, f->isHelp};
    }
    void PauseGame() override {
      ++f->pauses;
      f->isGamePaused = true;
      panels()->ShowPanel(offers()->pausePanel.get());
    }
    void ResumeGame() override {
      ++f->resumes;
      f->isGamePaused = false;
      panels()->ClosePanel(offers()->pausePanel.get());
    }
    void chekctUpdateItem() override { ++f->upgradeChecks; }
    // Not asked by the shell tests.
    int playingLevel() const override { return 0; }
    void buyGems(int) override {}
    void GameOver_NextButtonClick() override {}
    void showExtraCropBoosterCount(int) override {}
    void hideExtraCropBoosterEmptyMark() override {}
    void pauseGameTime() override { f->isGamePaused = true; }
    void resumeGameTime() override { f->isGamePaused = false; }
    void giveUpLevel() override {}
  };
  std::map<int, Control> controls;
  orchava::shell::LevelControl* levelFor(int shop) override {
    auto it = test->levels.find(shop);
    if (it == test->levels.end()) return nullptr;
    Control& c = controls[shop];
    c.f = &it->second;
    upgrade = &c;
    return &c;
  }

  struct End final : orchava::shell::LevelEndTotals {
    FakeLevelEnd v;
    ov::Text* farmTotalGemsText() const override { return v.farmTotalGems; }
    void displayTotaCoinsAndGems() override {
      if (v.displayTotaCoinsAndGems) v.displayTotaCoinsAndGems();
    }
    int mainLevel() const override { return v.mainLevel; }
    // Not asked by the shell tests.
    void DoubleCoinsSuccess() override {}
    void showWatchVideoPanel() override {}
  } end;
  orchava::shell::LevelEndTotals* levelEndFor(int shop) override {
    std::optional<FakeLevelEnd> v = levelEndScreen ? levelEndScreen(shop) : std::nullopt;
    if (!v) return nullptr;
    end.v = *v;
    return &end;
  }

  orchava::shell::HomeScreenView homeScreenView() override { return *homeScreen(); }
  void buyCoins(int) override {}
  void buyGems(int) override {}
  orchava::Granted grant(const orchava::Reward& r, const std::function<void()>& record) override {
    return orchava::Wallet(nullptr).grant(r, record);
  }
  ov::GameObject* adLoadingCanvas(orchava::shell::AdService s) override {
    auto it = test->adCanvases.find(s);
    return it == test->adCanvases.end() ? nullptr : it->second.get();
  }
  bool checkUpgradePageVideoStatus() override { return checkUpgradePageVideo && checkUpgradePageVideo(); }
  bool contentPackagesExist() override { return packagesExist && packagesExist(); }
  // An empty hook says "absent".
  orchava::shell::HomeScreen* homeRole() override { return homeScreen ? this : nullptr; }
  orchava::shell::KitchenUpgrades* kitchenRole() override { return kitchenUpgrades; }
  orchava::shell::ContentPackages* packagesRole() override { return packagesExist ? this : nullptr; }
};

// The fakes answer from the persistent scene, whichever scene is loaded.
inline void ShellTest::installFakes() {
  ov::GameObject* go = ov::GameObject::create("FakeRoles");
  ov::dontDestroyOnLoad(go);
  fakes_ = go->addComponent<FakeRoles>(this);
}

inline void ShellTest::fakeHomeScreen() {
  fakes().homeScreen = [this] { return std::optional<orchava::shell::HomeScreenView>(home); };
}

}  // namespace shelltest
