#include "game/customers/ShopItems.h"

#include <cctype>
#include <map>
#include <memory>

#include "engine/content/ContentPackage.h"
#include "engine/core/Log.h"
#include "game/customers/CustomerProfile.h"
#include "game/level/ShopProfile.h"
#include "game/shell/AssetBundleManager.h"

namespace orchava {

namespace {

// The package service's interface and shop packages when they are the ones asked for; else
// the shipped packages, opened once each (a missing one is remembered as missing).
ov::ContentPackage* shipped(const std::string& package) {
  if (AssetBundleManager* m = AssetBundleManager::bundleManagerInstance; ov::alive(m))
    for (const auto& p : {m->uiBundle, m->shopBundle})
      if (p && p->isOpen() && p->name() == package) return p.get();
  static std::map<std::string, std::shared_ptr<ov::ContentPackage>> open;
  std::string path = ov::ContentPackage::builtInPath(package);
  auto it = open.find(path);
  if (it == open.end()) {
    std::string error;
    auto p = ov::ContentPackage::open(path, &error);
    if (!p) ov::Debug::logWarning(ov::cat("content package ", package, " is not there: ", error));
    it = open.emplace(path, std::move(p)).first;
  }
  return it->second.get();
}

std::string withoutLookNumber(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}

}  // namespace

ov::SpriteRef packageSprite(const std::string& package, const std::string& name) {
  ov::ContentPackage* p = shipped(package);
  if (!p) return nullptr;
  if (ov::SpriteRef s = p->sprite(name)) return s;
  std::string base = withoutLookNumber(name);
  return base.empty() || base == name ? nullptr : p->sprite(base);
}

std::vector<ov::SpriteRef> packageSheet(const std::string& package, const std::string& name) {
  ov::ContentPackage* p = shipped(package);
  return p ? p->spriteSheet(name) : std::vector<ov::SpriteRef>{};
}

namespace {

struct Lookup {
  int shop;
  const ShopItemLinks& links;

  ov::SpriteRef byName(const std::string& name) const {
    return links.sprite ? links.sprite(name) : packageSprite(customerProfile(shop).package, name);
  }
  ov::SpriteRef field(const std::string& f, int index, const std::string& code) const {
    ov::SpriteRef s = links.field ? links.field(f, index) : nullptr;
    return s ? s : byName(code);
  }
  int look(const std::string& name) const { return links.lookNumber ? links.lookNumber(name) : 0; }
};

bool isOneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

WishPicture vegPicture(const Lookup& l, const std::string& code) {
  // The made items show their current look: the picture's prefix and the look number.
  struct Made { const char* code; const char* prefix; };
  static constexpr Made kMade[] = {{"TJuice", "TJ"}, {"CaJuice", "CaJ"}, {"CuJuice", "CuJ"},
                                   {"FFries", "FF"}, {"PopCorn", "Pop"}, {"CBowl", "CB"}};
  if (isOneOf(code, {"Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber", "Cola"}))
    return {l.byName(code), code, true};
  for (const Made& m : kMade)
    if (code == m.code) return {l.byName(m.prefix + std::to_string(l.look(code))), code, true};
  return {nullptr, code, false};
}

WishPicture animalPicture(const Lookup& l, const std::string& code) {
  if (code == "Milk") return {packageSprite(customerProfile(l.shop).package, "OrderMilk"), code, true};
  if (isOneOf(code, {"PFish", "VIce", "CIce", "Fish", "SMilk", "MMilk", "BMilk", "CFish", "Shirt", "POmlet"}))
    return {l.byName(code), code, true};
  return {nullptr, code, false};
}

WishPicture fruitPicture(const Lookup& l, const std::string& code) {
  struct Field { const char* code; const char* field; };
  static constexpr Field kFruits[] = {{"Apple", "appleSprite"},   {"Mango", "mangoSprite"},
                                      {"Grape", "grapeSprite"},   {"Banana", "bananaSprite"},
                                      {"Berrys", "berrySprite"},  {"WBottle", "wBottleSprite"}};
  static constexpr Field kJuices[] = {
      {"GJuice", "grapeJuiceGlass"}, {"MJuice", "manogJuiceGlass"}, {"BJuice", "berrysJuiceGlass"}};
  static constexpr const char* kPlates[] = {"ABq", "MBq", "BBq", "AMBq", "ABBq", "MBBq", "AMBBq"};
  for (const Field& f : kFruits)
    if (code == f.code) return {l.field(f.field, -1, code), code, true};
  for (const Field& f : kJuices)
    if (code == f.code) return {l.field(f.field, l.look(code), code), code, true};
  for (int i = 0; i < 7; ++i)
    if (code == kPlates[i]) return {l.field("plateBq", i, code), code, true};
  if (isOneOf(code, {"Cake", "GCake", "BCake", "GBCake", "ABowl", "MBowl", "GBowl"})) return {l.byName(code), code, true};
  // These bowls are served as the bowl they are shown as.
  std::string as = isOneOf(code, {"AGBowl", "AMBowl"}) ? "MBowl" : code == "AMGBowl" ? "GBowl" : code == "MGBowl" ? "ABowl" : "";
  if (!as.empty()) return {l.byName(as), as, true};
  return {nullptr, code, false};
}

}  // namespace

WishPicture wishPicture(int shop, const std::string& code, const ShopItemLinks& links) {
  Lookup l{shop, links};
  switch (shop) {
    case kAnimalShop: return animalPicture(l, code);
    case kFruitShop: return fruitPicture(l, code);
    case kFlowerShop:
      return code == "ABq" ? WishPicture{l.field("BoquetMaking", -1, code), code, true}
                           : WishPicture{l.byName(code), code, true};
    case kGrainShop: return {l.byName(code), code, true};
    default: return vegPicture(l, code);
  }
}

}  // namespace orchava
