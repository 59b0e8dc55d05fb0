// Peak memory of the program in a level against a bare SDL2 window, each its own process.
//
// BM_LevelMemory/0: headless, its last frame drawn offscreen; /1: in a window (skipped with a
// message without a display). The program starts from a fresh writable folder and plays the
// first 600 frames of the Veg level replay (into the level, a crop served); `peak_mb` is its peak resident size, `bare_mb` the
// bare window's (bench/bare_window.cpp) from the same run, `over_bare_mb` their difference.
// Aims: headless at most 80 MB; in a window at most the bare window + 40 MB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 600;

// Peak resident megabytes of a program run to its end; negative when it fails.
double peakMb(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  if (rc != 0) return -1;
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return double(ru.ru_maxrss) / 1024.0;
}

// The replay's events before frame kFrames, without its comment lines.
std::string levelReplay(const fs::path& dir) {
  std::ifstream in(REPLAY_FILE);
  fs::path out = dir / "level.jsonl";
  std::ofstream o(out);
  std::string line;
  while (std::getline(in, line)) {
    auto at = line.find("\"frame\": ");
    if (line.rfind("//", 0) == 0 || at == std::string::npos) continue;
    if (std::atoi(line.c_str() + at + 9) < kFrames) o << line << "\n";
  }
  return out.string();
}

void BM_LevelMemory(benchmark::State& state) {
  const bool windowed = state.range(0) == 1;
  if (windowed && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run for the windowed figure");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path dir = fs::temp_directory_path() / ("orchava-memory-" + std::to_string(::getpid()));
  double peak = 0, bare = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::vector<std::string> args = {ORCHAVA_PROGRAM, "--seed", "7", "--data-dir", (dir / "data").string(),
                                     "--frames", std::to_string(kFrames), "--replay", levelReplay(dir)};
    // Headless, the last frame is drawn (into a screenshot), as a window draws every frame.
    if (!windowed) args.insert(args.end(), {"--headless", "--screenshot", (dir / "last.png").string()});
    double p = peakMb(args);
    double b = windowed ? peakMb({BARE_WINDOW_PROGRAM}) : 0;
    if (p < 0 || b < 0) {
      state.SkipWithError("a program did not run to its end");
      break;
    }
    peak += p;
    bare += b;
  }
  fs::remove_all(dir);
  state.counters["peak_mb"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
  if (windowed) {
    state.counters["bare_mb"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
    state.counters["over_bare_mb"] = benchmark::Counter(peak - bare, benchmark::Counter::kAvgIterations);
  }
}
BENCHMARK(BM_LevelMemory)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
