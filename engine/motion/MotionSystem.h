#pragma once
// The motion layer of one Engine: steps the scheduler's delayed calls and tweens once a frame
// after the routines (delayed calls first). Private to engine/motion.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/motion/Tween.h"

namespace ov {

enum class TweenKind { Value, Move, Scale, Rotate, PunchPosition, PunchScale, PunchRotation, ShakePosition, ShakeRotation };

// What a tween changes: begin() reads the start value, apply() writes the value at a fraction
// of one cycle.
struct TweenDriver {
  virtual ~TweenDriver() = default;
  virtual void begin() = 0;
  virtual void apply(float fraction, Ease ease) = 0;
};

struct TweenState : Task {
  explicit TweenState(Object* owner) : Task(TaskKind::Tween, owner, TimeChannel::Scaled, WhenInactive::KeepGoing) {}
  Ref<GameObject> go;     // the object it belongs to (for killAll)
  TweenKind kind = TweenKind::Value;
  std::unique_ptr<TweenDriver> driver;
  double duration = 0;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  bool delayEveryLoop = false;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool replacing = false;
  std::function<void()> onStart, onUpdate, onComplete;
  // progress
  bool started = false;
  double delayLeft = 0;
  double elapsed = 0;  // within the current cycle
  int cycle = 0;
};

struct PendingCall : Task {
  PendingCall(Component* owner, TimeChannel c) : Task(TaskKind::DelayedCall, owner, c, WhenInactive::KeepGoing) {}
  std::string name;
  double due = 0;
  std::function<void()> fn;
  void postpone(double scaled, double unscaled, double real) override {
    due += channel == TimeChannel::Scaled ? scaled : channel == TimeChannel::Unscaled ? unscaled : real;
  }
};

class MotionSystem {
 public:
  // The current Engine's layer (made and hooked on first use); null without an Engine.
  static MotionSystem* get();
  void update();

  Tween add(std::shared_ptr<TweenState> s);
  static void finish(TweenState& s, bool complete);

 private:
  void runCalls();
  void runTweens();
  void advance(TweenState& s, double dt);
  void replaceSameKind(const TweenState& s);
};

}  // namespace ov
