// Panels opening and closing in a window: the program plays a replay of tests/e2e in a window
// (seed 7, a fresh folder, no consent form) with its per-frame timing report (--frame-times),
// and every tap's frame and the ten after it (the panel it opens or closes coming in or going,
// the scene it starts) are read from the report.
//
// BM_PanelFrames/<replay>: 0 the kitchen upgrade (its panel opened, a step bought, closed), 1 the
// field offer, 2 the launch advertisement card closed, 3 the Veg level 1 (the level-end screen
// and its panels). Counters: `worst_step_ms` the slowest step after any tap, `worst_frame_ms` the
// slowest whole frame there, `taps_over_frame` the taps followed by a step over 16.7 ms,
// `median_step_ms` over the whole run for comparison. Aim: no step after a tap over 16.7 ms.
// Skipped without a display (run under xvfb-run).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ShopRuns.h"

namespace {

namespace fs = std::filesystem;

struct PanelRun {
  const char* replay;
  const char* ads;
};
constexpr PanelRun kRuns[] = {
    {"veg-kitchen-upgrade.jsonl", "never"},
    {"veg-field-offer.jsonl", "never"},
    {"launch-ad.jsonl", "fill"},
    {"veg-level-1.jsonl", "never"},
};

void BM_PanelFrames(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const PanelRun& run = kRuns[state.range(0)];
  fs::path dir = fs::temp_directory_path() / ("orchava-panels-" + std::to_string(::getpid()));
  double worstStep = 0, worstFrame = 0, over = 0, medianStep = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    int last = 0;
    const std::string replay = bench::levelReplay(dir, run.replay, -1, &last);
    std::vector<int> taps;
    {
      std::ifstream in(replay);
      std::string line;
      while (std::getline(in, line))
        if (line.find("\"tap\"") != std::string::npos) taps.push_back(bench::replayFrameOf(line));
    }
    const fs::path times = dir / "frames.txt";
    if (bench::runToEnd({ORCHAVA_PROGRAM, "--data-dir", (dir / "data").string(), "--seed", "7", "--ads", run.ads,
                         "--consent", "other", "--replay", replay, "--frames", std::to_string(last + 30),
                         "--frame-times", times.string()}) < 0) {
      state.SkipWithError("the program did not run to its end");
      break;
    }
    std::map<long, std::pair<double, double>> frames;  // frame -> step, whole (ms)
    std::vector<double> steps;
    std::ifstream in(times);
    std::string line;
    while (std::getline(in, line)) {
      long f = 0;
      long long step = 0, whole = 0;
      if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%ld %lld %lld", &f, &step, &whole) != 3) continue;
      frames[f] = {double(step) / 1000.0, double(whole) / 1000.0};
      steps.push_back(double(step) / 1000.0);
    }
    for (int t : taps) {
      double worst = 0;
      for (long f = t; f <= t + 10; ++f)
        if (auto it = frames.find(f); it != frames.end()) {
          worst = std::max(worst, it->second.first);
          worstFrame = std::max(worstFrame, it->second.second);
        }
      worstStep = std::max(worstStep, worst);
      if (worst > 16.7) ++over;
    }
    std::sort(steps.begin(), steps.end());
    medianStep = steps.empty() ? 0 : steps[steps.size() / 2];
    state.counters["taps"] = double(taps.size());
  }
  fs::remove_all(dir);
  state.counters["worst_step_ms"] = worstStep;
  state.counters["worst_frame_ms"] = worstFrame;
  state.counters["taps_over_frame"] = over;
  state.counters["median_step_ms"] = medianStep;
}
BENCHMARK(BM_PanelFrames)->DenseRange(0, 3)->ArgName("replay")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
