#pragma once
// Handing results to the main thread. Worker threads never touch game objects: they leave their
// results where the main thread looks for them once a frame (the engine's input phase), so every
// result, progress value and continuation reaches the game on the main thread, at a frame.
#include <atomic>
#include <functional>
#include <memory>
#include <typeindex>

namespace ov {

class MainThread {
 public:
  // Any thread: runs fn on the main thread at the start of the next frame. Work still queued
  // when the engine ends is dropped with it.
  static void post(std::function<void()> fn);
  // Main thread: runs fn at the start of every frame for as long as `owner` lives.
  static void everyFrame(std::weak_ptr<void> owner, std::function<void()> fn);
  // Runs what is due now: the posted work and the per-frame calls. The frame does this itself.
  static void runPending();
  static bool isMainThread();

  // Local work on a worker thread (a file read, a package opened): the worker sets the flag
  // when it is done. A headless run waits for such work before each frame, so a replay sees it
  // end on the same frame in every run, however fast the machine steps its frames.
  static std::shared_ptr<std::atomic<bool>> beginLocalWork();
  static void setWaitForLocalWork(bool on);
  // Main thread: waits (in real time, at most a minute for any one piece) until the local
  // work begun so far is done. Nothing while waiting is off.
  static void settleLocalWork();

  // State that lives as long as the current engine: made on first use, dropped with the engine,
  // so every test's fresh engine starts from fresh service state.
  template <class T>
  static T& local() {
    auto& slot = localSlot(typeid(T));
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  static std::shared_ptr<void>& localSlot(std::type_index type);
};

}  // namespace ov
