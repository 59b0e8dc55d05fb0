#pragma once
// The Flower shop's two lookups: the sell price of an item code (set from the shop file's
// unlocked rows when the scene starts) and its picture (a bouquet or card code takes its
// style's upgrade state). The price table is also the scene's item seam for the customers.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"
#include "game/level/ShopItemSeam.h"

namespace orchava {

// The four flower codes in basket order R, Y, P, W.
inline constexpr const char* kFlowerCodes[4] = {"RFlower", "YFlower", "PFlower", "WFlower"};
// The index of a flower code, or -1.
int flowerIndex(const std::string& code);

class FlowerPriceController : public ov::Component, public ShopItemSeam, public CodePrices {
 public:
  int rFlowerPrice = 0, yFlowerPrice = 0, pFlowerPrice = 0, wFlowerPrice = 0;
  int bokehPrice = 0, basketPrice = 0, flowerVasePrice = 0, giftCardPrice = 0;

  FlowerPriceController() { executionOrder = -300; }

  void setPrice(const std::string& id, int price, int status);
  // A fixed code's price, else the price a bouquet has gathered on its place (item may be null).
  int getPrice(const std::string& code, const ov::GameObject* item) const;
  static constexpr int kMakerBouquetPrice = 10;
  int codePrice(const std::string& code) const override { return getPrice(code, nullptr); }

  // The item seam: the picture lookup's pictures (the maker's "ABq" its own), these prices and
  // the hub's release.
  WishPicture wishPicture(const std::string& code) override;
  int itemPrice(const std::string& code, const ov::GameObject* item) override { return getPrice(code, item); }
  void releaseItem(ov::GameObject* item, const std::string& code) override;
};

class FlowerSpriteController : public ov::Component {
 public:
  ov::SpriteRef emptySprite, rywBokeh, emptyBasket;
  int bokehStatus = 0, basketStatus = 0, flowerVaseStatus = 0, giftCardStatus = 0;

  ov::SpriteRef returnSprite(const std::string& name) const;
  // The name with its style's state appended (unchanged when it has no style).
  std::string reSetName(const std::string& name) const;
  ov::SpriteRef giftTray(const std::string& name) const;

};

// The picture lookup of the scene `from` is in: its picture of a name, or the package picture
// in a scene without one; and its empty picture.
ov::SpriteRef flowerSprite(const ov::Component* from, const std::string& name);
ov::SpriteRef flowerEmptySprite(const ov::Component* from);

}  // namespace orchava
