#pragma once
// The native toast: the platform's short message at the bottom of the window, drawn here by a
// persistent canvas of our own. Every request shows its own toast: requests made while one is
// on screen wait their turn, each for the short standard time, on real time (a paused level
// does not hold them). The in-game toast is `GameEvents::playToast` (Toasts.cpp).
#include <deque>
#include <string>
#include <utility>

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
  // The box for two lines; a longer text makes it taller (fitBox).
  static constexpr float kWidth = 1000, kHeight = 84;

  ov::Ref<ov::GameObject> box;
  ov::Ref<ov::Text> label;

  void awake() override { claimInstance(); }
  void update() override;

  void show(const std::string& text, float seconds = kShortDuration);
  // Long enough to read text unhurried (three words a second, and a second to notice it), never
  // under the short duration: for a notice the player must read.
  static float readingSeconds(const std::string& text);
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
  void fitBox();
  std::deque<std::pair<std::string, float>> queue_;  // text, seconds
  float left_ = 0;
};

}  // namespace orchava
