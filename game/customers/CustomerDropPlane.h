#pragma once
// The drop plane over a customer: while a drag passes over it the wish-box entry that wants the
// dragged object is enlarged and the customer drawn at full brightness; when the drag leaves
// they return to normal; a drop serves the object to the customer (not in the Veg shop). A drag
// that begins on the plane does nothing. The five shops' planes (ProductPanel, AnimalProductPlane,
// FruitProductPlane, FlowerProductPlane, GrainProductPlane) are this one class.
#include "engine/core/Object.h"
#include "engine/input/Events.h"

namespace orchava {

class CustomerCore;

class CustomerDropPlane : public ov::Component, public ov::IPointerEnterHandler, public ov::IPointerExitHandler,
                          public ov::IDropHandler, public ov::IBeginDragHandler, public ov::IDragHandler,
                          public ov::IEndDragHandler {
 public:
  ov::Ref<CustomerCore> customer;

  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;
  void onBeginDrag(ov::PointerEvent&) override {}
  void onDrag(ov::PointerEvent&) override {}
  void onEndDrag(ov::PointerEvent&) override {}
};

class ProductPanel : public CustomerDropPlane {};
class AnimalProductPlane : public CustomerDropPlane {};
class FruitProductPlane : public CustomerDropPlane {};
class FlowerProductPlane : public CustomerDropPlane {};
class GrainProductPlane : public CustomerDropPlane {};

// The shop's drop-plane class on a new object.
CustomerDropPlane* addDropPlane(ov::GameObject* go, int shop);

}  // namespace orchava
