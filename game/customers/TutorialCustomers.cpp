/*
 * Seats the tutorial's customers one at a time, using the seats and pooled customers of the
 * spawner on the same object. The arrival routine waits for room, fills in a customer, shows it
 * and enters it in the spawner's list and counts as well as in `inShop_`. From then on `update`
 * drops from `inShop_` whoever no longer waits, and `levelStarted` reads what is left.
 */
#include "game/customers/TutorialCustomers.h"

#include <algorithm>

#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"

namespace orchava {

namespace {

bool stillWaiting(const ov::Ref<ov::GameObject>& r) { return waitingInShop(r.get()); }

}  // namespace

CustomerSpawner* TutorialCustomers::spawner() const { return getComponent<CustomerSpawner>(); }

// One that has got up is an ordinary leaving customer from then on (and its pooled object may
// serve a regular customer later).
void TutorialCustomers::update() { std::erase_if(inShop_, [](const auto& r) { return !stillWaiting(r); }); }

// Tests each entry again, as one may have got up since the last `update`.
int TutorialCustomers::inPlay() const {
  return int(std::count_if(inShop_.begin(), inShop_.end(), stillWaiting));
}

void TutorialCustomers::levelStarted() {
  CustomerSpawner* sp = spawner();
  if (!sp) return;
  // Adds to the count, so one call belongs to each level start: 10 level customers with 2 tutorial
  // ones waiting make 12.
  sp->ServableCustomersCount += inPlay();
  sp->showServableCount();
}

void TutorialCustomers::createHelpCustomers() { startRoutine(createHelpCustomer()); }

ov::Routine TutorialCustomers::createHelpCustomer() {
  for (int i = 0; i < showEnterFarmHelpAfterNoOfCustomer; ++i) {
    // A full counter or pool waits for a seat and a customer to come free.
    co_await ov::until([this] {
      CustomerSpawner* sp = spawner();
      return !sp || (sp->checkAvailableSeats() && sp->checkAvailableCustomers());
    });
    // The wait also ends when the spawner is gone, hence the second look. Nothing suspends from
    // here until the customer is seated, so no other routine takes the seat in between.
    CustomerSpawner* sp = spawner();
    if (!sp) co_return;
    int seat = sp->getFreeSeet();
    int index = sp->getFreeCustomer();
    CustomerCore* c = sp->customerAt(index);
    if (seat < 0 || !c) co_return;
    ov::GameObject* go = c->gameObject();
    c->customerID = index;
    c->seatID = seat;
    ov::Vec2 seatAt = sp->totalSeatPositions[std::size_t(seat)];
    c->customerSeat = {seatAt.x, seatAt.y, 0};
    auto [entry, direction] = sp->CustomerCreatingPosition();
    ov::Vec2 from = sp->createPositions[std::size_t(entry)];
    go->localPosition = {from.x, from.y, 0};
    c->direction = direction;
    sp->assaignHelpProduct(*c, 1, item);
    c->customerPatienceTime = 1;
    c->stopTime = true;
    go->setActive(true);
    sp->totalActiveCustomers.push_back(go);
    ++sp->customersOnTable;
    inShop_.push_back(go);
    ++sp->ServableCustomersCount;
    sp->showServableCount();
    co_await ov::seconds(2);
    co_await ov::nextFrame();
  }
}

}  // namespace orchava
