#pragma once
// What the Animal machines, pans and serving plates share: the tap window (the first tap of
// 0.2 s of game time acts at once, further taps in it do nothing), the in-process guard the
// flight's dispatch clears, the idle hint, the floor's hub and picture lookup, and the fetch of
// an input from a table plate or else its basket.
#include <string>
#include <vector>

#include "engine/input/Events.h"
#include "game/level/ServingFlight.h"

namespace orchava {

class AnimalSpriteController;
class AnimalMachineController;
class ProductController;

// A tap target of the floor with its window, guard and neighbours.
class AnimalTapTarget : public ov::Component, public InProcessGuard, public ov::IPointerDownHandler {
 public:
  ov::Ref<ProductController> hub;
  ov::Ref<AnimalSpriteController> sprites;
  ov::Ref<AnimalMachineController> machines;
  ov::Ref<ov::GameObject> idleTapHint;

  int mouseClicks = 0;
  bool mouseClicksStarted = false;
  float mouseTimerLimit = 0.2f;
  bool isItemInProcess = false;

  void onPointerDown(ov::PointerEvent& e) override;
  void OnClick();
  // The window's close: only the counters (these targets have no double tap).
  void checkMouseDoubleClick();
  virtual void singleClick() = 0;

  bool isItemInProcessing() const override { return isItemInProcess; }
  void SetItemInProcessing() { isItemInProcess = true; }
  void ResetItemInProcessing() override { isItemInProcess = false; }

 protected:
  void onDestroy() override;
  // Run on the first tap of a window, before the single tap.
  virtual void firstTap() {}
  // The first table plate holding `code` flies here, or else one from its basket; false (the
  // basket's toast shown) when neither can send one.
  bool fetchInput(const std::string& code);
  // The tap of a station that fetches one input at a time: refused while busy or with no room
  // (each with its toast), else `input` is sent for and `fetching` set when it comes.
  void fetchOnTap(bool busy, const char* busyToast, bool hasRoom, const char* fullToast, const std::string& input,
                  bool& fetching);
  // The source of an input taken in is released (a basket's object is left as it is).
  void acceptProduct(ov::GameObject* givenProduct);
  // An input this station cannot take goes back where it came from.
  void refuse(ov::GameObject* givenProduct);
  // The station's first-use hint goes.
  void markHintShown(const std::string& hint);
  void tapSound();
};

// A station that takes flown items in (`ProcessOrder`); its class name is both its receiver and
// its guard kind in the flight's dispatch.
class AnimalStation : public AnimalTapTarget, public FlightReceiver {
 public:
  const char* guardKind() const override { return receiverKind(); }
  void receiveFlight(ov::GameObject* givenProduct) override { ProcessOrder(givenProduct); }
  virtual void ProcessOrder(ov::GameObject* givenProduct) = 0;
};

// Places 0 .. open-1 of a row free, the rest taken.
void openPlaces(std::vector<bool>& taken, int open);

}  // namespace orchava
