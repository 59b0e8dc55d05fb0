#pragma once
// The Fruit shop's two lookups: what an item object pays (its tag, then its name, against the
// sell prices of the shop's unlocked rows at their states when the scene began) and its
// pictures (the lookup's named fields, and the "fruitshop" package by name). Neither is a scene
// singleton: the floor gives the stations that ask a reference to each.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/level/Seams.h"

namespace orchava {

// The five fruit codes in basket order.
inline constexpr const char* kFruitCodes[5] = {"Apple", "Mango", "Grape", "Banana", "Berrys"};
// The index of a fruit code, or -1.
int fruitIndex(const std::string& code);
// The seven salad bowl codes (letters A, M, G in that order).
inline constexpr const char* kBowlCodes[7] = {"ABowl", "MBowl", "GBowl", "AMBowl", "AGBowl", "MGBowl", "AMGBowl"};
bool isBowlCode(const std::string& code);

class FruitPriceController : public ov::Component, public CodePrices {
 public:
  int applePrice = 0, manogPrice = 0, grapePrice = 0, bananaPrice = 0, berrysPrice = 0;
  int saladBowlPrice = 0, cuttingPlatePrice = 0, juiceMachinePrice = 0, juiceGlassPrice = 0;
  int bqSticksPrice = 0, bqGrillsPrice = 0, bqPlatePrice = 0, cakeMachinePrice = 0, waterBottlePrice = 0;

  // Keeps the price of one of the fourteen upgrade rows; any other name is ignored.
  void setPrice(const std::string& name, int price);
  // By the tag first; a name of the name table replaces that. Nothing known: 0.
  int getPrice(const std::string& tag, const std::string& name) const;
  int getPrice(const ov::GameObject* item) const;
  // A code alone is both its tag and its name.
  int codePrice(const std::string& code) const override { return getPrice(code, code); }

 private:
  int* field(const std::string& name);
};

class FruitSpriteController : public ov::Component {
 public:
  static constexpr const char* kPackage = "fruitshop";

  ov::SpriteRef emptySprite;
  ov::SpriteRef appleSprite, mangoSprite, grapeSprite, bananaSprite, berrySprite, rawCake, wBottleSprite;
  ov::SpriteRef grapeJuiceSprite, mangoJuiceSprite, berrysJuiceSprite;
  ov::SpriteRef appleFruit, mangoFruit, grapeFruit, bananaFruit, berryFruit;
  ov::SpriteRef appleBasketSprite, mangoBasketSprite, grapeBasketSprite, bananBasketSprite, berrysBasketSprite;
  // Cutting steps, indexed by the steps still to go (entry 0 is the finished piece).
  std::vector<ov::SpriteRef> applePieces, mangoPieces, bananaPieces;
  std::vector<ov::SpriteRef> emptyGlass2, grapeJuiceGlass, manogJuiceGlass, berrysJuiceGlass, cuttingPlateSprite;
  ov::SpriteRef stickSprite, emptyBowlSprite;
  // Barbecue pictures indexed A 0, M 1, B 2, AM 3, AB 4, MB 5, AMB 6.
  std::vector<ov::SpriteRef> rawBq, preBq, desBq, plateBq;
  ov::SpriteRef emptyBqPlate, emptyBasket;

  // Every field from the package's pictures of the same meaning.
  void loadPackagePictures();

  ov::SpriteRef returnSprite(const std::string& name) const;
  // "emptyBasket" is the lookup's own; any other name is the package's picture of that name.
  ov::SpriteRef returnAssetSprite(const std::string& name) const;
  // The tree fruit of a fruit code; null for any other code.
  ov::SpriteRef returnFruit(const std::string& code) const;
  // Cutting picture `index` of "Apple", "Mango" or "Banana"; null otherwise or out of range.
  ov::SpriteRef returnCuttingPiece(const std::string& code, int index) const;
  // A named picture field for the customers' wish boxes (entry `index` of an array field, -1
  // for a single picture); null for a name it does not have.
  ov::SpriteRef pictureField(const std::string& field, int index) const;
};

}  // namespace orchava
