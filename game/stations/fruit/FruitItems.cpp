/*
 * Carries a finished Fruit item from a tap to a customer, a machine or the dustbin. Each way out
 * follows the same order: the in-process guard goes up, the picture is saved in `spr`, the object
 * is emptied, and a flight carries the saved picture. If no flight starts, returnToPlace() undoes
 * those steps. The dustbin takes items by flight or by drop, charges their price to the score and
 * tells the hub that the item is used up.
 */
#include "game/stations/fruit/FruitItems.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ShopContext.h"
#include "game/level/fruit/FruitShopGameManager.h"
#include "game/level/CustomerService.h"
#include "game/stations/StationRoles.h"
#include "game/stations/fruit/FruitLookups.h"
#include "game/stations/fruit/FruitProductController.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {

// How the Fruit item classes differ in the protocol. (Whether a class asks the customer through
// checkPreOrder or the wish box directly makes no difference: both test the seat first, mark
// the customer chosen and clear the mark of each one passed over.)
constexpr FruitServeRow kRows[] = {
    //  kind              sound  popup  off-served off-dumped dump-sound
    {"FruitItemDrag", true, true, true, true, true},
    {"FruitBottle", false, false, false, false, false},
    {"SaladBowl", true, false, false, false, true},
    // A glass, cake plate or barbecue plate served takes no taps until it is freed: its item is
    // paid once.
    {"FruitJuiceGlass", true, false, true, false, true},
    {"CakePlate", true, false, true, false, true},
    {"BBQStick", true, false, true, true, true},
};


// The tags and names a dragged object opens the bin with.
constexpr const char* kBinTags[] = {"Apple", "Mango", "Grape", "Banana", "Berrys", "RCake", "WBottle",
                                    "ABowl", "MBowl", "GBowl", "AMBowl", "AGBowl", "MGBowl", "AMGBowl",
                                    "MJuice", "GJuice", "BJuice", "Cake", "GCake", "BCake", "GBCake",
                                    "ABq", "MBq", "BBq", "AMBq", "ABBq", "MBBq", "AMBBq"};
// These are compared with the object's name, the list above with its tag; a match in either one
// opens the bin.
constexpr const char* kBinNames[] = {"AC", "MC", "BC", "APBq", "MPBq", "BPBq", "AMPBq", "ABPBq", "MBPBq", "AMBPBq",
                                     "DAPBq", "DMPBq", "DBPBq", "DAMPBq", "DABPBq", "DMBPBq", "DAMBPBq"};

template <std::size_t N>
bool listed(const char* const (&list)[N], const std::string& s) {
  // `s` is a std::string, so the comparison is by text and not by pointer.
  return std::any_of(std::begin(list), std::end(list), [&](const char* c) { return s == c; });
}

}  // namespace

// The returned reference points into the static table, which is why FruitServable can keep its
// address for life. An unknown kind is logged and gets the FruitItemDrag row.
const FruitServeRow& fruitServeRow(const std::string& kind) {
  for (const FruitServeRow& r : kRows)
    if (kind == r.kind) return r;
  ov::Debug::logError("No Fruit serving row for " + kind);
  return kRows[0];
}

FruitShopGameManager* fruitManager(const ov::Component* c) {
  ShopContext* ctx = ShopContext::of(c);
  // The cast gives null when the scene's manager is of another type, so callers have to test the
  // result.
  return ctx ? dynamic_cast<FruitShopGameManager*>(ctx->manager.get()) : nullptr;
}

bool fruitFly(const ov::Component* c, ov::GameObject* from, const ov::SpriteRef& picture, ov::GameObject* to) {
  FruitShopGameManager* m = fruitManager(c);
  ServingFlight* f = m ? m->getComponent<ServingFlight>() : nullptr;
  // False covers a missing manager and a missing ServingFlight as well as a flight that was
  // refused. The caller has usually emptied the object by then and must put the picture back.
  return f && f->makeMoveAnimation(f->nextImage(), picture, from, to);
}

int fruitMainLevel(const ov::Component* c) {
  FruitShopGameManager* m = fruitManager(c);
  // Level 0 fails any "above level N" test with N of 0 or more, so without a manager such gates
  // stay shut.
  return m ? m->figures().mainLevel : 0;
}

// --- the protocol --------------------------------------------------------------------------------

FruitServable::FruitServable(const char* kind) : ServableItem(kPolicy), row_(&fruitServeRow(kind)) {}

void FruitServable::onPointerDown(ov::PointerEvent& /*e*/) {
  if (takesTaps()) OnClick();
}

ov::SpriteRef FruitServable::emptySprite() const {
  FruitProductController* hub = fruitPrdCtrl.get();
  FruitSpriteController* s = hub ? hub->fruitSprtCtrl.get() : nullptr;
  return s ? s->emptySprite : nullptr;
}

FruitShopGameManager* FruitServable::manager() const { return fruitManager(this); }

void FruitServable::singleClick() {
  resetIdleTapHint(this);
  // This precedes the sound and the popup, so a tap on an item already on its way has no effect
  // beyond resetting the idle hint.
  if (isItemInProcess) return;
  if (row_->tapSound)
    services::sounds().playTapSound();
  // The open popup is closed before tapInstead() runs, because that step may open a popup of its
  // own; the other order could close it again.
  if (row_->hidesSelectPopup)
    if (FruitShopGameManager* m = manager(); m && m->selectPopup) m->selectPopup->setActive(false);
  if (tapInstead()) return;
  serveItem();
}

bool FruitServable::serveItem() {
  if (FruitShopGameManager* m = manager()) {
    for (const ov::Ref<ov::GameObject>& ref : m->activeCustomers) {
      ov::GameObject* go = ref.get();
      ServableCustomer* c = ServableCustomer::on(go);
      if (!c) continue;
      // The seat is tested first, so the wish box of a customer still walking is not asked. The
      // result is written to the mark either way, which clears an old mark on a customer who is
      // passed over.
      c->isServingToCustomer = c->isOnSeat && c->CheckOrderInCustomerWishBox(gameObject());
      if (!c->isServingToCustomer) continue;
      // The guard goes up before the flight starts, so a further tap cannot send the same item
      // twice.
      CancelMouseDoubleClickInvokeAndSetItemInProcessing();
      if (row_->tapsOffOnServe) setTakesTaps(false);
      // Must come before fly(), which sends the picture that setImage() saves in `spr`.
      setImage();
      if (!fly(go)) returnToPlace();
      return true;
    }
  }
  // Reached when there is no manager or when no seated customer wants the item.
  noCustomerNeed();
  return false;
}

ov::SpriteRef FruitServable::flightPicture() const {
  const ov::Image* s = spriteImage.get();
  return s ? s->sprite : nullptr;
}

void FruitServable::setImage() {
  // The picture is saved before the object is cleared; the other way round, the empty picture
  // would fly and would also be what returnToPlace() restores.
  spr = flightPicture();
  clearSpriteImage();
}

bool FruitServable::fly(ov::GameObject* target) { return fruitFly(this, gameObject(), spr, target); }

void FruitServable::DubleClick() {
  resetIdleTapHint(this);
  FruitShopGameManager* m = manager();
  // These tests and the bin test below come before any change, so a refused double tap leaves the
  // picture, taps and guard as they were.
  if (isItemInProcess || !m || !m->isGameStarted || !mayDump()) return;
  ov::GameObject* bin = m->fruitDustbin.get();
  if (!bin) return;
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  if (row_->dumpSound)
    services::sounds().playTapSound();
  if (row_->tapsOffOnDump) setTakesTaps(false);
  setImage();
  if (!fly(bin)) returnToPlace();
}

// When this returns false the item is already back in place, so the caller has nothing to undo.
bool FruitServable::ServeItemToMachine(ov::GameObject* station) {
  CancelMouseDoubleClickInvokeAndSetItemInProcessing();
  setImage();
  if (fly(station)) return true;
  returnToPlace();
  return false;
}

void FruitServable::returnToPlace() {
  // Relies on `spr` still holding what the last setImage() saved, so it belongs after a send and
  // not on an untouched item.
  if (ov::Image* s = spriteImage.get()) s->sprite = spr;
  setTakesTaps(true);
  ResetItemInProcessing();
}

// --- water bottles -------------------------------------------------------------------------------

void FruitBottle::resetBottle() {
  ov::Debug::log("Reset water bottle");
  // wBottle is also the picture a bottle flies with, so the tray shows again what was sent.
  if (ov::Image* s = spriteImage.get()) s->sprite = wBottle;
  setTakesTaps(true);
}

// --- the dustbin ---------------------------------------------------------------------------------

bool FruitDustbin::takes(const ov::GameObject* dragged) {
  // The alive test comes first because a pointer can drag nothing. An object tagged "Cake" passes
  // by its tag, one named "APBq" by its name.
  return ov::alive(dragged) && (listed(kBinTags, dragged->tag) || listed(kBinNames, dragged->name));
}

void FruitDustbin::acceptProduct(ov::GameObject* item) {
  if (!ov::alive(item)) return;
  FruitProductController* hub = prdCtrl.get();
  FruitPriceController* prices = hub ? hub->fruitPriceCtrl.get() : nullptr;
  // The price is looked up before the hub is told the item is used up, since that can reset the
  // station which held it. Without a price list the price is 0 and the label reads "-0"; a price
  // of 15 reads "-15".
  int price = prices ? prices->getPrice(item) : 0;
  if (ov::GameObject* first = gameObject()->child(0))
    if (auto* label = first->getComponent<ov::Text>()) label->text = "-" + std::to_string(price);
  stationHost(this).decreaseScore(price);
  if (hub) hub->givenProductComplete(item, item->tag);
  closeDustbin();
  if (auto* a = getComponent<ov::Animator>()) a->setTrigger("Dustbin");
  // A second item may land while the bin still bounces. The old tween is stopped and the scale set
  // back to one, so the new punch does not start from a squashed size.
  punch_.kill();
  gameObject()->localScale = ov::Vec3::one();
  punch_ = ov::Tween::punchScale(gameObject(), {0, -0.5f, 0}, 2.0f).ease(ov::Ease::Linear);
}

void FruitDustbin::OpenSprite(ov::GameObject* dragged) {
  if (takes(dragged)) openDustbin();
}

void FruitDustbin::openDustbin() {
  isOpen = true;
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinOpenSprite;
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(true);
}

void FruitDustbin::closeDustbin() {
  if (ov::GameObject* fx = animalDustbinFx.get()) fx->setActive(false);
  isOpen = false;
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

void FruitDustbin::onPointerEnter(ov::PointerEvent& e) {
  // A pointer that passes over without dragging leaves the bin shut.
  if (e.dragging) OpenSprite(e.pointerDrag.get());
}

void FruitDustbin::onPointerExit(ov::PointerEvent& /*e*/) { closeDustbin(); }

void FruitDustbin::onDrop(ov::PointerEvent& e) {
  // isOpen is set when a dragged item the bin takes enters it, so a drop of anything else is
  // ignored here.
  if (isOpen) {
    services::sounds().playDustbinSound();
    acceptProduct(e.pointerDrag.get());
  }
  if (auto* img = getComponent<ov::Image>()) img->sprite = dustbinCloseSprite;
}

}  // namespace orchava
