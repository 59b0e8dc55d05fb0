#pragma once
// The home screen's opening intro, on its canvas: clouds drift in, pause and drift out; the block
// with the logo drops in with a squash, the logo's pieces pop in one after another, the block
// leaves, the sky fades and the home screen's welcome step runs, after which the whole intro
// (the block's parent) hides. Flying pictures cross the sky on their own loops and the title's
// logo bobs. Each runs by itself when its object is enabled; no code calls them and they hold
// no game state. Nothing here takes the pointer, so the map under the intro plays at once.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/effects/CurveFlight.h"

namespace ov {
class Image;
}

namespace orchava {

class SkyAnimation : public ov::Component {
 public:
  static constexpr float kBlockIn = 0.5f, kCloudIn = 0.8f;
  static constexpr float kPieceEvery = 0.3f, kPieceGrow = 0.2f;
  static constexpr float kSquash = 1.5f;
  static constexpr float kFadeWait = 3.5f, kFadePerSecond = 0.35f;

  ov::Vec3 midPoint;
  ov::Vec3 endPoint;
  ov::Ref<ov::GameObject> sky;
  bool isCloud = false;
  std::vector<ov::Ref<ov::GameObject>> logoElements;
  ov::Ref<ov::Image> skyImage;

  void onEnable() override;
  void movetoMidPointCloud();
  void movetoMidPoint();
  void onMidPointComplete();
  void movetoEndPoint(float waitTime, float speed);
  void onPunchScaleComplete();
  ov::Routine enableLogo();
  ov::Routine reduceSky();
  void enableLogoElements();
  void reduceAlpha();

  // The welcome step has run (once per enabling of the block).
  bool welcomed() const { return welcomed_; }

 private:
  void findSkyImage();
  bool welcomed_ = false;
};

class FlyingObject : public ov::Component {
 public:
  static constexpr float kPauseMin = 5, kPauseMax = 8;
  static constexpr float kSkyFade = 0.4f;

  ov::Vec3 moveTarget;
  ov::Vec3 startingPosition;
  std::string rotateAxis = "z";
  float rotateAngle = 0;
  float speed = 1;
  float minSpeed = 1, maxSpeed = 1;
  float rotateSpeed = 1;
  bool isLocal = true;
  bool isCloud = false;
  bool isSky = false;
  ov::Ref<ov::Image> objectImage;

  void onEnable() override;
  void start() override;
  void moveToCloud();
  ov::Routine resetMoving();
  void moveToTarget();
  void OnMoveComplete();
  ov::Routine reduceSky(float speed);
  void rotate();

 private:
  void findImage();
  effects::AxisTurn turn_;
};

class LogoBobAnimation : public ov::Component {
 public:
  static constexpr float kRise = 8, kHalfCycle = 1;
  void onEnable() override;
};

}  // namespace orchava
