// The level-end frame and a purchase's frame in a window, for every shop: the program plays the
// shop's level-1 replay of tests/e2e (seed 7, a fresh folder prepared as its end-to-end test
// prepares it, no advertisement or consent form) in a window to its win and back home, with its
// per-frame timing report (--frame-times), in which the level end's frame carries the note
// "level-end" and a purchase's frame (a later shop bought on the map) the note "purchase" (their
// writes are made there; their backups go to a worker).
//
// BM_LevelEndFrameWindow/<shop>: shop 0 to 4 is Veg, Animal, Fruit, Flower, Grain. Counters:
// `level_end_step_ms` that frame's step (logic and drawing), `level_end_frame_ms` the whole frame
// up to the return of its present, `purchase_step_ms` and `purchase_frame_ms` the same for the
// purchase (a later shop), `worst_step_next_s_ms` the slowest step of the second after the level
// end (the level-end screen coming in), `median_step_ms` and `median_frame_ms` over the frames
// from the last serve to the way home, for comparison. Aim: both frames under 16.7 ms. Under
// Xvfb a present waits for the X server and Mesa's llvmpipe, which share the machine's cores: on
// a loaded machine the whole frames are long everywhere, so the step is the figure to read.
// Skipped without a display (run under xvfb-run), an error when the run did not win the level.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ShopRuns.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHomeTap = "GameOverCanvas/GameOverPanel/Card/Inner/HomeButton";

// The frame of the last in-level tap before the level-end screen's and that tap's own.
std::pair<int, int> levelEndSpan(const std::string& replay) {
  std::ifstream in(std::string(REPLAY_DIR) + "/" + replay);
  std::string line;
  int lastServe = -1, home = -1;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) == 0) continue;
    int f = bench::replayFrameOf(line);
    if (f < 0) continue;
    if (line.find(kHomeTap) != std::string::npos) {
      home = f;
      break;
    }
    lastServe = f;
  }
  return {lastServe, home};
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_LevelEndFrameWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bench::ShopRun& shop = bench::kShops[state.range(0)];
  const auto [from, to] = levelEndSpan(shop.replay);
  if (from < 0 || to < 0) {
    state.SkipWithError("the replay has no level-end tap");
    return;
  }
  fs::path dir = fs::temp_directory_path() / ("orchava-level-end-" + std::to_string(::getpid()));
  double endStep = 0, endFrame = 0, buyStep = 0, buyFrame = 0, nextWorst = 0, medianStep = 0, medianFrame = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path times = dir / "frames.txt";
    const std::string replay = bench::levelReplay(dir, shop.replay, to + 1);
    // No advertisement or consent form in the way, as the headless replay has it.
    bool ran = bench::prepare(dir / "data", shop) &&
               bench::runToEnd({ORCHAVA_PROGRAM, "--data-dir", (dir / "data").string(), "--seed", shop.seed, "--ads",
                                "never", "--consent", "other", "--replay", replay, "--frames", std::to_string(to + 30),
                                "--frame-times", times.string()}) >= 0;
    std::ifstream events(dir / "data" / "analytics-events.jsonl");
    std::stringstream all;
    all << events.rdbuf();
    if (!ran || all.str().find("\"level_completed\"") == std::string::npos) {
      state.SkipWithError("the run did not win the level");
      break;
    }
    std::ifstream in(times);
    std::string line;
    std::vector<double> steps, wholes;
    long endAt = -1;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      long f = 0;
      long long step = 0, whole = 0;
      if (std::sscanf(line.c_str(), "%ld %lld %lld", &f, &step, &whole) != 3) continue;
      const double stepMs = double(step) / 1000.0, wholeMs = double(whole) / 1000.0;
      if (line.find("purchase") != std::string::npos && buyStep == 0) {
        buyStep = stepMs;
        buyFrame = wholeMs;
      }
      if (line.find("level-end") != std::string::npos && endAt < 0) {
        endAt = f;
        endStep = stepMs;
        endFrame = wholeMs;
      } else if (endAt >= 0 && f <= endAt + 60) {
        nextWorst = std::max(nextWorst, stepMs);
      }
      if (f > from && f < to) {
        steps.push_back(stepMs);
        wholes.push_back(wholeMs);
      }
    }
    if (endAt < 0) {
      state.SkipWithError("no frame carries the level end's note");
      break;
    }
    medianStep = median(steps);
    medianFrame = median(wholes);
    state.counters["level_end_at"] = double(endAt);
  }
  fs::remove_all(dir);
  state.counters["level_end_step_ms"] = endStep;
  state.counters["level_end_frame_ms"] = endFrame;
  if (shop.coins) {
    state.counters["purchase_step_ms"] = buyStep;
    state.counters["purchase_frame_ms"] = buyFrame;
  }
  state.counters["worst_step_next_s_ms"] = nextWorst;
  state.counters["median_step_ms"] = medianStep;
  state.counters["median_frame_ms"] = medianFrame;
}
BENCHMARK(BM_LevelEndFrameWindow)->DenseRange(0, 4)->ArgName("shop")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
