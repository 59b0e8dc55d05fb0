#pragma once
// The persistent-object pattern: the home screen creates its services afresh on every load,
// and only the first of each kind may live. The first becomes the class' `instance` and is
// carried into every later scene; a copy met later removes its own object (with all its
// children and components) and does nothing else.
//
// Services derive from Persistent<T> and call claimInstance() where the pattern runs: in
// awake() for the services and DontDestroyCanvas, in start() for DontDestroy and KeepObjects.
// A class with its own `instance` field uses keepFirst() / forget() instead.
#include "engine/core/Object.h"

namespace orchava {

// Runs the pattern for self against instance. True when self is (now) the live instance; false
// when self is a copy whose object has been destroyed.
template <class T>
bool keepFirst(T* self, T*& instance) {
  if (ov::alive(instance) && instance != self) {
    ov::destroy(self->gameObject());
    return false;
  }
  instance = self;
  ov::dontDestroyOnLoad(self->gameObject());
  return true;
}

// Clears instance when it is self (call from onDestroy and the destructor, so a torn-down
// engine never leaves a dangling instance behind).
template <class T>
void forget(const T* self, T*& instance) {
  if (instance == self) instance = nullptr;
}

template <class T>
class Persistent : public ov::Component {
 public:
  // The live object of the class; absent (ov::alive false) when none.
  static inline T* instance = nullptr;

  ~Persistent() override { release(); }
  // Derived classes that override onDestroy call this one too.
  void onDestroy() override { release(); }

 protected:
  bool claimInstance() {
    isInstance_ = keepFirst(static_cast<T*>(this), instance);
    return isInstance_;
  }

 private:
  // A flag rather than a pointer compare: the derived part is gone by the time the base
  // destructor runs.
  void release() {
    if (isInstance_) instance = nullptr;
    isInstance_ = false;
  }
  bool isInstance_ = false;
};

}  // namespace orchava
