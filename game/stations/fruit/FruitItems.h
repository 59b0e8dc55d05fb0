#pragma once
// The Fruit shop's servable items and dustbin. Every Fruit station object that holds a finished
// item (a table plate, a water bottle, a salad bowl; the juice glasses, cake plates and barbecue
// sticks of the recipe stations) follows the servable-item protocol in the Fruit form: the item
// code is the object's tag, a tap serves it at once to the first seated customer in arrival
// order who wants it, two or more taps within the window throw an item nobody took into the
// dustbin, and every item flies through the level manager's ServingFlight. Where the classes
// differ is one row each of the table in FruitItems.cpp; steps only a class has are overrides.
//
// The stations reach the hub (and through it the lookups) by the reference the floor gives
// them, and the level manager through their scene's context.
#include <string>

#include "engine/input/Events.h"
#include "game/level/ServingFlight.h"
#include "game/stations/ServableItem.h"

namespace orchava {

class FruitProductController;
class FruitShopGameManager;

struct FruitServeRow {
  const char* kind;       // the class name, as the flight's dispatch names it
  bool tapSound;          // a tap that acts plays the tap sound
  bool hidesSelectPopup;  // a tap closes the station popup that is open
  bool tapsOffOnServe;    // a served item takes no taps until its station is freed
  bool tapsOffOnDump;
  bool dumpSound;         // a double tap that dumps plays the tap sound
};
const FruitServeRow& fruitServeRow(const std::string& kind);

// The level manager of the scene a component is in (through the scene's context), or null.
FruitShopGameManager* fruitManager(const ov::Component* c);
// Flies a picture from an object to a target through the level manager; false when nothing flies.
bool fruitFly(const ov::Component* c, ov::GameObject* from, const ov::SpriteRef& picture, ov::GameObject* to);
// The shop's main level (0 without a level manager).
int fruitMainLevel(const ov::Component* c);

// A station the hub resets when an item it made has been used up; `which` names the reset of
// the hub's release table ("resetBowl", "resetGlass", "resetCake", "resetPlate",
// "resetBBQSticks"); a station ignores the names that are not its own.
class FruitResettable {
 public:
  virtual ~FruitResettable() = default;
  virtual void resetFor(const std::string& which) = 0;
};

// A station that asked the cutter for a fruit, told when the fruit could not be cut (below its
// main-level gate): it stops waiting.
class FruitCutRequester {
 public:
  virtual ~FruitCutRequester() = default;
  virtual void cutRefused() = 0;
};

class FruitServable : public ServableItem,
                      public InProcessGuard,
                      public ReturningItem,
                      public ov::IPointerDownHandler {
 public:
  static constexpr ServablePolicy kPolicy{.captureOnFirstTap = false, .repeatSingleTapOnClose = false,
                                          .codeIsName = false, .shakeClearsGuard = false};
  explicit FruitServable(const char* kind);

  ov::Ref<FruitProductController> fruitPrdCtrl;  // the hub
  ov::Ref<ov::GameObject> idleTapHint;

  const char* guardKind() const override { return row_->kind; }
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }
  void onPointerDown(ov::PointerEvent& e) override;

  ov::SpriteRef emptySprite() const override;
  void singleClick() override;
  void DubleClick() override;
  // The first seated customer in arrival order whose wish box takes the item's tag gets it;
  // else the item shakes. True when it was sent.
  bool serveItem();
  // The flying picture is taken and the object shows the empty picture.
  void setImage();
  // Sends the item to a station that asked for it (the table-first fetch); taps stay on, the
  // guard keeps them from acting.
  bool ServeItemToMachine(ov::GameObject* station);
  // A flight that ended where the item was not taken: picture back, taps on, guard cleared.
  void returnToPlace() override;
  const FruitServeRow& row() const { return *row_; }

 protected:
  FruitShopGameManager* manager() const;
  // Handles the tap instead of serving (an empty bowl opens its popup); true when it did.
  virtual bool tapInstead() { return false; }
  // Whether a double tap may throw the item away (an empty bowl or stick may not).
  virtual bool mayDump() const { return true; }
  virtual ov::SpriteRef flightPicture() const;
  bool fly(ov::GameObject* target);

 private:
  const FruitServeRow* row_;
};

// An item on a table plate (also the cutter's board, through which a cut piece is sent).
class FruitItemDrag : public FruitServable {
 public:
  FruitItemDrag() : FruitServable("FruitItemDrag") {}
};

// A water bottle in its tray: never used up, it always flies the bottle picture.
class FruitBottle : public FruitServable {
 public:
  FruitBottle() : FruitServable("FruitBottle") {}
  ov::SpriteRef wBottle;
  // Tappable again after a customer took it, with its picture back; tag and name kept.
  void resetBottle();

 protected:
  ov::SpriteRef flightPicture() const override { return wBottle; }
};

// The Fruit dustbin: a thrown item's price comes off the score (never below 0), the label shows
// it, the item's station is freed, the bin bounces.
class FruitDustbin : public ov::Component, public FlightReceiver, public ov::IPointerEnterHandler,
                     public ov::IPointerExitHandler, public ov::IDropHandler {
 public:
  ov::Ref<FruitProductController> prdCtrl;
  ov::SpriteRef dustbinOpenSprite, dustbinCloseSprite;
  ov::Ref<ov::GameObject> animalDustbinFx;
  bool isOpen = false;

  const char* receiverKind() const override { return "FruitDustbin"; }
  void receiveFlight(ov::GameObject* item) override { acceptProduct(item); }
  void acceptProduct(ov::GameObject* item);
  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;
  // Opens for a dragged item the bin takes (by its tag or name).
  void OpenSprite(ov::GameObject* dragged);
  void openDustbin();
  void closeDustbin();
  // Whether a dragged object opens the bin.
  static bool takes(const ov::GameObject* dragged);

 private:
  ov::Tween punch_;
};

}  // namespace orchava
