// One frame of a busy Veg level: every seat taken by a customer with a three-item order, every
// table plate holding a crop, every machine running, the cola filling. Drawn headless into an
// offscreen screen as the window would be, or through a window's renderer when there is a
// display. Against the 16.7 ms budget of a 60 Hz frame.
//
// The machines' production is made to last for ever, so every machine runs in every timed frame;
// each timed frame checks it (and the seats), and a benchmark whose stations stopped reports an
// error instead of a figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Simulate.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/customers/CustomerSpawner.h"
#include "game/level/LevelManagerCore.h"
#include "game/level/ShopContext.h"
#include "game/level/veg/Gamemanager.h"
#include "game/level/veg/VegParts.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/DatabaseManagement.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/GameController.h"
#include "game/stations/veg/MachineController.h"
#include "game/stations/veg/Machines.h"
#include "game/stations/veg/ProductPlacing.h"

namespace {

using namespace orchava;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.f / 60;
const char* const kMachines[] = {"JMachine", "FriesMachine", "PopcornMachine", "CornPeeler1"};
const char* const kCrops[] = {"Tomato", "Potato", "Corn", "Carrot", "Cucumber", "Brinjal"};

enum class Drawing { None, Offscreen, Window };

struct BusyLevel {
  fs::path dir;
  std::unique_ptr<ov::Engine> engine;
  SDL_Window* window = nullptr;
  std::unique_ptr<ov::Renderer> renderer;
  std::vector<int> patience, counts;
  std::vector<std::string> codes;
  // The bench's own order rows, in place of the shop database manager's.
  struct Rows final : OrderSource {
    BusyLevel* level;
    explicit Rows(BusyLevel* l) : level(l) {}
    OrderLists orderLists() override { return {&level->patience, &level->counts, &level->codes}; }
  } rows{this};
  std::vector<Machines*> machines;
  Gamemanager* manager = nullptr;

  explicit BusyLevel(Drawing draw) {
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
    engine->loadScene(kVegShop);
    auto* gc = ov::GameObject::create("GameController")->addComponent<GameController>();
    gc->dataHolder->CustomerPatienceTimeInSeconds = 100000;  // nobody leaves
    step(1);
    // Forty customers of three items each; the level lasts for ever.
    for (int i = 0; i < 40; ++i) {
      patience.push_back(0);
      counts.push_back(3);
      for (int k = 0; k < 3; ++k) codes.push_back(kCrops[(i + k) % 6]);
    }
    ShopContext* scene = ShopContext::ofShop(kVegShop);
    manager = dynamic_cast<Gamemanager*>(scene->manager.get());
    CustomerSpawner* sp = scene->spawner.get();
    sp->db = &rows;
    sp->levelCustomers = 40;
    manager->db->levelTime = 1000000;
    while (!manager->isGameStarted) step(1);
    if (MachineController* mc = vegParts(manager).machines.get()) {
      // Production never ends: a started machine stays busy.
      mc->juiceMixerPreparingTime = mc->friesPreparingTime = mc->popCornPreparingTime = mc->cornBowlPreparingTime =
          1000000;
    }
    step(60);  // the target panel fades
    for (const char* crop : kCrops) tap(vegParts(manager).hub->basket(crop)->tray.get());
    step(30);
    for (const char* name : kMachines)
      if (ov::GameObject* go = ov::GameObject::findByName(name))
        if (auto* m = go->getComponent<Machines>()) machines.push_back(m);
    for (int i = 0; i < 60 && !busy(); ++i) startIdle(60);
    if (draw == Drawing::Offscreen) renderer = ov::Renderer::offscreen();
    if (draw == Drawing::Window) {
      window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, ov::Screen::width,
                                ov::Screen::height, 0);
      if (window) renderer = ov::Renderer::forWindow(window, false);
    }
  }
  ~BusyLevel() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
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
  // Baskets are refilled and idle machines started (they pull their crops from the baskets).
  void startIdle(int frames) {
    for (const char* crop : kCrops)
      if (auto* b = vegParts(manager).hub->basket(crop)) b->count = b->capacity;
    for (Machines* m : machines)
      if (!m->isMachineActive) tap(m->gameObject());
    step(frames);
  }
  bool busy() const {
    if (machines.size() != std::size(kMachines)) return false;
    for (Machines* m : machines)
      if (!m->isMachineActive) return false;
    return manager->activeCustomers.size() == 4;
  }
};

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One unmodulated copy of a full-screen picture (the busy floor itself) through the same
// renderer: what the frame's drawing is measured against.
struct ScreenCopy {
  SDL_Texture* tex = nullptr;
  explicit ScreenCopy(ov::Renderer& r) {
    ov::SurfacePtr shot = r.readPixels();
    if (shot) tex = SDL_CreateTextureFromSurface(r.sdl(), shot.get());
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  ~ScreenCopy() {
    if (tex) SDL_DestroyTexture(tex);
  }
  double time(ov::Renderer& r) const {
    auto t0 = Clock::now();
    SDL_RenderCopy(r.sdl(), tex, nullptr, nullptr);
    SDL_RenderFlush(r.sdl());
    return seconds(t0, Clock::now());
  }
};

// Timed frames, each checked busy. Headless, every frame is paired with a full-screen copy timed
// just after it: `copy_ms` and `ratio` (frame over copy) come from the same moments. A window's
// renderer finishes its copies on its own time, so a window gets no pairing.
void runFrames(benchmark::State& state, BusyLevel& level, bool present) {
  std::unique_ptr<ScreenCopy> copy;
  if (level.renderer && !present) {
    level.step(1);
    copy = std::make_unique<ScreenCopy>(*level.renderer);
  }
  int idle = 0;
  double frames = 0, copies = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    level.engine->step(kDt);
    if (present) level.renderer->present();
    double f = seconds(t0, Clock::now());
    if (!level.busy()) ++idle;
    state.SetIterationTime(f);
    frames += f;
    if (copy && copy->tex) copies += copy->time(*level.renderer);
  }
  if (idle > 0) {
    state.SkipWithError((std::to_string(idle) + " timed frames had an idle machine or an empty seat").c_str());
    return;
  }
  state.counters["seated"] = double(level.manager->activeCustomers.size());
  state.counters["machines"] = double(level.machines.size());
  if (copies > 0) {
    state.counters["copy_ms"] = benchmark::Counter(copies * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = frames / copies;
  }
}

// Argument 1: with headless drawing; 0: game logic alone.
void BM_BusyVegLevelFrame(benchmark::State& state) {
  BusyLevel level(state.range(0) != 0 ? Drawing::Offscreen : Drawing::None);
  runFrames(state, level, false);
}
BENCHMARK(BM_BusyVegLevelFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frame through a window's renderer (no vsync), presented.
void BM_BusyVegLevelFrameWindowed(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run for a virtual one)");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    BusyLevel level(Drawing::Window);
    if (!level.renderer) {
      state.SkipWithError("no window renderer");
      return;
    }
    runFrames(state, level, true);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BusyVegLevelFrameWindowed)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
