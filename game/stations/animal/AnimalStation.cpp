/*
 * Turns taps into single actions and moves inputs between the stations and the hub. OnClick opens
 * a short window and calls singleClick, from which a station can use fetchOnTap to send for an
 * input. When the input arrives, acceptProduct releases its source through the hub, or refuse
 * sends it back.
 */
#include "game/stations/animal/AnimalStation.h"

#include "engine/motion/Invoke.h"
#include "game/stations/StationRoles.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/ProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {
constexpr const char* kWindowClose = "checkMouseDoubleClick";
}

void AnimalTapTarget::onPointerDown(ov::PointerEvent& /*e*/) { OnClick(); }

void AnimalTapTarget::OnClick() {
  ++mouseClicks;
  if (mouseClicksStarted) return;
  // Set before the actions run, so a tap they trigger on this target is only counted. With a limit
  // of 0.2, taps at 0 and 0.1 give one action and a tap at 0.25 gives a second.
  mouseClicksStarted = true;
  firstTap();
  singleClick();
  ov::Invoke::after(this, kWindowClose, mouseTimerLimit, [this] { checkMouseDoubleClick(); });
}

void AnimalTapTarget::checkMouseDoubleClick() {
  mouseClicksStarted = false;
  mouseClicks = 0;
}

// The pending window callback captures this, so it must not outlive the component.
void AnimalTapTarget::onDestroy() { ov::Invoke::cancelAll(this); }

bool AnimalTapTarget::fetchInput(const std::string& code) {
  ProductController* h = hub.get();
  if (!h) return false;
  // Once a plate holds the code its answer is final: if it cannot send the item, the basket is not
  // tried.
  if (auto* plate = dynamic_cast<AnimalItemDrag*>(firstPlaceHolding(h->totalPlates, code)))
    return plate->ServeItemToMachine(gameObject());
  return h->CheckBasketProduct(code, gameObject());
}

void AnimalTapTarget::fetchOnTap(bool busy, const char* busyToast, bool hasRoom, const char* fullToast,
                                 const std::string& input, bool& fetching) {
  // Busy is tested before room, so a station that is both busy and full shows only the busy toast.
  if (busy) {
    playToast(this, busyToast);
    return;
  }
  if (!hasRoom) {
    playToast(this, fullToast);
    return;
  }
  if (fetchInput(input)) fetching = true;
}

void AnimalTapTarget::acceptProduct(ov::GameObject* givenProduct) {
  ProductController* h = hub.get();
  if (!h || !ov::alive(givenProduct)) return;
  // A basket tray carries no AnimalItemDrag, which is how it escapes the release.
  if (auto* item = givenProduct->getComponent<AnimalItemDrag>())
    h->givenProductComplete(givenProduct, item->productPlaceId, givenProduct->tag);
}

void AnimalTapTarget::refuse(ov::GameObject* givenProduct) {
  if (ProductController* h = hub.get()) h->giveBack(givenProduct);
}

void AnimalTapTarget::markHintShown(const std::string& hint) {
  if (ProductController* h = hub.get()) h->anmlUnlock.hints->SetTapHintShownStatus(hint);
}

void AnimalTapTarget::tapSound() {
  services::sounds().playTapSound();
}

// Flags from open upwards are left as they were, so the row must start out all true: four taken
// places with open 2 become free, free, taken, taken. Flags below open are cleared even if an item
// holds the place.
void openPlaces(std::vector<bool>& taken, int open) {
  for (std::size_t i = 0; i < taken.size(); ++i)
    if (int(i) < open) taken[i] = false;
}

}  // namespace orchava
