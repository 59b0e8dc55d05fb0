// One engine frame with 1,000, 10,000 or 100,000 objects, each spinning, one in ten running a
// routine: `ns_per_object` should stay flat as the count grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Engine.h"

using namespace ov;

namespace {

// Times engine frames over a scene of spinning objects, some of which also run an endless routine,
// and reports the mean cost per object. The scene's builder runs through the engine's own scene
// loading, and the time is summed by hand around the step call to give nanoseconds per object.
struct Spinner : Component {
  float angle = 0;
  void update() override { angle += Time::deltaTime; }
};

struct Ticker : Component {
  int ticks = 0;
  Routine tick() {
    for (;;) {
      co_await nextFrame();
      ++ticks;
    }
  }
  void start() override { startRoutine(tick()); }
};

void BM_Frame(benchmark::State& state) {
  const int objects = int(state.range(0));
  EngineConfig cfg;
  cfg.headless = true;
  Engine e(cfg);
  e.registerScene(0, "Bench", [objects](Scene&) {
    // Groups count as objects too: 1,000 gives 10 groups of one parent and 99 items, so 990 items
    // spin and 99 of them tick.
    for (int i = 0; i < objects / 100; ++i) {
      auto* group = GameObject::create("Group" + std::to_string(i));
      for (int j = 0; j < 99; ++j) {
        auto* go = GameObject::create("Item", group);
        go->addComponent<Spinner>();
        if ((i * 99 + j) % 10 == 0) go->addComponent<Ticker>();
      }
    }
  });
  e.loadScene(0);
  // One frame runs untimed, keeping the first frame's start-up work, such as starting the
  // routines, out of the total.
  e.step(1.f / 60);
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    e.step(1.f / 60);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["routines"] = double(e.scheduler().count(TaskKind::Routine));
  state.counters["ns_per_object"] = total / double(state.iterations()) / objects;
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
