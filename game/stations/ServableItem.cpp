/*
 * Turns taps on a place into single and double actions, and keeps its picture, opacity and tap
 * blocking. The first tap acts at once and opens a timed window; later taps inside it are only
 * counted, and checkMouseDoubleClick acts on the count when the window closes. Setting the item in
 * processing closes that window early. The free functions search lists of customers and places,
 * and keep the taken flags, matched to places by index, in step with what the plates show.
 */
#include "game/stations/ServableItem.h"

#include "engine/motion/Invoke.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/CustomerService.h"

namespace orchava {

namespace {
constexpr const char* kWindowClose = "checkMouseDoubleClick";
}

void ServableItem::CancelMouseDoubleClickInvokeAndSetItemInProcessing() {
  // Clearing the counters alone is not enough: the pending call would find 0 clicks and, with
  // repeatSingleTapOnClose, run singleClick again.
  ov::Invoke::cancel(this, kWindowClose);
  mouseClicksStarted = false;
  mouseClicks = 0;
  isItemInProcess = true;
}

void ServableItem::OnClick() {
  // Counted before the window test, so three quick taps give one singleClick now and one
  // DubleClick at the close.
  ++mouseClicks;
  if (mouseClicksStarted) return;
  // Raised before singleClick, because the test after that call takes a lowered flag to mean that
  // the window was closed meanwhile.
  mouseClicksStarted = true;
  if (policy_.captureOnFirstTap) captureSprite();
  singleClick();
  // Single tap may have served the item, which closes the window at once.
  if (!mouseClicksStarted) return;
  ov::Invoke::after(this, kWindowClose, mouseTimerLimit, [this] { checkMouseDoubleClick(); });
}

std::string ServableItem::itemCode() const { return policy_.codeIsName ? gameObject()->name : gameObject()->tag; }

void ServableItem::checkMouseDoubleClick() {
  // Taken afresh at the close, as the picture may have changed while the window was open.
  if (policy_.captureOnFirstTap || mouseClicks >= 2) captureSprite();
  if (mouseClicks < 2) {
    if (policy_.repeatSingleTapOnClose) singleClick();
  } else {
    DubleClick();
  }
  // Only the tap state is reset; isItemInProcess is left alone, so a guard raised by the action
  // above still holds.
  mouseClicksStarted = false;
  mouseClicks = 0;
}

void ServableItem::resetPlate() {
  if (ov::Image* p = plate.get()) p->sprite = emptySprite();
}

void ServableItem::setTakesTaps(bool on) {
  auto* group = getComponent<ov::CanvasGroup>();
  if (!group) group = gameObject()->addComponent<ov::CanvasGroup>();
  group->blocksRaycasts = on;
}

bool ServableItem::takesTaps() const {
  auto* group = getComponent<ov::CanvasGroup>();
  // A place that was never given a group counts as taking taps.
  return !group || group->blocksRaycasts;
}

bool ServableItem::isEmptied() const {
  const ov::Image* p = plate.get();
  // A place without a plate image counts as emptied too, so repairLostPlaces can release it.
  if (!p || !p->sprite) return true;
  ov::SpriteRef empty = emptySprite();
  return p->sprite == empty || p->spriteName() == "EmptyProduct";
}

void ServableItem::setOpacity(float alpha) {
  auto* group = getComponent<ov::CanvasGroup>();
  if (!group) group = gameObject()->addComponent<ov::CanvasGroup>();
  group->alpha = alpha;
}

float ServableItem::opacity() const {
  auto* group = getComponent<ov::CanvasGroup>();
  return group ? group->alpha : 1.f;
}

void ServableItem::captureSprite() {
  if (ov::Image* s = spriteImage.get()) spr = s->sprite;
}

void ServableItem::clearSpriteImage() {
  if (ov::Image* s = spriteImage.get()) s->sprite = emptySprite();
}

void ServableItem::punchScale(float amount, float duration) {
  punch_.kill();
  // A punch stopped midway leaves the object at an odd scale; starting again from one keeps quick
  // repeats from adding up.
  gameObject()->localScale = ov::Vec3::one();
  punch_ = ov::Tween::punchScale(gameObject(), {amount, amount, amount}, duration).ease(ov::Ease::Linear);
}

void ServableItem::noCustomerNeed() {
  // A shake still running from the tap before ends at rest first, so the place never stays
  // tilted.
  shake_.kill();
  gameObject()->localRotation = 0;
  // The item may go before the shake ends, so the callback holds a Ref and tests it.
  ov::Ref<ServableItem> self = this;
  // Where the guard is left alone, a flight that starts during the shake keeps it.
  shake_ = ov::Tween::shakeRotation(gameObject(), 5, 0.5f).onComplete([self] {
    if (self && self->policy_.shakeClearsGuard) self->ResetItemInProcessing();
  });
}

// The pending window close captures this, so it must not outlive the item.
void ServableItem::onDestroy() { ov::Invoke::cancelAll(this); }

ServableItem* servableOn(const ov::GameObject* go) { return ov::alive(go) ? go->getComponent<ServableItem>() : nullptr; }

ov::GameObject* firstTaker(const std::vector<ov::Ref<ov::GameObject>>& customers, ov::GameObject* item) {
  for (const ov::Ref<ov::GameObject>& ref : customers) {
    ServableCustomer* c = ServableCustomer::on(ref.get());
    if (!c) continue;
    // Written for each customer asked, up to the taker; those later in the list keep the flag they
    // had.
    c->isServingToCustomer = c->isOnSeat && c->CheckOrderInCustomerWishBox(item);
    if (c->isServingToCustomer) return ref.get();
  }
  return nullptr;
}

ServableItem* firstPlaceHolding(const std::vector<ov::Ref<ov::GameObject>>& places, const std::string& code) {
  for (const ov::Ref<ov::GameObject>& p : places)
    if (ServableItem* s = servableOn(p.get()); s && s->itemCode() == code && !s->isItemInProcessing()) return s;
  return nullptr;
}

void repairLostPlaces(const std::vector<ov::Ref<ov::GameObject>>& places, std::vector<bool>& taken) {
  for (std::size_t i = 0; i < places.size() && i < taken.size(); ++i) {
    ov::GameObject* go = places[i].get();
    ServableItem* s = servableOn(go);
    // A place whose item is still flying is not lost: its landing releases it.
    if (!taken[i] || !s || s->isItemInProcessing() || go->tag == ServableItem::kUntagged || !s->isEmptied()) continue;
    // The place is marked taken but its plate shows nothing. Flag, picture and taps change
    // together, so a freed place does not go on taking taps.
    taken[i] = false;
    s->resetPlate();
    s->setTakesTaps(false);
  }
}

bool anyFree(const std::vector<bool>& taken) {
  for (bool t : taken)
    if (!t) return true;
  return false;
}

int firstFree(const std::vector<bool>& taken) {
  for (std::size_t i = 0; i < taken.size(); ++i)
    if (!taken[i]) return int(i);
  // Also the answer when no place is free: both {true, true} and {false, true} give 0, so anyFree
  // has to be asked first.
  return 0;
}

}  // namespace orchava
