#pragma once
// The bouquet places: a paper ("BO") or basket ("BBO") bouquet on a bouquet place
// (FlowerBokeh), a vase bouquet ("FBO") on a vase place (FlowerVaseBokeh). A started bouquet
// takes flowers picked in its popup, each flown in from a table plate (first) or its basket;
// its name is the letters of its flowers in the order R, Y, P, W and its style code, and its
// price is the style's price and its flowers'. It is served or thrown away like every Flower
// item, after which the hub resets the place.
#include <array>
#include <string>

#include "game/stations/flower/FlowerItems.h"

namespace ov {
class ParticleEffect;
}

namespace orchava {

class BouquetPlace : public FlowerServable, public FlightReceiver {
 public:
  static constexpr const char* kResetName = "Bokeh";
  static constexpr const char* kLetters[4] = {"R", "Y", "P", "W"};

  ov::Ref<ov::ParticleEffect> RBlast, YBlast, PBlast, WBlast;
  ov::Ref<ov::Image> bokehSprite;
  // Small pictures of the flowers in the bouquet, one per position (scene content; may be unset).
  std::array<ov::Ref<ov::GameObject>, 4> flowerMarks;
  bool isEmpty = true;
  std::string itemHolding;
  int itemPrice = 0;
  std::array<std::string, 4> bokehContains;
  std::array<bool, 4> isBokehContains{};
  // A picked flower on its way: the position is taken at the pick, so a second pick of the
  // same flower does nothing while the first flies.
  std::array<bool, 4> isFlowerComing{};
  ov::Ref<ov::GameObject> flowerPopUp;

  const char* receiverKind() const override { return guardKind(); }
  void receiveFlight(ov::GameObject* given) override { ProcessOrder(given); }

  // A popup button's pick.
  void makeBokeh(const std::string& code);
  bool checkFlower(const std::string& code);
  // The first table plate holding that flower whose item is not in flight, or null.
  ov::GameObject* checkPlateNames(const std::string& code) const;
  void ProcessOrder(ov::GameObject* given);
  void acceptProduct(ov::GameObject* given);
  std::string getBokehName() const;
  bool isBokehEmpty() const;

 protected:
  explicit BouquetPlace(const char* kind) : FlowerServable(kind) {}
  void start(const std::string& style, const std::string& priceRow, bool opensPopup);
  void reset();
  void openPopup();
  bool tapInstead() override;
  void onServed() override;
  void onNoTaker() override;
  void onThrown() override;
  void closePopup();
  void redrawMarks();
  // The help steps of a pick and of a tap on an empty place.
  virtual void pickHelps() = 0;
  virtual void emptyTapHelps() = 0;
  // A pick refused (already in, or not a flower) with that flower's basket empty.
  virtual void refusedWithEmptyBasket() = 0;
  // The place's free flag in the hub.
  virtual void freePlace() = 0;
};

class FlowerBokeh : public BouquetPlace {
 public:
  FlowerBokeh() : BouquetPlace("FlowerBokeh") {}
  void createBokeh();
  void createBasketBokeh();
  void resetBokeh();

 protected:
  void pickHelps() override;
  void emptyTapHelps() override;
  void refusedWithEmptyBasket() override;
  void freePlace() override;
};

class FlowerVaseBokeh : public BouquetPlace {
 public:
  FlowerVaseBokeh() : BouquetPlace("FlowerVaseBokeh") {}
  void createFlowerVaseBokeh();
  void resetFlowerVaseBokeh();

 protected:
  void pickHelps() override;
  void emptyTapHelps() override;
  // A vase says nothing: the flower is in it already or will come.
  void refusedWithEmptyBasket() override {}
  void freePlace() override;
};

}  // namespace orchava
