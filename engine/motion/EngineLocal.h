#pragma once
// One instance of an engine layer per Engine, made on first use and hooked into its frame.
// Each test makes a new Engine; the layer of the old one goes with its hooks.
#include <memory>

#include "engine/core/Engine.h"

namespace ov {

// T needs a default constructor and update(). Returns null when no Engine exists.
template <class T>
T* engineLocal(FramePhase phase) {
  static std::weak_ptr<T> current;
  static Engine* owner = nullptr;
  Engine* e = Engine::current();
  if (!e) return nullptr;
  if (auto sp = current.lock(); sp && owner == e) return sp.get();
  auto sp = std::make_shared<T>();
  current = sp;
  owner = e;
  // The hook holds the layer; the Engine's hooks die with it, and so does the layer.
  e->addHook(phase, [sp] { sp->update(); });
  return sp.get();
}

}  // namespace ov
