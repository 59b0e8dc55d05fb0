#pragma once
// What the customers ask of their shop's stations about items: the pictures of wished items,
// the prices they pay and the release of a served item at its station. The shop scene fills
// the hooks with its sprite lookup, price table and basket hub; an empty hook falls back as its
// note says, so customers work (with the pictures of the shop's package and no prices) before
// a shop's stations are built.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace orchava {

struct ShopItemLinks {
  // The shop's sprite lookup by picture name: FarmSpriteController.returnSprite,
  // AnimalSpriteController.returnProductImage, FruitSpriteController.returnAssetSprite,
  // FlowerSpriteController.returnSprite, GrainSpriteController.returnSprite. Empty: the picture
  // of that name in the shop's content package.
  std::function<ov::SpriteRef(const std::string& name)> sprite;
  // A named picture field of the shop's lookup, entry `index` of an array field (-1 for a single
  // picture): the Fruit lookup's appleSprite ... wBottleSprite, grapeJuiceGlass, manogJuiceGlass,
  // berrysJuiceGlass, plateBq, and the Flower bouquet machine's "BoquetMaking". Empty, or null
  // answered: the picture of the wished code itself.
  std::function<ov::SpriteRef(const std::string& field, int index)> field;
  // A made item's current look number by its code: the Veg price table's tJuiceStatus ...
  // cBowlStatus for "TJuice" ... "CBowl", the Fruit juice machine's glassStatus for its juices.
  // Empty: 0.
  std::function<int(const std::string& code)> lookNumber;
  // The price a customer pays for a served item (SeedsGrowing.returnPrice,
  // GrainPriceController.getPrice, AnimalPriceController.getPrice, FlowerPriceController.getPrice,
  // FruitPriceController.getPrice). Empty: 0.
  std::function<int(const std::string& code, ov::GameObject* item)> price;
  // Frees the station a served item has left (ProductPlacing.givenProductToCustomer,
  // GrainProductController.givenProductComplete, ProductController.givenProductComplete,
  // FlowerProductController.givenProductComplete, FruitProductController.givenProductComplete;
  // the Veg and Animal hubs read the item's place number from the item). Empty: nothing.
  std::function<void(ov::GameObject* item, const std::string& code)> release;
};

// A picture of a content package ("vegshop", "uiasset", ...) by name: the package service's
// copy when it holds that package, else the shipped file; null when the package or the picture
// is missing. A name with a look number the package does not draw
// ("TJ2") falls back to the picture without it ("TJ").
ov::SpriteRef packageSprite(const std::string& package, const std::string& name);
// All pictures of a sheet of a shipped package, in stored order; empty when missing.
std::vector<ov::SpriteRef> packageSheet(const std::string& package, const std::string& name);

// The picture a wish-box entry shows for a wished code, and the code the entry then carries (the
// Fruit shop serves some bowls as another bowl). `listed` is false for a code the shop's table
// does not know: the entry keeps its code and its previous picture.
struct WishPicture {
  ov::SpriteRef sprite;
  std::string code;
  bool listed = false;
};
WishPicture wishPicture(int shop, const std::string& code, const ShopItemLinks& links);

}  // namespace orchava
