#pragma once
// One timed task of the engine's scheduler (see Scheduler.h for the rules).
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace ov {

enum class TaskKind : std::uint8_t { Routine, Tween, DelayedCall, DelayedDestroy };

// The clock a task's waits are measured on:
//   Scaled   - game time (Time::deltaTime): stands still at time scale 0;
//   Unscaled - frame time before scaling (Time::unscaledDeltaTime), a long frame cut to
//              Time::maximumDeltaTime;
//   Real     - wall time between frames, never cut.
enum class TimeChannel : std::uint8_t { Scaled, Unscaled, Real };

// What happens to a task while its owner is inactive (deactivated object, disabled component).
enum class WhenInactive : std::uint8_t {
  Stop,       // the task ends (Outcome::Stopped) when its owner goes inactive
  KeepGoing,  // the task runs on as if its owner were active
};

enum class Outcome : std::uint8_t { Running, Completed, Stopped, Failed };

// The fields a frame's pass reads for every task come first, together.
struct Task : std::enable_shared_from_this<Task> {
  Task(TaskKind k, Object* o, TimeChannel c, WhenInactive w) : owner(o), kind(k), channel(c), whenInactive(w) {}
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  Outcome outcome = Outcome::Running;
  // The scheduler's book-keeping: the list a task is in now, how often it moved between lists
  // (an entry left behind by a move is stale), and the order tasks were made in.
  std::uint8_t list = 0;
  std::uint32_t moves = 0;
  // Its owner was there when it was added: the owner's destruction ends it (Scheduler.h).
  bool tracked = false;
  Ref<Object> owner;              // the task ends when this goes
  const Object* indexedAs = nullptr;  // its key in the scheduler's by-owner index, while there
  std::uint64_t seq = 0;
  std::int64_t madeFrame = 0;     // frame in which it was scheduled
  const TaskKind kind;
  TimeChannel channel;
  WhenInactive whenInactive;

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
