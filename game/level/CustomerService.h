#pragma once
// What the shop-floor stations and the serving flight ask of a customer. The stations never hold
// customers: they walk the level manager's `activeCustomers` (scene objects, in arrival order)
// and ask each object's ServableCustomer. The Veg customer (`CustomerController`) implements it:
//
//   class CustomerController : public ov::Component, public ServableCustomer { ... };
//
// An object in `activeCustomers` without a ServableCustomer component wants nothing, so until
// the customers exist every item finds nobody and shakes.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace orchava {

class ServableCustomer {
 public:
  virtual ~ServableCustomer() = default;

  // Seated and able to be served; a customer still walking in, or leaving, is not.
  bool isOnSeat = false;
  // An item is flying to this customer. The serving code sets it on the customer it picks and
  // clears it on every seated customer it passes over.
  bool isServingToCustomer = false;
  // The wish-box entry the flying item aims at (set by CheckOrderInCustomerWishBox).
  ov::Ref<ov::GameObject> customerWishBoxTargetItem;

  // Looks in the active wish-box group for the first entry tagged with the item's tag that is
  // not yet reserved; reserves it, remembers it in customerWishBoxTargetItem and answers true.
  virtual bool CheckOrderInCustomerWishBox(ov::GameObject* item) = 0;
  // The item has landed. A seated customer accepts the first still-required entry with the
  // item's tag (patience + 5 s, bill + the item's price) and, 0.5 s later, releases the item's
  // place with ProductPlacing::givenProductToCustomer(item, its productPlaceId, its tag). A
  // customer that is no longer seated ignores the item.
  virtual void processOrder(ov::GameObject* item) = 0;
  // Whether an item landing now would be accepted: the customer is seated and still wants it.
  virtual bool takesItem(const ov::GameObject*) const { return isOnSeat; }
  // Whether a flight in the given shop may hand to this customer; one of no shop takes any.
  virtual bool servesShop(int) const { return true; }
  // The codes its wish box still shows, in entry order (the idle tap hint counts them).
  virtual void outstandingWishes(std::vector<std::string>&) const {}

  // The customer on a scene object, or null.
  static ServableCustomer* on(const ov::GameObject* go);
};

inline ServableCustomer* ServableCustomer::on(const ov::GameObject* go) {
  if (!ov::alive(go)) return nullptr;
  for (auto& c : go->components())
    if (!c->isDestroyed())
      if (auto* s = dynamic_cast<ServableCustomer*>(c.get())) return s;
  return nullptr;
}

}  // namespace orchava
