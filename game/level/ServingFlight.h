#pragma once
// The serving flight of the Animal, Fruit, Flower and Grain shops: a station never hands an
// item over directly; it asks the level manager to fly a pooled picture of the item to the
// target (a customer, a machine or the dustbin), and the hand-over happens when the picture
// lands. A flight to a customer who reserved the item is a short straight tween in real time;
// any other is an eased arc that swells and vanishes at the target, in game time. On arrival
// the dispatch hands the item to the customer, or to the first station kind of the shop's list
// that the target carries, and clears the in-process guards of the stations involved.
//
// It sits on the level manager's object and uses the manager's pool `animObjs` and `selectPopup`;
// each shop's station kinds and guard rules are its profile's `ServingRow`, in its row file.
// (The Veg shop keeps its own flight inside its stations.)
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Curve.h"
#include "engine/render/Sprite.h"

namespace orchava {

class LevelManagerCore;

// A station that takes a flown item on arrival (`ProcessOrder`, or a dustbin's `acceptProduct`).
// `receiverKind` is its class name as the shop's dispatch list names it.
class FlightReceiver {
 public:
  virtual ~FlightReceiver() = default;
  virtual const char* receiverKind() const = 0;
  virtual void receiveFlight(ov::GameObject* givenProduct) = 0;
};

// A station or item that ignores taps while a picture of it flies (`isItemInProcess`).
class InProcessGuard {
 public:
  virtual ~InProcessGuard() = default;
  virtual const char* guardKind() const = 0;
  virtual bool isItemInProcessing() const = 0;
  virtual void ResetItemInProcessing() = 0;
};

// An item whose flight ends at a customer who has left or no longer wants it, or at a station
// that refuses it, goes back to its place: guard cleared, picture back, taps on. Without this
// the place would stay reserved with an empty picture for the rest of the level.
class ReturningItem {
 public:
  virtual ~ReturningItem() = default;
  virtual void returnToPlace() = 0;
};
// The returning item on an object, or null.
ReturningItem* returningOn(const ov::GameObject* go);

class ServingFlight : public ov::Component {
 public:

  LevelManagerCore* manager() const;

  // The pool's first picture, the one to pass to makeMoveAnimation. The pool grows when it holds
  // fewer than the two pictures a flight needs (the flying one and the marker behind it).
  ov::GameObject* nextImage();
  // Starts a flight of `sprite` from givenProduct to target; false (and nothing flies) without a
  // level manager or a product and target.
  bool makeMoveAnimation(ov::GameObject* item, ov::SpriteRef sprite, ov::GameObject* givenProduct,
                         ov::GameObject* target);
  void makeItemRotate(ov::GameObject* item, ov::GameObject* moveTarget, ov::GameObject* cus,
                      ov::GameObject* givenProduct);
  ov::Routine rotateItem(ov::Ref<ov::GameObject> item, ov::Curve curveX, ov::Curve curveY, ov::Curve scaleX,
                         ov::Curve scaleY, ov::Ref<ov::GameObject> cus, ov::Ref<ov::GameObject> givenProduct);
  void MoveAnimationCompleted(ov::GameObject* item, ov::GameObject* moveTarget, ov::GameObject* cus,
                              ov::GameObject* givenProduct);
  void acceptOrder(ov::GameObject* cus, ov::GameObject* givenProduct);

  // The one station choice popup open at a time.
  void enableSelectPopup(ov::GameObject* popUp);
  void disableSelectPopup();
  void destroyHandObject();

 private:
  void returnToPool(ov::GameObject* item);
};

}  // namespace orchava
