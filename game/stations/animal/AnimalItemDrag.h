#pragma once
// The Animal servable items and the dustbin. Every tappable item of the shop (table plates,
// milkshake glasses, ice-cream cups, shirts, cut fish, pan items, plated items) carries an
// `AnimalItemDrag`: the servable-item protocol with the Animal rules: the code is the object's
// tag, the flight picture is taken when the item leaves, there are no tutorial gates, a dump
// plays the tap sound and does not open the bin, the no-taker shake leaves the guard alone, and
// every flight is the level manager's (ServingFlight). A pan's item (`PlateId` "Pan") is cooked
// and burnt in its pan and goes to a serving plate on a tap (AnimalCooking.h).
#include <string>

#include "engine/input/Events.h"
#include "engine/motion/Tween.h"
#include "game/level/ServingFlight.h"
#include "game/stations/ServableItem.h"

namespace ov {
class Image;
}

namespace orchava {

class AnimalSpriteController;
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

 protected:
  // The tap of a pan's item.
  virtual void panTap() {}
  bool leaveFor(ov::GameObject* target);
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
