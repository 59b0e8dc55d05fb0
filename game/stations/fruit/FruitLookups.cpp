/*
 * Resolves item prices and pictures through small tables of string keys, each searched from the
 * top for an exact match. setPrice fills the price fields one at a time, and getPrice adds up the
 * fields a row points to at the moment of the call, so a changed price shows in the next lookup.
 * The picture lookups mostly return fields that loadPackagePictures has filled, so that must run
 * first. Names the tables lack give 0, null or the empty picture.
 */
#include "game/stations/fruit/FruitLookups.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "game/customers/ShopItems.h"

namespace orchava {

namespace {

using P = FruitPriceController;
using Field = int P::*;

// A price: the sum of some fields and a fixed amount.
struct PriceRow {
  // Compared by content in rowOf, so capitals count.
  const char* key;
  // Pointers to members, not values: a row holds no price itself and is summed against the
  // controller that asks.
  std::vector<Field> parts;
  int plus = 0;
};

// Short names let a row read as its recipe: {A, M, kBowl, kCut} is apple, mango, bowl and cutting
// plate.
constexpr Field A = &P::applePrice, M = &P::manogPrice, G = &P::grapePrice, Ba = &P::bananaPrice, Be = &P::berrysPrice;
constexpr Field kBowl = &P::saladBowlPrice, kCut = &P::cuttingPlatePrice;
constexpr Field kJuiceM = &P::juiceMachinePrice, kGlass = &P::juiceGlassPrice, kCake = &P::cakeMachinePrice;
constexpr Field kStick = &P::bqSticksPrice, kGrill = &P::bqGrillsPrice, kPlate = &P::bqPlatePrice;

// By the object's tag.
const std::vector<PriceRow>& byTag() {
  // Built once, on the first call, and shared by all controllers. With apple 5, bowl 3 and cutting
  // plate 2, "ABowl" pays 10. With cake machine 8 and grape 4, "GCake" pays 8 + 4 + 10 = 22.
  static const std::vector<PriceRow> k = {
      {"Apple", {A}},
      {"Mango", {M}},
      {"Grape", {G}},
      {"Banana", {Ba}},
      {"Berrys", {Be}},
      {"RCake", {}, 10},
      {"WaterBottle", {&P::waterBottlePrice}},
      {"ABowl", {A, kBowl, kCut}},
      {"MBowl", {M, kBowl, kCut}},
      {"GBowl", {G, kBowl, kCut}},
      {"AMBowl", {A, M, kBowl, kCut}},
      {"AGBowl", {A, G, kBowl, kCut}},
      {"MGBowl", {M, G, kBowl, kCut}},
      {"AMGBowl", {A, M, G, kBowl, kCut}},
      {"MJuice", {M, kJuiceM, kGlass}},
      {"GJuice", {G, kJuiceM, kGlass}},
      {"BJuice", {Be, kJuiceM, kGlass}},
      {"Cake", {kCake}, 10},
      {"GCake", {kCake, G}, 10},
      {"BCake", {kCake, Be}, 10},
      {"GBCake", {kCake, Be, G}, 10},
      {"ABq", {A, kStick, kPlate, kGrill}},
      {"MBq", {M, kStick, kPlate, kGrill}},
      {"BBq", {Ba, kStick, kPlate, kGrill}},
      {"AMBq", {A, M, kStick, kPlate, kGrill}},
      {"ABBq", {A, Ba, kStick, kPlate, kGrill}},
      {"MBBq", {M, Ba, kStick, kPlate, kGrill}},
      {"AMBBq", {A, M, Ba, kStick, kPlate, kGrill}},
  };
  return k;
}

// By the object's name; a match replaces the tag's price.
const std::vector<PriceRow>& byName() {
  // No key here is also a tag key, so codePrice, which passes one code as both, matches one table
  // at most. The barbecue rows leave out kPlate, which the tag rows include, and a leading D does
  // not change the sum.
  static const std::vector<PriceRow> k = {
      {"AC", {A, kCut}},
      {"MC", {M, kCut}},
      {"BC", {Ba, kCut}},
      {"APBq", {A, kStick, kGrill}},
      {"MPBq", {M, kStick, kGrill}},
      {"BPBq", {Ba, kStick, kGrill}},
      {"DAPBq", {A, kStick, kGrill}},
      {"DMPBq", {M, kStick, kGrill}},
      {"DBPBq", {Ba, kStick, kGrill}},
      {"AMPBq", {A, M, kStick, kGrill}},
      {"ABPBq", {A, Ba, kStick, kGrill}},
      {"MBPBq", {M, Ba, kStick, kGrill}},
      {"DAMPBq", {A, M, kStick, kGrill}},
      {"DABPBq", {A, Ba, kStick, kGrill}},
      {"DMBPBq", {M, Ba, kStick, kGrill}},
      {"AMBPBq", {A, M, Ba, kStick, kGrill}},
      {"DAMBPBq", {A, M, Ba, kStick, kGrill}},
      {"WBottle", {}, 10},
  };
  return k;
}

// The result points into the caller's table. Both tables are static, so it stays valid after the
// call.
const PriceRow* rowOf(const std::vector<PriceRow>& rows, const std::string& key) {
  for (const PriceRow& r : rows)
    if (key == r.key) return &r;
  return nullptr;
}

}  // namespace

// The result also serves as a position in arrays kept in the same order, as in returnFruit.
// "Grape" gives 2, while "GrapeFruit" gives -1 because the whole string must match.
int fruitIndex(const std::string& code) {
  for (int i = 0; i < 5; ++i)
    if (code == kFruitCodes[i]) return i;
  return -1;
}

// The order of the letters matters: "AMBowl" is a bowl code and "MABowl" is not.
bool isBowlCode(const std::string& code) {
  return std::any_of(std::begin(kBowlCodes), std::end(kBowlCodes), [&](const char* c) { return code == c; });
}

// Maps an upgrade row's name to the field that holds its price. These names are not the fruit
// codes: "GrapesTree" finds grapePrice, while "Grape" gives null. The pointer leads into this
// controller and must not outlive it.
int* FruitPriceController::field(const std::string& name) {
  const std::pair<const char*, Field> kRows[] = {
      {"AppleTree", A},          {"MangoTree", M},       {"GrapesTree", G},
      {"BananaTree", Ba},        {"BerrysTree", Be},     {"SaladBowls", kBowl},
      {"CuttingPlate", kCut},    {"JuiceMachine", kJuiceM}, {"JuiceGlass", kGlass},
      {"BqSticks", kStick},      {"BqGrills", kGrill},   {"BqPlates", kPlate},
      {"CakeMachine", kCake},    {"WaterBottle", &P::waterBottlePrice},
  };
  for (const auto& [row, member] : kRows)
    if (name == row) return &(this->*member);
  return nullptr;
}

// Replaces the old price and does not add to it, so setting 5 and then 7 leaves 7.
void FruitPriceController::setPrice(const std::string& name, int price) {
  if (int* f = field(name)) *f = price;
}

// The fixed part of a row counts even when it lists no fields, so "RCake" pays 10 whatever the
// prices are.
int FruitPriceController::getPrice(const std::string& tag, const std::string& name) const {
  auto sum = [this](const PriceRow& r) {
    int total = r.plus;
    for (Field f : r.parts) total += this->*f;
    return total;
  };
  int price = 0;
  if (const PriceRow* r = rowOf(byTag(), tag)) price = sum(*r);
  // Must come after the tag lookup, because a name row overrides it. With apple 5 and cutting
  // plate 2, an item tagged "Apple" and named "AC" gets 5 first and then 7, not 12. A name row
  // that sums to 0 still replaces the tag's price.
  if (const PriceRow* r = rowOf(byName(), name)) price = sum(*r);
  return price;
}

// The item is tested before its tag and name are read, so a null or destroyed one pays 0.
int FruitPriceController::getPrice(const ov::GameObject* item) const {
  return ov::alive(item) ? getPrice(item->tag, item->name) : 0;
}

// --- pictures ------------------------------------------------------------------------------------

void FruitSpriteController::loadPackagePictures() {
  auto pic = [](const std::string& name) { return packageSprite(kPackage, name); };
  // Numbers start at 0: row("ApplePiece", 3) loads "ApplePiece0" to "ApplePiece2", and the vector
  // index equals the number in the name.
  auto row = [&](const std::string& prefix, int n) {
    std::vector<ov::SpriteRef> v;
    for (int i = 0; i < n; ++i) v.push_back(pic(prefix + std::to_string(i)));
    return v;
  };
  emptySprite = pic("EmptyProduct");
  emptyBasket = pic("emptyBasket");
  appleSprite = pic("Apple");
  mangoSprite = pic("Mango");
  grapeSprite = pic("Grape");
  bananaSprite = pic("Banana");
  berrySprite = pic("Berrys");
  rawCake = pic("RCake");
  wBottleSprite = pic("WBottle");
  mangoJuiceSprite = pic("MJuice");
  grapeJuiceSprite = pic("GJuice");
  berrysJuiceSprite = pic("BJuice");
  appleFruit = pic("AppleFruit");
  mangoFruit = pic("MangoFruit");
  grapeFruit = pic("GrapeFruit");
  bananaFruit = pic("BananaFruit");
  berryFruit = pic("BerrysFruit");
  // The lookup name lacks the digit: returnSprite("AppleBasket") gives the picture loaded here as
  // "AppleBasket4".
  appleBasketSprite = pic("AppleBasket4");
  mangoBasketSprite = pic("MangoBasket4");
  grapeBasketSprite = pic("GrapeBasket4");
  bananBasketSprite = pic("BananaBasket4");
  berrysBasketSprite = pic("BerrysBasket4");
  applePieces = row("ApplePiece", 3);
  mangoPieces = row("MangoPiece", 3);
  bananaPieces = row("BananaPiece", 3);
  cuttingPlateSprite = row("CuttingPlate", 4);
  emptyBowlSprite = pic("Bowl");
  stickSprite = pic("BqStick");
  emptyBqPlate = pic("BqPlate");
  // All four rows have seven entries in one order, so an index for a mix, such as 3 for AM, fits
  // each of them.
  rawBq = row("RawBq", 7);
  preBq = row("PreBq", 7);
  desBq = row("DesBq", 7);
  plateBq = row("PlateBq", 7);
  emptyGlass2 = row("EmptyGlass", 4);
  grapeJuiceGlass = row("GJuiceGlass", 4);
  manogJuiceGlass = row("MJuiceGlass", 4);
  berrysJuiceGlass = row("BJuiceGlass", 4);
}

// The table points at the fields, so only the picture that matches is copied out. A known name
// returns its field as it stands, even if nothing has been loaded into it; only an unknown name
// falls through to emptySprite.
ov::SpriteRef FruitSpriteController::returnSprite(const std::string& name) const {
  const std::pair<const char*, const ov::SpriteRef*> kNames[] = {
      {"Apple", &appleSprite},
      {"Mango", &mangoSprite},
      {"Grape", &grapeSprite},
      {"Banana", &bananaSprite},
      {"Berrys", &berrySprite},
      {"RCake", &rawCake},
      {"MJuice", &mangoJuiceSprite},
      {"GJuice", &grapeJuiceSprite},
      {"BJuice", &berrysJuiceSprite},
      {"AppleBasket", &appleBasketSprite},
      {"MangoBasket", &mangoBasketSprite},
      {"GrapeBasket", &grapeBasketSprite},
      {"BananaBasket", &bananBasketSprite},
      {"BerrysBasket", &berrysBasketSprite},
      {"emptyBasket", &emptyBasket},
      {"emptyBowl", &emptyBowlSprite},
  };
  for (const auto& [n, s] : kNames)
    if (name == n) return *s;
  // The finished cake has no field of its own, so its picture comes from the package under another
  // name.
  if (name == "PreparedCake") return returnAssetSprite("Cake");
  return emptySprite;
}

// Asks the package on each call, so apart from "emptyBasket" it does not depend on
// loadPackagePictures.
ov::SpriteRef FruitSpriteController::returnAssetSprite(const std::string& name) const {
  if (name == "emptyBasket") return emptyBasket;
  return packageSprite(kPackage, name);
}

ov::SpriteRef FruitSpriteController::returnFruit(const std::string& code) const {
  // Must keep the order of kFruitCodes, because fruitIndex picks the entry.
  const ov::SpriteRef* kFruits[5] = {&appleFruit, &mangoFruit, &grapeFruit, &bananaFruit, &berryFruit};
  int i = fruitIndex(code);
  return i < 0 ? nullptr : *kFruits[i];
}

ov::SpriteRef FruitSpriteController::returnCuttingPiece(const std::string& code, int index) const {
  const std::vector<ov::SpriteRef>* pieces = code == "Apple"    ? &applePieces
                                             : code == "Mango"  ? &mangoPieces
                                             : code == "Banana" ? &bananaPieces
                                                                : nullptr;
  // Checked against the loaded row, so before loading every index gives null. After it, indices 0
  // to 2 are valid and 3 gives null.
  if (!pieces || index < 0 || std::size_t(index) >= pieces->size()) return nullptr;
  return (*pieces)[std::size_t(index)];
}

// Single pictures are tried first and ignore the index, which is why callers may pass -1 for them.
ov::SpriteRef FruitSpriteController::pictureField(const std::string& field, int index) const {
  const std::pair<const char*, const ov::SpriteRef*> kSingles[] = {
      {"appleSprite", &appleSprite},   {"mangoSprite", &mangoSprite}, {"grapeSprite", &grapeSprite},
      {"bananaSprite", &bananaSprite}, {"berrySprite", &berrySprite}, {"wBottleSprite", &wBottleSprite},
  };
  const std::pair<const char*, const std::vector<ov::SpriteRef>*> kRows[] = {
      {"grapeJuiceGlass", &grapeJuiceGlass},
      {"manogJuiceGlass", &manogJuiceGlass},
      {"berrysJuiceGlass", &berrysJuiceGlass},
      {"plateBq", &plateBq},
  };
  for (const auto& [n, s] : kSingles)
    if (field == n) return *s;
  // A row needs a real index: -1 or one past the end gives null here, and the search stops at the
  // matching name.
  for (const auto& [n, v] : kRows)
    if (field == n) return index >= 0 && std::size_t(index) < v->size() ? (*v)[std::size_t(index)] : nullptr;
  return nullptr;
}

}  // namespace orchava
