// One engine frame with 10,000 objects and 1,000 running routines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"

using namespace ov;

namespace {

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
  EngineConfig cfg;
  cfg.headless = true;
  Engine e(cfg);
  e.registerScene(0, "Bench", [](Scene&) {
    for (int i = 0; i < 100; ++i) {
      auto* group = GameObject::create("Group" + std::to_string(i));
      for (int j = 0; j < 99; ++j) {
        auto* go = GameObject::create("Item", group);
        go->addComponent<Spinner>();
        if ((i * 99 + j) % 10 == 0) go->addComponent<Ticker>();
      }
    }
  });
  e.loadScene(0);
  e.step(1.f / 60);
  for (auto _ : state) e.step(1.f / 60);
  state.counters["routines"] = double(e.scheduler().count(TaskKind::Routine));
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
