/*
 * Finds pictures by package and name, for single sprites and for sheets. Both lookups go through
 * one package search, which prefers the package service's open bundles and falls back to a cache
 * that lives as long as the program. A missing package gives null or an empty sheet.
 */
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
    // A failed open is stored as null under its path, so the warning is logged once and the open
    // is not tried again.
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
  // The exact name goes first, then the name without its trailing digits: "rose12" falls back to
  // "rose". A name made of digits alone, or without any at its end, has no fallback and gives
  // null.
  return base.empty() || base == name ? nullptr : p->sprite(base);
}

std::vector<ov::SpriteRef> packageSheet(const std::string& package, const std::string& name) {
  ov::ContentPackage* p = shipped(package);
  return p ? p->spriteSheet(name) : std::vector<ov::SpriteRef>{};
}

}  // namespace orchava
