#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace ov {

std::int64_t RoutineScheduler::fixedStepCount = 0;
namespace {
bool gInEndOfFrame = false;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::logError(cat("routine ended by an exception: ", e.what()));
  } catch (...) {
    Debug::logError("routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& cp = h_.promise();
  cp.state = parent.promise().state;
  cp.continuation = parent;
  if (cp.state) cp.state->leaf = h_;
  return h_;
}

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

void RoutineHandle::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = WaitKind::Other;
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
  if (kind == WaitKind::Fixed) st->waitFixedStep = RoutineScheduler::fixedStepCount;
  if (kind == WaitKind::EndOfFrame && !gInEndOfFrame) st->waitFrame = Time::frameCount - 1;
}
void UntilAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->wait = WaitKind::Until;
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

RoutineHandle RoutineScheduler::start(Component* owner, Routine r) {
  if (!r.valid()) return {};
  auto s = std::make_shared<RoutineState>();
  s->root = r.release();
  s->root.promise().state = s.get();
  s->leaf = s->root;
  s->owner = owner;
  states_.push_back(s);
  resume(s);  // runs up to its first wait, as a routine does when started
  return RoutineHandle{s};
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->operation.reset();
  s->other.reset();
  s->running = true;
  s->leaf.resume();
  s->running = false;
  if (s->done && s->root) {
    s->root.destroy();
    s->root = {};
  }
}

void RoutineScheduler::stop(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done) return;
  s->done = true;
  s->stopped = true;
  s->predicate = nullptr;
  // A routine that stops itself is still on the stack: its frame goes when it suspends.
  if (!s->running && s->root) {
    s->root.destroy();
    s->root = {};
  }
}

void RoutineScheduler::stopAllOf(Component* owner) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    auto s = states_[i];
    if (s->owner == owner) stop(s);
  }
}

void RoutineScheduler::resumeFrame() {
  std::size_t n = states_.size();
  for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
    auto s = states_[i];
    if (s->done || s->running) continue;
    bool later = Time::frameCount > s->waitFrame;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::NextFrame: ready = later; break;
      case WaitKind::Seconds: ready = later && Time::time + 1e-9 >= s->waitUntil; break;
      case WaitKind::Realtime: ready = later && Time::unscaledTime + 1e-9 >= s->waitUntil; break;
      case WaitKind::Until: ready = later && (!s->predicate || s->predicate()); break;
      case WaitKind::Operation: ready = later && (!s->operation || s->operation->isDone()); break;
      case WaitKind::Other: ready = later && (!s->other || s->other->done); break;
      default: break;
    }
    if (ready) resume(s);
  }
  compact();
}

void RoutineScheduler::resumeFixed() {
  std::size_t n = states_.size();
  for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
    auto s = states_[i];
    if (!s->done && !s->running && s->wait == WaitKind::Fixed && fixedStepCount > s->waitFixedStep) resume(s);
  }
}

void RoutineScheduler::resumeEndOfFrame() {
  gInEndOfFrame = true;
  std::size_t n = states_.size();
  for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
    auto s = states_[i];
    if (!s->done && !s->running && s->wait == WaitKind::EndOfFrame && Time::frameCount > s->waitFrame) resume(s);
  }
  gInEndOfFrame = false;
  compact();
}

void RoutineScheduler::compact() {
  states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->done; }),
                states_.end());
}

void RoutineScheduler::clear() {
  for (auto& s : states_) stop(s);
  states_.clear();
}

}  // namespace ov
