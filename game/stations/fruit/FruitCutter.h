#pragma once
// The fruit cutter on the cutting board and the salad bowls. The cutter never acts on its own: a
// bowl (or a barbecue stick) asks it for a fruit, it fetches the fruit table first, cuts it in
// `cutterCount` steps of 0.2 s of game time and sends the piece ("AC", "MC" or "BC", tag
// "CuttingPlate") to the station that asked, one frame after the last step. A bowl is filled by
// tapping it empty and choosing a fruit in its popup (apple and mango through the cutter, grapes
// whole) and is served by its next tap; its tag is its letters (A, M, G in that order) + "Bowl".
//
// A fruit that arrives below its main-level gate, or a grape a bowl refuses, is given back (to
// its plate or one into its basket), and the cutter and the asking station are free again.
#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "game/level/ServingFlight.h"
#include "game/stations/fruit/FruitItems.h"

namespace ov {
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class FruitCutter : public ov::Component, public FlightReceiver {
 public:
  static constexpr float kStepSeconds = 0.2f;

  ov::Ref<FruitProductController> fruitPrdCtrl;
  bool isEmpty = true, isReady = false;
  // The board: shows the fruit, the cutting steps and the piece; carries the FruitItemDrag the
  // piece leaves by.
  ov::Ref<ov::Image> cuttingSprite;
  std::string holding;
  int cutterCount = 3;
  int currentCutterCount = 0;
  ov::Ref<ov::ParticleEffect> cuttingSplash;
  ov::Ref<ov::GameObject> currentMachine;
  bool isMachineActive = false;
  ov::Ref<ov::GameObject> idleTapHint;

  const char* receiverKind() const override { return "FruitCutter"; }
  void receiveFlight(ov::GameObject* item) override { ProcessOrder(item); }

  // A station asks for a fruit: false when the cutter is busy or there is none to fetch.
  bool getFruit(const std::string& code, ov::GameObject* station);
  void ProcessOrder(ov::GameObject* item);
  // The main-level gate of a fruit: Apple 2, Mango 7, Banana 18.
  bool getCuttingFruitStatus(const std::string& code) const;
  void acceptProduct(ov::GameObject* item);
  ov::Routine startCuttingFruit();
  void cutIntoPieces(int step);
  void assaignName(const std::string& fruit);
  void resetCutter();

 private:
  FruitItemDrag* board() const;
  void setOwnTaps(bool on);
};

class SaladBowl : public FruitServable, public FlightReceiver, public FruitResettable, public FruitCutRequester {
 public:
  SaladBowl() : FruitServable("SaladBowl") {}

  ov::Ref<FruitCutter> fCutter;
  std::array<std::string, 3> bowlContains;
  std::array<bool, 3> isBowlContains{};
  bool isEmpty = true;
  ov::Ref<ov::Image> bowl;
  bool isMachineActive = false;
  ov::Ref<ov::GameObject> fruitSelectPopup;

  const char* receiverKind() const override { return "SaladBowl"; }
  void receiveFlight(ov::GameObject* item) override { ProcessOrder(item); }
  void resetFor(const std::string& which) override {
    if (which == "resetBowl") resetBowl();
  }
  void cutRefused() override { isMachineActive = false; }

  // A choice of the popup: "Apple" or "Mango" through the cutter, "Grape" whole.
  void cutFruits(const std::string& code);
  void ProcessOrder(ov::GameObject* item);
  bool checkBowl(const ov::GameObject* item) const;
  void acceptProduct(ov::GameObject* item);
  // The letters held + "Bowl".
  std::string setTag() const;
  void setBowlSprite();
  void resetBowl();

 protected:
  bool tapInstead() override;
  bool mayDump() const override { return !isEmpty; }
};

}  // namespace orchava
