#pragma once
// The Grain price table and sprite lookup. Prices are the `ItemDetails` price of each unlocked
// item at its state when the scene began; bread is priced by what went into it, carried on the
// loaf or the bread plate. Pictures come from the shop's package by name; the made goods and the
// popcorn maker add their upgrade state to the name.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"
#include "game/level/ShopItemSeam.h"

namespace orchava {

class GrainPriceController : public ov::Component, public ShopItemSeam, public CodePrices {
 public:
  int wSeedsPrice = 0, sSeedsPrice = 0, cSeedsPrice = 0, coSeedsPrice = 0, bMachinePrice = 0, bPlatePrice = 0,
      saucePrice = 0, sMachinePrice = 0, soilPice = 0, cMachinePrice = 0, coffeePrice = 0, pMachinePrice = 0,
      popcornPrice = 0;

  // Stores the price under its name; any other name is ignored (the state is not used).
  void setPrice(const std::string& name, int price, int state);
  // The stored price of one of the thirteen names; any other name ("Bread", "SBread", "RBread")
  // costs what the object carries: its loaf's, else its bread plate's itemPrice, else 0.
  int getPrice(const std::string& name, const ov::GameObject* item) const;
  int codePrice(const std::string& code) const override { return getPrice(code, nullptr); }

  // The item seam: the picture lookup's pictures, these prices and the hub's release.
  WishPicture wishPicture(const std::string& code) override;
  int itemPrice(const std::string& code, const ov::GameObject* item) override { return getPrice(code, item); }
  void releaseItem(ov::GameObject* item, const std::string& code) override;

 private:
  int* field(const std::string& name);
};

class GrainSpriteController : public ov::Component, public ItemStates {
 public:
  ov::SpriteRef emptySprite;
  int sOilStatus = 0, coffeeStatus = 0, popCornMachineStatus = 0, popcornStatus = 0, sauceStatus = 0;

  // "emptyBasket" is the empty picture; "SOil", "Coffee", "ECoffee", "Popcorn", "PMO", "PMC",
  // "Sauce", "SBread" add their state; any other name is loaded as it is.
  ov::SpriteRef returnSprite(const std::string& name) const;
  // The package picture name returnSprite loads for a name.
  std::string pictureName(const std::string& name) const;
  // The made goods' states the stations ask for; 0 for any other code.
  int itemStatus(const std::string& code) const override;
};

// The answer of the lookup of the scene `from` is in, or the package picture of that name in a
// scene without one.
ov::SpriteRef grainSprite(const ov::Component* from, const std::string& name);

}  // namespace orchava
