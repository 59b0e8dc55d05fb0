#pragma once
// The Veg servable place (table plate, machine slot, cola cup): the servable-item protocol with
// the Veg shop's steps. A single tap serves the item to the earliest-arrived seated customer who
// wants it, a double tap throws an unwanted item into the dustbin, and machines pull crops from
// plates through ServeItemToMachine. A Veg item flies itself: to a customer straight in 0.3 s of
// real time (it lands even while the game is paused), to a machine or the dustbin on an arc in
// game time.
#include <string>

#include "engine/input/Events.h"
#include "game/stations/ServableItem.h"

namespace orchava {

class ItemDrag : public ServableItem, public ov::IPointerDownHandler {
 public:
  static constexpr ServablePolicy kPolicy{true, true};
  ItemDrag() : ServableItem(kPolicy) {}

  void onPointerDown(ov::PointerEvent& e) override;

  void singleClick() override;
  void DubleClick() override;
  ov::SpriteRef emptySprite() const override;

  // Serving match: the first seated customer in arrival order that reserves a wish-box entry
  // for this item gets it; otherwise the item shakes.
  void serveItem();
  // Tutorial step end for the place's kind.
  void helpIcon(const std::string& id);
  // Sends the item to a machine (the machine has checked that a flight can start).
  void ServeItemToMachine(ov::GameObject* machine);

  // The flight from this place to a customer, a machine or the dustbin; false (nothing sent)
  // when the pool has no free image.
  bool makeMoveAnimation(const ov::SpriteRef& picture, ov::GameObject* source, ov::GameObject* target);
  // Arrival: the image goes back to the pool and the target receives the item.
  void TakeProduct(ov::GameObject* flyImage, ov::GameObject* target);
  void acceptOrder(ov::GameObject* target);

 private:
  ov::Routine rotateItem(ov::Ref<ov::GameObject> flyImage, ov::Vec3 to, ov::Ref<ov::GameObject> target);
};

// Scene markers with no behaviour of their own.
class FrenchFriesHelp : public ov::Component {};
class ItemHelp : public ov::Component {};
class JuiceHelp : public ov::Component {};
class PopcornHelp : public ov::Component {};

}  // namespace orchava
