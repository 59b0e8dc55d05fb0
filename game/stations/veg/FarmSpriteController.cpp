/*
 * Turns a picture name into a sprite for the Veg stations. awake reads the cola level once and
 * bounds it, and returnSprite indexes the cup lists with it, so awake has to run before the cola
 * cups are looked up. The static calls find the scene's instance through vegParts.
 */
#include "game/stations/veg/FarmSpriteController.h"

#include <algorithm>

#include "engine/content/ContentPackage.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/level/veg/VegParts.h"

namespace orchava {

void FarmSpriteController::awake() {
  colaStatus = ov::Prefs::getInt("ColaMachine", 0);
  // The level is written by the upgrade screens; a value outside the pictures (a damaged
  // preference) would index nothing, so the nearest level is used.
  std::size_t levels = std::min(colaCups.size(), colaEmpty.size());
  // With three pictures in each list, a stored 5 becomes 2 and a stored -1 becomes 0. If either
  // list is empty the level stays as stored, and the range check in returnSprite covers it.
  if (levels > 0 && (colaStatus < 0 || std::size_t(colaStatus) >= levels)) {
    int kept = std::clamp(colaStatus, 0, int(levels) - 1);
    ov::Debug::logWarning(ov::cat("ColaMachine level ", colaStatus, " is out of range; using ", kept));
    colaStatus = kept;
  }
}

ov::SpriteRef FarmSpriteController::returnSprite(const std::string& name) const {
  auto at = [this](const std::vector<ov::SpriteRef>& list) -> ov::SpriteRef {
    return colaStatus >= 0 && std::size_t(colaStatus) < list.size() ? list[std::size_t(colaStatus)] : nullptr;
  };
  if (name == "emptyBasket") return emptySprite;
  if (name == "Cola") return at(colaCups);
  if (name == "ColaEmpty") return at(colaEmpty);
  return shopBundle ? shopBundle->sprite(name) : nullptr;
}

ov::SpriteRef FarmSpriteController::sprite(const ov::Component* in, const std::string& name) {
  const FarmSpriteController* s = vegParts(in).sprites.get();
  return s ? s->returnSprite(name) : nullptr;
}

ov::SpriteRef FarmSpriteController::empty(const ov::Component* in) {
  const FarmSpriteController* s = vegParts(in).sprites.get();
  return s ? s->emptySprite : nullptr;
}

}  // namespace orchava
