#pragma once
// The sewing machine, the fish cutter, the frying pans and the serving plates. The sewing
// machine turns wool into a shirt in 5 s; the cutter turns a fish into a cut fish while its
// cutting animation plays; a pan cooks eggs into an omelette or a cut fish into a fried fish in
// 10 s, and what stays in it burns 10 s later; a tap moves a cooked item to a serving plate,
// where it becomes the plated item customers order.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/motion/Tween.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/AnimalStation.h"

namespace ov {
class AudioSource;
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class AnimalItemDrag;

class SewingMachine : public AnimalStation, public AnimalPlaceOwner {
 public:
  static constexpr float kSewingUnits = 10;  // at 2 a second: 5 s
  const char* receiverKind() const override { return "SewingMachine"; }

  std::vector<ov::Ref<ov::Animator>> machineParts;  // "Start" switches them between running and still
  ov::Ref<ov::GameObject> needel, needelHolder;
  std::vector<bool> noOfFreePlaces;
  std::vector<ov::Ref<ov::GameObject>> totalCloths;  // cloth places, each an item
  ov::Ref<ov::GameObject> currentCloth;
  bool isRunning = false;        // sewing
  bool isMachineActive = false;  // wool on its way

  // Cloth places 0 .. status-1 free (the "Shirt" state).
  void initializeSewingTable(int status);
  void singleClick() override;
  void ProcessOrder(ov::GameObject* givenProduct) override;
  bool checkEmptyPlace() const;
  void resetMachine(int index);
  void freePlace(int index, ov::GameObject*) override { resetMachine(index); }
  // The countdown display (a bar, its second child), shown while it sews.
  ov::Ref<ov::GameObject> countdownBar;

 private:
  bool checkFreePosition(ov::GameObject* givenProduct);
  ov::Routine startedSewingMachine(float targetTime);
  void startAndStopSewingMachine();
  void readyCloth(ov::GameObject* cloth);
  ov::Tween needleShake_, holderShake_;
};

// The fish cutter; its cutting animation's events call playBloodParticels and, at its end,
// cuttingCompleted.
class FishCutter : public AnimalStation, public AnimalPlaceOwner, public ov::AnimationEventReceiver {
 public:
  const char* receiverKind() const override { return "FishCutter"; }

  std::vector<ov::Ref<ov::GameObject>> totalCuttingFishes;  // cutting places, each an item
  std::vector<bool> noOfFreePlaces;
  ov::Ref<ov::GameObject> Knife;
  ov::Ref<ov::GameObject> currentCuttingFish;
  std::vector<ov::Ref<ov::ParticleEffect>> blood;  // one per cutting place
  bool isRunning = false;
  // A fish on its way or being cut. It is set when the fish is sent, so a second tap sends no
  // second fish to take the first one's cut.
  bool isMachineActive = false;

  void initializeSewingTable(int status);
  void singleClick() override;
  void ProcessOrder(ov::GameObject* givenProduct) override;
  bool checkEmptyPlace() const;
  void cuttingCompleted();
  void playBloodParticels(int index);
  void onAnimationEvent(const ov::AnimationEvent& e) override;
  void freePlace(int index, ov::GameObject*) override;

 private:
  void startCuttingMachine();
  void knifeJump(ov::GameObject* knife);
  int currentIndex_ = 0;
};

class AnimalShopPan : public AnimalStation, public AnimalPlaceOwner, public ov::AnimationEventReceiver {
 public:
  static constexpr float kCookUnits = 15;  // at 1.5 a second: 10 s
  const char* receiverKind() const override { return "AnimalShopPan"; }

  int panId = 0;
  bool isEmpty = true;
  ov::Ref<ov::ParticleEffect> readySmoke;
  ov::Ref<ov::GameObject> finalProduct;  // the pan's item
  ov::Ref<ov::GameObject> itemSelectPopUp;
  // An ingredient is on its way: the pan takes no second choice until it lands.
  bool isMachineActive = false;
  ov::Ref<ov::AudioSource> source;

  void singleClick() override;
  // The choice popup's buttons: "Egg" or "Fish".
  void getItem(const std::string& id);
  void ProcessOrder(ov::GameObject* givenProduct) override;
  // The start animation's event.
  void startOmlet();
  void startFishFry(ov::GameObject* givenProduct);
  void resetPan();
  void freePlace(int, ov::GameObject*) override { resetPan(); }
  void onAnimationEvent(const ov::AnimationEvent& e) override;

  AnimalItemDrag* item() const;
  // Whether the pan itself takes taps (its own picture; the item above it takes its own).
  void setTakesTaps(bool on);
  bool takesTaps() const;

 private:
  ov::GameObject* checkCutFish(const std::string& reqItem) const;
  void playFry(int state);
  void setFood(const std::string& key);
};

// A serving plate; its object's name is the reservation mark ("Freeze" from the moment a cooked
// item is sent to it until it is emptied, "Plate" once emptied).
class AnimalPlates : public AnimalStation, public AnimalPlaceOwner {
 public:
  const char* receiverKind() const override { return "AnimalPlates"; }

  bool isEmpty = true;
  bool isUnlocked = false;
  int plateId = 0;
  ov::Ref<ov::GameObject> plate;  // the plate's item

  void singleClick() override;
  void ProcessOrder(ov::GameObject* givenProduct) override;
  void resetPlate();
  void freePlace(int, ov::GameObject*) override { resetPlate(); }
  void setTakesTaps(bool on);
};

}  // namespace orchava
