/*
 * Keeps the crop counts of a shop's baskets and brings label, tray and picture into line with them
 * through redraw. Harvests enter by collect and crops leave by takeOne; giveBack undoes a removal
 * for whatever object was refused, basket or place. Code that changes a count by another way must
 * call redraw itself.
 */
#include "game/stations/BasketHub.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/Feedback.h"
#include "game/level/ServingFlight.h"

namespace orchava {

BasketHub::BasketHub(const std::vector<std::string>& codes) {
  baskets_.reserve(codes.size());
  for (const std::string& c : codes) {
    Basket b;
    b.code = c;
    baskets_.push_back(std::move(b));
  }
}

Basket* BasketHub::basket(const std::string& code) {
  for (Basket& b : baskets_)
    if (b.code == code) return &b;
  return nullptr;
}

const Basket* BasketHub::basket(const std::string& code) const {
  for (const Basket& b : baskets_)
    if (b.code == code) return &b;
  return nullptr;
}

bool BasketHub::collect(const std::string& code, int amount) {
  Basket* b = basket(code);
  if (!b) return false;
  // With capacity 10 and count 8, a harvest of 2 fits; one of 3 is refused and the count stays 8.
  if (!hasRoom(*b, amount)) {
    harvestRefused(*b);
    return false;
  }
  b->count += amount;
  redraw(*b);
  return true;
}

bool BasketHub::takeOne(const std::string& code) {
  Basket* b = basket(code);
  if (!b || b->count < 1) return false;
  b->count -= 1;
  redraw(*b);
  hop(*b);
  return true;
}

void BasketHub::hop(const Basket& b) {
  // The scene gives the hub its hop; a hub without one keeps its baskets still.
  if (auto* fx = getComponent<ItemTweenAnimations>()) fx->basketJump(b.tray.get());
}

bool BasketHub::giveOneBack(const std::string& code) {
  Basket* b = basket(code);
  if (!b) return false;
  // The count can pass the capacity: if a harvest filled the basket to 10 of 10 meanwhile, this
  // makes 11, and hasRoom refuses harvests until crops leave.
  b->count += 1;
  redraw(*b);
  return true;
}

Basket* BasketHub::basketOfObject(const ov::GameObject* go) {
  if (!go) return nullptr;
  for (Basket& b : baskets_)
    if (b.tray.get() == go) return &b;
  return nullptr;
}

void BasketHub::giveBack(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  if (Basket* b = basketOfObject(item)) {
    giveOneBack(b->code);
    // redraw only hides a tray, so one hidden at count 0 has to be shown here.
    if (ov::GameObject* tray = b->tray.get(); tray && hidesWhenEmpty) tray->setActive(true);
    return;
  }
  if (ReturningItem* r = returningOn(item)) r->returnToPlace();
}

void BasketHub::redraw(const Basket& b, bool label) const {
  if (ov::Text* t = b.countText.get(); t && label) t->text = countLabel(b);
  ov::GameObject* tray = b.tray.get();
  // Comes before the drawsFill test, so an empty tray hides even where its picture is left alone.
  if (tray && hidesWhenEmpty && b.count < 1) tray->setActive(false);
  if (!drawsFill(b)) return;
  auto* img = tray ? tray->getComponent<ov::Image>() : nullptr;
  if (img && emptyPicture && b.count < 1) {
    img->sprite = emptyPicture;
    return;
  }
  if (!img || b.sprites.empty()) return;
  std::size_t i = fillIndex(b);
  // An index past the end shows the last picture: of 4 sprites, index 6 gives sprite 3.
  img->sprite = b.sprites[i < b.sprites.size() ? i : b.sprites.size() - 1];
}

}  // namespace orchava
