#pragma once
// The level's pointers to what to do next, one implementation for the five shops:
// - the idle tap hint: after a few idle seconds in the shop view, the item the seated customers
//   want most is worked out and a bouncing hand shows on the place of the next useful tap for it
//   (the table plate that holds it, else its basket); every station tap hides it;
// - the Veg farm's seeding hand at the same idle count;
// - the screen-switch help: the go-to-farm indicator when a basket runs empty or a crop is ready,
//   the "Go to Farm" toast when every basket is empty, the go-to-shop indicator once the farm has
//   given something while the baskets hold stock.
// What differs per shop is its row (TapHintRow): the ranking, the baskets with their hints and
// the main level each comes into play, and the Veg farm's extras.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ShopRow.h"
#include "game/level/Seams.h"

namespace orchava {

class BasketHub;
class LevelManagerCore;

// How the most-wanted item is chosen from the wishes.
enum class WishRanking {
  // The most frequent code wanted at least twice, ties to the one wanted first; else the first wish.
  groups,
  // The codes of a fixed order, then its totals: the first at a count of at least 1, a later one
  // only when strictly higher; nothing counted chooses nothing.
  fixedOrder,
};

struct WishTotal {
  std::string name;
  std::vector<std::string> codes;
};

// A basket the hints know: its hint's name and the main level it comes into play (0: while its
// tray is shown, as the Veg schedule opens them).
struct HintBasket {
  std::string code;
  std::string hint;
  int fromMainLevel = 0;
};

struct TapHintRow {
  int shop;
  WishRanking ranking;
  std::vector<std::string> order;  // fixedOrder: the codes counted, in order
  std::vector<WishTotal> totals;   // fixedOrder: the totals after them
  std::vector<HintBasket> baskets;
  // The table plates' hint names where they are not "Plate<n>IdleTapHint".
  std::vector<std::string> plateHints = {};
  // Veg: the farm view's seeding hand at 2 idle seconds.
  bool farmSeedingHand = false;
  // Whether a scene without a basket hub counts as every basket empty.
  bool allEmptyWithoutHub = true;
  // Veg: the forced go-to-farm help up to this main level (0: none), and the juice-making help
  // on the main levels whose lesson preference is set.
  int forcedFarmHelpUpToMainLevel = 0;
  std::vector<std::pair<int, std::string>> juiceHelpLessons = {};
};

// The row of a shop; any other number gives the Veg row.
inline const TapHintRow& tapHintRow(int shop) { return *ShopRows::of(shop).tapHints; }

// The idle seconds a hint waits for at a main level.
int idleThreshold(int mainLevel);
// The code (or total) the hints point at; empty when nothing is chosen.
std::string mostWanted(const TapHintRow& row, const std::vector<std::string>& wishes);

class TapHints;

// Points at the place for an item a station makes, or for a total (per shop).
class MadeItemPointer {
 public:
  virtual ~MadeItemPointer() = default;
  virtual void point(TapHints& hints, const std::string& code) = 0;
};

// A floor built without made items (a test's bare scene): nothing to point at.
class NoMadeItemPointer final : public MadeItemPointer {
 public:
  void point(TapHints&, const std::string&) override {}
};

// On the level manager's object, bound by the floor builder as the scene's IdleHints and
// StationHints.
class TapHints : public ov::Component, public IdleHints, public StationHints {
 public:
  void lateUpdate() override;
  ov::Ref<BasketHub> hub;
  // The shop's row, handed by the scene builder; without one it is looked up by the manager's shop.
  const TapHintRow* shopRow = nullptr;
  // Every hint object, hidden by a reset.
  std::vector<ov::Ref<ov::GameObject>> hints;
  std::shared_ptr<MadeItemPointer> madeItems = std::make_shared<NoMadeItemPointer>();
  // Veg: the mixer has taken an input and not yet filled its glasses (no juice help meanwhile).
  bool isJuiceMachineBusy = false;

  // A station object's hint (a basket, a plate, a machine or its slot).
  void addHint(ov::GameObject* station, ov::GameObject* hint);
  ov::GameObject* hintOf(const ov::GameObject* station) const;
  // Shows the station's hint; false when it has none.
  bool showHintOf(const ov::GameObject* station);

  // IdleHints
  void checkForScreenSwitchHelp(int remainingSeconds) override;
  void showCustomersMostDemandingItem(int idleSeconds) override;
  void pointAtMostWanted() override;
  void resetScreenSwitchHelps() override;
  // StationHints
  void resetIdleTapHint() override;
  void showJumpToFarmHelp() override;
  void setJuiceMachineBusy(bool busy) override { isJuiceMachineBusy = busy; }

  // The outstanding wishes of the seated customers, in seat-list order.
  std::vector<std::string> wishes() const;
  // Hides every hint, then shows the one for this code.
  void ShowTapHelp(const std::string& code);
  // Shows one view's indicator with its message (the farm's when isFarm).
  void ScreenSwitchHelp(bool isFarm, const std::string& msg);
  bool IsAnyBasketItemsEmpty() const;
  bool IsAllBasketItemsEmpty() const;
  // No table plate holds anything.
  bool IsAllTableTopItemsEmpty() const;
  // Veg: the juice-making help shown or hidden by the lesson, the tomatoes and a free glass.
  void CheckJuiceMakingHelp();
  // Veg: the go-to-farm indicator when the item's basket is empty (nothing calls it yet).
  void CheckRequiredItemCount(const std::string& itemTag);
  // Veg: closes both forced helps and lets the level run again.
  void CloseForcedScreenSwitchHelp();
  // The forced help's close button (pressed by the back key too, after the panel stack has hidden
  // the help): both helps hidden and the level let go.
  void closeForcedHelps();

  static constexpr const char* kCropsReady = "Crops Ready! collect it.";
  static constexpr const char* kGoToFarm = "Go to Farm";
  static constexpr const char* kGoToShop = "Go to Shop & Serve";

 private:
  LevelManagerCore* manager() const;
  const TapHintRow& row() const;
  int mainLevel() const;
  bool shopShown() const;
  // The baskets in play at the main level.
  std::vector<const HintBasket*> basketsInPlay() const;
  // The table plate holding the item, then its basket with stock; false when neither.
  bool pointAtRawItem(const std::string& code);
  ov::Routine mostDemandedItem();
  ov::Routine seedingHand();
  ov::Routine screenSwitchCheck(int remainingSeconds);
  // The forced go-to-farm help is due with every basket empty at this remaining time.
  bool forcedFarmHelpDue(int remainingSeconds) const;
  // The Veg forced helps of the view switch (null in the other shops).
  ov::GameObject* forceGoToFarmHelp() const;
  ov::GameObject* forceGoToShopHelp() const;
  ov::GameObject* juiceMakeHelp() const;

  std::vector<std::pair<ov::Ref<ov::GameObject>, ov::Ref<ov::GameObject>>> stationHints_;
};

}  // namespace orchava
