// Routines: the coroutine machinery and the scheduler's routine passes.
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SlotPool.h"
#include "engine/core/Time.h"

namespace ov {

// A wait on the fixed step ends once this count has passed the value noted when the wait began.
std::int64_t Scheduler::fixedStepCount = 0;
namespace {
// Lets WaitAwaiter tell a wait begun inside the end-of-frame pass from one begun earlier in the
// frame.
bool gInEndOfFrame = false;
}

void* Routine::promise_type::operator new(std::size_t size) { return routineFrameSlots().allocate(size); }
void Routine::promise_type::operator delete(void* p, std::size_t size) { routineFrameSlots().free(p, size); }

// Decides what runs after a frame's last statement. An inline routine hands control straight back
// to the frame awaiting it, within the same resume, and leaf follows. The outermost frame returns
// the no-op handle, so control goes back to Scheduler::resume, which destroys the frame. An
// outcome already set, as when the routine stopped itself, is kept.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  // The outermost frame ended: the routine is over (its frame goes once it has suspended).
  if (p.state && !p.state->ended()) p.state->outcome = p.failed ? Outcome::Failed : Outcome::Completed;
  return std::noop_coroutine();
}

// The rethrow recovers the exception's type to read its message. The failed flag stays with this
// frame, where an awaiting routine reads it through await_resume.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  std::string what;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  Debug::logError(cat("routine ended by an exception: ", what));
  // An inline routine's failure goes to its parent as an Outcome, so just the outermost frame's
  // message becomes the state's error.
  if (state && !continuation) state->error = what;
}

// Links the child to the parent's state and makes it the leaf, so later resumes enter the
// innermost frame directly. Returning the child's handle starts it at once, without waiting for a
// frame.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& cp = h_.promise();
  cp.state = parent.promise().state;
  cp.continuation = parent;
  if (cp.state) cp.state->leaf = h_;
  return h_;
}

RoutineState::RoutineState(Component* o) : Task(TaskKind::Routine, o, TimeChannel::Scaled, WhenInactive::Stop) {}

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

void RoutineState::onEnd() {
  // Releases whatever the predicate captured now, since a handle may keep this state long after
  // the end.
  predicate = nullptr;
  // A routine that stops itself is still on the stack: its frame goes when it suspends.
  if (!running && root) {
    root.destroy();
    root = {};
  }
}

// Moves the deadline along with the clock while the owner is paused: a deadline of 12 s becomes
// 12.02 s after a 0.02 s frame, so the time left is unchanged. Waits without a deadline need no
// shift.
void RoutineState::postpone(double scaled, double unscaled, double) {
  if (wait == WaitKind::Seconds) waitUntil += scaled;
  if (wait == WaitKind::Realtime) waitUntil += unscaled;
}

const std::string& RoutineHandle::error() const {
  // The function returns a reference, so an empty handle needs a string that outlives the call.
  static const std::string none;
  return s_ ? s_->error : none;
}

void RoutineHandle::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = WaitKind::Other;
  // Sharing the awaited state keeps its outcome readable even if the other handles to it go away.
  st->other = s_;
  st->waitFrame = Time::frameCount;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = kind;
  st->waitFrame = Time::frameCount;
  if (kind == WaitKind::Seconds) st->waitUntil = Time::time + amount;
  if (kind == WaitKind::Realtime) st->waitUntil = Time::unscaledTime + amount;
  if (kind == WaitKind::Fixed) st->waitFixedStep = Scheduler::fixedStepCount;
  // The end-of-frame pass asks for a frame later than waitFrame. A wait begun during frame 10's
  // update stores 9 and ends in frame 10's pass; one begun inside that pass stores 10 and ends in
  // frame 11.
  if (kind == WaitKind::EndOfFrame && !gInEndOfFrame) st->waitFrame = Time::frameCount - 1;
}
void UntilAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = WaitKind::Until;
  // The state takes over the predicate, which is polled from there until Scheduler::resume clears
  // it.
  st->predicate = std::move(pred);
  st->waitFrame = Time::frameCount;
}
void OperationAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = WaitKind::Operation;
  st->operation = std::move(op);
  st->waitFrame = Time::frameCount;
}
}  // namespace detail

RoutineHandle Scheduler::start(Component* owner, Routine r) {
  if (!r.valid()) return {};
  auto s = std::allocate_shared<RoutineState>(SlotAllocator<RoutineState>(routineStateSlots()), owner);
  // The state owns the outermost frame from here, so r's destructor has nothing left to destroy.
  s->root = r.release();
  s->root.promise().state = s.get();
  s->leaf = s->root;
  // Must come before the first resume: rebucket() needs the list and sequence number set here, and
  // the owner index lets the routine be stopped while it runs.
  add(s);
  resume(*s);  // runs up to its first wait, as a routine does when started
  return RoutineHandle{s};
}

void Scheduler::resume(RoutineState& s) {
  if (s.ended()) return;
  // Only the wait that set one of them clears it: the others lie in memory this pass need not read.
  switch (s.wait) {
    case WaitKind::Until: s.predicate = nullptr; break;
    case WaitKind::Operation: s.operation.reset(); break;
    case WaitKind::Other: s.other.reset(); break;
    default: break;
  }
  // Cleared before the frame runs, because the next co_await writes its new wait during
  // leaf.resume().
  s.wait = WaitKind::None;
  // While this is set, onEnd() leaves the frame alone and the passes skip the routine.
  s.running = true;
  s.leaf.resume();
  s.running = false;
  // Covers both a routine that finished and one stopped during its own run; the frame is suspended
  // by now, so it can be destroyed.
  if (s.ended()) {
    if (s.root) {
      s.root.destroy();
      s.root = {};
    }
    return;
  }
  rebucket(s);
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
  if (s) s->end(Outcome::Stopped);
}

void Scheduler::stopAllOf(Component* owner) {
  for (auto& t : tasksOf(owner))
    if (t->kind == TaskKind::Routine) t->end(Outcome::Stopped);
}

void Scheduler::resumeFrame() {
  walk<RoutineState>(kFrameRoutines, [this](RoutineState& s) {
    if (s.running) return;
    // No wait ends in the frame it began, so even seconds(0) takes one frame.
    bool later = Time::frameCount > s.waitFrame;
    bool ready = false;
    switch (s.wait) {
      case WaitKind::NextFrame: ready = later; break;
      // The small tolerance keeps rounding in the summed times from costing an extra frame: a 0.5
      // s wait begun at 2.0 ends in the first later frame whose time reaches 2.5, less 1e-9.
      case WaitKind::Seconds: ready = later && Time::time + 1e-9 >= s.waitUntil; break;
      case WaitKind::Realtime: ready = later && Time::unscaledTime + 1e-9 >= s.waitUntil; break;
      case WaitKind::Until: ready = later && (!s.predicate || s.predicate()); break;
      case WaitKind::Operation: ready = later && (!s.operation || s.operation->isDone()); break;
      case WaitKind::Other: ready = later && (!s.other || s.other->ended()); break;
      default: break;
    }
    if (ready) resume(s);
  });
}

void Scheduler::resumeFixed() {
  walk<RoutineState>(kFixedRoutines, [this](RoutineState& s) {
    if (!s.running && s.wait == WaitKind::Fixed && fixedStepCount > s.waitFixedStep) resume(s);
  });
}

void Scheduler::resumeEndOfFrame() {
  gInEndOfFrame = true;
  walk<RoutineState>(kEndRoutines, [this](RoutineState& s) {
    if (!s.running && s.wait == WaitKind::EndOfFrame && Time::frameCount > s.waitFrame) resume(s);
  });
  gInEndOfFrame = false;
}

}  // namespace ov
