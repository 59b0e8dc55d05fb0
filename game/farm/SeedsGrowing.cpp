/*
 * Keeps the shop's crop and item numbers in plain fields and reaches them by code through two
 * constant tables of member pointers. The two loading methods write through a table row and the
 * lookups read through the same row, so a code and its fields are paired in one place.
 * SeedsDisplay stands apart from these tables: it turns its crop id into a basket code and shows
 * that basket's count.
 */
#include "game/farm/SeedsGrowing.h"

#include "engine/ui/Text.h"
#include "game/farm/FarmShared.h"
#include "game/level/veg/VegParts.h"
#include "game/shell/Services.h"
#include "game/stations/veg/FarmSpriteController.h"
#include "game/stations/veg/ProductPlacing.h"

namespace orchava {

namespace {

// Each crop's fields and its tuning value; each made item's fields.
struct CropFields {
  const char* code;
  // Pointers to members rather than values: the table is shared and constant, and the object is
  // supplied at each use, as in this->*c->grow.
  int SeedsGrowing::*grow;
  int SeedsGrowing::*price;
  int DataHolder::*tuning;
};
constexpr CropFields kCrops[] = {
    {"Tomato", &SeedsGrowing::tomatoGrowTime, &SeedsGrowing::tomatoPrice, &DataHolder::TomatoPreparingTime},
    {"Carrot", &SeedsGrowing::carrotGrowTime, &SeedsGrowing::carrotPrice, &DataHolder::CarrotPreparingTime},
    {"Brinjal", &SeedsGrowing::brinjalGrowTime, &SeedsGrowing::brinjalPrice, &DataHolder::BrinjalPreparingTime},
    {"Corn", &SeedsGrowing::cornGrowTime, &SeedsGrowing::cornPrice, &DataHolder::CornPreparingTime},
    {"Potato", &SeedsGrowing::potatoGrowTime, &SeedsGrowing::potatoPrice, &DataHolder::PotatoPreparingTime},
    {"Cucumber", &SeedsGrowing::cucumberGrowTime, &SeedsGrowing::cucumberPrice, &DataHolder::CucumberPreparingTime},
};

struct ItemFields {
  const char* code;
  int SeedsGrowing::*price;
  int SeedsGrowing::*status;
};
constexpr ItemFields kItems[] = {
    {"TJuice", &SeedsGrowing::tJuicePrice, &SeedsGrowing::tJuiceStatus},
    {"CaJuice", &SeedsGrowing::caJuicePrice, &SeedsGrowing::caJuiceStatus},
    {"CuJuice", &SeedsGrowing::cuJuicePrice, &SeedsGrowing::cuJuiceStatus},
    {"PopCorn", &SeedsGrowing::popCornPrice, &SeedsGrowing::popCornStatus},
    {"FFries", &SeedsGrowing::fFriesPrice, &SeedsGrowing::fFriesStatus},
    {"CBowl", &SeedsGrowing::cBowlPrice, &SeedsGrowing::cBowlStatus},
};

// Gives null for an unknown code, which callers must test; a found row lies in the static table
// and stays valid.
const CropFields* cropOf(const std::string& code) {
  for (const CropFields& c : kCrops)
    if (code == c.code) return &c;
  return nullptr;
}

const ItemFields* itemOf(const std::string& code) {
  for (const ItemFields& i : kItems)
    if (code == i.code) return &i;
  return nullptr;
}

}  // namespace

// The tuning value is written first and the young-shop time after it, so the latter wins: at main
// level 5 a Tomato row leaves all six crops at 7. At level 6 the row sets only Tomato, and another
// crop keeps its earlier grow time until its own row is read.
void SeedsGrowing::initializeSeedsGrowingTime(const std::string& id, int /*value*/, int price) {
  if (const CropFields* c = cropOf(id)) {
    this->*c->price = price;
    this->*c->grow = services::gameTuning().tuning().*c->tuning;
  }
  // Read for every row, whatever its name.
  if (farm::vegMainLevel(this) <= kYoungShopLastLevel)
    for (const CropFields& c : kCrops) this->*c.grow = kYoungShopGrowTime;
}

void SeedsGrowing::assaignItemsPrice(const std::string& id, int Price, int status) {
  if (const ItemFields* i = itemOf(id)) {
    this->*i->price = Price;
    this->*i->status = status;
  }
}

int SeedsGrowing::returnPrice(const std::string& id) const {
  if (const CropFields* c = cropOf(id)) return this->*c->price;
  if (const ItemFields* i = itemOf(id)) return this->*i->price;
  if (id == "Cola") {
    const FarmSpriteController* s = vegParts(this).sprites.get();
    // Without the sprite controller, cola is priced at level 0. With three prices, level 2 gives
    // the third, while level 3 or -1 gives 0.
    int level = s ? s->colaStatus : 0;
    return level >= 0 && std::size_t(level) < colaPrices.size() ? colaPrices[std::size_t(level)] : 0;
  }
  return 0;
}

int SeedsGrowing::growTime(const std::string& crop) const {
  const CropFields* c = cropOf(crop);
  return c ? this->*c->grow : 0;
}

// An unknown code and a stored status of 0 look the same to the caller.
int SeedsGrowing::itemStatus(const std::string& code) const {
  const ItemFields* i = itemOf(code);
  return i ? this->*i->status : 0;
}

void SeedsDisplay::awake() {
  // A display that is already set is kept; otherwise the text on the same object is used.
  if (!display) display = getComponent<ov::Text>();
}

const char* SeedsDisplay::cropCode(VegIds id) {
  switch (id) {
    case Tomato: return "Tomato";
    case Potato: return "Potato";
    // The enumerator has three r's but the code has two, matching the spelling in the crop table.
    case Carrrot: return "Carrot";
    case Corn: return "Corn";
    case Brinjal: return "Brinjal";
    // Covers Cucumber and also any value outside the enum's names.
    default: return "Cucumber";
  }
}

// The count is read once at each enabling. For another shop, or when the hub or basket is not
// found, the text stays as it was.
void SeedsDisplay::onEnable() {
  if (shopid != kVegShop) return;
  ov::Text* t = display.get();
  const ProductPlacing* hub = vegParts(this).hub.get();
  const Basket* b = hub ? hub->basket(cropCode(VegId)) : nullptr;
  if (t && b) t->text = std::to_string(b->count);
}

}  // namespace orchava
