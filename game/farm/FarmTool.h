#pragma once
// The farm tools: the draggable icons inside the farm popups that start a plot (seeding,
// watering, feeding) or harvest it. Every shop's tools follow one protocol:
//
// - drag: the tool follows the finger and every plot the finger passes over is acted on (the
//   plot itself ignores a second call: it starts only when empty, harvests only when ready);
// - tap: the plot whose popup is open is acted on.
//
// While a tool is dragged it raises the scene's hold flag (FingerTouch.isHold), which blocks
// the shop/farm swipe and stops the plots from opening popups and hints by themselves; the
// flag is lowered 0.3 s of game time after the finger is lifted (EnableSwipe).
//
// FarmTool is that protocol. What differs per shop and per tool is a small set of rules: which
// object under the finger is a plot of this tool and what to call on it, the plot of the open
// popup, when the level stops the tool, the tool's look while dragged and what follows a lift.
// Each shop's named tool (Veg: Seeding, CropCollecting) is a subclass giving those rules; the
// later shops' tools subclass it the same way with their plots.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace ov {
class Camera;
class CanvasGroup;
class Image;
}  // namespace ov

namespace orchava {

class FarmingLand;

class FarmTool : public ov::Component,
                 public ov::IPointerDownHandler,
                 public ov::IPointerUpHandler,
                 public ov::IBeginDragHandler,
                 public ov::IDragHandler,
                 public ov::IEndDragHandler {
 public:
  static constexpr float kEnableSwipeDelay = 0.3f;
  static constexpr float kDragDepth = 100;

  ov::Vec3 startingPositon;
  ov::Ref<ov::GameObject> parent;
  // Drawing position among the parent's children, restored when the tool goes back; -1: not
  // managed.
  int sibIndex = -1;
  // The pointing-hand hint at the tool.
  ov::Ref<ov::GameObject> handPointer;

  void awake() override;

  void onPointerDown(ov::PointerEvent& e) override;
  void onBeginDrag(ov::PointerEvent& e) override;
  void onDrag(ov::PointerEvent& e) override;
  void onEndDrag(ov::PointerEvent& e) override;
  void onPointerUp(ov::PointerEvent& e) override;

  // The hit test under the finger and the call on the plot found.
  void Detect(ov::Vec2 screen);
  bool isUiElement(ov::Vec2 screen) const;
  // Puts the tool back and lowers the hold flag at once.
  void returnToInitial();
  // Lowers the hold flag, shows the hand pointer and restarts the shop's farm idle timer.
  void EnableSwipe();

  // The hold flag of the swipe of the scene `in` is in.
  static bool isHold(const ov::Component* in);
  static void setHold(const ov::Component* in, bool on);

 protected:
  // --- per-shop rules ---
  // The object hit under the finger during a drag: a plot of this tool gets the tool's call.
  virtual void ColliderDetected(ov::GameObject* hit) = 0;
  // A tap: the tool acts on the plot whose popup is open.
  virtual void tapped() = 0;
  // The level is paused (the tool goes back).
  virtual bool levelPaused() const = 0;
  // An enter-farm or enter-shop help is shown (the tool goes back).
  virtual bool enterHelpShown() const = 0;
  // The farm view's camera.
  virtual ov::Camera* farmCamera() const = 0;
  virtual void restartIdleTimer() = 0;
  // Whether a drag's begin records the tool's parent (else the parent of its creation is kept)
  // and its sibling index (else the index is not managed, or is a scene value).
  virtual bool recordsParent() const { return true; }
  virtual bool recordsSiblingIndex() const { return true; }
  // The look while dragged (begin) and at rest again (end of the drag or tap).
  virtual void dragLook() {}
  virtual void restLook() {}
  // Extra steps: of putting the tool back, of a lift (drag end or tap), of EnableSwipe.
  virtual void onReturned() {}
  virtual void afterLift() {}
  virtual void onEnableSwipe() { showHand(true); }

  void showHand(bool on);
  // The tool and its touch areas stop or start catching touches.
  virtual void catchTouches(bool on);

 private:
  // The steps of a drag's begin: the tool leaves its popup to follow the finger.
  void pickUp();
  void goBack();
  void scheduleEnableSwipe();
  ov::Vec3 worldPoint(ov::Vec2 screen) const;
  bool sentBack_ = false;  // a pause or a help sent the tool back during the drag under way
};

// The Veg seed icon's tool, tagged with the crop it sows. At rest it is an invisible touch area
// over the seed icon; while dragged the icon's picture and count hide and the tool shows the
// seed under the finger. Its hand pointer stays hidden after a drag.
class Seeding : public FarmTool {
 public:
  ov::Ref<ov::CanvasGroup> parentObjCanvasGroup, clickObjCanvasGroup;
  ov::Ref<ov::Image> parentObjImage, clickObjImage;
  ov::Ref<ov::GameObject> SeedCount;
  ov::Ref<ov::GameObject> indicator;
  ov::Ref<ov::GameObject>& SeedingHandIndicator = handPointer;

  void awake() override;
  void returnInitial() { returnToInitial(); }

 protected:
  void ColliderDetected(ov::GameObject* hit) override;
  void tapped() override;
  bool levelPaused() const override;
  bool enterHelpShown() const override;
  ov::Camera* farmCamera() const override;
  void restartIdleTimer() override;
  bool recordsParent() const override { return false; }
  bool recordsSiblingIndex() const override { return false; }
  void dragLook() override;
  void restLook() override;
  void onReturned() override;
  void onEnableSwipe() override {}
  void catchTouches(bool on) override;

 private:
  void sowOn(FarmingLand* land);
  void setOwnAlpha(float a);
};

// The Veg sickle, tagged "Sickel": harvests the ready fields it passes over. On the first two
// Veg levels it sends the player back to the shop after enough harvests.
class CropCollecting : public FarmTool {
 public:
  ov::Ref<ov::CanvasGroup> canvasGroup;
  ov::Ref<ov::GameObject> indicator;
  ov::Ref<ov::GameObject>& CollectHandIndicator = handPointer;

  void awake() override;
  void returnInitial() { returnToInitial(); }
  void useSickel(ov::GameObject* object);
  void ShowForceGotoShopHelpIfUserStillInFarmAfterCertainCroped();

 protected:
  void ColliderDetected(ov::GameObject* hit) override { useSickel(hit); }
  void tapped() override;
  bool levelPaused() const override;
  bool enterHelpShown() const override;
  ov::Camera* farmCamera() const override;
  void restartIdleTimer() override;
  bool recordsSiblingIndex() const override { return false; }
  void dragLook() override;
  void restLook() override;
  void onReturned() override { showHand(true); }
  void afterLift() override;
  void onEnableSwipe() override;
  void catchTouches(bool on) override;
};

}  // namespace orchava
