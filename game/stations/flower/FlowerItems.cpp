/*
 * Carries out what a tap on a Flower item leads to: a serve to a customer, a throw into the
 * dustbin, or nothing. singleClick runs the tests and the hooks of the item's class, then
 * serveItem looks for a customer; DubleClick checks the row's dump gate and aims at the bin. Both
 * mark the item as in process, record its picture, empty the station and start the flight, in that
 * order. The mark blocks further taps until the station is reset or returnToPlace undoes the
 * serve. Thrown items end in FlowerDustbin::acceptProduct, which charges the price and reports to
 * the hub.
 */
#include "game/stations/flower/FlowerItems.h"

#include "engine/core/Log.h"
#include "engine/motion/Invoke.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/anim/Animator.h"
#include "game/level/LevelScore.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/level/CustomerService.h"
#include "game/stations/StationRoles.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

using G = FlowerDumpGate;

// How the five Flower item classes differ in the protocol. (Whether a class asks the customer
// through checkPreOrder or the wish box directly makes no difference: both test the seat first.)
constexpr FlowerServeRow kRows[] = {
    //  kind               idle   popup  taps-off dump
    {"FlowerItemDrag", true, true, true, G::Always},
    {"GiftCard", true, false, false, G::Never},
    {"ABokeh", true, true, true, G::MakerHelps},
    {"FlowerBokeh", true, false, false, G::NoHelp},
    {"FlowerVaseBokeh", false, false, false, G::Always},
};


FlowerProductController* hub(const ov::Component* from) { return flowerParts(from).hub.get(); }

// Returned by reference from helps(), so it has to outlive each call; it holds no state and can be
// shared by all items.
NoFlowerHelps noHelps;

}  // namespace

// The kind must match a table entry exactly. An unknown one is logged and gets the first row, that
// of FlowerItemDrag, so the caller's row pointer is never null.
const FlowerServeRow& flowerServeRow(const std::string& kind) {
  for (const FlowerServeRow& r : kRows)
    if (kind == r.kind) return r;
  ov::Debug::logError("No Flower serving row for " + kind);
  return kRows[0];
}

FlowerServable::FlowerServable(const char* kind) : ServableItem(kPolicy), row_(&flowerServeRow(kind)) {}

void FlowerServable::awake() {
  if (ov::GameObject* lock = lockObject.get()) lock->setActive(false);
}

void FlowerServable::onPointerDown(ov::PointerEvent& /*e*/) {
  if (takesTaps()) OnClick();
}

ov::SpriteRef FlowerServable::emptySprite() const { return flowerEmptySprite(this); }

FlowerShopGameManager* FlowerServable::manager() const { return flowerParts(this).manager.get(); }

FlowerHelps& FlowerServable::helps() const {
  FlowerProductController* h = hub(this);
  return h && h->flowerUnlock ? *h->flowerUnlock : noHelps;
}

// The order matters to the hooks: a tap held by a help stops before either of them, beforeGuard
// also runs for an item already in process, and afterGuard runs only for a tap that goes through.
void FlowerServable::singleClick() {
  if (row_->idleReset) resetIdleTapHint(this);
  if (tapHeld()) return;
  beforeGuard();
  if (isItemInProcess) return;
  afterGuard();
  services::sounds().playTapSound();
  if (row_->hidesSelectPopup)
    if (FlowerShopGameManager* m = manager(); m && m->selectPopup) m->selectPopup->setActive(false);
  if (tapInstead()) return;
  serveItem();
}

bool FlowerServable::serveItem() {
  FlowerShopGameManager* m = manager();
  if (m) {
    // The search stops at the first taker. With customers A, B and C where B is the first seated
    // one who wants the item, A's serving flag is cleared, B's is set and C is not visited.
    for (const ov::Ref<ov::GameObject>& ref : m->activeCustomers) {
      ov::GameObject* go = ref.get();
      ServableCustomer* c = ServableCustomer::on(go);
      if (!c) continue;
      if (c->isOnSeat && c->CheckOrderInCustomerWishBox(gameObject())) {
        c->isServingToCustomer = true;
        CancelMouseDoubleClickInvokeAndSetItemInProcessing();
        if (row_->tapsOffOnServe) setTakesTaps(false);
        onServed();
        setImage();
        fly(go);
        return true;
      }
      c->isServingToCustomer = false;
    }
  }
  noCustomerNeed();
  onNoTaker();
  return false;
}

// The picture must be recorded before the station is cleared: fly and returnToPlace both use spr,
// which would otherwise hold the empty picture.
void FlowerServable::setImage() {
  recordFlightPicture();
  clearSpriteImage();
}

// Reverses the three effects of a serve: the cleared picture, the taps switched off and the
// in-process mark. If the mark stayed, singleClick would ignore the item from then on.
void FlowerServable::returnToPlace() {
  if (ov::Image* s = spriteImage.get()) s->sprite = spr;
  setTakesTaps(true);
  ResetItemInProcessing();
}

bool FlowerServable::fly(ov::GameObject* target) {
  FlowerShopGameManager* m = manager();
  ServingFlight* f = m ? m->getComponent<ServingFlight>() : nullptr;
  if (!f) return false;
  return f->makeMoveAnimation(f->nextImage(), spr, gameObject(), target);
}

void FlowerServable::DubleClick() {
  if (row_->idleReset) resetIdleTapHint(this);
  FlowerShopGameManager* m = manager();
  if (isItemInProcess || !m || !m->isGameStarted) return;
  switch (row_->dump) {
    case G::Never: return;
    case G::NoHelp:
      if (helps().isAnyHelpShowing()) return;
      break;
    case G::MakerHelps:
      if (helps().isLevel3HelpShowing() || helps().isLevel9HelpShowing() || helps().isLevel12HelpShowing()) return;
      break;
    case G::Always: break;
  }
  ov::GameObject* bin = m->flowerDustbin.get();
  // Tested before the item is marked and cleared, so that without a bin it stays on its station
  // and can still be served.
  if (!bin) return;
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  onThrown();
  setImage();
  fly(bin);
}

// --- the flower on a table plate ---

void FlowerItemDrag::afterGuard() { helps().disabelIcon(1, "Disable Item Drag Help"); }

// The target is already chosen by the bouquet place, so no customer is asked. The in-process mark
// also keeps the flower from being picked for a second bouquet while it flies.
void FlowerItemDrag::ServeItemToMachine(ov::GameObject* target) {
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  setImage();
  fly(target);
}

// --- the card station ---

// The card flies and comes back as the tray shows it.
void GiftCard::recordFlightPicture() {
  // When the station shows no picture, the one looked up for the card's code is used, so spr does
  // not depend on the tray's state.
  ov::Image* shown = spriteImage.get();
  spr = shown && shown->sprite ? shown->sprite : flowerSprite(this, kCode);
}

void GiftCard::onServed() { helps().disabelIcon(12, "Disable Gift Card Help"); }

void GiftCard::resetGiftCard() {
  if (ov::Image* tray = gCarObj.get()) tray->sprite = emptyProduct;
  setTakesTaps(true);
  // The name is the code a customer's wish is matched against, so it is restored with the taps
  // before the next serve.
  gameObject()->name = kCode;
}

// --- the bouquet maker's slot ---

bool ABokeh::tapHeld() {
  // These are the same three helps that DubleClick tests for this class, so a single and a double
  // tap are held back together.
  return helps().isLevel3HelpShowing() || helps().isLevel9HelpShowing() || helps().isLevel12HelpShowing();
}

void ABokeh::beforeGuard() { helps().disabelIcon(1, "Disable ABq1 Help"); }

// productPlaceId is the index into the maker's freeSlots. The slot stays hidden until fillFlowers
// shows it again, which also keeps the tap hint off it.
void ABokeh::resetAbq() {
  if (BoquetMaking* maker = flowerParts(this).maker.get()) maker->resetAbq(productPlaceId);
  gameObject()->setActive(false);
}

// --- the dustbin ---

void FlowerDustbin::acceptProduct(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  // The price is read before the hub is told, because freeing a bouquet place sets its price to 0
  // and its name back to the default. A price of 30 shows as "-30", and without a price controller
  // the label reads "-0".
  int price = 0;
  if (FlowerPriceController* prices = flowerParts(this).prices.get()) price = prices->getPrice(item->name, item);
  if (gameObject()->childCount() > 0)
    if (auto* label = gameObject()->child(0)->getComponent<ov::Text>()) label->text = "-" + std::to_string(price);
  if (LevelScore* score = ShopContext::managerPartOf<LevelScore>(this)) score->decreaseScore(price);
  if (FlowerProductController* h = hub(this)) h->givenProductComplete(item, item->tag);
  setOpen(false);
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Dustbin");
  // Another item may land while the last punch is still running. Ending that one and restoring
  // full scale lets the new punch start from the normal size instead of a squeezed one.
  punch_.kill();
  gameObject()->localScale = ov::Vec3::one();
  punch_ = ov::Tween::punchScale(gameObject(), {0, -0.5f, 0}, 2.0f).ease(ov::Ease::Linear);
}

void FlowerDustbin::setOpen(bool open) {
  isOpen = open;
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(open);
}

void FlowerDustbin::onPointerEnter(ov::PointerEvent& e) {
  if (e.dragging) setOpen(true);
}

void FlowerDustbin::onPointerExit(ov::PointerEvent& /*e*/) { setOpen(false); }

// A drop counts only if the bin was opened by a dragging pointer entering it. Items that arrive by
// flight go straight to acceptProduct and need no open bin.
void FlowerDustbin::onDrop(ov::PointerEvent& e) {
  if (isOpen) {
    services::sounds().playDustbinSound();
    acceptProduct(e.pointerDrag.get());
  }
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

}  // namespace orchava
