/*
 * Turns pointer events on the plane into calls on its customer: an entering drag highlights, a
 * leaving pointer dims, and a drop serves and then dims, as far as the shop's profile allows.
 */
#include "game/customers/CustomerDropPlane.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerProfile.h"

namespace orchava {

void CustomerDropPlane::onPointerEnter(ov::PointerEvent& e) {
  if (!e.dragging) return;
  CustomerCore* c = customer.get();
  ov::GameObject* dragged = e.pointerDrag.get();
  if (!c || !dragged) {
    ov::Debug::log(ov::cat(gameObject()->name, ": a drag entered without ", c ? "an object" : "a customer"));
    return;
  }
  c->checkGlow(dragged);
}

void CustomerDropPlane::onPointerExit(ov::PointerEvent& e) {
  CustomerCore* c = customer.get();
  if (!c) {
    ov::Debug::log(ov::cat(gameObject()->name, ": the pointer left a plane without a customer"));
    return;
  }
  // With dimsOnlyDuringDrag (Animal) a pointer leaving without a drag changes nothing; in the
  // other shops makeDim runs on either kind of exit.
  if (c->profile().dimsOnlyDuringDrag && !e.dragging) return;
  c->makeDim();
}

void CustomerDropPlane::onDrop(ov::PointerEvent& e) {
  CustomerCore* c = customer.get();
  // Serving is tied to a single touch: with two fingers down the drop does not reach checkOrder.
  if (!c || !c->profile().servesByDrop || ov::Input::touchCount() > 1) return;
  c->checkOrder(e.pointerDrag.get());
  c->makeDim();
}

CustomerDropPlane* addDropPlane(ov::GameObject* go, int shop) {
  return customerProfile(shop).addDropPlane(go);
}

}  // namespace orchava
