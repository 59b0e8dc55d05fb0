#pragma once
// The Animal shop's scene over a fresh writable folder, with its Animals rows set before the
// scene loads, a stand-in basket hub keyed by producer with room a test sets, and the farm's
// animals, pond and popups at hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/storage/Sqlite.h"
#include "game/farm/Animals.h"
#include "game/farm/FishPond.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotTimer.h"
#include "game/farm/PlotTools.h"
#include "game/Game.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ViewSwitch.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/GameEvents.h"
#include "game/farm/FarmSceneSupport.h"
#include "../../support/TestApp.h"

namespace animalfarmtest {

// A basket hub that takes what fits in its room, by producer.
class StandInAnimalHub final : public orchava::AnimalFarmHub {
 public:
  int room = 1000;
  int fish = 0;
  std::map<std::string, int> taken;
  int asked = 0;
  bool collectProduct(const std::string& producer, int amount) override {
    ++asked;
    if (amount > room) return false;
    room -= amount;
    taken[producer] += amount;
    return true;
  }
  int fishNoOfHaving() const override { return fish; }
};

class AnimalFarm {
 public:
  std::unique_ptr<ovtest::TestApp> app = std::make_unique<ovtest::TestApp>();
  orchava::PlotFarmSide* side = nullptr;
  orchava::AnimalController* animals = nullptr;
  orchava::FishPond* pond = nullptr;
  orchava::LevelManagerCore* m = nullptr;
  std::shared_ptr<StandInAnimalHub> hub = std::make_shared<StandInAnimalHub>();

  AnimalFarm() { exec("UPDATE Animals SET Unlock=0,Status=0,TargetDate=''"); }

  void exec(const std::string& sql) { orchava::openShopFile("AnimalDB")->exec(sql); }

  // One open row: its status and its ready date `secondsFromNow` away.
  void openRow(const std::string& kind, int id, int status = 0, double secondsFromNow = 0) {
    setRow(kind, id, status, orchava::plotDateText(app->clock().localNow().addSeconds(secondsFromNow)));
  }
  void setRow(const std::string& kind, int id, int status, const std::string& date) {
    auto st = orchava::openShopFile("AnimalDB")
                  ->prepare("UPDATE Animals SET Unlock=1,Status=?,TargetDate=? WHERE AnimalName=? AND Id=?");
    st.bind(1, status).bind(2, date).bind(3, kind).bind(4, id);
    st.step();
  }
  void setMainLevel(int level) {
    exec("UPDATE CurrentTable SET MainLevel=" + std::to_string(level) + ",CurrentLevel=" + std::to_string(level));
  }

  // Loads the scene and shows the farm; the rows become animals on the first frame.
  void enter() {
    app->load(orchava::kAnimalShop);
    side = farmtest::shownFarmSide(*app);
    ASSERT_TRUE(side);
    side->hub = hub;
    animals = side->animals.get();
    pond = side->fishPond.get();
    m = side->manager.get();
    if (ov::GameObject* veil = m->targetPopUpPanel.get()) veil->setActive(false);
    app->frames(2);
  }
  void toFarm() {
    side->view->jumpToFarm();
    app->frames(1);
  }
  // A second, fresh load of the scene over the same files (the player left and came back).
  void reenter() {
    app->load(orchava::kHomeScene);
    app->frames(2);
    enter();
  }

  orchava::Animal* animal(const std::string& kind, int id) {
    return (*animals->animalsOf(kind)).at(std::size_t(id))->getComponent<orchava::Animal>();
  }
  int productionTime(const std::string& kind) { return orchava::animalPlots().growTime(kind); }
  void wait(double seconds) {
    app->clock().advance(seconds);
    app->frames(1);
  }
  int cropState() { return *orchava::animalPlots().cropState(m); }
  std::pair<int, std::string> row(const std::string& kind, int id) {
    auto st = orchava::openShopFile("AnimalDB")->prepare("SELECT Status,TargetDate FROM Animals WHERE AnimalName=? AND Id=?");
    st.bind(1, kind).bind(2, id);
    if (!st.step()) return {-1, ""};
    return {st.getInt(0), st.getText(1)};
  }

  ov::Vec2 onScreen(const ov::GameObject* go) {
    ov::Vec3 s = m->mainCamera->getComponent<ov::Camera>()->worldToScreenPoint(go->position());
    return {s.x, s.y};
  }
  // The tool of a popup's face (0 feed, 1 collect).
  ov::GameObject* tool(const ov::Ref<ov::GameObject>& popup, int face) {
    ov::GameObject* faces = popup->child(0);
    orchava::FarmTool* t = faces->child(std::size_t(face))->getComponentInChildren<orchava::FarmTool>(true);
    return t ? t->gameObject() : nullptr;
  }
  // Drags a tool from its place through objects' centres, two steps into each, and lifts it;
  // then the hold after the lift runs out.
  void dragThrough(ov::GameObject* t, const std::vector<ov::GameObject*>& through) {
    ov::Vec2 from;
    ASSERT_TRUE(app->pointOf(t, from)) << t->name;
    std::vector<ov::Vec2> path{from};
    for (ov::GameObject* o : through) {
      ov::Vec2 to = onScreen(o);
      path.insert(path.end(), {from + (to - from) * 0.5f, to, to + ov::Vec2{3, 3}});
      from = to;
    }
    app->drag(path);
    app->runFor(0.35);
  }
  // A tap on a tool: press and lift in place.
  void tapTool(ov::GameObject* t) {
    ASSERT_TRUE(app->tap(t)) << t->name;
    app->frames(1);
    app->runFor(0.35);
  }
  void withEvents() {
    auto* events = ov::GameObject::create("GameEvents")->addComponent<orchava::GameEvents>();
    events->isAnalyticsInitialized = true;
    app->frames(1);
  }
};

}  // namespace animalfarmtest
