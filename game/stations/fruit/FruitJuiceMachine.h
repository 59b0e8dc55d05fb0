#pragma once
// The Fruit juice machine: a tap opens its choice popup while a place is free; the chosen fruit
// (mango always, grapes above main level 8, berries above 20) is fetched table first, fills the
// container of the first free place (about 3.3 s of game time), pours (about 3.1 s) and leaves
// a filled glass on that place, tagged with its juice code and served by its tap.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "game/level/ServingFlight.h"
#include "game/stations/fruit/FruitItems.h"

namespace ov {
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class FruitJuiceMachine;

// The fruit index of a juice fruit: "Grape" 0, "Mango" 1, "Berrys" 2; -1 for any other code.
int juiceFruitIndex(const std::string& fruit);

// A glass place: holds the filled glass until it is served or dumped.
class FruitJuiceGlass : public FruitServable, public FruitResettable {
 public:
  FruitJuiceGlass() : FruitServable("FruitJuiceGlass") {}
  ov::Ref<FruitJuiceMachine> fruitMachine;
  void resetFor(const std::string& which) override {
    if (which == "resetGlass") resetGlass();
  }
  void resetGlass();
};

class FruitJuiceMachine : public ov::Component,
                          public FlightReceiver,
                          public InProcessGuard,
                          public ov::IPointerDownHandler,
                          public ov::IDropHandler {
 public:
  static constexpr int kPlaces = 3;
  float speed = 0.3f;
  ov::Ref<FruitProductController> fruitPrdCtrl;
  // Per place (the machine's variant opens the first ones).
  std::vector<ov::Ref<ov::GameObject>> emptyGlass, filledGlass, taps;
  std::vector<ov::Ref<ov::Image>> containers;
  std::vector<ov::Ref<ov::ParticleEffect>> waterParticles, fallingParticles;
  std::vector<ov::SpriteRef> grapeJuiceSprite, mangoJuiceSprite, beryysJuiceSprite;
  std::vector<bool> freePlaces;  // false = free
  int glassStatus = 0;
  ov::Color mangoMaterial{}, grapeMaterial{}, berrysMaterial{};
  ov::Ref<ov::GameObject> fruitSelectPopup;
  bool isMachineActive = false;
  bool isPreparingJuice = false;
  ov::Ref<ov::GameObject> JuicePrepareTimer0, JuicePrepareTimer1, JuicePrepareTimer2;
  // The schedule's juice hint, hidden at the first tap.
  ov::Ref<ov::GameObject> JuiceMakeHelp;
  bool isItemInProcess = false;
  float mouseTimerLimit = 0.2f;

  void onDestroy() override;

  const char* receiverKind() const override { return "FruitJuiceMachine"; }
  void receiveFlight(ov::GameObject* item) override { ProcessOrder(item); }
  const char* guardKind() const override { return "FruitJuiceMachine"; }
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }
  void onPointerDown(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override { OnDrop(e.pointerDrag.get()); }

  // Only the places the machine's variant has are used; the others stay busy and hidden.
  void openPlaces(int n);
  void singleClick();
  void prepareJuice(const std::string& code);
  void ProcessOrder(ov::GameObject* item);
  void OnDrop(ov::GameObject* item);
  bool checkValid(const std::string& code) const;
  bool getFreeStatus() const;
  int getFreeIndex() const;
  void startMachine(const std::string& code, int place);
  void acceptProduct(ov::GameObject* item);
  void readyJuice(const std::string& code, int place);
  void resetGlass(int place);
  void setEmptyGlassImage();

 private:
  bool take(ov::GameObject* item);
  ov::Routine fillAndPour(std::string code, int place);
  ov::GameObject* timer(int place) const;
  void setFill(int place, float fill);
  bool windowOpen_ = false;
};

}  // namespace orchava
