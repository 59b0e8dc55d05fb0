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
#include "engine/input/Simulate.h"
#include "engine/ui/UI.h"
#include "game/scenes/Scenes.h"
#include "game/shell/Neighbours.h"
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
    orchava::shell::resetNeighbours();
    auto& n = orchava::shell::neighbours();
    n.level = [this](int shop) -> std::optional<orchava::shell::LevelView> {
      auto it = levels.find(shop);
      if (it == levels.end()) return std::nullopt;
      FakeLevel* f = &it->second;
      orchava::shell::LevelView v;
      v.isGameStarted = f->isGameStarted;
      v.isGameOver = f->isGameOver;
      v.isGamePaused = f->isGamePaused;
      v.isHelp = f->isHelp;
      // As the managers do: the pause opens the pause panel, the resume closes it.
      v.PauseGame = [f] {
        ++f->pauses;
        f->isGamePaused = true;
        panels()->ShowPanel(offers()->pausePanel.get());
      };
      v.ResumeGame = [f] {
        ++f->resumes;
        f->isGamePaused = false;
        panels()->ClosePanel(offers()->pausePanel.get());
      };
      v.chekctUpdateItem = [f] { ++f->upgradeChecks; };
      return v;
    };
    n.adLoadingCanvas = [this](orchava::shell::AdService s) -> ov::GameObject* {
      auto it = adCanvases.find(s);
      return it == adCanvases.end() ? nullptr : it->second.get();
    };
  }
  ~ShellTest() override { orchava::shell::resetNeighbours(); }

  ovtest::TestApp& app() { return app_; }
  static orchava::PanelsManager* panels() { return orchava::PanelsManager::instance; }
  static orchava::Offers* offers() { return orchava::Offers::instance; }

  // Loads a scene and runs its first frame.
  void enter(int scene) {
    app_.load(scene);
    app_.frames(1);
  }
  void setShop(int shop) { app_.prefs().setInt("UserPlayingShop", shop); }
  void pressBack() {
    ov::input::key(ov::KeyCode::Escape);
    app_.frames(1);
  }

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
    orchava::shell::neighbours().homeScreen = [this] { return std::optional<orchava::shell::HomeScreenView>(home); };
  }

  std::map<int, FakeLevel> levels;
  std::map<orchava::shell::AdService, ov::Ref<ov::GameObject>> adCanvases;
  orchava::shell::HomeScreenView home;
  bool isChangeLanguage = false;

 private:
  ovtest::TestApp app_;
  std::map<std::string, TestPanel> testPanels_;
};

}  // namespace shelltest
