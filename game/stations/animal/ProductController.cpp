/*
 * Keeps the four baskets and the table plates in step as items come in and go out. A harvest
 * enters through collectProduct; an item leaves a basket either onto a plate through createProduct
 * or straight to a machine through CheckBasketProduct. When an item has left its object,
 * givenProductComplete blanks that object and frees its place, here for table plates and through
 * the machine registry for the rest. The basket order of kProducts is shared by kProducers, the
 * constructor and the capacity labels, so all of them must change together.
 */
#include "game/stations/animal/ProductController.h"

#include <initializer_list>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/ServingFlight.h"
#include "game/level/animal/AnimalShopGamemanager.h"
#include "game/stations/Flight.h"
#include "game/stations/StationRoles.h"
#include "game/stations/animal/AnimalItemDrag.h"
#include "game/stations/animal/AnimalLookups.h"
#include "game/stations/animal/AnimalMachines.h"
#include "game/shell/Services.h"

namespace orchava {

namespace {


// The producer of each basket's item, in basket order.
constexpr const char* kProducers[] = {"Cow", "Hen", "Sheep", "FishPond"};

// What a release frees besides the object itself, by the code the item had.
struct ReleaseRow {
  std::initializer_list<const char*> codes;
  AnimalPlace place;
  bool enterFarmHelp = false;
};
// A code belongs to one row, since releaseOf stops at the first match. A code in no row still has
// its object blanked, but no place is freed for it.
const ReleaseRow kReleases[] = {
    {{"PFish", "POmlet"}, AnimalPlace::ServingPlate},
    {{"VIce", "CIce"}, AnimalPlace::IceCup},
    {{"Omlet", "DOmlet", "FFish", "DFish"}, AnimalPlace::Pan},
    {{"MMilk", "SMilk", "BMilk"}, AnimalPlace::Glass},
    {{"CFish"}, AnimalPlace::CuttingPlace},
    {{"Shirt"}, AnimalPlace::ClothPlace},
    {{"Milk"}, AnimalPlace::TablePlate, true},
    {{"Eggs", "Wool", "Fish"}, AnimalPlace::TablePlate},
};

const ReleaseRow* releaseOf(const std::string& code) {
  for (const ReleaseRow& r : kReleases)
    for (const char* c : r.codes)
      if (code == c) return &r;
  return nullptr;
}

// The harvest side the farm puts its yields into.
class AnimalPlotHub final : public AnimalFarmHub {
 public:
  // The hub is held by Ref and tested on each call: without it a harvest is refused and the fish
  // count reads 0.
  explicit AnimalPlotHub(ProductController* hub) : hub_(hub) {}
  bool collectProduct(const std::string& id, int amount) override {
    ProductController* h = hub_.get();
    return h && h->collectProduct(id, amount);
  }
  int fishNoOfHaving() const override {
    const ProductController* h = hub_.get();
    return h ? h->fishNoOfHaving : 0;
  }

 private:
  ov::Ref<ProductController> hub_;
};

}  // namespace

// The base is built first, so its baskets exist when the references bind. Each named field is an
// alias into a basket: writing milkNoOfHaving changes basketAt(0).count. The baskets must
// therefore stay where they are in memory for the life of the hub.
ProductController::ProductController()
    : BasketHub({kProducts[0], kProducts[1], kProducts[2], kProducts[3]}),
      milkBasket(basketAt(0).tray),
      eggBasket(basketAt(1).tray),
      woolBasket(basketAt(2).tray),
      fishBasket(basketAt(3).tray),
      milkHavingText(basketAt(0).countText),
      eggHavingText(basketAt(1).countText),
      woolHavingText(basketAt(2).countText),
      fishHavingText(basketAt(3).countText),
      milkNoOfHaving(basketAt(0).count),
      milkCapacity(basketAt(0).capacity),
      eggNoOfHaving(basketAt(1).count),
      eggCapacity(basketAt(1).capacity),
      woolNoOfHaving(basketAt(2).count),
      woolCapacity(basketAt(2).capacity),
      fishNoOfHaving(basketAt(3).count),
      fishCapacity(basketAt(3).capacity),
      milkBasketSprites(basketAt(0).sprites),
      eggBasketSprites(basketAt(1).sprites),
      woolBasketSprites(basketAt(2).sprites),
      fishBasketSprites(basketAt(3).sprites) {
  for (std::size_t i = 0; i < 4; ++i) basketAt(i).count = kStartCount;
  punches_.resize(4);
}

std::shared_ptr<PlotHub> ProductController::plotHub() { return std::make_shared<AnimalPlotHub>(this); }

// Producer and product share an index: "Sheep" is at 2, so it gives kProducts[2], "Wool".
std::string ProductController::productOf(const std::string& producerId) {
  for (std::size_t i = 0; i < 4; ++i)
    if (producerId == kProducers[i]) return kProducts[i];
  return "";
}

void ProductController::initializeProductValues() {
  // Stops at the shorter list, so a name without a capacity is skipped.
  for (std::size_t i = 0; i < productName.size() && i < productCapacity.size(); ++i)
    assaignProductValues(productName[i], productCapacity[i]);
}

void ProductController::assaignProductValues(const std::string& name, int capcity) {
  Basket* b = basket(name);
  if (!b) return;
  b->capacity = capcity;
  const ov::Ref<ov::Text>* labels[] = {&milkCapacityText, &eggCapacityText, &woolCapacityText, &fishCapacityText};
  // The basket's distance from the first one is its index, which relies on the baskets lying next
  // to each other in kProducts order; for "Wool" it is 2, the wool label.
  if (ov::Text* t = labels[std::size_t(b - &basketAt(0))]->get()) t->text = "/" + std::to_string(capcity);
  redraw(*b);
}

// With five pictures, stock 1 gives index 0 and stock 4 gives index 3, while stocks 0, 5 and 9 all
// give index 4. An empty basket thus needs its own picture, which takeFromBasket sets.
std::size_t ProductController::fillIndex(const Basket& b) const {
  // Stocks 1 .. n-1 show pictures 1 .. n-1; any other stock the last.
  std::size_t n = b.sprites.size();
  return b.count >= 1 && std::size_t(b.count) < n ? std::size_t(b.count) - 1 : n - 1;
}

// Shows the picture for a given count without changing the stock: the count is lent to redraw and
// then put back. Code that runs inside redraw sees the lent value.
void ProductController::setFill(const std::string& code, int count) {
  Basket* b = basket(code);
  if (!b) return;
  int kept = b->count;
  b->count = count;
  redraw(*b, false);
  b->count = kept;
}

void ProductController::SetMilkBottleSprite(int n) { setFill("Milk", n); }
void ProductController::SetEggBasketSprite(int n) { setFill("Eggs", n); }
void ProductController::SetWoolBasketSprite(int n) { setFill("Wool", n); }
void ProductController::SetFishBasketSprite(int n) { setFill("Fish", n); }

bool ProductController::isBasketisEmpty(const std::string&, int storageCapacity, int noOfHaving, int noToAdd,
                                        ov::Text*, ov::GameObject*) {
  // Despite the name, true means the harvest fits: with capacity 10 and 8 in stock, 2 more fit and
  // 3 do not.
  if (storageCapacity - noOfHaving >= noToAdd) return true;
  // Any basket will do as the argument, because harvestRefused here ignores it.
  harvestRefused(basketAt(0));
  return false;
}

void ProductController::harvestRefused(const Basket&) {
  if (AnimalShopGamemanager* m = animalManager(this))
    if (ov::GameObject* popUp = m->storageErrorPopUp.get()) popUp->setActive(true);
}

// An unknown producer maps to "", which is refused before the base class is asked to collect.
bool ProductController::collectProduct(const std::string& id, int count) {
  std::string code = productOf(id);
  return !code.empty() && collect(code, count);
}

bool ProductController::returnProductStatus(const std::string& productId) const {
  const Basket* b = basket(productId);
  return b && b->count >= 1;
}

// Besides answering, this stores the first free plate in currentFreeIndex for createProduct; when
// no plate is free the old index stays.
bool ProductController::getFreePlaceStatus() {
  if (!anyFree(plateTaken)) return false;
  currentFreeIndex = firstFree(plateTaken);
  return true;
}

// The empty picture goes on after takeOne, and only at stock 0, because fillIndex would give the
// last fill picture for that stock.
void ProductController::takeFromBasket(Basket& b) {
  takeOne(b.code);
  if (b.count > 0) return;
  if (ov::GameObject* tray = b.tray.get())
    if (auto* img = tray->getComponent<ov::Image>(); img && sprtCtrl) img->sprite = sprtCtrl->returnSprite("emptyBasket");
}

void ProductController::createProduct(const std::string& code) {
  resetIdleTapHint(this);
  hideSelectPopup(this);
  Basket* b = basket(code);
  if (!b) return;
  if (b->count < 1) {
    playToast(this, "Go to Farm");
    return;
  }
  // With no free plate the tap ends here without a toast, before any stock is taken.
  if (!getFreePlaceStatus()) return;
  services::sounds().playTablePlacingSouds();
  const auto index = std::size_t(currentFreeIndex);
  plateTaken[index] = true;
  ov::GameObject* plate = plates[index].get();
  if (auto* item = plate ? plate->getComponent<AnimalItemDrag>() : nullptr) {
    // The plate keeps its own index so that a later release can hand it back to
    // givenProductComplete and clear the same flag.
    item->productPlaceId = int(index);
    item->setTakesTaps(true);
    item->setOpacity(1);
    // The tag carries the item code, which the release later looks up in kReleases.
    plate->tag = code;
    if (ov::Image* img = item->spriteImage.get(); img && sprtCtrl) img->sprite = sprtCtrl->returnSprite(code);
    takeFromBasket(*b);
    item->punchScale(0.4f, 1.5f);
    return;
  }
  takeFromBasket(*b);
}

bool ProductController::CheckBasketProduct(const std::string& productId, ov::GameObject* machine) {
  Basket* b = basket(productId);
  if (!b || b->count < 1) {
    playToast(this, productId + " Basket is Empty..!!");
    return false;
  }
  // The stock drops before the flight is tried; ServeItemToMachine puts the item back if nothing
  // flies.
  takeFromBasket(*b);
  ServeItemToMachine(productId, machine, b->tray.get(), sprtCtrl ? sprtCtrl->returnSprite(productId) : nullptr);
  return true;
}

void ProductController::ServeItemToMachine(const std::string& id, ov::GameObject* machine, ov::GameObject* curObj,
                                           const ov::SpriteRef& spr) {
  ServingFlight* f = animalFlight(this);
  ov::GameObject* image = f ? f->nextImage() : nullptr;
  // The order of the tests matters: without a flight the image is null, so f is not used. The tags
  // below are set only once the animation has been accepted.
  if (!image || !curObj || !f->makeMoveAnimation(image, spr, curObj, machine)) {
    // Nothing flies: the item stays in its basket.
    giveOneBack(id);
    return;
  }
  // The machine recognises the input by the basket object's code.
  image->tag = id;
  curObj->tag = id;
}

// Releases an object in a fixed order: guards, picture and taps, tag, then the place. For "Milk"
// with index 1 it notifies the tutorial and sets plateTaken[1] to false; for "PFish" with index 2
// it asks the registry to free serving plate 2.
void ProductController::givenProductComplete(ov::GameObject* givenProduct, int productIndex, const std::string& name) {
  if (!ov::alive(givenProduct)) return;
  // A copy: the name may be the object's own tag, which is cleared below.
  const std::string code = name;
  // Every live guard on the object is reset, so it does not stay marked as in process after its
  // item has gone.
  for (const auto& c : givenProduct->components())
    if (auto* g = dynamic_cast<InProcessGuard*>(c.get()); g && !c->isDestroyed()) g->ResetItemInProcessing();
  auto* item = givenProduct->getComponent<AnimalItemDrag>();
  // Item objects draw through their own spriteImage and must also stop taking taps; other objects
  // only have their Image blanked.
  if (item) {
    if (ov::Image* img = item->spriteImage.get()) img->sprite = emptySprite;
    item->setTakesTaps(false);
  } else if (auto* img = givenProduct->getComponent<ov::Image>()) {
    img->sprite = emptySprite;
  }
  givenProduct->tag = ServableItem::kUntagged;
  services::sounds().playAccpetSound();

  const ReleaseRow* row = releaseOf(code);
  if (!row) return;
  if (row->enterFarmHelp) anmlUnlock.tutorial->showEnterFarmHelp();
  if (row->place == AnimalPlace::TablePlate) {
    // The index comes from the caller, so one outside the row frees nothing.
    if (productIndex >= 0 && std::size_t(productIndex) < plateTaken.size()) plateTaken[std::size_t(productIndex)] = false;
    return;
  }
  if (AnimalMachineController* m = machines.get()) m->freePlace(row->place, productIndex, givenProduct);
}

}  // namespace orchava
