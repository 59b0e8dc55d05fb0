#pragma once
// What a shop's customers (and its dustbin) ask of the shop's stations about items: the picture
// a wished code shows, the price a served item fetches and the release of the station it left.
// Each shop scene binds its own in its context (seams.items): the Veg, Flower and Grain scenes
// their price and picture lookups; a shop whose stations are not built a named null
// implementation that shows its package's pictures (game/customers/ShopItems.h).
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace orchava {

// The picture a wish-box entry shows for a wished code, and the code the entry then carries (the
// Fruit shop serves some bowls as another bowl). `listed` is false for a code the shop does not
// serve: the entry keeps its code and its previous picture.
struct WishPicture {
  ov::SpriteRef sprite;
  std::string code;
  bool listed = false;
};

class ShopItemSeam {
 public:
  virtual ~ShopItemSeam() = default;
  virtual WishPicture wishPicture(const std::string& code) = 0;
  // The price of an item code; `item` (may be null) carries the price of a composed item.
  virtual int itemPrice(const std::string& code, const ov::GameObject* item) = 0;
  // Frees the station a served or thrown item has left.
  virtual void releaseItem(ov::GameObject* item, const std::string& code) = 0;
};

}  // namespace orchava
