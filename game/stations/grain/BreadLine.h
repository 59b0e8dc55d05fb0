#pragma once
// The Grain bread line. Wheat goes into the bread maker, which bakes a loaf ("RBread") in one of
// its slots; a tap sends the baked loaf to a free bread plate, where it becomes servable bread
// ("Bread"); the sauce bottle pours sauce on a plate of bread ("SBread"). A plate carries the
// summed price of what went into it.
#include <array>
#include <string>
#include <vector>

#include "game/stations/grain/GrainMachines.h"

namespace ov {
class Animator;
}

namespace orchava {

class BreadPlate;

class BreadMaker : public GrainMachine {
 public:
  BreadMaker();
  std::vector<ov::Ref<ov::GameObject>>& breadPlaceLocks = slotLocks;
  std::vector<bool>& noOfFreeBreadPlaces = slotTaken;
  std::vector<ov::Ref<ov::GameObject>>& totalBreads = products;

 protected:
  // "Unlocks at level 3" below main level 3, else "Bread Maker is slots are full".
  std::string fullToast() const override;
  // The loaf is named when it lands, not when it is done.
  void productTaken(GrainProduct& loaf) override;
};

// One loaf per maker slot: it bakes in the oven, then goes to a bread plate (never to a
// customer) or into the dustbin.
class Bread : public GrainProduct {
 public:
  Bread();
  GrainMachine* machine() const override;

  // `plate` is the baking tray, shown when the loaf is done.
  int itemPrice = 0;             // wheat + bread maker prices, added once
  ov::Vec3 plateCenterPoint;     // where the tray slides to
  ov::Ref<ov::Image> Mixer;      // the dough mixer, with an animator bool "Start"
  ov::Ref<ov::GameObject> bakerBody, doorOpen, doorclose, flour, topDoorOpen, topDoorClose;
  ov::Ref<ov::ParticleEffect> preparePS, doorOpenPS;
  bool isMachineActive = false;  // on its way to a bread plate

  void onEnable() override;
  void singleClick() override;
  bool serveItem() override;
  // The first bread plate that can take a loaf, reserved; null when none.
  BreadPlate* checkPlateNames();
  void resetBread() { resetProduct(); }
  void resetProduct() override;
  void returnToPlace() override;
  // The loaf picture turns fully transparent while a copy flies.
  void setImage() override;

 protected:
  bool mayDump() const override { return !isMachineActive; }
  std::pair<int, const char*> stepToClose() const override { return {0, nullptr}; }
  void fillSound(int state) override;
  void fillVisuals() override;
  ov::Routine ready() override;

 private:
  bool priced_ = false;
  ov::Tween shake_, slide_;
  ov::Ref<BreadPlate> heading_;
};

class BreadPlate : public GrainServable, public FlightReceiver {
 public:
  static constexpr ServablePolicy kPolicy{false, false, true, TutorialStepEnd::OnServe, false, false, false};
  BreadPlate() : GrainServable(kPolicy) {}
  const char* guardKind() const override { return "BreadPlate"; }
  const char* receiverKind() const override { return "BreadPlate"; }

  ov::Ref<ov::Image> platePicture;  // `plate`: "BreadPlate", "Bread" or "SBread" + sauce state
  int itemPrice = 0;
  ov::Ref<ov::GameObject> lockObject;
  std::array<bool, 2> plateContains{false, false};  // [0] bread, [1] sauce
  bool isReady = false;
  bool isUnlock = false;
  bool isFreeze = false;  // reserved by a loaf on its way

  void receiveFlight(ov::GameObject* given) override { ProcessOrder(given); }
  void ProcessOrder(ov::GameObject* givenProduct);
  bool checkPlate(const ov::GameObject* givenProduct) const;
  void acceptProduct(ov::GameObject* givenProduct);
  void resetPlate();
  // Unlocked: takes taps, lock hidden.
  void unlock();

 protected:
  bool mayDump() const override { return isReady; }
  bool stopsTapsInFlight() const override { return false; }
  std::pair<int, const char*> stepToClose() const override { return {3, "Disabel Bread Serve help"}; }
};

// The one sauce bottle: a tap pours sauce on the first plate of bread without sauce.
class Sauce : public GrainServable {
 public:
  Sauce() : GrainServable(kPlatePolicy) {}
  const char* guardKind() const override { return "Sauce"; }
  ov::Ref<ov::Image> bottle;  // `plate`

  void singleClick() override;
  // A double tap on the bottle only resets the idle hints: it is never thrown away.
  void DubleClick() override;
  bool serveItem() override;
  BreadPlate* checkPlateNames();
  // After pouring: nothing to see.
  void resetPlate() {}
  void returnToPlace() override { ResetItemInProcessing(); }
};

// Keeps its object's local place: recorded when shown, returned to when hidden.
class BreadHolder : public ov::Component {
 public:
  ov::Vec3 recorded;
  void onEnable() override;
  void onDisable() override;

 private:
  bool has_ = false;
};

}  // namespace orchava
