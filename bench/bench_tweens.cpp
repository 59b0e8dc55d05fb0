// One engine frame with 2,000 running tweens (moves, scales, punches and colour fades, looping).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/motion/Tween.h"

using namespace ov;

namespace {

struct Tint : Component {
  Color color;
};

// Each of the 500 objects gets four tweens (move, scale, punch, fade), which makes the 2,000;
// loops(-1) keeps them from ending, so every timed frame carries the same load.
void BM_Tweens(benchmark::State& state) {
  EngineConfig cfg;
  cfg.headless = true;
  Engine e(cfg);
  for (int i = 0; i < 500; ++i) {
    auto* go = GameObject::create("Item" + std::to_string(i));
    auto* tint = go->addComponent<Tint>();
    Tween::moveLocal(go, {float(i), 10}, 1).ease(Ease::OutBack).loops(-1, LoopType::Yoyo);
    Tween::scale(go, 2.f, 0.7f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
    Tween::punchRotation(go, 10, 1.3f).loops(-1);
    Tween::fade(tint, tint->color, 0, 0.9f).loops(-1, LoopType::Yoyo).unscaled();
  }
  // One step is taken untimed, so work done only in the tweens' first frame stays out of the
  // figure.
  e.step(1.f / 60);
  for (auto _ : state) e.step(1.f / 60);
  state.counters["tweens"] = double(Tween::activeCount());
}
BENCHMARK(BM_Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
