/*
 * Turns the code of a wanted made item, or of a total, into a tap hint on the station that moves
 * the order forward. point() sorts the code into a family. Bowls and barbecues look for a finished
 * item first and then for the station that can start one, while cakes and juices go straight to
 * their machine. The searches take the first shown station in list order, so the opening order of
 * the lists decides which of several equal stations is pointed at.
 */
#include "game/stations/fruit/FruitHints.h"

#include <algorithm>

#include "game/stations/fruit/BBQStick.h"
#include "game/stations/fruit/CakeOven.h"
#include "game/stations/fruit/FruitCutter.h"
#include "game/stations/fruit/FruitJuiceMachine.h"

namespace orchava {

namespace {

// The order counts for "TotalBowls": a shown ABowl is tried before an AMBowl, wherever the two
// stand in the station list.
const char* const kBowls[] = {"ABowl", "AMBowl", "AGBowl", "AMGBowl", "MBowl", "MGBowl", "GBowl"};
const char* const kBarbecues[] = {"ABq", "MBq", "BBq"};
const char* const kCakes[] = {"Cake", "GCake", "BCake", "GBCake"};
const char* const kJuices[] = {"MJuice", "GJuice", "BJuice"};

template <std::size_t N>
bool isOneOf(const std::string& code, const char* const (&codes)[N]) {
  return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return code == c; });
}

// The first shown station of a list that meets the test.
template <class T, class Test>
T* first(const std::vector<ov::Ref<T>>& list, Test test) {
  // The shown test runs before the dereference, so `test` may rely on a live station.
  for (const ov::Ref<T>& s : list)
    if (ov::shown(s) && test(*s)) return s.get();
  return nullptr;
}

}  // namespace

void FruitMadeItemHints::point(TapHints& hints, const std::string& code) {
  if (isOneOf(code, kBowls)) {
    SaladBowl* ready = first(s_.bowls, [&](const SaladBowl& b) { return b.gameObject()->tag == code; });
    // A full bowl whose hint cannot be shown does not end the search; an empty bowl is tried
    // instead.
    if (!(ready && hints.showHintOf(ready->gameObject()))) emptyBowl(hints);
  } else if (isOneOf(code, kBarbecues)) {
    barbecue(hints, code, 1);
  } else if (isOneOf(code, kCakes) || code == "TotalCakes") {
    freeOven(hints);
  } else if (isOneOf(code, kJuices) || code == "TotalJuices") {
    freeJuiceMachine(hints);
  } else if (code == "WBottle") {
    hints.showHintOf(s_.waterBottles.get());
  } else if (code == "TotalBowls") {
    for (const char* bowl : kBowls)
      if (SaladBowl* b = first(s_.bowls, [&](const SaladBowl& x) { return x.gameObject()->tag == bowl; }))
        if (hints.showHintOf(b->gameObject())) return;
    emptyBowl(hints);
  } else if (code == "TotalBBQs") {
    // One plate is tried per code, and the loop goes on to the next code when that plate's hint is
    // not shown.
    for (const char* bq : kBarbecues)
      if (BBQStick* p = first(s_.bqPlates, [&](const BBQStick& x) { return x.gameObject()->tag == bq; }))
        if (hints.showHintOf(p->gameObject())) return;
    // Starting at 2 skips the plate search, so the code passed here is not looked at.
    barbecue(hints, "", 2);
  }
}

void FruitMadeItemHints::barbecue(TapHints& hints, const std::string& code, int from) {
  auto idle = [](const BBQStick& b) { return !b.isMachineActive; };
  auto readyIdle = [&](const BBQStick& b) { return b.isReady && idle(b); };
  auto emptyIdle = [&](const BBQStick& b) { return b.isEmpty && idle(b); };
  if (from <= 1)
    if (BBQStick* p = first(s_.bqPlates, [&](const BBQStick& b) { return b.gameObject()->tag == code; })) {
      // The chain ends at a matching plate even when its hint is not shown: the item is already
      // made, so cooking another is not suggested.
      hints.showHintOf(p->gameObject());
      return;
    }
  // A ready grill waits for a free plate; nothing else is worth a tap meanwhile.
  if (BBQStick* grill = first(s_.grills, readyIdle)) {
    if (first(s_.bqPlates, emptyIdle)) hints.showHintOf(grill->gameObject());
    return;
  }
  // Unlike a ready grill, a ready stick with no free grill does not end the chain; the search goes
  // on to an empty stick that can be filled meanwhile.
  if (BBQStick* stick = first(s_.sticks, readyIdle); stick && first(s_.grills, emptyIdle)) {
    hints.showHintOf(stick->gameObject());
    return;
  }
  if (BBQStick* stick = first(s_.sticks, [&](const BBQStick& b) {
        return emptyIdle(b) && !ov::shown(b.fruitSelectPopup.get());
      }))
    hints.showHintOf(stick->gameObject());
}

bool FruitMadeItemHints::emptyBowl(TapHints& hints) {
  // Asking for the hint object inside the test lets the search pass a bowl that has none and reach
  // a later one.
  SaladBowl* b = first(s_.bowls, [&](const SaladBowl& x) {
    return hints.hintOf(x.gameObject()) && x.isEmpty && !ov::shown(x.fruitSelectPopup.get()) && !x.isMachineActive;
  });
  return b && hints.showHintOf(b->gameObject());
}

bool FruitMadeItemHints::freeOven(TapHints& hints) {
  CakeOven* o = s_.oven.get();
  // The shown test comes first because the later tests dereference `o`. A cake needs both a free
  // place and a free plate.
  if (!ov::shown(s_.oven) || !hints.hintOf(o->gameObject()) || ov::shown(o->cakeSelectPopup.get()) || o->isMachineActive ||
      !o->getFreePlaceStatus() || !o->getFreePlateStatus())
    return false;
  return hints.showHintOf(o->gameObject());
}

bool FruitMadeItemHints::freeJuiceMachine(TapHints& hints) {
  FruitJuiceMachine* j = s_.juice.get();
  // isPreparingJuice holds the hint back while a juice is being made, even if another glass place
  // is free.
  if (!ov::shown(s_.juice) || !hints.hintOf(j->gameObject()) || j->isMachineActive || ov::shown(j->fruitSelectPopup.get()) ||
      j->isPreparingJuice || !j->getFreeStatus())
    return false;
  return hints.showHintOf(j->gameObject());
}

}  // namespace orchava
