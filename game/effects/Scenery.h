#pragma once
// Creatures and machines that move by themselves in the scenery: fish swimming laps of a scene
// path (flipping to face where they go), ripples that grow, fade and come back elsewhere, cows
// walking from one pasture point to the next, and vehicles driving to and fro on a road. Each
// is an endless cycle tied to its object, in game time (a paused level stands them still); none
// touches game state. (The pond's jumping fish, which returns to its pond, is the farm's
// JumpFish.)
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace orchava {

class FishMovement : public ov::Component {
 public:
  static constexpr int kLapMin = 60, kLapMax = 79;  // whole seconds, both included
  static constexpr float kShrinkTo = 0.8f, kShrinkTime = 20;
  static constexpr float kFlipY = 0.3f;

  bool rotate = false;  // facing back
  bool fish1 = false;   // facing back while above the line
  bool fish2 = false;   // facing back while below it
  ov::Vec3 initialPosition;
  ov::Vec3 initialScale;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void StartMoving();
  void StartScale();
  void PathComplete();
  void rotateFish1();
  void rotateFish2();
  // The length of the lap being swum, in seconds.
  int lapSeconds() const { return lap_; }

 private:
  void turn();
  int lap_ = 0;
};

class WaveScale : public ov::Component {
 public:
  static constexpr float kGrowTo = 0.2f;
  void onEnable() override;
  void scaleWave();
  void fadeOut();
  void resetValues();
  void setPosition();
};

class SamPleRotate : public ov::Component {
 public:
  static constexpr float kTurnTime = 0.05f, kWalkTime = 8;
  static constexpr float kWaitMin = 1, kWaitMax = 5;

  // x, y: a point of the walk (local); z: the angle about y the cow turns to before it.
  std::vector<ov::Vec3> cowPasture;
  int i = 0;

  void start() override;
  void update() override;
  void startRotate();
  void rotateComplete();
  void moveCompleted();
  ov::Routine cowWaitingTime();
  // The drawing order of a cow at this world height: lower on the screen is drawn over higher.
  static int sortingOrderAt(float worldY);

 private:
  float facing_ = 0;
};

class CarMoving : public ov::Component {
 public:
  static constexpr float kTurnTime = 0.05f;
  // Only the x of entries 0 and 1: the road's two ends.
  std::vector<ov::Vec2> startPositions;

  void start() override;
  void startRotate(const std::string& id);
  void rotateComplete();
  void movecomplete();
  float returnTargetPosition(const std::string& id) const;
  void startMoving(float target);
  void setVehicalName(const std::string& id);

 private:
  float facing_ = 0;
};

}  // namespace orchava
