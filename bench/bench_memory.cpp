// Peak memory of the program over a whole level of each shop against a bare SDL2 window, each
// its own process.
//
// BM_LevelMemory/<shop>/<window>: shop 0 to 4 is Veg, Animal, Fruit, Flower, Grain, each playing
// its level-1 replay of tests/e2e from a fresh writable folder prepared as its end-to-end test
// prepares it, from the home screen through the level to the way home; window 0 is headless with
// its last frame drawn offscreen, 1 a window (skipped with a message without a display).
// `peak_mb` is the peak resident size over the whole replay, `first_600_mb` over its first 600
// frames (into the level, the first serves), `rise_mb` their difference (a level's memory should
// stay flat, not rise in steps); `bare_mb` the bare window's (bench/bare_window.cpp) from the same
// run, `over_bare_mb` the whole replay's peak over it.
// Aims: headless at most 80 MB; in a window at most the bare window + 40 MB, flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ShopRuns.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFirstFrames = 600;

using bench::kShops;
using bench::levelReplay;
using bench::prepare;
using bench::ShopRun;

void BM_LevelMemory(benchmark::State& state) {
  const ShopRun& shop = kShops[state.range(0)];
  const bool windowed = state.range(1) == 1;
  if (windowed && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run for the windowed figure");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path dir = fs::temp_directory_path() / ("orchava-memory-" + std::to_string(::getpid()));
  double peak = 0, first = 0, bare = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    int last = 0;
    std::string whole = levelReplay(dir, shop.replay, -1, &last);
    std::string start = levelReplay(dir, shop.replay, kFirstFrames);
    auto run = [&](const std::string& replay, int frames) {
      if (!prepare(dir / "data", shop)) return -1.0;
      // No advertisement and no consent form, as headless: in a window both would cover the map
      // the replay taps.
      std::vector<std::string> args = {ORCHAVA_PROGRAM, "--data-dir", (dir / "data").string(), "--frames",
                                       std::to_string(frames), "--replay", replay, "--ads", "never",
                                       "--consent", "other"};
      if (*shop.seed) args.insert(args.end(), {"--seed", shop.seed});
      // Headless, the last frame is drawn (into a screenshot), as a window draws every frame.
      if (!windowed) args.insert(args.end(), {"--headless", "--screenshot", (dir / "last.png").string()});
      return bench::runToEnd(args, (dir / "errors.txt").string());
    };
    // A replay whose first taps (into the shop) found nothing measured the home screen, not the
    // level; later misses can be the replay's own (a tap on an empty plate).
    auto missedTaps = [&] {
      std::ifstream in(dir / "errors.txt");
      std::string line;
      while (std::getline(in, line)) {
        auto at = line.find("no object");
        auto frame = line.find(" at frame ");
        if (at != std::string::npos && frame != std::string::npos && std::atoi(line.c_str() + frame + 10) <= 30)
          return true;
      }
      return false;
    };
    double f = run(start, kFirstFrames);
    bool missed = missedTaps();
    double p = run(whole, last + 30);
    missed = missed || missedTaps();
    if (missed) {
      state.SkipWithError("the replay's first taps missed their objects: the level was not played");
      break;
    }
    double b = windowed ? bench::runToEnd({BARE_WINDOW_PROGRAM}) : 0;
    if (p < 0 || f < 0 || b < 0) {
      state.SkipWithError("a program did not run to its end");
      break;
    }
    peak += p;
    first += f;
    bare += b;
  }
  fs::remove_all(dir);
  state.counters["peak_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  state.counters["first_600_mb"] = benchmark::Counter(first, benchmark::Counter::kAvgIterations);
  state.counters["rise_mb"] = benchmark::Counter(peak - first, benchmark::Counter::kAvgIterations);
  if (windowed) {
    state.counters["bare_mb"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
    state.counters["over_bare_mb"] = benchmark::Counter(peak - bare, benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_LevelMemory)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->ArgNames({"shop", "window"})->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
