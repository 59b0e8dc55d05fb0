/*
 * Answers two questions by scanning fixed tables: what an item code costs and which package
 * picture shows a name. The rows hold pointers to members, so a lookup reads the controller's
 * fields as they stand at that moment, and a changed price or upgrade state shows in the next
 * call. Prices go in through setPrice under row names and come out through getPrice under item
 * codes, so setPrice has to run first. The picture lookups build a name with nameIn, then load it
 * through animalPicture.
 */
#include "game/stations/animal/AnimalLookups.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "game/customers/ShopItems.h"

namespace orchava {

namespace {

using P = AnimalPriceController;

// setPrice: the `Items` row name and the field it fills.
constexpr std::pair<const char*, int P::*> kPriceRows[] = {
    {"Milk", &P::milkPrice},         {"Egg", &P::eggPrice},
    {"Fish", &P::fishPrice},         {"Wool", &P::woolPrice},
    {"Glass", &P::glassPrice},       {"Mango", &P::mangoPrice},
    {"Strawberry", &P::strawberryPrice}, {"Blueberry", &P::blueberryPrice},
    {"Chocolate", &P::chocolatePrice}, {"Vanilla", &P::vanillaPrice},
    {"Cone", &P::conePrice},         {"Omlet", &P::omletPrice},
    {"Shirt", &P::shirtPrice},       {"FishFry", &P::fishFryPrice},
};

// getPrice: an item code costs the sum of its fields plus a constant. The flavour keys keep
// their lower-case "b" spelling, so the bowls' own codes cost 0.
struct PriceRow {
  std::initializer_list<const char*> codes;
  std::initializer_list<int P::*> parts;
  // Added once per item, however many parts the row sums.
  int plus = 0;
};
// Codes match exactly, including case. With milk at 10, mango at 6 and glass at 4, "MMilk" costs
// 20; with eggs at 4, each of the three omelette codes costs 4 + 5 = 9.
const PriceRow kPrices[] = {
    {{"Milk"}, {&P::milkPrice}},
    {{"Eggs"}, {&P::eggPrice}},
    {{"Wool"}, {&P::woolPrice}},
    {{"Fish", "CFish"}, {&P::fishPrice}},
    {{"Shirt"}, {&P::shirtPrice}},
    {{"Cone"}, {&P::conePrice}},
    {{"MMilk"}, {&P::milkPrice, &P::mangoPrice, &P::glassPrice}},
    {{"SMilk"}, {&P::milkPrice, &P::strawberryPrice, &P::glassPrice}},
    {{"BMilk"}, {&P::milkPrice, &P::blueberryPrice, &P::glassPrice}},
    {{"VIce"}, {&P::vanillaPrice, &P::conePrice}},
    {{"CIce"}, {&P::conePrice, &P::chocolatePrice}},
    {{"Omlet", "POmlet", "DOmlet"}, {&P::eggPrice}, 5},
    {{"FFish", "PFish", "DFish", "FishFry"}, {&P::fishPrice}, 5},
    {{"MangoFlavor"}, {&P::mangoPrice}},
    {{"VanillaFlavor"}, {&P::vanillaPrice}},
    {{"ChocolateFlavor"}, {&P::chocolatePrice}},
    {{"StrawberryFlavor"}, {&P::strawberryPrice}},
    {{"BlueberryFlavor"}, {&P::blueberryPrice}},
};

using S = AnimalSpriteController;
// A null pointer to member tests false in nameIn, while a pointer to a real field tests true even
// for the first field of the class.
constexpr int S::*kNoState = nullptr;

// A lookup key, the package picture and the state appended to it (none: nothing appended).
struct PictureRow {
  const char* key;
  const char* picture;
  int S::*state = kNoState;
};

// Keys are case-sensitive and differ from the item codes in places: "cFish" is a key here, while
// kProductImages has "CFish".
const PictureRow kSprites[] = {
    {"emptyBasket", "EmptyBasket"}, {"emptyPlate", "EmptyPlate"},
    {"Milk", "MilkSprite"},         {"Eggs", "EggsSprite"},
    {"Wool", "WoolSprite"},         {"Fish", "FishSprite"},
    {"MilkBasket", "MilkFullBasket"}, {"EggBasket", "EggFullBasket"},
    {"WoolBasket", "WoolFullBasket"}, {"FishBasket", "FishFullBasket"},
    {"MTop", "MilkIceTop"},         {"VTop", "VanillaIceTop"},
    {"CTop", "ChocolateIceTop"},    {"omlet", "Omlet"},
    {"fOmlet", "FOmlet"},           {"dOmlet", "DOmlet"},
    {"cFish", "CFish"},             {"fFish", "FFish"},
    {"dFish", "DFish"},             {"IceCups", "IceCups", &S::iceCupStatus},
    {"MBowl", "MangoBowl", &S::mangoBowlStatus},
    {"SBowl", "StrawberryBowl", &S::strawberryBowlStatus},
    {"BBowl", "BlueberryBowl", &S::bluberryBowlStatus},
    {"VBowl", "VanilBowl", &S::vanillaBowlStatus},
    {"CBowl", "ChocolateBowl", &S::chocolateBowlStatus},
};

// Keys say what the glass holds, not which item it is: "MangoFlavor" here and "MMilk" in
// kProductImages both give "MangoMilkGlass" plus the same state.
const PictureRow kMilkGlasses[] = {
    {"empty", "EmptyGlass", &S::milkGlassStatus},
    {"Milk", "MilkGlass", &S::milkGlassStatus},
    {"MangoFlavor", "MangoMilkGlass", &S::milkGlassStatus},
    {"StrawBerryFlavor", "StrawBerryMilkGlass", &S::milkGlassStatus},
    {"BlueBerryFlavor", "BlueBerryMilkGlass", &S::milkGlassStatus},
};

// A code can lead to another picture than the same key in kSprites: "Fish" gives "OrderFishSprite"
// here and "FishSprite" there.
const PictureRow kProductImages[] = {
    {"PFish", "PlateFish"},
    {"POmlet", "PlateOmlet"},
    {"Fish", "OrderFishSprite"},
    {"CFish", "CuttingFish"},
    {"VIce", "VanillaFullIce", &S::iceCupStatus},
    {"CIce", "ChocoFullIce", &S::iceCupStatus},
    {"Milk", "MilkGlass", &S::milkGlassStatus},
    {"MMilk", "MangoMilkGlass", &S::milkGlassStatus},
    {"SMilk", "StrawBerryMilkGlass", &S::milkGlassStatus},
    {"BMilk", "BlueBerryMilkGlass", &S::milkGlassStatus},
    {"Shirt", "Shirts", &S::sewingMachineStatus},
};

// The first row with the key decides. A state of 0 is still appended, so "IceCups" gives
// "IceCups0" at state 0 and "IceCups2" at state 2, and the package needs a picture for each state
// in use. An unknown key gives "", which the loaders below test before they load anything.
template <std::size_t N>
std::string nameIn(const PictureRow (&rows)[N], const S& s, const std::string& key) {
  for (const PictureRow& r : rows)
    if (key == r.key) return r.state ? r.picture + std::to_string(s.*r.state) : std::string(r.picture);
  return "";
}

}  // namespace

// The names differ from the codes getPrice takes: "Egg" is stored here and "Eggs" is asked for
// there.
void AnimalPriceController::setPrice(const std::string& id, int price) {
  for (const auto& [name, field] : kPriceRows)
    if (id == name) {
      this->*field = price;
      if (id == "Mango") ov::Debug::log(ov::cat("Mango price ", price));
      return;
    }
}

// Nothing is cached, so the sum follows the fields. While the fields are still 0, "Omlet" already
// costs 5 from its constant alone.
int AnimalPriceController::getPrice(const std::string& id) const {
  for (const PriceRow& row : kPrices)
    for (const char* code : row.codes)
      if (id == code) {
        int sum = row.plus;
        for (int P::*part : row.parts) sum += this->*part;
        return sum;
      }
  return 0;
}

std::string AnimalSpriteController::spriteName(const std::string& name) const { return nameIn(kSprites, *this, name); }
std::string AnimalSpriteController::milkGlassName(const std::string& id) const {
  return nameIn(kMilkGlasses, *this, id);
}
std::string AnimalSpriteController::productImageName(const std::string& id) const {
  return nameIn(kProductImages, *this, id);
}

// An unknown name falls back to emptySprite, whereas the two lookups below return null, so their
// callers have to handle a missing picture.
ov::SpriteRef AnimalSpriteController::returnSprite(const std::string& name) const {
  std::string picture = spriteName(name);
  return picture.empty() ? emptySprite : animalPicture(picture);
}

ov::SpriteRef AnimalSpriteController::getMilkGlass(const std::string& id) const {
  std::string picture = milkGlassName(id);
  return picture.empty() ? nullptr : animalPicture(picture);
}

ov::SpriteRef AnimalSpriteController::returnProductImage(const std::string& id) const {
  std::string picture = productImageName(id);
  return picture.empty() ? nullptr : animalPicture(picture);
}

ov::SpriteRef animalPicture(const std::string& name) { return packageSprite("animalshop", name); }

}  // namespace orchava
