#pragma once
// The home screen's keep-alive components, the camera fitting by screen aspect, the button
// usable from a main level on, and the scene components that do nothing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shell/Persistent.h"

namespace ov {
class Camera;
}

namespace orchava {

// Keeps its object for the whole run; the copy of a later home screen goes after its first
// frame.
class DontDestroy : public Persistent<DontDestroy> {
 public:
  void start() override { claimInstance(); }
};

// Keeps the shared panels' canvas for the whole run; a later copy goes at creation.
class DontDestroyCanvas : public Persistent<DontDestroyCanvas> {
 public:
  void awake() override { claimInstance(); }
};

// Keeps the clouds for the whole run and shows the flag button from the second start on
// (preference "Local" counts the first starts up to 3).
class KeepObjects : public Persistent<KeepObjects> {
 public:
  ov::Ref<ov::GameObject> clouds;
  ov::Ref<ov::GameObject> falgButton;
  // The launch clouds were shown in this run.
  static inline bool LaunchShownOnce = false;

  void start() override;
  void enableObjects();
  void closeLaunch();

 private:
  void flagButtonRule();
};

// On a camera: its orthographic size by the screen's aspect, and a popup scaled down on the
// narrow and the square screens.
class CameraResolution : public ov::Component {
 public:
  ov::Ref<ov::GameObject> popUp;

  void awake() override { adjusCameraAspect(); }
  // By the game's screen (ov::Screen).
  void adjusCameraAspect();
  void adjusCameraAspect(int screenWidth, int screenHeight);

  struct Fit {
    bool resize;             // false: the camera keeps its size
    float orthographicSize;
    bool scalePopUp;         // popUp to 0.8
  };
  // Height / width in 32-bit floating point, rounded to two decimals (halves to even).
  static Fit fitFor(int screenWidth, int screenHeight);
};

// On a button: usable from the shop's main level `unlockNumber` on (shop scenes only).
class SelectPopup : public ov::Component {
 public:
  int unlockNumber = 0;
  void start() override;
};

// Scene components without behaviour.
class iPadUI : public ov::Component {
 public:
  ov::Vec3 iPAdScale = ov::Vec3::one();
  bool isRequirePosChange = false;
  ov::Vec3 iPAdPos;
};
class CoinsAndDaimondsPanelAlign : public ov::Component {};
class OfferReceiver : public ov::Component {};

}  // namespace orchava
