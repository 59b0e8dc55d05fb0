#pragma once
// The Grain servable items: every station object that holds one item ready to be served (table
// plates, oil bottles, coffee cups, popcorn tubs, loaves, bread plates, the sauce bottle). They
// follow the servable-item protocol with the Grain rules: items are matched by the object's
// name, the picture is taken when the item leaves, there are no tutorial gates, a dump is silent
// and does not open the bin, and every flight is the level manager's (ServingFlight). An item
// whose flight is refused where it lands goes back to its place.
//
// Also here: the table plate `GrainItemDrag` and the dustbin `GrainDustbin`.
#include <string>

#include "engine/input/Events.h"
#include "game/level/ServingFlight.h"
#include "game/stations/ServableItem.h"

namespace ov {
class Text;
class Animator;
}  // namespace ov

namespace orchava {

class GrainServable : public ServableItem,
                      public InProcessGuard,
                      public ReturningItem,
                      public ov::IPointerDownHandler {
 public:
  // The table plates' rules; the made goods end their tutorial step only when served and play
  // the tap sound on a dump.
  static constexpr ServablePolicy kPlatePolicy{false, false, true, TutorialStepEnd::AfterEveryWalk, false, false, false};
  static constexpr ServablePolicy kProductPolicy{false, false, true, TutorialStepEnd::OnServe, true, false, false};

  explicit GrainServable(const ServablePolicy& policy) : ServableItem(policy) {}

  ov::Ref<ov::GameObject> idleTapHint;

  void onPointerDown(ov::PointerEvent& e) override;

  // --- the in-process guard (the dispatch finds it by class name) ---
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }

  ov::SpriteRef emptySprite() const override;

  void singleClick() override;
  void DubleClick() override;
  // Serving match: the first seated customer in arrival order with an unreserved entry of the
  // item's name gets it. True when the item left.
  virtual bool serveItem();
  // The item flies to a machine or bread plate that pulls it.
  bool ServeItemToMachine(ov::GameObject* target);
  // The place shows it is empty while its item flies.
  virtual void setImage() { clearSpriteImage(); }

  // The flight ended where the item was not taken: picture back, taps on, guard cleared.
  void returnToPlace() override;

 protected:
  // Run first on every tap (a first-use hint hides).
  virtual void beforeTap() {}
  // A double tap may throw the item away now (bread: only while it is servable).
  virtual bool mayDump() const { return true; }
  // The tutorial step this item's tap ends: level and close id (level 0: none).
  virtual std::pair<int, const char*> stepToClose() const { return {0, nullptr}; }
  // The item stops taking taps while it flies to a customer (a bread plate does not).
  virtual bool stopsTapsInFlight() const { return true; }
  // Sets the guard, takes the picture, empties the place and flies; false when nothing flies.
  bool leaveFor(ov::GameObject* target);

 private:
  void closeStep();
};

// A table plate: a crop from a basket, served, dumped or pulled by a machine.
class GrainItemDrag : public GrainServable {
 public:
  GrainItemDrag() : GrainServable(kPlatePolicy) {}
  const char* guardKind() const override { return "GrainItemDrag"; }

  ov::Ref<ov::GameObject> lockObject;  // hidden when the plate first becomes active

  void onEnable() override;

 protected:
  std::pair<int, const char*> stepToClose() const override { return {1, "Disabel Tap Help"}; }

 private:
  bool opened_ = false;
};

// The dustbin: takes what is thrown away and takes its price off the level score.
class GrainDustbin : public ov::Component,
                     public FlightReceiver,
                     public ov::IPointerEnterHandler,
                     public ov::IPointerExitHandler,
                     public ov::IDropHandler {
 public:
  ov::SpriteRef dustbinCloseSprite;
  ov::Ref<ov::GameObject> animalDustbinFx;  // the open-lid effect
  bool isOpen = false;

  const char* receiverKind() const override { return "GrainDustbin"; }
  void receiveFlight(ov::GameObject* item) override { acceptProduct(item); }

  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;

  // Opens for a dragged object, except the sauce bottle.
  void openDustbin(ov::GameObject* item);
  void closeDustbin();
  // "-price" on the label, the price off the score (never below 0), the item's place released,
  // the lid's animation and a punch.
  void acceptProduct(ov::GameObject* item);

 private:
  ov::Tween punch_;
};

}  // namespace orchava
