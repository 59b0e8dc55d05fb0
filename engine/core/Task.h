#pragma once
// One timed task of the engine's scheduler (see Scheduler.h for the rules).
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace ov {

enum class TaskKind { Routine, Tween, DelayedCall, DelayedDestroy };

// The clock a task's waits are measured on:
//   Scaled   - game time (Time::deltaTime): stands still at time scale 0;
//   Unscaled - frame time before scaling (Time::unscaledDeltaTime), a long frame cut to
//              Time::maximumDeltaTime;
//   Real     - wall time between frames, never cut.
enum class TimeChannel { Scaled, Unscaled, Real };

// What happens to a task while its owner is inactive (deactivated object, disabled component).
enum class WhenInactive {
  Stop,       // the task ends (Outcome::Stopped) when its owner goes inactive
  KeepGoing,  // the task runs on as if its owner were active
};

enum class Outcome { Running, Completed, Stopped, Failed };

struct Task : std::enable_shared_from_this<Task> {
  Task(TaskKind k, Object* o, TimeChannel c, WhenInactive w) : kind(k), channel(c), whenInactive(w), owner(o) {}
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  const TaskKind kind;
  TimeChannel channel;
  WhenInactive whenInactive;
  Ref<Object> owner;              // the task ends when this goes
  std::int64_t madeFrame = 0;     // frame in which it was scheduled
  Outcome outcome = Outcome::Running;
  // The scheduler's book-keeping: the order tasks were made in, the list a task is in now,
  // and how often it moved between lists (an entry left behind by a move is stale).
  std::uint64_t seq = 0;
  std::uint8_t list = 0;
  std::uint32_t moves = 0;
  // Where the owner and its token live: only ever prefetched, never read through.
  const void* ownerMemory[2] = {nullptr, nullptr};

  bool ended() const { return outcome != Outcome::Running; }
  // Ends the task with this outcome (once; later calls are ignored).
  void end(Outcome o) {
    if (ended()) return;
    outcome = o;
    onEnd();
  }
  // A paused owner's deadlines move on with the clocks, so paused time does not count.
  virtual void postpone(double /*scaled*/, double /*unscaled*/, double /*real*/) {}

 protected:
  // Kind-specific clean-up when the task ends.
  virtual void onEnd() {}
};

}  // namespace ov
