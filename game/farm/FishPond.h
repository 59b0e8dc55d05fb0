#pragma once
// The Animal farm's fish pond. Fed with fish food, it is ready 15 s later and the fish net takes
// 2 x fishPondStatus fish into the Fish basket of the Animal floor's hub. Its only saved state is
// the preference "isFishPondFishesFeeded", so a pond fed in an earlier visit is ready at once
// when the scene starts again; level pauses do not stop its timer. Up to main level 10 (the
// schedule opens it at the first clear of level 10) a tap on it only tells the player so.
//
// JumpFish is one of the pond's decorative jumping fish: shown by the pond, it jumps, splashes
// and puts itself back into the pond's pool.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "game/farm/FarmLook.h"
#include "game/farm/PlotTimer.h"

namespace orchava {

class PlotFarmSide;

class FishPond : public ov::Component, public ov::WorldPointerHandler, public ov::AnimationEventReceiver {
 public:
  static constexpr const char* kFedKey = "isFishPondFishesFeeded";
  static constexpr const char* kGateToast = "Unlock from level 11";
  static constexpr int kLockedUpToLevel = 10;
  static constexpr int kPrepareSeconds = 15;
  static constexpr float kPopupDepth = 100;

  PlotTimer timer;

  ov::Ref<ov::Animator> fishPondanimator;  // triggers "Fish" and "Net"
  int fishPondStatus = 1;                  // fish in the pond; a harvest gives twice this
  std::vector<ov::Ref<ov::GameObject>> swimFishes;
  std::vector<ov::Ref<ov::GameObject>> jumpFishes;
  ov::Ref<ov::GameObject> indicator;
  bool isEmpty = true;
  bool isPrepared = false;
  bool startPreparing = false;
  ov::Ref<ov::GameObject> myMainCamera;
  ov::Ref<ov::GameObject> reqPopUp;
  int timeTocompletePrepare = 0;
  double& totalSecondsRequiredToPrepare = timer.totalSecondsRequiredToPrepare;
  ov::DateTime& date = timer.date;
  ov::DateTime& targetPrepareDate = timer.targetPrepareDate;
  double tsp = 0;
  bool isTouchStart = false;
  ov::Vec3 popUpOffset;
  ov::Ref<PlotFarmSide> side;
  // The farm's look: the floating yield text, made on the farm canvas.
  std::shared_ptr<FarmLook> look = std::make_shared<NoFarmLook>();

  // --- engine calls ---
  void start() override;
  void update() override;
  void onMouseDown() override;
  void onMouseUp() override;
  void onAnimationEvent(const ov::AnimationEvent& e) override;

  // --- operations ---
  void feedAnimal(const std::string& id);
  void collectProduct();
  void ShowFishPondNextTask();
  bool IsAnyPopupActiveOnScreen() const;
  // The net reaches the fish; the net animation ends.
  void netUpStart();
  void netupEnd();
  // The schedule's upgrade state of the fish: the fish shown follow it.
  void setFishPondStatus(int status);

  // --- steps ---
  void enableFishes();
  bool IsAnyFishAvailableInPond() const;
  void showAnimalStatusBar(ov::Vec3 at);
  void activeFeed();
  void activeCollect();
  void CalculateTime();
  ov::Routine jumpingFishes();
  // The touch's steps 4 and 5 at a screen point.
  void openForTouch(ov::Vec2 screen);
  // Main level 10 or less while the schedule exists.
  bool gated() const;

 private:
  PlotFarmSide* farmSide() const;
  void openReqPopUp(bool collectFace);
  void setTapArea(bool on);
  void showFaces(bool collect);
};

class JumpFish : public ov::Component, public ov::AnimationEventReceiver {
 public:
  static constexpr float kBackAfter = 2.0f;
  ov::Ref<FishPond> pond;

  void onEnable() override;
  void onAnimationEvent(const ov::AnimationEvent& e) override;
  void startJumpParticles();
  void jumpAnimationComplete();
  ov::Routine endJupmParticles();
};

}  // namespace orchava
