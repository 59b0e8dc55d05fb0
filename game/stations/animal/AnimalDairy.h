#pragma once
// The milkshake and ice-cream machines and the flavour bowls. The milkshake machine fills its
// lowest free glass with milk and shakes the oldest waiting glass for 5 s once a fruit flavour
// comes; the ice-cream machine takes milk and a vanilla or chocolate flavour in either order
// (the first reserves a cup) and runs 5 s plus 2 s; the bowls are never used up.
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/stations/animal/AnimalStation.h"

namespace ov {
class Animator;
class Image;
class Text;
}  // namespace ov

namespace orchava {

class AnimalItemDrag;

// One milkshake variant. A glass slot is the outer glass (showing the empty or milk glass);
// its first child is the inner glass, the item that becomes the milkshake, whose first child is
// a decoration shaken while it shakes; the outer glass's second child is its particle effect.
class MilkShakeMachine : public AnimalStation, public AnimalPlaceOwner {
 public:
  static constexpr float kShakeSeconds = 5;
  const char* receiverKind() const override { return "MilkShakeMachine"; }

  std::vector<ov::Ref<ov::GameObject>> emptyGlass;  // outer glasses, index = slot
  std::vector<ov::Ref<ov::GameObject>> milkGlass;   // glasses of milk waiting for a flavour, oldest first
  std::vector<bool> noOfFreePlaces;
  ov::Ref<ov::GameObject> flavorAddingHelp;  // its first child's label reads "Milk" or "Flavor"
  bool isMachineActive = false;              // a shake runs

  // Every glass shows the empty glass.
  void arrangeEmptyGlasses();
  void singleClick() override;
  void ProcessOrder(ov::GameObject* givenProduct) override;
  bool checkEmptyPlace() const;
  bool GetMilkGlassStatus() const { return !milkGlass.empty(); }
  void resetGlass(int index);
  void freePlace(int index, ov::GameObject*) override { resetGlass(index); }

  // The inner glass of slot i.
  AnimalItemDrag* innerGlass(int i) const;

 private:
  void checkMilkPosition(ov::GameObject* givenProduct);
  bool checkFlavor(const std::string& id, ov::GameObject* givenProduct);
  void acceptFlavor(const std::string& id, ov::GameObject* givenProduct, ov::GameObject* glass);
  ov::Routine StartMilkShakeMachine(ov::Ref<ov::GameObject> glass);
  void enableMilkHelp();
  void showHelp(const char* text);
  void hideHelpReading(const char* text);
  int shaking_ = 0;
  std::vector<ov::Tween> shakes_;
};

// The ice-cream machine. A cup slot is an item whose first child is the cone and whose second
// child is the ice-cream animation ("Vanilla", "Chocolate", "Reset").
class IceMachine : public AnimalStation, public AnimalPlaceOwner {
 public:
  static constexpr float kRunSeconds = 5, kSettleSeconds = 2, kConeBackSeconds = 1;
  const char* receiverKind() const override { return "IceMachine"; }

  std::vector<ov::Ref<ov::GameObject>> cups;            // the cup items, index = slot
  std::vector<ov::Ref<ov::GameObject>> totalIceCups;    // cone i belongs to cup i
  ov::Ref<ov::GameObject> currentCup;
  ov::Ref<ov::Animator> iceRotator;
  std::string currentFlavor;
  std::vector<bool> noOfFreePlaces;
  ov::Ref<ov::Image> machineTopLayer, machineBody;
  bool isHaveMilk = false, isHaveFlavor = false, isHaveVanilla = false, isHaveChocolate = false;
  ov::Ref<ov::GameObject> iceCreamHelp, milkHelp, FlavorHelp;
  bool isRunning = false;        // from the start of a run until its cup is ready
  bool isMachineActive = false;  // an ingredient is on its way

  // Every cone shows the cone of its state.
  void initializedCups();
  void singleClick() override;
  void ProcessOrder(ov::GameObject* givenProduct) override;
  // A cup is free; else the toast "Icecream Slots are full..!!" and false.
  bool checkEmptyPlace();
  // The same question asked without telling the player.
  bool hasFreePlace() const;
  bool checkNoOfFreePlaces();
  void resetCone(ov::GameObject* cone);
  void freePlace(int index, ov::GameObject* item) override;
  // The countdown display (a bar, its second child), shown while it makes the ice cream.
  ov::Ref<ov::GameObject> countdownBar;

 private:
  void checkMilk();
  void acceptFlavor(ov::GameObject* givenProduct);
  void startIceCreamMachine();
  ov::Routine machineRunning(float targetTime);
  void readyCup(ov::GameObject* cup, const std::string& id);
  void resetRotator();
  ov::Routine enableCone(ov::Ref<ov::GameObject> cone, ov::Ref<ov::GameObject> cup);
  void setTop(const std::string& key);
  void reserveAnd(const char* flavor, const char* top);
  ov::Tween shake_;
  float restX_ = 0;
};

// A flavour bowl, its code the object's tag: a tap sends its flavour to the machine that takes it.
class MilkShakeFlavor : public AnimalTapTarget {
 public:
  const char* guardKind() const override { return "MilkShakeFlavor"; }
  ov::SpriteRef spr;  // the bowl's picture, carried by the flight
  ov::Ref<ov::Image> spriteImage;

  void singleClick() override;
  void serveItem();
  void CancelMouseDoubleClickInvokeAndSetItemInProcessing();

 protected:
  void firstTap() override;

 private:
  bool flyTo(ov::GameObject* machine);
};

}  // namespace orchava
