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
//
// A frame's work is in proportion to the tasks of the pass that runs: each kind has its own
// list, and a routine is in the list of the pass its wait ends in (fixed step, frame or end of
// frame), moved when it waits for another. Tasks are found by owner through an index, so an
// object's deactivation or destruction does not walk every task either.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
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
  // Calls f(Task&) for every live task of any kind, or of one kind, paused or not (look-ups,
  // cancels).
  template <class F> void visit(F&& f);
  template <class F> void visit(TaskKind kind, F&& f);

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
  // Entries in the by-owner index (ended tasks leave it with their list's next compaction).
  std::size_t indexedCount() const;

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
  enum ListId : std::uint8_t { kTweens, kCalls, kDestroys, kFrameRoutines, kFixedRoutines, kEndRoutines, kLists };
  struct Entry {
    std::shared_ptr<Task> task;
    std::uint32_t moves;  // the task's move count when it entered: stale once it moved on
  };
  struct List {
    std::vector<Entry> entries;  // in the order the tasks were made (see unsorted)
    int walking = 0;             // passes over it on the stack: it is reordered only when none runs
    bool unsorted = false;       // a routine moved in behind a younger one
    bool dirty = false;          // holds ended or stale entries
  };
  static ListId listOf(TaskKind kind);
  static ListId routineListFor(WaitKind wait);
  static bool current(const Entry& e, ListId id) { return e.task->list == id && e.task->moves == e.moves; }
  template <class T, class F> void walk(ListId id, F&& f);
  template <class F> void visitList(ListId id, F&& f);
  void resume(RoutineState& s);
  // Moves a routine to the list of the pass its wait ends in.
  void rebucket(RoutineState& s);
  void prepare(List& l);
  void compact(List& l);
  void unindex(Task& t);
  // The live tasks of an owner, oldest first.
  std::vector<std::shared_ptr<Task>> tasksOf(const Object* owner);
  void sweepOwners();

  std::array<List, kLists> lists_;
  std::unordered_map<const Object*, std::vector<std::weak_ptr<Task>>> byOwner_;
  std::size_t sweepAt_ = 64;
  std::uint64_t seq_ = 0;
  std::vector<Ref<Object>> paused_;
};

template <class T, class F>
void Scheduler::walk(ListId id, F&& f) {
  List& l = lists_[id];
  prepare(l);
  ++l.walking;
  std::size_t n = l.entries.size();
  for (std::size_t i = 0; i < n && i < l.entries.size(); ++i) {
    // Ask for the next tasks early, and their owners and the routines' frames.
    if (i + 16 < l.entries.size()) __builtin_prefetch(l.entries[i + 16].task.get());
    if (i + 8 < l.entries.size()) {
      const Task* ahead = l.entries[i + 8].task.get();
      __builtin_prefetch(ahead->owner.address());
      if constexpr (std::is_same_v<T, RoutineState>) __builtin_prefetch(static_cast<const RoutineState*>(ahead)->leaf.address());
    }
    const Entry& e = l.entries[i];
    Task* t = e.task.get();
    if (!current(e, id) || t->ended()) {
      l.dirty = true;
      continue;
    }
    // An owner found at add() ends its tasks when it goes (ownerDestroyed), so only a task
    // whose owner was absent from the start needs the look at the owner's token.
    if (!t->tracked && !t->owner) {
      t->end(Outcome::Stopped);
      l.dirty = true;
      continue;
    }
    if (!paused_.empty() && isPaused(t->owner.get())) continue;
    // The entries hold the task through the call: nothing frees them while a pass runs, and
    // tasks the call adds only move them.
    f(static_cast<T&>(*t));
  }
  --l.walking;
  compact(l);
}

template <class T, class F>
void Scheduler::each(TaskKind kind, F&& f) {
  if (kind != TaskKind::Routine) return walk<T>(listOf(kind), f);
  // Routines of every phase, oldest first.
  std::vector<std::shared_ptr<Task>> all;
  for (ListId id : {kFrameRoutines, kFixedRoutines, kEndRoutines})
    for (const Entry& e : lists_[id].entries)
      if (current(e, id)) all.push_back(e.task);
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->seq < b->seq; });
  for (auto& t : all) {
    if (t->ended()) continue;
    if (!t->owner) {
      t->end(Outcome::Stopped);
      continue;
    }
    if (!paused_.empty() && isPaused(t->owner.get())) continue;
    f(static_cast<T&>(*t));
  }
}

template <class F>
void Scheduler::visitList(ListId id, F&& f) {
  List& l = lists_[id];
  std::size_t n = l.entries.size();
  for (std::size_t i = 0; i < n && i < l.entries.size(); ++i) {
    if (!current(l.entries[i], id)) continue;
    std::shared_ptr<Task> t = l.entries[i].task;
    if (!t->ended() && t->owner) f(*t);
  }
}

template <class F>
void Scheduler::visit(F&& f) {
  for (std::uint8_t id = 0; id < kLists; ++id) visitList(ListId(id), f);
}

template <class F>
void Scheduler::visit(TaskKind kind, F&& f) {
  if (kind != TaskKind::Routine) return visitList(listOf(kind), f);
  for (ListId id : {kFrameRoutines, kFixedRoutines, kEndRoutines}) visitList(id, f);
}

}  // namespace ov
