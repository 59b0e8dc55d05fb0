#pragma once
// The Veg shop's sprite lookup, used by every Veg station, the Veg farm, the customers and the
// in-level upgrade: a few special names from the scene, everything else by name from the
// playing shop's content package. Item and machine pictures are a short prefix plus the upgrade
// state in decimal ("TJ2", "FMO0", "CP3").
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace ov {
class ContentPackage;
}

namespace orchava {

class FarmSpriteController : public ov::Component {
 public:

  ov::SpriteRef emptySprite;  // "EmptyProduct": an emptied place
  // The cola dispenser level: the preference "ColaMachine" (0 when absent), read at creation
  // and kept inside the cola picture arrays.
  int colaStatus = 0;
  std::vector<ov::SpriteRef> colaCups, colaEmpty;  // full and empty cup, by cola level
  // The playing shop's content package; a name it lacks gives no picture.
  std::shared_ptr<ov::ContentPackage> shopBundle;

  void awake() override;

  // "emptyBasket" the empty picture, "Cola" and "ColaEmpty" the cups of the cola level, every
  // other name the package's picture of that name.
  ov::SpriteRef returnSprite(const std::string& name) const;
  // returnSprite of the lookup of the scene `in` is in (none while there is no lookup).
  static ov::SpriteRef sprite(const ov::Component* in, const std::string& name);
  static ov::SpriteRef empty(const ov::Component* in);
};

}  // namespace orchava
