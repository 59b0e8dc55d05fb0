/*
 * Builds a bouquet on a place, flower by flower, and keeps its name, price and picture in step.
 * start opens the bouquet with a style; makeBokeh then sends a picked flower on its way, and
 * ProcessOrder records it when the flight lands. Each flower position has two flags, one for
 * coming and one for contained, and a pick is accepted when both are false. reset returns the
 * place to its empty state and must run before the next start, which adds to the price it finds.
 * The two concrete classes supply the style codes, the help steps and the hub flag that belongs to
 * their kind of place.
 */
#include "game/stations/flower/FlowerBokeh.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/level/flower/FlowerShopGameManager.h"
#include "game/shell/Services.h"
#include "game/stations/StationRoles.h"
#include "game/stations/flower/FlowerHelps.h"
#include "game/stations/flower/FlowerLookups.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava {

namespace {

FlowerProductController* hub(const ov::Component* from) { return flowerParts(from).hub.get(); }

// The price row is looked up by code alone, with no item passed; without a price controller the
// part counts as 0.
int priceOf(const ov::Component* from, const std::string& code) {
  FlowerPriceController* prices = flowerParts(from).prices.get();
  return prices ? prices->getPrice(code, nullptr) : 0;
}

void play(const ov::Ref<ov::ParticleEffect>& p) {
  if (ov::ParticleEffect* e = p.get()) e->play();
}

void setFirstButton(ov::GameObject* popUp, bool interactable) {
  ov::GameObject* first = popUp ? popUp->child(0) : nullptr;
  if (auto* b = first ? first->getComponent<ov::Button>() : nullptr) b->interactable = interactable;
}

}  // namespace

// The style code and the price row are separate keys: a paper bouquet is held as "BO" and priced
// as "Bokeh". The object's name is not touched here; it takes the style code when the first flower
// lands.
void BouquetPlace::start(const std::string& style, const std::string& priceRow, bool opensPopup) {
  isEmpty = false;
  play(magicParticles);
  itemHolding = style;
  itemPrice += priceOf(this, priceRow);
  if (ov::Image* img = bokehSprite.get()) img->sprite = flowerSprite(this, style);
  gameObject()->tag = "Player";
  setTakesTaps(true);
  redrawMarks();
  if (opensPopup) openPopup();
}

void BouquetPlace::openPopup() {
  if (FlowerShopGameManager* m = manager())
    if (auto* f = m->getComponent<ServingFlight>()) f->enableSelectPopup(flowerPopUp.get());
}

bool BouquetPlace::isBokehEmpty() const {
  for (bool b : isBokehContains)
    if (b) return false;
  return true;
}

bool BouquetPlace::tapInstead() {
  // Empty here means no flower has landed, which differs from isEmpty: a started bouquet whose
  // first flower is still flying also opens the popup instead of being served.
  if (isBokehEmpty()) {
    openPopup();
    emptyTapHelps();
    return true;
  }
  return false;
}

void BouquetPlace::closePopup() {
  if (ov::GameObject* p = flowerPopUp.get()) p->setActive(false);
}

void BouquetPlace::onServed() { closePopup(); }

void BouquetPlace::onNoTaker() { openPopup(); }

// The first tap of the double tap reopened the popup; a flower picked now would fly into the
// place that is being emptied.
void BouquetPlace::onThrown() { closePopup(); }

// The sound, the button and the help steps happen on a refused pick too. The result is true for a
// known flower that is neither in the bouquet nor on its way.
bool BouquetPlace::checkFlower(const std::string& code) {
  services::sounds().playTapSound();
  setFirstButton(flowerPopUp.get(), true);
  pickHelps();
  int i = flowerIndex(code);
  return i >= 0 && !isBokehContains[std::size_t(i)] && !isFlowerComing[std::size_t(i)];
}

ov::GameObject* BouquetPlace::checkPlateNames(const std::string& code) const {
  FlowerProductController* h = hub(this);
  // A flower already flying (to a customer or another bouquet) is not on the table any more.
  ServableItem* s = h ? firstPlaceHolding(h->totalPlates, code) : nullptr;
  return s ? s->gameObject() : nullptr;
}

void BouquetPlace::makeBokeh(const std::string& code) {
  if (isEmpty) return;  // no bouquet started here: a flower would be used up for nothing
  FlowerProductController* h = hub(this);
  // The refusal has two outcomes: with stock in the basket the pick is dropped silently, and with
  // none the subclass may tell the player.
  if (!checkFlower(code)) {
    if (h && !h->returnProductStatus(code)) refusedWithEmptyBasket();
    return;
  }
  bool sent = false;
  if (ov::GameObject* plate = checkPlateNames(code)) {
    if (auto* d = plate->getComponent<FlowerItemDrag>()) {
      d->ServeItemToMachine(gameObject());
      sent = true;
    }
  } else if (h) {
    sent = h->CheckBasketProduct(code, gameObject());
  }
  // Marked only after something was sent, so a pick that found no flower can be repeated.
  // checkFlower has already ruled out a negative index.
  if (sent) isFlowerComing[std::size_t(flowerIndex(code))] = true;
}

// Runs when a flight lands here. An item that is no flower adds no letter and no price, but the
// name and picture are still rebuilt and the item is still handed on.
void BouquetPlace::ProcessOrder(ov::GameObject* given) {
  if (!ov::alive(given)) return;
  int i = flowerIndex(given->name);
  if (i >= 0) {
    play(magicParticles);
    bokehContains[std::size_t(i)] = kLetters[i];
    isBokehContains[std::size_t(i)] = true;
    isFlowerComing[std::size_t(i)] = false;
    itemPrice += priceOf(this, given->name);
    play(std::array{RBlast, YBlast, PBlast, WBlast}[std::size_t(i)]);
  }
  gameObject()->name = getBokehName();
  if (ov::Image* img = bokehSprite.get()) img->sprite = flowerSprite(this, gameObject()->name);
  redrawMarks();
  acceptProduct(given);
}

// Only a flower from a table plate has a station to free, so the hub is told for a FlowerItemDrag
// and for nothing else.
void BouquetPlace::acceptProduct(ov::GameObject* given) {
  if (given->getComponent<FlowerItemDrag>())
    if (FlowerProductController* h = hub(this)) h->givenProductComplete(given, given->name);
}

// Letters sit at fixed positions and missing ones are empty strings, so the pick order does not
// matter: P then R on a paper gives "RPBO", the same as R then P.
std::string BouquetPlace::getBokehName() const {
  std::string name;
  for (const std::string& letter : bokehContains) name += letter;
  return name + itemHolding;
}

void BouquetPlace::redrawMarks() {
  for (std::size_t i = 0; i < 4; ++i)
    if (ov::GameObject* mark = flowerMarks[i].get()) mark->setActive(isBokehContains[i]);
}

// Undoes start and the landings. The price must return to 0 because start and ProcessOrder both
// add to it. itemHolding keeps its old style, so code that reads it has to test isEmpty first, as
// FlowerMadeItemHints does.
void BouquetPlace::reset() {
  isEmpty = true;
  gameObject()->name = kResetName;
  gameObject()->tag = kUntagged;
  itemPrice = 0;
  freePlace();
  setTakesTaps(false);
  if (ov::Image* img = bokehSprite.get()) img->sprite = flowerEmptySprite(this);
  bokehContains = {};
  isBokehContains = {};
  isFlowerComing = {};
  redrawMarks();
  closePopup();
}

// --- paper and basket bouquets ---

void FlowerBokeh::createBokeh() {
  // The place's previous bouquet may still be in flight; starting a new one now would change an
  // item that is on its way.
  if (isItemInProcess) return;
  resetIdleTapHint(this);
  start("BO", "Bokeh", true);
}

void FlowerBokeh::createBasketBokeh() {
  if (isItemInProcess) return;
  resetIdleTapHint(this);
  start("BBO", "BasketBokeh", true);
}

void FlowerBokeh::resetBokeh() { reset(); }

void FlowerBokeh::pickHelps() {
  helps().disabelIcon(3, "Deselect Flower Help");
  helps().disabelIcon(9, "Deselect Basket Flower Help");
}

void FlowerBokeh::emptyTapHelps() {
  // The popup's first button is switched off only when this call really showed the help;
  // checkFlower switches it on again at the next pick.
  if (helps().enableHelpIcon(3, "Select Flower Help")) setFirstButton(flowerPopUp.get(), false);
  helps().disabelIcon(9, "Basket Bokeh Flower Help");
}

void FlowerBokeh::refusedWithEmptyBasket() { playToast(this, "Basket is Empty. Go to Farm"); }

void FlowerBokeh::freePlace() {
  // False is the value that marks a place as free. A place id outside the hub's list, such as a
  // negative one, changes nothing.
  if (FlowerProductController* h = hub(this); h && productPlaceId >= 0 &&
                                          std::size_t(productPlaceId) < h->noOfFreeBokehPlaces.size())
    h->noOfFreeBokehPlaces[std::size_t(productPlaceId)] = false;
}

// --- vase bouquets ---

void FlowerVaseBokeh::createFlowerVaseBokeh() { start("FBO", "FlowerVaseBokeh", false); }

void FlowerVaseBokeh::resetFlowerVaseBokeh() { reset(); }

void FlowerVaseBokeh::pickHelps() { helps().disabelIcon(16, "Deselect FlowerVase Flower Help"); }

// Same pairing as on a paper or basket place: the first button stays off from the moment the help
// appears until the next pick.
void FlowerVaseBokeh::emptyTapHelps() {
  if (helps().enableHelpIcon(16, "Flower Vase Select Flower Help")) setFirstButton(flowerPopUp.get(), false);
}

void FlowerVaseBokeh::freePlace() {
  if (FlowerProductController* h = hub(this); h && productPlaceId >= 0 &&
                                          std::size_t(productPlaceId) < h->noOfFreeFlowerVaseBokehPlaces.size())
    h->noOfFreeFlowerVaseBokehPlaces[std::size_t(productPlaceId)] = false;
}

}  // namespace orchava
