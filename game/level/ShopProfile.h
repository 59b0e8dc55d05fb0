#pragma once
// How the shops' level managers differ in the steps they share (creation, level start, clock,
// pause, target strip). The managers are one core (LevelManagerCore); each shop's row (its file
// under game/scenes/shops/) holds its differences, so the rows are the place to read them.
// What is not in the table is the same in every shop; the few differences that are code (the
// farm's crop-ready test, the level's data source) are the thin classes' overrides.

#include <span>

#include "engine/core/Object.h"
#include "game/ShopNumbers.h"
#include "game/ShopRow.h"
#include "game/shell/ShopNames.h"

namespace orchava {

// The later shops' farm state (`cropCurrentState`) that drives the screen-switch help.
struct CropCurrentState {
  enum : int { NONE = 0, READY = 1, SEEDED = 2, COLLECTED = 3 };
};

// Where the pause hides the station choice popup.
enum class SelectPopupOnPause {
  Always,           // hidden first, on every pause
  UnlessVegLesson,  // only while the Veg unlock schedule exists and its level-2 lesson is not shown
};

// The toast of an instant upgrade tap on an item that is not on offer.
struct LockToast {
  const char* code;
  const char* text;
};

// How a shop's serving flight hands an item on when it lands (ServingFlight.h).
struct ServingRow {
  // Station kinds tried in order; the first the target carries takes the item.
  std::span<const char* const> receivers;
  // Guards cleared in order, on both objects.
  std::span<const char* const> guards;
  bool targetFirst = false;  // a kind's guard on the target is cleared before the item's
  bool onlyIfSet = false;    // a guard is reset only while it reports an item in process
  bool keepsScale = false;   // the flying picture keeps the product's scale (else 1)
  const char* logBefore = nullptr;  // a diagnostic line written before this kind's guards
};

struct ShopProfile {
  int shopNumber;
  const char* className;  // the shop's level manager class
  // Shop name of the level-start analytics event.
  const char* analyticsShopName() const { return shell::analyticsShopName(shopNumber); }

  // Level start: starts the bouquet maker's first cycle before the strip fades.
  bool startsBouquetMaker;

  // Pause: refused while the tutorial help icon is shown.
  bool pauseRefusedWhileHelpIcon;
  // Pause: writes 0 to "RHome" (a plain return home).
  bool pauseResetsReturnFlag;
  // Pause: shows the kept view's camera before opening the pause panel (else after it).
  bool pauseCamerasBeforePanel;
  SelectPopupOnPause selectPopupOnPause;
  // Pause and resume also pause and unpause the game sounds, beside passSounds/unpassSounds.
  bool pausesGameSounds;

  // Exits: the button click in home, retry, next, failed next and the restart routine.
  bool exitClicks;
  // Exits: failed-level next writes "LFail" = 1 (the others leave it).
  bool failedNextWritesFail;
  // The return routine closes the level-challenge panel (Veg), lifts the sound pause, and resets
  // the time scale with the content download cache.
  bool returnClosesLevelChallenge;
  bool returnLiftsSoundPause;
  bool returnResetsTimeScale;

  // The target strip is active when the scene loads; otherwise the shop's database manager shows
  // it when its opening load is done.
  bool stripActiveAtLoad;

  // The booster intros: the shop name their analytics events carry, and whether the frozen-time
  // effect plays before the extra-crop intro that follows the freeze intro.
  const char* boosterShopName;
  bool frozenEffectBeforeCropIntro;

  // The instant upgrade in a level: a tap opens an offer before the level has started (Veg), and
  // the toasts of items not on offer (an item outside the table gets an empty toast).
  bool instantBeforeStart = false;
  std::span<const LockToast> instantLockToasts = {};
  // The serving flight's hand-over (the later shops; the Veg stations fly their own).
  const ServingRow* serving = nullptr;
};

// The row of a shop; any other number gives the Veg row.
inline const ShopProfile& shopProfile(int shopNumber) { return *ShopRows::of(shopNumber).level; }

}  // namespace orchava
