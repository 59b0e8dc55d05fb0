#pragma once
// A shop scene at its level's end, with the run's persistent objects (the shared panels, the
// panel stack, the game controller) made by a bare home scene, and a loader scene that only
// counts its loads. The level's figures and counts are set directly, so a test can put the
// level into the state it needs and ask for the decision.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/net/Connectivity.h"
#include "engine/services/ServiceApp.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/ads/Advertising.h"
#include "support/RewardedVideos.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/level/end/LevelEndScreen.h"
#include "game/level/gameover/GameOverDecision.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "game/scenes/Scenes.h"
#include "game/shell/GameController.h"
#include "game/shell/Offers.h"
#include "game/shell/OffersGameOver.h"
#include "support/TestApp.h"
#include "support/LevelSpies.h"
#include "support/ShopScene.h"

namespace endtest {

using namespace orchava;
using ov::Prefs;
using Stage = GameOverDecision::Stage;

// The run's tuning values (the bare home scene's game controller).
inline DataHolder& tuning() { return *GameController::instance->dataHolder; }

using ov::shown;
using ovtest::text;

// A value of a shop file (FarmingDB, GrainDB, ...), read with its own connection.
inline int fileInt(const std::string& file, const std::string& sql) {
  auto db = openShopFile(file);
  auto st = db->prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

inline const char* fileOf(int shop) {
  switch (shop) {
    case kAnimalShop: return "AnimalDB";
    case kFruitShop: return "FruitDB";
    case kFlowerShop: return "FlowerDB";
    case kGrainShop: return "GrainDB";
    default: return "FarmingDB";
  }
}

// The shop's stored main and current level (before its scene opens the file).
inline void storeLevels(int shop, int mainLevel, int currentLevel) {
  auto db = openShopFile(fileOf(shop));
  if (shop == kVegShop) {
    db->exec("UPDATE MainTable SET Levels=" + std::to_string(mainLevel));
    db->exec("UPDATE CurrentTable SET Level=" + std::to_string(currentLevel));
  } else {
    db->exec("UPDATE CurrentTable SET MainLevel=" + std::to_string(mainLevel) +
             ",CurrentLevel=" + std::to_string(currentLevel));
  }
}

inline int storedMainLevel(int shop) {
  return shop == kVegShop ? fileInt("FarmingDB", "SELECT Levels FROM MainTable")
                          : fileInt(fileOf(shop), "SELECT MainLevel FROM CurrentTable");
}

inline int storedCurrentLevel(int shop) {
  return shop == kVegShop ? fileInt("FarmingDB", "SELECT Level FROM CurrentTable")
                          : fileInt(fileOf(shop), "SELECT CurrentLevel FROM CurrentTable");
}

inline int storedStars(int shop, int level) {
  return fileInt(fileOf(shop), "SELECT Stars FROM LevelTable WHERE LevelNo=" + std::to_string(level));
}

struct EndLevel {
  std::unique_ptr<ovtest::TestApp> app;
  int shop;
  int loaderLoads = 0;
  bool returningHome = false;
  LevelManagerCore* m = nullptr;
  GameOverDecision* decision = nullptr;
  LevelEndScreen* screen = nullptr;
  CustomerSpawner* spawner = nullptr;
  OffersGameOver* panels = nullptr;

  // beforeLoad runs with the preference store in place, before the shop scene is made; the
  // stored levels are main = current = level.
  explicit EndLevel(int shopNumber, int level = 6, const std::function<void()>& beforeLoad = nullptr)
      : shop(shopNumber) {
    ov::Time::timeScale = 1;
    resetAdvertising();
    app = std::make_unique<ovtest::TestApp>([this](ov::Engine& e) {
      registerGame(e);
      // No remote fetch: its values would land at a moment of the network thread's choosing
      // and overwrite the tuning a test sets.
      ov::ServiceApp::dependencyAnswer() = ov::DependencyStatus::UnavailableOther;
      e.registerScene(kHomeScene, "Home", [](ov::Scene&) { scenes::buildPersistentObjects(); });
      e.registerScene(kLoaderScene, "Loader", [this](ov::Scene&) { ++loaderLoads; });
    });
    app->load(kHomeScene);
    app->frames(1);
    ov::Prefs::setInt("UserPlayingShop", shop);
    enter(level, level, beforeLoad);
  }

  // Opens the shop scene afresh at these stored levels and runs it to its level's start.
  void enter(int mainLevel, int currentLevel, const std::function<void()>& beforeLoad = nullptr) {
    storeLevels(shop, mainLevel, currentLevel);
    if (beforeLoad) beforeLoad();
    app->load(shop);
    app->frames(1);
    m = ovtest::shopManager(shop);
    decision = ovtest::managerPart<GameOverDecision>(shop);
    screen = ovtest::shopScreen(shop);
    spawner = ovtest::shopSpawner(shop);
    panels = OffersGameOver::live();
    spies::hostOf(m).setReturningToHomeScene = [this] { returningHome = true; };
    setFigures(60, 50);
    // A level of 6 customers, none of whom comes in unless a test sends one.
    orchava::CustomerFlow* startSpawner = orchava::ShopContext::of(m)->seams.customers;
    spies::bindIn<spies::CustomerFlowSpy>(m, &orchava::ShopSeams::customers).f = [this, startSpawner] {
      orchava::use(startSpawner).startCreatingCustomer();
      spawner->levelCustomers = 0;
      spawner->totalCustomersCount = 6;
      spawner->ServableCustomersCount = 6;
    };
    app->runUntil([this] { return m->isGameStarted; }, 1000);
    setFigures(60, 50);
  }
  // A level that ended with a hold set fails the test when the app goes (the kit checks).
  ~EndLevel() {
    resetAdvertising();
    ov::Time::timeScale = 1;
  }

  void setFigures(int levelTime, int target) {
    if (shop == kVegShop) {
      DatabaseManagement* db = ovtest::shopManager<Gamemanager>(kVegShop)->db.get();
      db->levelTime = levelTime;
      db->levelTarget = target;
    } else {
      auto* r = app->component<LaterShopDBMS>("DatabaseManager");
      r->levelTime = levelTime;
      r->levelTarget = target;
    }
    m->lvlReqSeconds = float(levelTime);
    m->oneStarTarget = float(target);
  }
  // The figures in memory (the scene's copy of the main level, not the file's).
  void setMainLevel(int main) {
    if (shop == kVegShop) ovtest::shopManager<Gamemanager>(kVegShop)->db->mainLevel = main;
    else app->component<LaterShopDBMS>("DatabaseManager")->mainLevel = main;
  }

  // The level's state at a check: coins, whole seconds elapsed, servable customers left.
  void at(int coins, int elapsed, int servable) {
    m->gainedCoins = coins;
    m->tm = float(elapsed);
    m->timeLeftInSeconds = elapsed;
    spawner->ServableCustomersCount = servable;
  }
  void timeUp(int coins) { at(coins, int(m->lvlReqSeconds), 3); }

  // Runs the processing overlay (banner 2 s, second stage 1 s, gone 0.2 s later).
  void runOverlay() { app->runFor(3.3); }
  // Runs the overlay and the level-end screen with its stars.
  void runToPanel() { app->runFor(6); }

  ov::GameObject* processing() const { return panels->GameOverProcessingPanel.get(); }
  std::string banner() const { return text(panels->GameOverProcessingFadeInOutText); }
};

// Connectivity answers without the network: online (the platform reports a network) or
// offline (no network, and the probe address refuses at once).
struct Connectivity {
  explicit Connectivity(bool online) {
    ov::Network::reachabilityOverride = online ? ov::Reachability::ViaLocalAreaNetwork : ov::Reachability::NotReachable;
    saved_ = ov::ConnectivitySettings{ov::ConnectivityProbe::settings()};
    ov::ConnectivityProbe::settings().probeAddress = "http://127.0.0.1:1/";
    ov::ConnectivityProbe::settings().timeoutSeconds = 2;
  }
  ~Connectivity() {
    ov::Network::reachabilityOverride.reset();
    ov::ConnectivityProbe::settings() = saved_;
  }

 private:
  ov::ConnectivitySettings saved_;
};

using ovtest::NextVideo;
using ovtest::watchVideo;

}  // namespace endtest
