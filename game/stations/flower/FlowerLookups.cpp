/*
 * Turns item codes into prices and pictures for the Flower floor. Upgrade states arrive through
 * setPrice, which keeps the price itself and passes the status to the sprite controller found
 * through flowerParts. The sprite controller later appends that status to a bouquet or card name
 * to choose the picture. So setPrice has to run before a picture is asked for, or the name is
 * built with state 0. The free functions at the end let other stations use the lookup even in a
 * scene that has none.
 */
#include "game/stations/flower/FlowerLookups.h"

#include "game/customers/ShopItems.h"
#include "game/level/ShopContext.h"
#include "game/stations/flower/BoquetMaking.h"
#include "game/stations/flower/FlowerBokeh.h"
#include "game/stations/flower/FlowerParts.h"
#include "game/stations/flower/FlowerProductController.h"

namespace orchava {

namespace {
constexpr const char* kPackage = "flowershop";

ov::SpriteRef package(const std::string& name) { return packageSprite(kPackage, name); }

// The search starts at position 1, so a style at the very start of the name does not count;
// reSetName handles the bare style names by equality first.
bool foundAfterFirst(const std::string& name, const char* style) {
  auto at = name.find(style, 1);
  return at != std::string::npos;
}
}  // namespace

const FlowerParts& flowerParts(const ov::GameObject* go) { return stationParts<FlowerParts>(go); }

int flowerIndex(const std::string& code) {
  for (int i = 0; i < 4; ++i)
    if (code == kFlowerCodes[i]) return i;
  return -1;
}

void FlowerPriceController::setPrice(const std::string& id, int price, int status) {
  // The sprite controller may be absent; the price is still stored then, but the status is
  // dropped.
  FlowerSpriteController* look = flowerParts(this).sprites.get();
  if (id == "RFlower") rFlowerPrice = price;
  else if (id == "YFlower") yFlowerPrice = price;
  else if (id == "PFlower") pFlowerPrice = price;
  else if (id == "WFlower") wFlowerPrice = price;
  else if (id == "Bokeh") {
    bokehPrice = price;
    if (look) look->bokehStatus = status;
  } else if (id == "BasketBokeh") {
    basketPrice = price;
    if (look) look->basketStatus = status;
  } else if (id == "FlowerVaseBokeh") {
    flowerVasePrice = price;
    if (look) look->flowerVaseStatus = status;
  } else if (id == "GiftCard") {
    giftCardPrice = price;
    if (look) look->giftCardStatus = status;
  }
}

int FlowerPriceController::getPrice(const std::string& code, const ov::GameObject* item) const {
  if (code == "RFlower") return rFlowerPrice;
  if (code == "YFlower") return yFlowerPrice;
  if (code == "PFlower") return pFlowerPrice;
  if (code == "WFlower") return wFlowerPrice;
  if (code == "Bokeh") return bokehPrice;
  if (code == "BasketBokeh") return basketPrice;
  if (code == "FlowerVaseBokeh") return flowerVasePrice;
  // The card is priced under "GCard" here, while setPrice stores it under the id "GiftCard".
  if (code == "GCard") return giftCardPrice;
  if (code == "ABq") return kMakerBouquetPrice;
  // Codes without a fixed price depend on the item, so a null or dead item gives 0.
  if (!ov::alive(item)) return 0;
  if (auto* b = item->getComponent<FlowerBokeh>()) return b->itemPrice;
  if (auto* v = item->getComponent<FlowerVaseBokeh>()) return v->itemPrice;
  return 0;
}

std::string FlowerSpriteController::reSetName(const std::string& name) const {
  if (name == "BO") return name + std::to_string(bokehStatus);
  if (name == "BBO") return name + std::to_string(basketStatus);
  if (name == "FBO") return name + std::to_string(flowerVaseStatus);
  // "BBO" has to be tested before "BO", which it contains. With basketStatus 1, "RWBBO" becomes
  // "RWBBO1"; the other order would append the paper bunch's state.
  if (foundAfterFirst(name, "BBO")) return name + std::to_string(basketStatus);
  if (foundAfterFirst(name, "FBO")) return name + std::to_string(flowerVaseStatus);
  if (foundAfterFirst(name, "BO")) return name + std::to_string(bokehStatus);
  return name;
}

ov::SpriteRef FlowerSpriteController::returnSprite(const std::string& name) const {
  if (name == "emptyBasket") return emptyBasket;
  // Single flowers have no upgrade state, so their code is the picture name as it stands.
  if (flowerIndex(name) >= 0) return package(name);
  if (name == "GCard") return package("GCard" + std::to_string(giftCardStatus));
  std::string full = reSetName(name);
  if (full == "RYWBO2") return rywBokeh;
  // Every composed bouquet has its own picture at each state ("RWFBO0"), so two bouquets of one
  // style are told apart.
  return package(full);
}

ov::SpriteRef FlowerSpriteController::giftTray(const std::string& name) const { return package(name); }

ov::SpriteRef flowerSprite(const ov::Component* from, const std::string& name) {
  if (FlowerSpriteController* look = flowerParts(from).sprites.get()) return look->returnSprite(name);
  // Without a lookup the name is used raw, with no state appended.
  return package(name);
}

ov::SpriteRef flowerEmptySprite(const ov::Component* from) {
  FlowerSpriteController* look = flowerParts(from).sprites.get();
  if (look && look->emptySprite) return look->emptySprite;
  return package("EmptyProduct");
}

WishPicture FlowerPriceController::wishPicture(const std::string& code) {
  // The maker's current picture wins; with no maker, or no picture from it, the code falls through
  // to the ordinary lookup.
  if (code == BoquetMaking::kCode)
    if (BoquetMaking* maker = flowerParts(this).maker.get())
      if (ov::SpriteRef s = maker->returnSprite()) return {s, code, true};
  return {flowerSprite(this, code), code, true};
}

void FlowerPriceController::releaseItem(ov::GameObject* item, const std::string& code) {
  if (FlowerProductController* hub = flowerParts(this).hub.get()) hub->givenProductComplete(item, code);
}

}  // namespace orchava
