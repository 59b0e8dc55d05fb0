#pragma once
// The Animal price table and picture lookup. Prices are the `ItemDetails` price of each row at
// its state when the scene began; made items cost the sum of what went into them, and cooked and
// plated items the raw price + 5 (the stored omelette and fried-fish prices are kept but never
// read). Pictures are the shop package's, by name; most made items add the upgrade state of
// their glass, cone, bowl or machine to the name.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"

namespace orchava {

class AnimalPriceController : public ov::Component, public CodePrices {
 public:
  int milkPrice = 0, eggPrice = 0, fishPrice = 0, woolPrice = 0, glassPrice = 0, mangoPrice = 0, strawberryPrice = 0,
      blueberryPrice = 0, chocolatePrice = 0, vanillaPrice = 0, conePrice = 0, omletPrice = 0, shirtPrice = 0,
      fishFryPrice = 0;

  // Stores a price by its `Items` row name ("Egg", "Glass", "FishFry", ...); others are ignored.
  void setPrice(const std::string& id, int price);
  // The price of an item code; a code the table does not know costs 0.
  int getPrice(const std::string& id) const;
  int codePrice(const std::string& code) const override { return getPrice(code); }
};

class AnimalSpriteController : public ov::Component {
 public:
  ov::SpriteRef emptySprite;  // also the fallback of returnSprite
  int milkGlassStatus = 0, iceCupStatus = 0, mangoBowlStatus = 0, strawberryBowlStatus = 0, bluberryBowlStatus = 0,
      vanillaBowlStatus = 0, chocolateBowlStatus = 0;
  // The sewing machine's state: the shirt picture follows the machine, not the cloth places.
  int sewingMachineStatus = 0;

  ov::SpriteRef returnSprite(const std::string& name) const;
  // A milkshake glass by what it holds ("empty", "Milk" or a fruit flavour); null for others.
  ov::SpriteRef getMilkGlass(const std::string& id) const;
  // The picture of an ordered or made item; null for a code without one.
  ov::SpriteRef returnProductImage(const std::string& id) const;

  // The package picture names the three lookups load ("" for none / the empty picture).
  std::string spriteName(const std::string& name) const;
  std::string milkGlassName(const std::string& id) const;
  std::string productImageName(const std::string& id) const;
};

// A picture of the Animal package by name.
ov::SpriteRef animalPicture(const std::string& name);

}  // namespace orchava
