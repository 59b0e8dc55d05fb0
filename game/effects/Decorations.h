#pragma once
// Configurable decoration animations of the scenes (flags, signs, plants, balloons, curtains,
// passing objects, swinging things): EnvironmentAnimations plays one of fourteen ready-made
// animations by case number and optionally a second one, MoveObject flies its object once to a
// target and then hides or removes it, MovePendulum swings its object. They start by themselves,
// run in game time and touch no game state.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/effects/CurveFlight.h"

namespace orchava {

class EnvironmentAnimations : public ov::Component {
 public:
  int myCase = 0;
  int newCase = 0;
  bool isLocal = false;
  float angle = -1;
  std::string animatorParameter;
  float speed = 1;
  ov::Vec2 startPosition;

  void onEnable() override;
  void start() override;
  void onDisable() override;
  void startAnimation(int id);
  void DoAnimation();
  void rotateAgain();
  void closeCurtain();

 private:
  void rotateWorldZ(float degrees, bool looping);
};

class MoveObject : public ov::Component {
 public:
  ov::Vec3 moveTarget;
  ov::Vec3 startingPosition;
  std::string rotateAxis = "z";
  float rotateAngle = 0;
  float speed = 1;
  float delay = 0;
  float rotateSpeed = 1;
  bool isDelay = false;
  bool isLocal = false;
  bool onEndDestroy = false;
  bool isLoopRotating = false;
  int myCase = 0;

  void onEnable() override;
  void onDisable() override;
  void moveToTarget();
  void rotate();
  void OnMoveComplete();
  void performEndOperation(int id);

 private:
  effects::AxisTurn turn_;
};

class MovePendulum : public ov::Component {
 public:
  float speed = 1.5f;
  float angle = 20;
  float startTime = 0;
  // The two end rotations about z as unit quaternions (w, z); x and y stay those of the object.
  struct ZRotation {
    float w = 1, z = 0;
  };
  ZRotation qStart, qEnd;

  void start() override;
  void update() override;
  // The swing's angle in degrees after this much time (the normalised blend of the two ends).
  float angleAt(float time) const;
};

}  // namespace orchava
