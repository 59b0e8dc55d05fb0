#pragma once
// How the shops' customers and spawners differ. There is one spawner (CustomerSpawner) and one
// customer (CustomerCore); each shop's named classes are thin classes over them, and every
// difference between the shops is a field of the shop's profile below, filled in the shop's row
// file (game/scenes/shops/). What is not in the profile is the same in every shop.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include "game/ShopRow.h"

namespace orchava {

class CustomerSpawner;
class CustomerCore;
class CustomerDropPlane;

// Where a customer's patience comes from.
enum class PatienceSource {
  Tuning,    // the tuning value CustomerPatienceTimeInSeconds, the same for every customer
  OrderRow,  // the customer's order row
};

// How a scene object carries its item code.
enum class CodeKey { Tag, Name };

// The tutorial pointer asked to point at a new coin pile.
enum class CoinHelp { None, Veg, Grain };

struct CustomerProfile {
  int shop;
  const char* spawnerClass;
  const char* customerClass;
  const char* dropPlaneClass;
  const char* package;  // the shop's content package (pictures of wished items)
  // The shop's named classes added to an object.
  CustomerSpawner* (*addSpawner)(ov::GameObject* go);
  CustomerCore* (*addCustomer)(ov::GameObject* go);
  CustomerDropPlane* (*addDropPlane)(ov::GameObject* go);

  // --- spawner ---
  std::array<float, 4> seatX;  // seats 0 to 3, left to right, all at kSeatY
  int speedMin, speedMax;  // walking speed in local units a second, both included
  PatienceSource patience;
  bool tutorialFixedSeat;    // the first seat of a tutorial level is the level's fixed seat
  bool reportsArrivals;      // each arrival is reported to the tutorial (HelpGamePause)
  bool countsCreated;        // totalCustomersCreated is counted
  bool clearsOrderFirst;     // the order assignment empties the customer's lists first
  const char* tutorialItem;  // the one item of a tutorial customer

  // --- customer ---
  CodeKey code;                        // how wish-box entries, items and served objects match
  bool setUpAtCreation;                // set-up when created, else before the first frame
  bool settlesOnlyAfterWalkingRight;   // the vertical settling follows only a left entry
  bool settlesOnSmoothedTime;          // the settling steps by the smoothed frame time
  bool firstHelpOnReachingTarget;      // a pending tutorial hint is shown when a walk ends
  bool recordsOrderSize;               // totalProductsCount is recorded when seated
  bool seatHint;                       // the Flower tutorial's seat flag and basket hint
  bool clearsVoiceOnDisable;           // the voice source's clip is cleared on disable
  bool farmLastCustomerBar;            // patience also drives the farm view's last-customer bar
  bool happyVoice;                     // voice id 0 (an accepted item) plays the happy voice
  bool emojis;                         // the customer shows mood bubbles
  bool reservedEntryMustBeShown;       // a reservation also needs the entry shown
  bool menuItems;                      // entries carry a CustomerMenuItem as their reservation
  bool servesByDrop;                   // a dropped object is served
  bool dimsOnAccept;                   // accepting an item ends the drag-over highlight
  bool dimsOnlyDuringDrag;             // the drop plane dims on leave only while a drag runs
  bool greysWishBoxOnLeave;            // the wish box is tinted grey when the customer leaves
  float pileOffset;                    // the coin pile lies this far below the customer
  CoinHelp coinHelp;                   // the tutorial pointer for a new pile
  bool hidesCoinsHelpOnCollect;        // a collected pile hides the tutorial's coins help
  bool handsTutorialOverOnCollect;     // the first customer's pile ends the tutorial's hold
};

// The row of a shop; any other number gives the Veg row.
inline const CustomerProfile& customerProfile(int shop) { return *ShopRows::of(shop).customers; }

// What is the same in every shop.
constexpr float kSeatY = 115;                            // y of every seat
constexpr ov::Vec2 kEntryLeft{-670, 110}, kEntryRight{670, 110};  // entry points 0 and 1
constexpr float kPatienceAdded = 5;                      // seconds of patience per accepted item
constexpr int kTip = 4;                                  // coins of the tip

// The item code an object carries in a shop (its tag or its name), and setting it.
inline std::string itemCode(const CustomerProfile& p, const ov::GameObject* go) {
  if (!go) return {};
  return p.code == CodeKey::Tag ? go->tag : go->name;
}
inline void setItemCode(const CustomerProfile& p, ov::GameObject* go, const std::string& code) {
  if (!go) return;
  if (p.code == CodeKey::Tag) go->tag = code;
  else go->name = code;
}

}  // namespace orchava
