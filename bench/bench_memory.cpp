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

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Sqlite.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFirstFrames = 600;

// Each shop's level replay and the folder its end-to-end test gives it.
struct ShopRun {
  const char* replay;
  const char* seed;       // "" for none
  const char* shopPref;   // the shop unlocked in the preferences, or none (Veg)
  bool afterFirstStart;   // the folder has been through one start before the pref is set
};
constexpr ShopRun kShops[] = {
    {"veg-level-1.jsonl", "7", nullptr, false},         {"animal-level-1.jsonl", "", "AnimalShop", true},
    {"fruit-level-1.jsonl", "7", "FruitShop", false},    {"flower-level-1.jsonl", "", "FlowerShop", true},
    {"grain-level-1.jsonl", "7", "GrainShop", false},
};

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

// The replay's events before `frames` (all of them at -1), without its comment lines; its last
// event's frame goes to *last.
std::string levelReplay(const fs::path& dir, const std::string& file, int frames, int* last = nullptr) {
  std::ifstream in(std::string(REPLAY_DIR) + "/" + file);
  fs::path out = dir / ("level" + std::to_string(frames) + ".jsonl");
  std::ofstream o(out);
  std::string line;
  while (std::getline(in, line)) {
    auto at = line.find("\"frame\": ");
    if (line.rfind("//", 0) == 0 || at == std::string::npos) continue;
    int f = std::atoi(line.c_str() + at + 9);
    if (frames < 0 || f < frames) o << line << "\n";
    if (last) *last = std::max(*last, f);
  }
  return out.string();
}

// A fresh folder as the shop's end-to-end test prepares it; false when its first start fails.
bool prepare(const fs::path& data, const ShopRun& shop) {
  fs::remove_all(data);
  fs::create_directories(data);
  if (shop.afterFirstStart &&
      peakMb({ORCHAVA_PROGRAM, "--headless", "--frames", "5", "--data-dir", data.string()}) < 0)
    return false;
  if (shop.shopPref) {
    ov::sql::Database prefs((data / "prefs.sqlite").string());
    prefs.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    prefs.exec(std::string("INSERT OR REPLACE INTO prefs VALUES ('") + shop.shopPref + "', 0, 1)");
  }
  return true;
}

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
      std::vector<std::string> args = {ORCHAVA_PROGRAM, "--data-dir", (dir / "data").string(), "--frames",
                                       std::to_string(frames), "--replay", replay};
      if (*shop.seed) args.insert(args.end(), {"--seed", shop.seed});
      // Headless, the last frame is drawn (into a screenshot), as a window draws every frame.
      if (!windowed) args.insert(args.end(), {"--headless", "--screenshot", (dir / "last.png").string()});
      return peakMb(args);
    };
    double f = run(start, kFirstFrames);
    double p = run(whole, last + 30);
    double b = windowed ? peakMb({BARE_WINDOW_PROGRAM}) : 0;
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
