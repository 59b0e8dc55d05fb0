#pragma once
// The Animal servable items and the dustbin. Every tappable item of the shop (table plates,
// milkshake glasses, ice-cream cups, shirts, cut fish, pan items, plated items) carries an
// `AnimalItemDrag`: the servable-item protocol with the Animal rules: the code is the object's
// tag, the flight picture is taken when the item leaves, there are no tutorial gates, a dump
// plays the tap sound and does not open the bin, the no-taker shake leaves the guard alone, and
// every flight is the level manager's (ServingFlight). A pan's item (`PlateId` "Pan") is cooked
// and burnt in its pan and goes to a serving plate on a tap (AnimalCooking.h).
#include <string>

#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/motion/Tween.h"
#include "game/level/ServingFlight.h"
#include "game/stations/ServableItem.h"

namespace ov {
class Image;
}

namespace orchava {

class AnimalSpriteController;
class AnimalPlates;
class AnimalShopPan;
class ProductController;

class AnimalItemDrag : public ServableItem,
                       public InProcessGuard,
                       public ReturningItem,
                       public ov::IPointerDownHandler {
 public:
  static constexpr ServablePolicy kPolicy{false, false, false, TutorialStepEnd::None, true, false, false};

  AnimalItemDrag() : ServableItem(kPolicy) {}
  const char* guardKind() const override { return "AnimalItemDrag"; }

  // "Pan" marks a pan's item; any other value an ordinary item.
  std::string PlateId;
  ov::Ref<AnimalSpriteController> sprites;
  ov::Ref<ProductController> hub;
  ov::Ref<ov::GameObject> idleTapHint;

  void onPointerDown(ov::PointerEvent& e) override;

  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }
  ov::SpriteRef emptySprite() const override;

  void singleClick() override;
  void DubleClick() override;
  // Serving match; true when the item left for a customer.
  bool serveItem();
  // Takes the flight picture and shows the place empty (an ice cream leaves its empty cone).
  void setImage();
  // The item flies to a machine that pulls it; false when nothing flies.
  bool ServeItemToMachine(ov::GameObject* machine);
  void returnToPlace() override;

  // --- a pan's item (AnimalCooking.cpp) ---
  // The countdowns run only while startTime; startMachine is false while cooking, true while
  // ready and burning.
  bool startTime = false, startMachine = false;
  // Timer objects whose second child is the fill; the burn timer pulses in its second half.
  ov::Ref<ov::GameObject> PrepareOmletOrFishFryTimer, OmletOrFishFryBurnTimer;
  ov::Ref<AnimalShopPan> pan;

  // Cooking then burning, for "Egg" or "Fish": status 0 makes the item ready at the end of
  // its countdown, 1 burnt.
  void panItems(const std::string& id, int status, float targetTime);
  void productReady(const std::string& id);
  void productFailed(const std::string& id);
  // A cooked item looks for a serving plate and flies there, or says the plates are full.
  void checkAllplates();
  AnimalPlates* checkPlate();
  // Both timers hidden and the countdown stopped (the pan is emptied).
  void stopCountdowns();
  bool isBurnTimerPulsing() const { return pulse_.isActive(); }

 protected:
  bool leaveFor(ov::GameObject* target);

 private:
  void panTap();
  ov::Routine startPrepare(std::string id, int status, float targetTime);
  ov::Routine stopPrepare(std::string id, int status, float targetTime);
  void setPulse(bool on);
  std::string panId_;  // "Egg" or "Fish" of the countdown running
  ov::RoutineHandle countdown_;
  ov::Tween pulse_;
};

// The dustbin: takes what is thrown away, takes its price off the level's coins and releases
// the place the item left.
class AnimalDustbin : public ov::Component,
                      public FlightReceiver,
                      public ov::IPointerEnterHandler,
                      public ov::IPointerExitHandler,
                      public ov::IDropHandler {
 public:
  ov::Ref<ProductController> prdCtrl;
  ov::SpriteRef dustbinOpenSprite, dustbinCloseSprite;
  ov::Ref<ov::GameObject> animalDustbinFx;  // shown while open
  bool isOpen = false;

  const char* receiverKind() const override { return "AnimalDustbin"; }
  void receiveFlight(ov::GameObject* item) override { acceptProduct(item); }

  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;

  // Opens for a dragged item of the shop; the flavour bowls and other codes leave it closed.
  void OpenSprite(const std::string& name);
  void openDustbin();
  void closeDustbin();
  // "-" + price on the label, the price off the score (never below 0), the release, the lid.
  void acceptProduct(ov::GameObject* givenProduct);
};

}  // namespace orchava
