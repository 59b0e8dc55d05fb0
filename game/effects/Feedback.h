#pragma once
// Small feedback effects and display helpers of the shop scenes and the home screen: a cut
// crop's particles flying off to a corner, a basket's hop, coins flying up and away, the seeding
// popup's pop, a rocket with its burst, a character's jump into place, a wobbling button, the
// spinners, an object that removes itself, a picture in grey and a farm backdrop from the
// shop's package. Each starts by itself on its object; none touches game state.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "game/effects/CurveFlight.h"

namespace ov {
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class CuttingParticles : public ov::Component {
 public:
  static constexpr ov::Vec2 kTarget{12, -7};
  static constexpr float kReach = 0.8f;
  ov::Vec2 target;
  float speed = 3;
  // Where the farm's world starts: the farms lie away from the shop floor, so the corner is
  // counted from the farm's origin (zero for a farm at the world's origin).
  ov::Vec2 origin;
  void start() override;
  void update() override;
};

class ItemTweenAnimations : public ov::Component {
 public:
  static constexpr float kCoinsRate = 0.5f, kCoinsEnd = 1.2f, kCoinsWait = 0.1f;
  static constexpr float kCoinsRise = 100, kCoinsDip = 20, kCoinsPastTarget = 280;
  static constexpr int kSideMin = -50, kSideMax = 49;
  static constexpr float kHop = 0.1f, kHopTime = 1;

  // The hop's height is 0.1 world units, whatever the scale of the basket's canvas.
  void basketJump(ov::GameObject* basket);
  void coinsMoveUp(ov::GameObject* coins, ov::GameObject* target);
  ov::Routine rotateAnimation(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY, float waitTime);
  void coinsReached();

 private:
  // Each basket's running hop: a new hop first ends the last at rest, so hops never drift.
  std::vector<std::pair<ov::Ref<ov::GameObject>, ov::Tween>> hops_;
};

class SeedingPopUpAnimation : public ov::Component {
 public:
  std::vector<ov::Ref<ov::GameObject>> SeedingPopUp;
  void onEnable() override;
  ov::Routine PlayAnimation();
  // Pops the pieces of a popup just shown, where it carries this animation.
  static void playOn(ov::GameObject* popup);

 private:
  // A pop begun while the last still runs first ends that one at rest, so a popup opened
  // again at once never keeps a swollen scale.
  ov::Tween pop_;
  std::vector<ov::Tween> piecePops_;
};

// A mark on a popped piece (the seed popup's hint hand) that keeps its own size and its distance
// from the piece while the piece's scale is punched: a fivefold pop would blow a hand up to six
// times its size and far off the screen's top.
class HoldsItsSize : public ov::Component {
 public:
  void awake() override { rest_ = gameObject()->localPosition; }
  void lateUpdate() override;

 private:
  ov::Vec3 rest_;
};

class Blast : public ov::Component {
 public:
  static constexpr float kFlightMin = 0.4f, kFlightMax = 0.7f;
  ov::Vec2 target;
  ov::Ref<ov::Image> rocketImage;
  ov::Ref<ov::ParticleEffect> blast;
  void start() override;
  void moveTowardsTarget();
  void TargetReached();
};

class CharacterAnimation : public ov::Component {
 public:
  static constexpr float kRate = 5, kEnd = 2.1f, kWait = 0.01f;
  static constexpr float kSwell = 0.3f, kHop = 50;
  ov::Vec3 startPosition;
  ov::Vec3 startScale;
  ov::Vec3 targetPosition;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void movetoTarget(ov::GameObject* item);
  ov::Routine rotateItem(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY, ov::Curve scaleX,
                         ov::Curve scaleY, float waitTime);

 private:
  bool recorded_ = false;
};

class NewGame : public ov::Component {
 public:
  std::string rotateAxis = "z";
  float rotateAngle = 10;
  float rotateSpeed = 1;
  float scaleSpeed = 1;
  float myDelay = 0;
  void start() override;
  void doAnimation();
  void doScale();

 private:
  effects::AxisTurn turn_;
};

// Spins about its own z axis at `speed` degrees a second of game time.
class Rotate : public ov::Component {
 public:
  float speed = -500;
  void update() override;
};

// The same in real time, so a loading spinner turns while the game is paused.
class CommonLoadingRotate : public ov::Component {
 public:
  float speed = -500;
  void update() override;
};

class AutoHideObject : public ov::Component {
 public:
  static constexpr float kAfter = 2;
  void start() override;
  ov::Routine AutoHide();
};

class GrayScaleSprite : public ov::Component {
 public:
  void start() override;
};

class FarmBackground : public ov::Component {
 public:
  std::string spriteName;
  void awake() override;
  void SetBG();
};

}  // namespace orchava
