#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Foo::blink() {
//     co_await seconds(0.5f);
//     co_await nextFrame();
//     co_await until([this] { return ready; });   // capture-less lambdas only inside routines
//     co_await otherRoutine(3);                   // runs inline, resumes here when it ends
//   }
//   startRoutine(blink());
//
// co_await on a handle or an inline routine gives its Outcome: Completed, Stopped or Failed
// (an exception ended it). The scheduler's rules are in Scheduler.h.
//
// GCC 12 has known coroutine faults: do not write coroutine lambdas that capture, and do not
// take routine parameters by reference (take them by value).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace ov {

class Component;
struct RoutineState;

// Anything a routine can wait on until it says it is done (scene loads, web requests, ...).
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.f : 0.f; }
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<promise_type> continuation;
    bool failed = false;  // an exception ended this frame
    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from their own pool, in the order routines start (SlotPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return bool(h_); }

  // Awaiting a routine from another runs it inline; gives Completed, or Failed when an
  // exception ended it (the awaiting routine goes on either way).
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  Outcome await_resume() const noexcept {
    return h_ && h_.promise().failed ? Outcome::Failed : Outcome::Completed;
  }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Fixed, Until, Operation, Other };

// Book-keeping of one started routine; shared with its handle.
// What a frame reads to resume a routine comes first; what only some waits use, after.
struct RoutineState : Task {
  explicit RoutineState(Component* owner);
  ~RoutineState() override;
  WaitKind wait = WaitKind::None;
  bool running = false;
  std::int64_t waitFrame = 0;       // frame in which the wait began
  double waitUntil = 0;             // scaled or unscaled time, by kind
  Routine::Handle leaf;
  Routine::Handle root;
  std::int64_t waitFixedStep = 0;   // fixed step count at which the wait began
  // Set only with their wait (Until, Operation, Other), and cleared with it.
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
  std::shared_ptr<RoutineState> other;
  std::string error;                // what ended a failed routine
  void postpone(double scaled, double unscaled, double real) override;

 protected:
  void onEnd() override;
};

// What startRoutine gives back: stop it, ask how it ended, or co_await it for its outcome.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
  bool running() const { return s_ && !s_->ended(); }
  bool done() const { return !running(); }
  // Running while it runs; a default handle counts as Stopped.
  Outcome outcome() const { return s_ ? s_->outcome : Outcome::Stopped; }
  const std::string& error() const;
  explicit operator bool() const { return bool(s_); }
  const std::shared_ptr<RoutineState>& state() const { return s_; }
  bool operator==(const RoutineHandle& o) const { return s_ == o.s_; }

  bool await_ready() const noexcept { return done(); }
  void await_suspend(Routine::Handle h) noexcept;
  Outcome await_resume() const noexcept { return outcome(); }

 private:
  std::shared_ptr<RoutineState> s_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
struct OperationAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in the next frame, after the update calls.
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }
// Wait this much scaled game time (stalls at time scale 0). seconds(0) waits one frame.
inline detail::WaitAwaiter seconds(double s) { return {WaitKind::Seconds, s}; }
// Wait this much real time, paused or not.
inline detail::WaitAwaiter realtimeSeconds(double s) { return {WaitKind::Realtime, s}; }
// Resume after this frame has been drawn.
inline detail::WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Resume after the next fixed step.
inline detail::WaitAwaiter fixedUpdate() { return {WaitKind::Fixed, 0}; }
// Resume in the first frame where pred() holds (checked once a frame, from the next frame on).
inline detail::UntilAwaiter until(std::function<bool()> pred) { return {std::move(pred)}; }
// Resume in the first frame where the operation is done.
inline detail::OperationAwaiter wait(std::shared_ptr<AsyncOperation> op) { return {std::move(op)}; }

}  // namespace ov
