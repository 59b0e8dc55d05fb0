#pragma once
// A later shop's scene (Grain, Flower or Fruit) over a fresh writable folder, with its farm's
// rows set before the scene loads, a stand-in basket hub with room a test sets, and the farm's
// objects at hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Sqlite.h"
#include "game/farm/FarmPlot.h"
#include "game/farm/PlotController.h"
#include "game/farm/PlotFarmSide.h"
#include "game/farm/PlotKind.h"
#include "game/farm/PlotLand.h"
#include "game/farm/PlotTimer.h"
#include "game/level/LevelManagerCore.h"
#include "game/persistence/ShopFiles.h"
#include "game/farm/FarmSceneSupport.h"
#include "../../support/TestApp.h"

namespace plotfarmtest {

// A basket hub that takes what fits in its room.
class StandInHub final : public orchava::PlotHub {
 public:
  int room = 1000;
  std::map<std::string, int> taken;
  int asked = 0;
  bool collectProduct(const std::string& code, int amount) override {
    ++asked;
    if (amount > room) return false;
    room -= amount;
    taken[code] += amount;
    return true;
  }
};

// How the three shops' files and codes differ, for the tests' tables.
struct Shop {
  int number;
  const char* file;
  const char* table;
  const char* nameColumn;
  const char* code;   // the kind every shop starts with
  const char* code2;  // a kind behind a gate
};
inline const Shop kShops[] = {
    {orchava::kGrainShop, "GrainDB", "Grains", "GrainName", "WSeeds", "CSeeds"},
    {orchava::kFlowerShop, "FlowerDB", "Flowers", "FlowerName", "RFlower", "PFlower"},
    {orchava::kFruitShop, "FruitDB", "Trees", "TreeName", "Apple", "Grape"},
};

class PlotFarm {
 public:
  std::unique_ptr<ovtest::TestApp> app = std::make_unique<ovtest::TestApp>();
  Shop shop;
  orchava::PlotFarmSide* side = nullptr;
  orchava::PlotController* plots = nullptr;
  orchava::PlotLand* land = nullptr;
  orchava::LevelManagerCore* m = nullptr;
  std::shared_ptr<StandInHub> hub = std::make_shared<StandInHub>();

  explicit PlotFarm(const Shop& s) : shop(s) {
    // Every plot locked: each test opens the rows it needs.
    exec(std::string("UPDATE ") + shop.table + " SET Unlock=0,Status=0,TargetDate=''");
  }

  void exec(const std::string& sql) { orchava::openShopFile(shop.file)->exec(sql); }

  // One open row: its status and its ready date `secondsFromNow` away.
  void openRow(const std::string& code, int id, int status = 0, double secondsFromNow = 0) {
    std::string date = orchava::plotDateText(app->clock().localNow().addSeconds(secondsFromNow));
    exec(std::string("UPDATE ") + shop.table + " SET Unlock=1,Status=" + std::to_string(status) + ",TargetDate='" +
         date + "' WHERE " + shop.nameColumn + "='" + code + "' AND Id=" + std::to_string(id));
  }
  void setMainLevel(int level) {
    exec("UPDATE CurrentTable SET MainLevel=" + std::to_string(level) + ",CurrentLevel=" + std::to_string(level));
  }

  // Loads the scene; the rows become plots on its first frame, the plots start on the next.
  void enter() {
    app->load(shop.number);
    side = farmtest::shownFarmSide(*app);
    ASSERT_TRUE(side);
    side->hub = hub;
    plots = side->plots.get();
    m = side->manager.get();
    land = plots->land.get();
    // The level is held: the target strip's veil, which fades when a level starts, goes.
    if (ov::GameObject* veil = m->targetPopUpPanel.get()) veil->setActive(false);
    app->frames(2);
  }

  orchava::FarmPlot* plot(const std::string& code, int id) {
    auto* list = plots->plotsOf(code);
    return list ? (*list).at(std::size_t(id))->getComponent<orchava::FarmPlot>() : nullptr;
  }
  std::string picture(orchava::FarmPlot* p) {
    ov::SpriteRef s = p->gameObject()->getComponent<ov::SpriteRenderer>()->sprite;
    return s ? s->name : "";
  }
  const orchava::PlotKind& kind() { return *orchava::plotKindOf(shop.number); }
  int grow(const std::string& code) { return kind().growTime(code); }
  // Moves the wall clock on and lets the plots see it.
  void wait(double seconds) {
    app->clock().advance(seconds);
    app->frames(1);
  }
  int cropState() { return *kind().cropState(m); }

  // The row as the file holds it: status and ready date.
  std::pair<int, std::string> row(const std::string& code, int id) {
    auto st = orchava::openShopFile(shop.file)->prepare(std::string("SELECT Status,TargetDate,Unlock FROM ") +
                                                       shop.table + " WHERE " + shop.nameColumn + "=? AND Id=?");
    st.bind(1, code).bind(2, id);
    if (!st.step()) return {-1, ""};
    return {st.getInt(0), st.getText(1)};
  }
  int unlocked(const std::string& code, int id) {
    auto st = orchava::openShopFile(shop.file)->prepare(std::string("SELECT Unlock FROM ") + shop.table + " WHERE " +
                                                       shop.nameColumn + "=? AND Id=?");
    st.bind(1, code).bind(2, id);
    return st.step() ? st.getInt(0) : -1;
  }
};

}  // namespace plotfarmtest
