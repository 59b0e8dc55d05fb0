#pragma once
// The Grain machines: the oil press (sunflower seeds -> "SOil"), the coffee maker (coffee beans
// -> "Coffee"), the popcorn maker (corn -> "Popcorn") and, as the fourth of the family, the
// bread maker (wheat -> a loaf, BreadLine.h). A machine has a row of output slots, one product
// object each; a tap pulls one crop (from a table plate holding it, else from the basket), the
// crop flies in, takes the first free slot, and that slot's product fills for 10 units at 2 a
// second of game time (about 5 s), then is served or dumped like any Grain item.
//
// One machine class and one product class carry the family; each member's differences are its
// row of the table in GrainMachines.cpp and a few visual overrides in its named class.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/input/Events.h"
#include "engine/motion/Tween.h"
#include "game/level/ServingFlight.h"
#include "game/stations/grain/GrainServable.h"

namespace ov {
class AudioSource;
class Image;
class ParticleEffect;
}  // namespace ov

namespace orchava {

class GrainProduct;

// A member of the family.
struct GrainMachineRow {
  const char* machineClass;
  const char* productClass;
  const char* crop;         // taken in
  const char* product;      // the code of a finished product
  const char* resetName;    // a free slot's product name
  const char* fullToast;    // no free slot
  const char* machineHint;  // first-use hint hidden by a machine tap (or null)
  const char* productHint;  // first-use hint hidden by a product tap (or null)
  bool repeatsSingleTap;    // a window closed with one tap runs Single tap again (oil press)
  float codeDelay;          // seconds after ready until the product bears its code
  int tutorialLevel;
  const char* readyText;    // the ready pointer
  const char* readyStep;
  const char* activeStep;   // closed when a product first becomes active
  const char* servedStep;   // closed when a product is served
};

// How a product fills and becomes ready: 10 units at 2 a second of game time, `step` seeing the
// counter each frame; halts while the game is paused.
ov::Routine grainCountdown(std::function<void(float)> step);

class GrainMachine : public ov::Component,
                     public FlightReceiver,
                     public InProcessGuard,
                     public ov::IPointerDownHandler {
 public:
  explicit GrainMachine(const GrainMachineRow& row) : row_(row) {}
  const GrainMachineRow& row() const { return row_; }

  std::vector<ov::Ref<ov::GameObject>> slotLocks;  // lock overlay per slot
  std::vector<bool> slotTaken;                     // false = free; a locked slot true
  std::vector<ov::Ref<ov::GameObject>> products;   // the product object of each slot
  int currentFreeIndex = 0;
  int machineStatus = 0;  // open slots = the machine's upgrade state
  bool isMachineActive = false;
  int mouseClicks = 0;
  bool mouseClicksStarted = false;
  float mouseTimerLimit = 0.2f;
  bool isItemInProcess = false;  // never set for a machine, only cleared
  ov::Ref<ov::GameObject> idleTapHint;

  const char* receiverKind() const override { return row_.machineClass; }
  const char* guardKind() const override { return row_.machineClass; }
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }

  // Opens slots 0 .. machineStatus-1.
  void start() override;
  void onDestroy() override;
  void onPointerDown(ov::PointerEvent& e) override;

  void OnClick();
  virtual void singleClick();
  void checkMouseDoubleClick();
  // A crop has landed.
  void receiveFlight(ov::GameObject* givenProduct) override { ProcessOrder(givenProduct); }
  void ProcessOrder(ov::GameObject* givenProduct);
  // A table plate that sent its crop is released.
  void acceptProduct(ov::GameObject* givenProduct);
  bool getFreePlaceStatus();
  // One more slot opened during the level.
  void openSlot(int index);
  // A product's slot is free again.
  void freeSlot(int index);

 protected:
  virtual std::string fullToast() const { return row_.fullToast; }
  // Run before the crop is fetched (the popcorn maker marks its corn help as done).
  virtual void beforeFetch() {}
  // The slot's product has been shown (the popcorn maker closes its body).
  virtual void productTaken(GrainProduct&) {}

 private:
  ov::Routine fadeIn(ov::Ref<GrainProduct> product);
  const GrainMachineRow& row_;
};

// A slot's product: it fills when its object is shown, becomes ready, is served or dumped and
// is reset by the hub's release.
class GrainProduct : public GrainServable {
 public:
  explicit GrainProduct(const GrainMachineRow& row) : GrainServable(kProductPolicy), row_(row) {}
  explicit GrainProduct(const GrainMachineRow& row, const ServablePolicy& policy) : GrainServable(policy), row_(row) {}
  const GrainMachineRow& row() const { return row_; }
  const char* guardKind() const override { return row_.productClass; }

  ov::Vec2 startingPositon;
  ov::Vec3 initilaScale;
  ov::Ref<ov::GameObject> plate;  // the finished product's picture
  ov::Ref<ov::GameObject> currentParent;
  int sibIndex = 0;
  ov::Ref<ov::AudioSource> audioSource;
  // The slot's countdown display (a bar, its second child), shown while the product fills;
  // none where the machine shows its own (the oil press's one bar).
  ov::Ref<ov::GameObject> countdownBar;

  void onEnable() override;
  // Back to a free slot: the slot's flag cleared, place restored, picture hidden, reset name.
  virtual void resetProduct();
  // The machine of this product's class.
  virtual GrainMachine* machine() const = 0;

 protected:
  void beforeTap() override;
  std::pair<int, const char*> stepToClose() const override { return {row_.tutorialLevel, row_.servedStep}; }
  // The sound of the fill (state 0) and the ready bell (state 1).
  virtual void fillSound(int state) = 0;
  virtual void fillVisuals() {}
  virtual void fillStep(float /*t*/) {}
  virtual void readyVisuals() {}
  virtual ov::Routine ready();

 private:
  ov::Routine fill();
  const GrainMachineRow& row_;
  bool recorded_ = false;
};

// --- the oil press ---
class OilMachine : public GrainMachine {
 public:
  OilMachine();
  std::vector<ov::Ref<ov::GameObject>>& oilPlceLocks = slotLocks;
  std::vector<bool>& noOfFreeOilPlaces = slotTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalOilBottles = products;
  ov::Ref<ov::GameObject> oilFlow, sOilSeeds;
  ov::Ref<ov::Image> oilFill;  // drawn by fill fraction
  ov::Ref<ov::ParticleEffect> preparingPS;

 protected:
};

class SOil : public GrainProduct {
 public:
  SOil();
  GrainMachine* machine() const override;
  void resetOil() { resetProduct(); }

 protected:
  void fillSound(int state) override;
  void fillVisuals() override;
  void fillStep(float t) override;
  void readyVisuals() override;
};

// --- the coffee maker ---
class GrainCoffeeMachine : public GrainMachine {
 public:
  GrainCoffeeMachine();
  std::vector<ov::Ref<ov::GameObject>>& coffeePlceLocks = slotLocks;
  std::vector<bool>& noOfFreeCoffeePlaces = slotTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalCoffees = products;

 protected:
};

class GrainCoffee : public GrainProduct {
 public:
  GrainCoffee();
  GrainMachine* machine() const override;
  void resetCoffee() { resetProduct(); }
  ov::Ref<ov::ParticleEffect> coffeeFlowePs;

 protected:
  void fillSound(int state) override;
  void fillVisuals() override;
  void readyVisuals() override;
};

// --- the popcorn maker ---
class GrainPopcornMachine : public GrainMachine {
 public:
  GrainPopcornMachine();
  std::vector<ov::Ref<ov::GameObject>>& popcornPlceLocks = slotLocks;
  std::vector<bool>& noOfFreePopcornPlaces = slotTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalPopcorn = products;
  int& popCornMachineStatus = machineStatus;
  ov::Ref<ov::Image> machineBody;  // open "PMO", closed "PMC"
  ov::Ref<ov::ParticleEffect> preparePS;
  ov::Vec3 initialPosition;

  void start() override;
  // The body back at rest, open.
  void resetMachine();
  // The body shakes while tubs fill.
  void startShake();

 protected:
  void beforeFetch() override;
  void productTaken(GrainProduct&) override;

 private:
  ov::Tween shake_;
};

class GrainPopcorn : public GrainProduct {
 public:
  GrainPopcorn();
  GrainMachine* machine() const override;
  void resetPopcorn() { resetProduct(); }

 protected:
  void fillSound(int state) override;
  void fillVisuals() override;
  void readyVisuals() override;
};

// The crop for a machine: the first table plate with it whose item is not in flight sends it,
// else the basket does. False when neither has one (the basket's toast says so).
bool fetchCrop(const std::string& crop, ov::GameObject* machine);

}  // namespace orchava
