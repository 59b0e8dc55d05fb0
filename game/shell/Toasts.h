#pragma once
// The native toast: the platform's short message at the bottom of the window, drawn here by a
// persistent canvas of our own. Every request shows its own toast: requests made while one is
// on screen wait their turn, each for the short standard time, on real time (a paused level
// does not hold them). The in-game toast is `GameEvents::playToast` (Toasts.cpp).
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "game/shell/Persistent.h"

namespace ov {
class Text;
}

namespace orchava {

class NativeToast : public Persistent<NativeToast> {
 public:
  // Seconds a toast stays: the platform's short duration.
  static constexpr float kShortDuration = 2.0f;
  static constexpr int kSortingOrder = 1000;  // above every panel

  ov::Ref<ov::GameObject> box;
  ov::Ref<ov::Text> label;

  void awake() override { claimInstance(); }
  void update() override;

  void show(const std::string& text);
  bool isShowing() const;
  // The text on screen; empty when no toast shows.
  std::string shownText() const;
  std::size_t waiting() const { return queue_.size(); }

  // The live toast layer, made when there is none yet.
  static NativeToast* ensure();
  // Makes the toast canvas: a root object that survives scene changes.
  static NativeToast* build();

 private:
  void next();
  std::deque<std::string> queue_;
  float left_ = 0;
};

}  // namespace orchava
