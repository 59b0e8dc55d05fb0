#pragma once
// Delayed calls by name in scaled game time, owned by a component:
//
//   Invoke::after(this, "checkMouseDoubleClick", 0.2f, [this] { checkMouseDoubleClick(); });
//   Invoke::cancel(this, "checkMouseDoubleClick");
//
// A call fires once, in the first frame in which its time has come (never in the frame it was
// made), after the routines and before the tweens. On the scaled channel (the default) it
// stands still at time scale 0; it keeps going while its owner is inactive or disabled, waits
// while its owner is paused, and is dropped when its owner is destroyed (see Scheduler.h).
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace ov {

class Component;

class Invoke {
 public:
  static void after(Component* owner, const std::string& name, float seconds, std::function<void()> fn,
                    TimeChannel channel = TimeChannel::Scaled);
  // Cancels every pending call of owner with this name.
  static void cancel(Component* owner, const std::string& name);
  static void cancelAll(Component* owner);
  static bool isInvoking(Component* owner, const std::string& name);
  static bool isInvoking(Component* owner);
};

}  // namespace ov
