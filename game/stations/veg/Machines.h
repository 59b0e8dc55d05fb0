#pragma once
// A Veg machine: the juice mixer ("JMachine"), the fries machine ("FMachine"), the popcorn
// machine ("CMachine") or the corn peeler ("CPMachine"); `machineId` equals the object's tag. A
// tap makes it take one crop, from a table plate that holds the crop if there is one, else
// straight from the basket. The crop flies in, the machine closes and runs for its preparing time
// with a fill bar, then opens and fills its free output slots (MachineController).
//
// Taps toggle `isServing`: a tap that starts something sets it, and the next tap only clears it.
// So while a machine runs every second tap shows the busy toast and the taps between do nothing,
// and after a refusal because the basket was empty the next tap does nothing.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/motion/Tween.h"

namespace ov {
class Text;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class ItemDrag;
class MachineController;

class Machines : public ov::Component, public ov::IPointerDownHandler, public ov::AnimationEventReceiver {
 public:
  std::string machineId;
  bool isMachineActive = false;  // an input is on its way or production runs
  ov::Ref<ov::Text> displayTimer;  // without it production ends at once
  ov::Ref<ov::GameObject> juicePopUp;
  ov::Ref<ov::ParticleEffect> tomatoBlast, potatoBlast, carrotBlast, cornBlast, brinjalBlast, cucumberBlast;
  ov::Ref<ov::Animator> cornMoving, bladeRotating, seadsFalling;  // corn peeler variants
  std::string givenProduct;  // the crop being processed
  float targetSeconds = 0;   // production time left
  bool isServing = false;
  bool isItemInProcess = false;
  ov::Ref<ov::GameObject> PrepareTimer;  // the fill bar; its second child is the fill image
  ov::Ref<MachineController> controller;

  void awake() override;
  void onPointerDown(ov::PointerEvent& e) override;
  void onAnimationEvent(const ov::AnimationEvent& e) override;

  void OnClick() { singleClick(); }
  void singleClick();
  void processItem();
  void JMachineClick();
  void ProcessJuice(const std::string& juiceType);
  // The first table plate tagged with the crop whose guard is clear, or null.
  ItemDrag* checkPlateNames(const std::string& id) const;

  // The input has landed (a table plate, or a fly image tagged with the crop).
  void ProcessOrder(ov::GameObject* item);
  void ResetItemInProcessing() { isItemInProcess = false; }
  void calculateTime();
  void machineJump(ov::GameObject* machine);
  void acceptMachineProduct(ov::GameObject* item);
  ov::Routine updateCoroutine();

  // The machine has opened: the output goes to the slots.
  void machineAnimationComplete();
  void startMachine(const std::string& id);
  void mixerStart(const std::string& id);
  void FriesStart();
  void PopCornsStarts();
  void cornBowlStarts();
  ov::Routine ShowJuiceLockUnlockHelp();

  bool isJuiceMixer() const { return machineId == "JMachine"; }

 private:
  MachineController* registry() const;
  // Sends the crop of a plate, else of the basket, to this machine; false when none went.
  bool fetchInput(const std::string& crop, bool cornMachine);
  ov::Vec3 restPosition_;
  ov::Tween jump_;
};

}  // namespace orchava
