#pragma once
// The Flower shop's servable items: a flower on a table plate (FlowerItemDrag), the endless
// card station (GiftCard) and the bouquet maker's slot (ABokeh); the bouquet places are in
// FlowerBokeh.h. They follow the servable-item protocol with the Flower form: the code is the
// object's name, a tap serves at once to the first seated customer (arrival order) who wants it,
// two or more taps within the window throw an unwanted item into the dustbin, and every item
// flies through the level manager's ServingFlight. Where the five classes differ is one row each
// of the table in FlowerItems.cpp; the steps only a class has are its own overrides.
#include <string>

#include "engine/input/Events.h"
#include "game/level/ServingFlight.h"
#include "game/stations/ServableItem.h"

namespace orchava {

class FlowerShopGameManager;
class FlowerHelps;

// What holds a Flower item's double tap back.
enum class FlowerDumpGate {
  Never,       // the item is never thrown away (the card station)
  Always,      // the level has started
  NoHelp,      // ... and no help is on screen
  MakerHelps,  // ... and none of the level-3, 9 and 12 helps is on screen
};

struct FlowerServeRow {
  const char* kind;       // the class name, as the flight's dispatch names it
  bool idleReset;         // a tap hides the idle tap hints
  bool hidesSelectPopup;  // a tap closes the select popup that is open
  bool tapsOffOnServe;    // a served item takes no taps until its station is freed
  FlowerDumpGate dump;
};
const FlowerServeRow& flowerServeRow(const std::string& kind);

class FlowerServable : public ServableItem,
                       public InProcessGuard,
                       public ReturningItem,
                       public ov::IPointerDownHandler {
 public:
  static constexpr ServablePolicy kPolicy{.captureOnFirstTap = false, .repeatSingleTapOnClose = false, .codeIsName = true,
                                             .shakeClearsGuard = false};
  explicit FlowerServable(const char* kind);

  ov::Ref<ov::GameObject> lockObject;  // hidden before the first frame

  const char* guardKind() const override { return row_->kind; }
  bool isItemInProcessing() const override { return isItemInProcess; }
  void ResetItemInProcessing() override { isItemInProcess = false; }
  void onPointerDown(ov::PointerEvent& e) override;
  void awake() override;

  ov::SpriteRef emptySprite() const override;
  void singleClick() override;
  void DubleClick() override;
  // The first seated customer in arrival order whose wish box takes the item gets it; else the
  // item shakes. True when it was sent.
  bool serveItem();
  // The flying picture is taken and the station shows the empty picture.
  void setImage();
  // A flight that found its customer gone or no longer seated: the station shows its item again,
  // takes taps and is out of process, so it can be served to someone else.
  void returnToPlace() override;
  const FlowerServeRow& row() const { return *row_; }

 protected:
  FlowerShopGameManager* manager() const;
  FlowerHelps& helps() const;
  bool fly(ov::GameObject* target);
  // A help on screen holds the tap back.
  virtual bool tapHeld() { return false; }
  // Steps before and after the in-process test.
  virtual void beforeGuard() {}
  virtual void afterGuard() {}
  // Handles the tap instead of serving (an empty bouquet opens its popup); true when it did.
  virtual bool tapInstead() { return false; }
  virtual void recordFlightPicture() { captureSprite(); }
  virtual void onServed() {}
  virtual void onNoTaker() {}
  virtual void onThrown() {}

 private:
  const FlowerServeRow* row_;
};

class FlowerItemDrag : public FlowerServable {
 public:
  FlowerItemDrag() : FlowerServable("FlowerItemDrag") {}
  // Flies the plate's flower to a bouquet place; the place frees the plate when it lands.
  void ServeItemToMachine(ov::GameObject* target);

 protected:
  void afterGuard() override;
};

class GiftCard : public FlowerServable {
 public:
  static constexpr const char* kCode = "GCard";
  GiftCard() : FlowerServable("GiftCard") {}
  ov::Ref<ov::Image> gCarObj;  // the card on the tray
  ov::SpriteRef emptyProduct;  // shown there after a serve
  void resetGiftCard();

 protected:
  void recordFlightPicture() override;
  void onServed() override;
};

class ABokeh : public FlowerServable {
 public:
  ABokeh() : FlowerServable("ABokeh") {}
  // The slot's bouquet has been given away: the maker refills it.
  void resetAbq();

 protected:
  bool tapHeld() override;
  void beforeGuard() override;
};

// The Flower dustbin: a thrown item's price comes off the score (never below 0), the label shows
// it and the item's station is freed.
class FlowerDustbin : public ov::Component, public FlightReceiver, public ov::IPointerEnterHandler,
                      public ov::IPointerExitHandler, public ov::IDropHandler {
 public:
  ov::SpriteRef dustbinOpenSprite, dustbinCloseSprite;
  ov::Ref<ov::GameObject> animalDustbinFx;
  bool isOpen = false;

  const char* receiverKind() const override { return "FlowerDustbin"; }
  void receiveFlight(ov::GameObject* item) override { acceptProduct(item); }
  void acceptProduct(ov::GameObject* item);
  void onPointerEnter(ov::PointerEvent& e) override;
  void onPointerExit(ov::PointerEvent& e) override;
  void onDrop(ov::PointerEvent& e) override;

 private:
  void setOpen(bool open);
  ov::Tween punch_;
};

}  // namespace orchava
