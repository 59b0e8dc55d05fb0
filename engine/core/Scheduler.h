#pragma once
// The one scheduler under every timer of the engine. Routines, tweens, delayed calls
// (Invoke) and delayed destroys are its tasks; each has an owner, a time channel and a rule
// for an inactive owner. The kinds are stepped at their own points of the frame (see
// Engine.h) in the order they were made, but share these rules:
//
//   kind             channel                  owner inactive   owner destroyed   owner paused
//   Routine          per wait: seconds()      stops            stops             waits; its
//                    scaled, realtimeSeconds()                                   time waits too
//                    unscaled, the rest frames
//   Tween            scaled, or unscaled()    keeps going      ends, no          stands still
//                    or timeChannel()                          onComplete
//   DelayedCall      scaled, or as asked      keeps going      dropped           its time waits
//   DelayedDestroy   scaled                   keeps going      (already gone)    its time waits
//
// At time scale 0 everything on the scaled channel stands still; unscaled and real tasks and
// frame waits go on. A paused owner's tasks neither run nor let their time pass: a 2 s wait
// paused for 5 s ends 2 s of running time after it began. Pausing is per owner object (the
// component or object the task was made for), not inherited by children, and ends with the
// owner. A task made in a frame takes its first step in the next frame.
//
// A routine's outcome (Completed, Stopped, Failed) is on its handle and is what co_await on
// the handle or on an inline routine returns; an exception ending a routine is logged and
// makes it Failed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace ov {

class Component;

class Scheduler {
 public:
  ~Scheduler();

  // The current time and this frame's step of a channel.
  static double now(TimeChannel c);
  static double delta(TimeChannel c);

  // Adds a task (made in this frame).
  void add(std::shared_ptr<Task> t);
  // Calls f(T&) for every task of this kind made before this pass that may run now: not
  // ended, owner there and not paused. A task whose owner is gone ends first (Stopped).
  // Tasks added during the pass wait for the next one.
  template <class T, class F> void each(TaskKind kind, F&& f);
  // Calls f(Task&) for every live task of any kind, paused or not (look-ups, cancels).
  template <class F> void visit(F&& f);

  void pause(const Object* owner);
  void resume(const Object* owner);
  bool isPaused(const Object* owner) const;

  // The engine's calls when an owner goes inactive or is destroyed.
  void ownerInactive(const Object* owner);
  void ownerDestroyed(const Object* owner);
  // At the start of a frame: a paused owner's deadlines move on by this frame's time.
  void beginFrame();

  std::size_t count() const;
  std::size_t count(TaskKind kind) const;
  // Ends every task (the engine is going).
  void clear();

  // --- routines ---
  RoutineHandle start(Component* owner, Routine r);
  void stop(const std::shared_ptr<RoutineState>& s);
  void stopAllOf(Component* owner);
  // Resume every routine whose wait is over, for the given phase.
  void resumeFrame();
  void resumeFixed();
  void resumeEndOfFrame();
  static std::int64_t fixedStepCount;

 private:
  void resume(RoutineState& s);
  void compact();
  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<Ref<Object>> paused_;
  int passes_ = 0;  // passes on the stack: the list is compacted only when none runs
};

template <class T, class F>
void Scheduler::each(TaskKind kind, F&& f) {
  ++passes_;
  std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
    Task* t = tasks_[i].get();
    if (t->kind != kind || t->ended()) continue;
    if (!t->owner) {
      t->end(Outcome::Stopped);
      continue;
    }
    if (!paused_.empty() && isPaused(t->owner.get())) continue;
    std::shared_ptr<Task> keep = tasks_[i];  // the call may end it or add others
    f(static_cast<T&>(*t));
  }
  --passes_;
  compact();
}

template <class F>
void Scheduler::visit(F&& f) {
  std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n && i < tasks_.size(); ++i) {
    std::shared_ptr<Task> t = tasks_[i];
    if (!t->ended() && t->owner) f(*t);
  }
}

}  // namespace ov
