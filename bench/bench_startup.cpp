// The start of the program and the work of a scene change.
//
// BM_ColdStartToFirstHomeFrame: the program from a fresh writable folder to its first drawn
// home-screen frame in a window, against a bare SDL2 program that opens a window and draws one
// frame, both started the same way in the same run; `ratio` is the game's time over the bare
// program's. Each is timed from just before it is started to the moment it reports its first
// frame presented (the game's --report-first-frame; the bare window always reports), so what
// either does after that frame (the game's backups at exit) is not counted; each must still
// exit cleanly. Without a display both draw through SDL's offscreen video driver.
//
// BM_SceneChange: what a scene change costs without the loader's fixed 1 s bar: building the
// home screen (0) or the Veg shop (1) and running its first frame, drawn headless (the new
// scene's pictures become textures then). BM_SceneChangeWindow: the same in a window.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/Layers.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/persistence/ConnectDB.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string freshFolder() {
  static int n = 0;
  fs::path p = fs::temp_directory_path() / ("orchava-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// Seconds from just before a program is started to the first frame it reports presented (on the
// steady clock both share); negative when it reports none or does not exit cleanly.
double toFirstFrame(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return -1;
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_adddup2(&io, out[1], 1);
  posix_spawn_file_actions_addclose(&io, out[0]);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return -1;
  }
  // Everything it prints, to its end (the report is one line among whatever else it says).
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buf, std::size_t(n));
  }
  ::close(out[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const char* key = "first frame presented ";
  auto at = text.find(key);
  if (at == std::string::npos) return -1;
  long long ns = std::atoll(text.c_str() + at + std::strlen(key));
  auto presented = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
  return std::chrono::duration<double>(presented - start).count();
}

void BM_ColdStartToFirstHomeFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  double game = 0, bare = 0;
  for (auto _ : state) {
    std::string dir = freshFolder();
    double g = toFirstFrame({ORCHAVA_PROGRAM, "--frames", "1", "--report-first-frame", "--data-dir", dir});
    double b = toFirstFrame({BARE_WINDOW_PROGRAM});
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
  const int other = target == orchava::kHomeScene ? orchava::kVegShop : orchava::kHomeScene;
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
BENCHMARK(BM_SceneChange)->Arg(orchava::kHomeScene)->Arg(orchava::kVegShop)->Unit(benchmark::kMillisecond);

// The same scene change drawn in a window (1280 x 720) and presented: its pictures become the
// window's textures in that frame. Skipped without a display (run under xvfb-run).
void BM_SceneChangeWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const int target = int(state.range(0));
  const int other = target == orchava::kHomeScene ? orchava::kVegShop : orchava::kHomeScene;
  std::string dir = freshFolder();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no window");
    return;
  }
  SDL_Window* window = SDL_CreateWindow("scene change", 0, 0, 1280, 720, 0);
  {
    ov::EngineConfig cfg;
    cfg.appDataDir = ORCHAVA_DEFAULT_DATA_DIR;
    cfg.writableDir = dir;
    cfg.headless = true;
    ov::Engine e(cfg);
    ov::installLayers(e);
    orchava::registerGame(e);
    auto renderer = window ? ov::Renderer::forWindow(window, false) : nullptr;
    if (!renderer) {
      state.SkipWithError("no window renderer");
    } else {
      renderer->skipStillFrames(true);  // as the program's window draws
      auto frame = [&](int scene) {
        e.loadScene(scene);
        e.step(1.f / 60);
        renderer->present();
      };
      frame(orchava::kHomeScene);
      for (auto _ : state) {
        state.PauseTiming();
        frame(other);
        state.ResumeTiming();
        frame(target);
      }
    }
    orchava::ConnectDBBase::closeAllConnections();
    renderer.reset();
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  fs::remove_all(dir);
}
BENCHMARK(BM_SceneChangeWindow)->Arg(orchava::kHomeScene)->Arg(orchava::kVegShop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
