// The start of the program and the work of a scene change.
//
// BM_ColdStartToFirstHomeFrame: the program from a fresh writable folder to its first drawn
// home-screen frame (--frames 1 in a window), against a bare SDL2 program that opens a window and
// draws one frame, both started the same way in the same run; `ratio` is the game's time over
// the bare program's. Without a display both draw through SDL's offscreen video driver.
//
// BM_SceneChange: what a scene change costs without the loader's fixed 1 s bar: building the
// home screen (0) or the Veg shop (1) and running its first frame, drawn headless (the new
// scene's pictures become textures then).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/app/Layers.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/persistence/ConnectDB.h"

namespace {

namespace fs = std::filesystem;

std::string freshFolder() {
  static int n = 0;
  fs::path p = fs::temp_directory_path() / ("orchava-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// Seconds a command takes from start to exit; negative when it fails.
double timed(const std::string& cmd) {
  auto start = std::chrono::steady_clock::now();
  int rc = std::system((cmd + " >/dev/null 2>&1").c_str());
  auto end = std::chrono::steady_clock::now();
  if (rc != 0) return -1;
  return std::chrono::duration<double>(end - start).count();
}

void BM_ColdStartToFirstHomeFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  double game = 0, bare = 0;
  for (auto _ : state) {
    std::string dir = freshFolder();
    double g = timed(std::string(ORCHAVA_PROGRAM) + " --frames 1 --data-dir " + dir);
    double b = timed(BARE_WINDOW_PROGRAM);
    fs::remove_all(dir);
    if (g < 0 || b < 0) {
      state.SkipWithError("a program could not draw its frame");
      break;
    }
    state.SetIterationTime(g);
    game += g;
    bare += b;
  }
  if (bare > 0) {
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = game / bare;
  }
}
BENCHMARK(BM_ColdStartToFirstHomeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SceneChange(benchmark::State& state) {
  const int target = int(state.range(0));
  const int other = target == orchava::kHomeScene ? orchava::kVegScene : orchava::kHomeScene;
  std::string dir = freshFolder();
  {
    ov::EngineConfig cfg;
    cfg.appDataDir = ORCHAVA_DEFAULT_DATA_DIR;
    cfg.writableDir = dir;
    cfg.headless = true;
    ov::Engine e(cfg);
    ov::installLayers(e);
    orchava::registerGame(e);
    auto renderer = ov::Renderer::offscreen();
    // The persistent objects come with the first home screen.
    e.loadScene(orchava::kHomeScene);
    e.step(1.f / 60);
    for (auto _ : state) {
      state.PauseTiming();
      e.loadScene(other);
      e.step(1.f / 60);
      state.ResumeTiming();
      e.loadScene(target);
      e.step(1.f / 60);
    }
    orchava::ConnectDBBase::closeAllConnections();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SceneChange)->Arg(orchava::kHomeScene)->Arg(orchava::kVegScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
