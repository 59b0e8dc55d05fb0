/*
 * Answers what a Grain item costs, which picture shows it, and passes its release on to the basket
 * hub. Prices sit in thirteen int fields found by name through one table that the setter and the
 * getter share, so a name outside the table falls back to the price the object carries. Pictures
 * get the current upgrade state appended at lookup time, so a changed status shows only when the
 * sprite is asked for again.
 */
#include "game/stations/grain/GrainPrices.h"

#include <utility>

#include "game/customers/ShopItems.h"
#include "game/stations/grain/BreadLine.h"
#include "game/stations/grain/GrainProductController.h"
#include "game/stations/grain/GrainSides.h"

namespace orchava {

namespace {
constexpr const char* kPackage = "grainshop";
}

// Returns a pointer into this object, so a caller can read or write the field in place; null means
// the name has no stored price. A new priced item needs a row here, or setPrice drops it.
int* GrainPriceController::field(const std::string& name) {
  const std::pair<const char*, int GrainPriceController::*> kFields[] = {
      {"WSeeds", &GrainPriceController::wSeedsPrice},     {"SSeeds", &GrainPriceController::sSeedsPrice},
      {"CSeeds", &GrainPriceController::cSeedsPrice},     {"CoSeeds", &GrainPriceController::coSeedsPrice},
      {"BMachine", &GrainPriceController::bMachinePrice}, {"BreadPlate", &GrainPriceController::bPlatePrice},
      {"Sauce", &GrainPriceController::saucePrice},       {"SMachine", &GrainPriceController::sMachinePrice},
      {"SOil", &GrainPriceController::soilPice},          {"CMachine", &GrainPriceController::cMachinePrice},
      {"Coffee", &GrainPriceController::coffeePrice},     {"PMachine", &GrainPriceController::pMachinePrice},
      {"Popcorn", &GrainPriceController::popcornPrice},
  };
  for (const auto& [key, member] : kFields)
    if (name == key) return &(this->*member);
  return nullptr;
}

void GrainPriceController::setPrice(const std::string& name, int price, int /*state*/) {
  if (int* f = field(name)) *f = price;
}

int GrainPriceController::getPrice(const std::string& name, const ov::GameObject* item) const {
  // The table wins over the object, so the item is ignored for a listed name. The cast only lets a
  // const call share field(); the result is read, not written.
  if (const int* f = const_cast<GrainPriceController*>(this)->field(name)) return *f;
  // codePrice passes no object, so a bread code asked for through it costs 0.
  if (!ov::alive(item)) return 0;
  if (const auto* loaf = item->getComponent<Bread>()) return loaf->itemPrice;
  if (const auto* plate = item->getComponent<BreadPlate>()) return plate->itemPrice;
  return 0;
}

int GrainSpriteController::itemStatus(const std::string& code) const {
  if (code == "SOil") return sOilStatus;
  if (code == "Coffee") return coffeeStatus;
  if (code == "Popcorn") return popcornStatus;
  if (code == "Sauce" || code == "SBread") return sauceStatus;
  return 0;
}

std::string GrainSpriteController::pictureName(const std::string& name) const {
  // With coffeeStatus 2, "ECoffee" becomes "ECoffee2".
  auto with = [&](int state) { return name + std::to_string(state); };
  if (name == "SOil") return with(sOilStatus);
  if (name == "Coffee" || name == "ECoffee") return with(coffeeStatus);
  if (name == "Popcorn") return with(popcornStatus);
  // The body pictures follow the machine's own state, which is separate from popcornStatus, the
  // state of the tubs.
  if (name == "PMO" || name == "PMC") return with(popCornMachineStatus);
  if (name == "Sauce" || name == "SBread") return with(sauceStatus);
  return name;
}

ov::SpriteRef GrainSpriteController::returnSprite(const std::string& name) const {
  if (name == "emptyBasket") return emptySprite;
  return packageSprite(kPackage, pictureName(name));
}

ov::SpriteRef grainSprite(const ov::Component* from, const std::string& name) {
  if (GrainSpriteController* look = grainParts(from).sprites.get()) return look->returnSprite(name);
  return packageSprite(kPackage, name);
}

WishPicture GrainPriceController::wishPicture(const std::string& code) { return {grainSprite(this, code), code, true}; }

void GrainPriceController::releaseItem(ov::GameObject* item, const std::string& code) {
  if (GrainProductController* hub = grainParts(this).hub.get()) hub->givenProductComplete(item, code);
}

}  // namespace orchava
