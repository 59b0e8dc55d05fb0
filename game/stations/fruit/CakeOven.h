#pragma once
// The Fruit cake oven and its cake plates. From main level 13 a tap on the oven opens its
// choice popup while an oven place and a cake plate are free; a cake is a raw cake, plain or
// with grapes, berries or both. The plate is kept for the cake at the choice (its toppings
// marked), the item that starts the bake flies to the oven and the others only land on the
// oven's display spot; the bake takes 2.5 s of game time and leaves the cake on that plate,
// tagged "Cake", "GCake", "BCake" or "GBCake" and served by its tap.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "game/level/Seams.h"
#include "game/level/ServingFlight.h"
#include "game/stations/fruit/FruitItems.h"

namespace ov {
class Image;
}  // namespace ov

namespace orchava {

class CakeOven;

class CakePlate : public FruitServable, public FruitResettable {
 public:
  CakePlate() : FruitServable("CakePlate") {}
  ov::Ref<CakeOven> oven;
  std::array<std::string, 2> cakeContains;
  std::array<bool, 2> isCakeContains{};
  int plateIndex = 0;
  bool isEmpty = true;
  ov::Ref<ov::Image> cake;
  // The topping marks of a plate kept for a cake (grapes, berries).
  std::array<ov::Ref<ov::GameObject>, 2> toppingMarks;

  void resetFor(const std::string& which) override {
    if (which == "resetCake") resetCake();
  }
  // Marks the toppings chosen for the cake this plate is kept for.
  void markToppings(bool grapes, bool berries);
  void readyCake();
  // The toppings' letters + "Cake".
  std::string setTag() const;
  void setCakeName();
  void setCakeSprite();
  void resetCake();

 protected:
  bool tapInstead() override { return isEmpty; }
  bool mayDump() const override { return !isEmpty; }

 private:
  void showMarks();
};

class CakeOven : public ov::Component,
                 public CakeSelectPopup,
                 public FlightReceiver,
                 public InProcessGuard,
                 public ov::IPointerDownHandler {
 public:
  static constexpr int kPlaces = 3;
  static constexpr int kOpensAbove = 12;
  ov::Ref<FruitProductController> prdCtrl;
  std::vector<ov::Ref<ov::GameObject>> totalCakePlates;
  std::vector<ov::Ref<ov::GameObject>> bakingCakes;
  ov::Ref<ov::GameObject> heatSprite;
  std::vector<bool> noOfFreePlates;  // false = free
  std::vector<bool> noOfFreePlaces;  // false = free
  float prepareTime = 5;
  ov::Ref<ov::GameObject> cakeSelectPopup;
  bool isMachineActive = false;
  ov::Ref<ov::GameObject> CakePrepareTimer0, CakePrepareTimer1, CakePrepareTimer2;
  // The schedule's cake hint, hidden at the first tap, and the oven's idle hint.
  ov::Ref<ov::GameObject> CakeMakeHelp, idleTapHint;
  bool isItemInProcess = false;
  float mouseTimerLimit = 0.2f;

  void onDestroy() override;
  // The level-end panel closes the choice popup where it is open.
  void hideCakeSelectPopup() override;

  const char* receiverKind() const override { return "CakeOven"; }
  void receiveFlight(ov::GameObject* item) override { ProcessOrder(item); }
  const char* guardKind() const override { return "CakeOven"; }
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }
  void onPointerDown(ov::PointerEvent& e) override;

  // Only the places and plates the oven's variant has are used; the others stay busy.
  void openPlaces(int places, int plates);
  void singleClick();
  void prepareCake(const std::string& choice);
  void ProcessOrder(ov::GameObject* item);
  void itemDropped(ov::GameObject* item);
  void acceptProduct(ov::GameObject* item);
  bool getFreePlaceStatus() const;
  bool getFreePlateStatus() const;
  int getFreePlaceIndex() const;
  int getFreePlateIndex() const;
  // The first table plate holding the code (and not in flight), or null.
  FruitItemDrag* checkPlateNames(const std::string& code) const;
  bool CheckPlateStatus(const std::string& code) const;
  void readyCake(int place, int plate);
  void cakeDelivered(int plateIndex);

 private:
  // A topping is on a table plate or in its basket.
  bool available(const std::string& code) const;
  // One item, table first, to the oven or to its display spot; an item for the display spot
  // frees its table plate at once.
  bool fetch(const std::string& code, bool toDisplay);
  CakePlate* plateAt(int i) const;
  ov::GameObject* timer(int place) const;
  ov::Routine bake(int place, int plate);
  bool windowOpen_ = false;
  int keptPlate_ = -1;  // the plate kept at the choice for the cake on its way
};

}  // namespace orchava
