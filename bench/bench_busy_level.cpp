// One frame of a busy Veg level: every seat taken by a customer with a three-item order, every
// table plate holding a crop, every machine running, the cola filling, drawn headless into an
// offscreen screen as the window would be. Game logic and drawing together, against the
// 16.7 ms budget of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Simulate.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/veg/Gamemanager.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/GameController.h"
#include "game/stations/ServableItem.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"
#include "game/stations/veg/ProductPlacing.h"

namespace {

using namespace orchava;
namespace fs = std::filesystem;

constexpr float kDt = 1.f / 60;
const char* const kMachines[] = {"JMachine", "FriesMachine", "PopcornMachine", "CornPeeler1"};
const char* const kCrops[] = {"Tomato", "Potato", "Corn", "Carrot", "Cucumber", "Brinjal"};

struct BusyLevel {
  fs::path dir;
  std::unique_ptr<ov::Engine> engine;
  std::unique_ptr<ov::Renderer> renderer;
  std::vector<int> patience, counts;
  std::vector<std::string> codes;

  explicit BusyLevel(bool draw) {
    dir = fs::temp_directory_path() / ("orchava-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    ov::EngineConfig cfg;
    cfg.appDataDir = ORCHAVA_DEFAULT_DATA_DIR;
    cfg.writableDir = dir.string();
    cfg.headless = true;
    engine = std::make_unique<ov::Engine>(cfg);
    engine->setClock(std::make_shared<ov::ManualClock>());
    registerGame(*engine);
    ov::Random::seed(3);
    {
      // Every basket, plate and machine open, at a level without a tutorial.
      auto file = openShopFile("FarmingDB");
      file->exec("UPDATE CurrentTable SET Level=4");
      file->exec("UPDATE Unlock SET NoUnlocked=6");
      file->exec("UPDATE Machines SET Unlock=1");
    }
    engine->loadScene(kVegScene);
    auto* gc = ov::GameObject::create("GameController")->addComponent<GameController>();
    gc->dataHolder->CustomerPatienceTimeInSeconds = 100000;  // nobody leaves
    step(1);
    // Forty customers of three items each; the level lasts for ever.
    for (int i = 0; i < 40; ++i) {
      patience.push_back(0);
      counts.push_back(3);
      for (int k = 0; k < 3; ++k) codes.push_back(kCrops[(i + k) % 6]);
    }
    CustomerSpawner* sp = CustomerSpawner::forShop(kVegShop);
    sp->db = [this] { return OrderLists{&patience, &counts, &codes}; };
    sp->levelCustomers = 40;
    Gamemanager::instance->db->levelTime = 1000000;
    while (!Gamemanager::instance->isGameStarted) step(1);
    step(60);  // the target panel fades
    for (const char* crop : kCrops) tap(ProductPlacing::instance->basket(crop)->tray.get());
    step(30);
    for (int i = 0; i < 60 && Gamemanager::instance->activeCustomers.size() < 4; ++i) keepBusy(60);
    if (draw) renderer = ov::Renderer::offscreen();
  }
  ~BusyLevel() {
    renderer.reset();
    engine.reset();
    ConnectDBBase::closeAllConnections();
    GameController::instance = nullptr;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) engine->step(kDt);
  }
  static void tap(ov::GameObject* go) {
    if (go) ov::input::tap(go);
  }
  // Baskets are refilled, a finished item of each machine is thrown away (a double tap: it flies to the dustbin), and
  // idle machines are started again (they pull their crops from the baskets); then frames run.
  void keepBusy(int frames) {
    // The farm keeps the baskets stocked.
    for (const char* crop : kCrops)
      if (auto* b = ProductPlacing::instance->basket(crop)) b->count = b->capacity;
    if (MachineController* mc = MachineController::instance)
      for (auto* slots : {&mc->totalJuiceGlasses, &mc->totalFries, &mc->totalPopCorns, &mc->totalCornBowls})
        for (auto& slot : *slots) {
          auto* item = slot ? slot->getComponent<ServableItem>() : nullptr;
          if (item && slot->tag != "Untagged" && item->takesTaps() && !item->isItemInProcess) {
            tap(slot.get());
            tap(slot.get());
            break;
          }
        }
    for (const char* name : kMachines)
      if (ov::GameObject* go = ov::GameObject::findByName(name))
        if (auto* m = go->getComponent<Machines>(); m && !m->isMachineActive) tap(go);
    step(frames);
  }
  int machinesRunning() const {
    int n = 0;
    for (const char* name : kMachines)
      if (ov::GameObject* go = ov::GameObject::findByName(name))
        if (auto* m = go->getComponent<Machines>(); m && m->isMachineActive) ++n;
    return n;
  }
};

// Argument 1: with headless drawing; 0: game logic alone.
void BM_BusyVegLevelFrame(benchmark::State& state) {
  BusyLevel level(state.range(0) != 0);
  int frame = 0;
  for (auto _ : state) {
    level.engine->step(kDt);
    if (++frame % 30 == 0) {
      state.PauseTiming();
      level.keepBusy(0);
      state.ResumeTiming();
    }
  }
  state.counters["seated"] = double(Gamemanager::instance->activeCustomers.size());
  state.counters["machines"] = double(level.machinesRunning());
}
BENCHMARK(BM_BusyVegLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
