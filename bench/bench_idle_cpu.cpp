// The processor time of a screen left alone in a window, against a bare SDL2 loop that draws one
// full-screen picture a frame (bench/bare_loop.cpp), both run for the same frames at 60 a second
// in the same run, each its own process (their start included: about a second's work of twenty).
//
// BM_IdleCpu/<screen>: screen 0 is the home screen of a returning start left alone (its
// decorations and clouds moving), 1 a still screen (the first start's terms page, nothing on it
// moving). Counters: `game_cores` the program's processor time over its wall time (its own
// threads and the GL driver's, llvmpipe under Xvfb), `bare_cores` the bare loop's, `ratio` the
// first over the second. Aims: the home screen at most 1.0x the bare loop; a still screen at
// most 0.1 core. Skipped without a display (run under xvfb-run).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1200;

// Processor seconds over wall seconds of a program run to its end (negative: it failed).
double coresOf(std::vector<std::string> args) {
  const auto start = std::chrono::steady_clock::now();
  rusage ru{};
  if (!bench::endedWell(bench::spawnQuiet(std::move(args)), ru)) return -1;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return (secs(ru.ru_utime) + secs(ru.ru_stime)) / wall;
}

void BM_IdleCpu(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool home = state.range(0) == 0;
  fs::path dir = fs::temp_directory_path() / ("orchava-idle-" + std::to_string(::getpid()));
  double game = 0, bare = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    if (home) {
      // A first start whose terms page is accepted: the measured start is a returning one.
      const fs::path accept = dir / "accept.jsonl";
      std::ofstream(accept) << "{\"frame\": 5, \"tap\": \"CanvasConsent/PlayButton\"}\n";
      if (bench::runToEnd({ORCHAVA_PROGRAM, "--headless", "--frames", "30", "--data-dir", (dir / "data").string(),
                           "--replay", accept.string()}) < 0) {
        state.SkipWithError("the first start failed");
        break;
      }
    }
    game = coresOf({ORCHAVA_PROGRAM, "--data-dir", (dir / "data").string(), "--frames", std::to_string(kFrames),
                    "--ads", "never", "--consent", "other"});
    bare = coresOf({BARE_LOOP_PROGRAM, std::to_string(kFrames)});
    if (game < 0 || bare < 0) {
      state.SkipWithError("a program did not run to its end");
      break;
    }
  }
  fs::remove_all(dir);
  state.counters["game_cores"] = game;
  state.counters["bare_cores"] = bare;
  state.counters["ratio"] = bare > 0 ? game / bare : 0;
}
BENCHMARK(BM_IdleCpu)->DenseRange(0, 1)->ArgName("screen")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
