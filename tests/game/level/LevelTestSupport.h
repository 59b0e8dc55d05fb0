#pragma once
// A shop scene with its level manager's neighbours replaced by a recorder, so tests see which
// neighbour calls the level makes and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/level/LevelManagerCore.h"
#include "game/persistence/LaterShopDBMS.h"
#include "game/level/TargetPopUp.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/grain/GrainShopGameManager.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "support/LevelSpies.h"
#include "support/TestApp.h"
#include "support/ShopScene.h"

namespace leveltest {

// What the level asked of its neighbours, in order ("alert@50" = the alert bell rang when 50
// whole seconds had passed). Bound in the scene's context in place of the level's roles; the
// host's calls not recorded here, and the level-end screen's gem text, go to the real parts.
struct Recorder final : orchava::UnlockSchedule,
                        orchava::CustomerFlow,
                        orchava::LevelEndHost,
                        orchava::FarmSide,
                        orchava::BouquetMaker,
                        orchava::GameOverCheck,
                        orchava::IdleHints {
  std::vector<std::string> calls;
  int count(const std::string& name) const {
    int n = 0;
    for (auto& c : calls)
      if (c == name || c.rfind(name + "@", 0) == 0) ++n;
    return n;
  }
  bool unlockAnswer = true;
  bool helpIconShown = false;
  bool maySelectPopupHide = false;
  std::vector<int> screenSwitchAt;  // remaining seconds of each screen-switch help

  orchava::LevelManagerCore* m = nullptr;
  orchava::LevelEndHost* realEnd = nullptr;
  orchava::IdleHints* realHints = nullptr;
  void rec(const std::string& name) { calls.push_back(name + "@" + std::to_string(m->timeLeftInSeconds)); }

  bool showUnlockPanel(int) override {
    calls.push_back("showUnlockPanel");
    return unlockAnswer;
  }
  bool isTutorialHelpIconShown() override { return helpIconShown; }
  bool isPointerShown() override { return helpIconShown; }
  bool maySelectPopupHideOnPause() override { return maySelectPopupHide; }
  void startCreatingCustomer() override { rec("startCreatingCustomer"); }
  void ShowTimeBar() override { rec("showTimeBar"); }
  void displayTotaCoinsAndGems() override { orchava::use(realEnd).displayTotaCoinsAndGems(); }
  void saveFarm() override { rec("saveFarm"); }
  void pauseFarmTime() override { rec("pauseFarmTime"); }
  void resumeFarmTime() override { rec("resumeFarmTime"); }
  void startMachine() override { rec("startBouquetMaker"); }
  void checkGameOver() override { rec("checkGameOver"); }
  void checkForScreenSwitchHelp(int remaining) override { screenSwitchAt.push_back(remaining); }
  void showCustomersMostDemandingItem(int) override {}
  void pointAtMostWanted() override {}
  void resetScreenSwitchHelps() override { orchava::use(realHints).resetScreenSwitchHelps(); }
};

inline void wire(orchava::LevelManagerCore* m, Recorder& r) {
  r.m = m;
  auto at = [m](const std::string& name) { return name + "@" + std::to_string(m->timeLeftInSeconds); };
  auto rec = [&r, at](std::string name) { return [&r, at, name] { r.calls.push_back(at(name)); }; };
  spies::LevelHostSpy::Hooks& l = spies::hostOf(m);
  l.hideCoinsAndDaimondsPanel = rec("hideCoins");
  l.updateCoinsDiamonds = rec("updateCoins");
  l.showPausePanel = rec("showPausePanel");
  l.closePausePanel = rec("closePausePanel");
  l.checkLastFewCustomersOrTimeHelp = [&r, at](int count, bool isTimer, bool show) {
    r.calls.push_back(at("hurryUp(" + std::to_string(count) + "," + (isTimer ? "time" : "customers") + "," +
                         (show ? "show" : "hide") + ")"));
  };
  l.requestInterstitial = rec("requestInterstitial");
  l.playBGM = rec("playBGM");
  l.passSounds = rec("passSounds");
  l.unpassSounds = rec("unpassSounds");
  l.pauseGameSounds = rec("pauseGameSounds");
  l.unPauseGameSounds = rec("unPauseGameSounds");
  l.playAlertBell = rec("alert");
  l.levelStartEvent = [&r](int level, const std::string& shop) {
    r.calls.push_back("levelStart(" + std::to_string(level) + "," + shop + ")");
  };
  orchava::ShopSeams& s = orchava::ShopContext::of(m)->seams;
  r.realEnd = s.levelEnd;
  r.realHints = s.hints;
  s.unlock = &r;
  s.customers = &r;
  s.levelEnd = &r;
  s.farm = &r;
  s.bouquet = &r;
  s.gameOver = &r;
  s.hints = &r;
}

// A later shop's database file.
inline const char* fileOf(int shop) {
  switch (shop) {
    case orchava::kAnimalShop: return "AnimalDB";
    case orchava::kFruitShop: return "FruitDB";
    case orchava::kFlowerShop: return "FlowerDB";
    default: return "GrainDB";
  }
}

// Sets a later shop file's main and current level (before its scene opens it).
inline void setStoredLevel(int shop, int level) {
  auto db = orchava::openShopFile(fileOf(shop));
  db->exec("UPDATE CurrentTable SET MainLevel=" + std::to_string(level) + ",CurrentLevel=" + std::to_string(level));
}

inline int storedCurrentLevel(int shop) {
  auto db = orchava::openShopFile(fileOf(shop));
  auto st = db->prepare("SELECT CurrentLevel FROM CurrentTable");
  return st.step() ? st.getInt(0) : -1;
}

using ovtest::text;

// A shop's scene (1 to 5) whose level lasts levelTime seconds with the given target: the scene is
// loaded, its level data read, and the strip has not yet started the level.
struct ShopLevel {
  ovtest::TestApp app;
  Recorder rec;
  int shop;
  orchava::LevelManagerCore* m = nullptr;
  orchava::TargetPopUpStrip* strip = nullptr;

  // beforeLoad runs with the app's preference store in place, before the scene is created.
  explicit ShopLevel(int shopNumber, int levelTime = 60, int target = 50,
                     const std::function<void()>& beforeLoad = nullptr)
      : shop(shopNumber) {
    if (beforeLoad) beforeLoad();
    app.load(shop);
    m = ovtest::shopManager(shop);
    wire(m, rec);
    strip = app.find("TargetCanvas")->findDeep("TargetPopUp")->getComponent<orchava::TargetPopUpStrip>();
    app.frames(1);  // the opening read, and the strip's start where it is shown at once
    setFigures(levelTime, target);
  }
  // The level's time and target as the shop's database manager holds them.
  void setFigures(int levelTime, int target) {
    if (shop == orchava::kVegShop) {
      auto* db = ovtest::shopManager<orchava::Gamemanager>(orchava::kVegShop)->db.get();
      db->levelTime = levelTime;
      db->levelTarget = target;
    } else {
      auto* r = app.component<orchava::LaterShopDBMS>("DatabaseManager");
      r->levelTime = levelTime;
      r->levelTarget = target;
    }
  }
  // Runs the strip to its end: the level has started (unless a tutorial holds it).
  void runStrip() {
    app.runUntil([this] { return strip->hasStartedLevel(); }, 1000);
  }
  // Steps frames until this many whole seconds have passed on the level clock.
  void runToElapsed(int seconds) {
    app.runUntil([this, seconds] { return m->timeLeftInSeconds >= seconds; }, 100000);
  }
};

}  // namespace leveltest
