#pragma once
// Tweens: values of objects moved over time by the engine, once a frame after the routines.
//
//   Tween::moveLocal(text, pos + Vec3(0, 60), 1).ease(Ease::OutBack);
//   Tween::move(image, target, 0.3f).ease(Ease::Linear).unscaled().onComplete([=] { ... });
//   Tween::punchScale(gem, Vec3(0.2f, 0.2f, 0.2f), 0.5f, 1, 1).onComplete(...);
//   Tween::fade(image, image->color, 0, 0.5f);
//
// A tween starts from the value its target has when it starts (after its delay), ends
// exactly on its end value and then calls onComplete once. It runs on scaled game time
// unless unscaled() or timeChannel() says otherwise, so scaled tweens stand still at time scale
// 0. It ends without completing when its object (or owning component) is destroyed. Tweens
// keep running on inactive objects and stand still while their owner is paused (Scheduler.h). The default ease is OutQuad. A tween made during a frame takes its
// first step in the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/motion/Ease.h"

namespace ov {

class RectTransform;

enum class LoopType {
  Restart,  // each cycle starts again from the start value
  Yoyo,     // every second cycle runs backwards (ping-pong)
};

struct TweenState;

// Handle of a running tween; options chain on it. A default or finished handle ignores
// everything.
class Tween {
 public:
  Tween() = default;

  // --- options (set them in the frame the tween is made) ---
  Tween& ease(Ease e);
  // Wait this long before starting; everyLoop waits it again before each further cycle.
  Tween& delay(float seconds, bool everyLoop = false);
  // Number of cycles in all (1 = play once); -1 for ever.
  Tween& loops(int count, LoopType type = LoopType::Restart);
  // Run on real time, so the tween also moves while the game is paused.
  Tween& unscaled(bool on = true);
  Tween& timeChannel(TimeChannel c);
  // When it starts, end the other tweens of the same kind on the same object (a new move
  // replaces a running move; values never replace each other).
  Tween& replacing(bool on = true);
  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);

  // Stops the tween; with complete, it first jumps to its end value and calls onComplete.
  void kill(bool complete = false);
  void complete() { kill(true); }
  // Running or waiting for its delay.
  bool isActive() const;
  // Past its first delay.
  bool hasStarted() const;
  int completedLoops() const;

  // --- object tweens (positions are world for move*, parent space for moveLocal*) ---
  static Tween move(GameObject* go, Vec3 to, float duration);
  static Tween moveX(GameObject* go, float to, float duration);
  static Tween moveY(GameObject* go, float to, float duration);
  static Tween moveLocal(GameObject* go, Vec3 to, float duration);
  static Tween moveLocalX(GameObject* go, float to, float duration);
  static Tween moveLocalY(GameObject* go, float to, float duration);
  // Moves by an offset given in the object's own axes (its rotation applied).
  static Tween moveBy(GameObject* go, Vec3 by, float duration);
  // Through the points in order on a smooth path (the first point need not be the start:
  // the path begins where the object is). World or local positions.
  static Tween movePath(GameObject* go, std::vector<Vec3> points, float duration, bool local = false);
  // Along the scene path of that name (ScenePath.h), in world space; a name no scene has gives a
  // finished handle (nothing moves, nothing completes) and a warning.
  static Tween movePath(GameObject* go, const std::string& pathName, float duration);
  // A widget's anchored position (its offset from its anchors), or its y alone.
  static Tween moveAnchored(RectTransform* rt, Vec2 to, float duration);
  static Tween moveAnchoredY(RectTransform* rt, float to, float duration);
  static Tween scale(GameObject* go, Vec3 to, float duration);
  static Tween scale(GameObject* go, float to, float duration);
  // Local rotation in degrees; no wrapping, so 0 to -360 is one full turn.
  static Tween rotate(GameObject* go, float toDegrees, float duration);
  static Tween rotateBy(GameObject* go, float byDegrees, float duration);

  // Punches swing around the start value with vibrato swings a second, each following one
  // smaller by the decay; elasticity (0..1) is how far the swings go back past the start.
  // They end on the start value. The ease applies to each swing.
  static Tween punchPosition(GameObject* go, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween punchScale(GameObject* go, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween punchRotation(GameObject* go, float degrees, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes go to random offsets up to strength (randomness: how far in degrees each
  // direction may turn from the opposite of the last), fading out, and end on the start
  // value. Random draws come from ov::Random.
  static Tween shakePosition(GameObject* go, Vec3 strength, float duration, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween shakeRotation(GameObject* go, float strength, float duration, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);

  // --- value tweens over a getter and setter; owner (object or component) ends them ---
  static Tween to(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween to(Object* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                  float duration);
  static Tween to(Object* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                  float duration);
  static Tween to(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  float duration);
  // A field of the owner component itself (alpha, colour, fill amount):
  //   Tween::fade(image, image->color, 0, 0.5f);  Tween::value(group, group->alpha, 1, 0.3f);
  static Tween value(Component* owner, float& field, float to, float duration);
  static Tween value(Component* owner, Vec2& field, Vec2 to, float duration);
  static Tween color(Component* owner, Color& field, Color to, float duration);
  static Tween fade(Component* owner, Color& field, float alpha, float duration);

  // Ends every tween on go (as target, or of a component on it); returns how many.
  static int killAll(GameObject* go, bool complete = false);
  static bool isTweening(GameObject* go);
  // Tweens alive in the current engine.
  static int activeCount();

 private:
  explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
  friend class MotionSystem;
  std::shared_ptr<TweenState> s_;
};

}  // namespace ov
