#pragma once
// What the shop-floor stations ask of neighbours that reach them only through the scene: the
// level manager's hints and score, the shop's price table, the achievements and the shared
// toast. The floor's builder resets them to defaults() (the live services where they exist) on
// each scene load, so the builders of the scene's other areas (the farm's price table) set
// theirs after it; a hook left empty does nothing, or gives the answer noted.
#include <functional>
#include <string>

namespace orchava {

struct StationLinks {
  // --- level manager ---
  // Gamemanager::ResetIdleTapHint: hides the idle tap hints; run at the start of every tap.
  std::function<void()> resetIdleTapHint;
  // Gamemanager::decreaseScore: the level score loses the amount, never going below 0.
  std::function<void(int amount)> decreaseScore;
  // Shows the level manager's JumpToFarmHelpIndicator when it is hidden (an empty basket).
  std::function<void()> showJumpToFarmHelp;
  // The level manager's isJuiceMachineBusy: the mixer took an input / its glasses are filled.
  std::function<void(bool busy)> setJuiceMachineBusy;

  // --- the shop's price table (Veg: SeedsGrowing) ---
  // SeedsGrowing::returnPrice (empty: 0).
  std::function<int(const std::string& code)> returnPrice;
  // A made item's upgrade state (tJuiceStatus, fFriesStatus, ...; empty: 0).
  std::function<int(const std::string& code)> itemStatus;

  // --- shared services ---
  std::function<void(const std::string& msg)> playToast;         // GameEvents::playToast
  std::function<void(const std::string& code)> checkAchievement;  // GameController::CheckAchievement
  // GameController::isUsingStraightMove (empty: false, the arc).
  std::function<bool()> isUsingStraightMove;

  // Hooks to the services that exist today: the toast, the level manager's score, and the
  // made items' states as the Veg database manager read them.
  static StationLinks defaults();
};

// The links of the shop floor being played.
StationLinks& stationLinks();

// Shorthands that skip an empty hook.
void resetIdleTapHint();
void playToast(const std::string& msg);
int returnPrice(const std::string& code);
int itemStatus(const std::string& code);

}  // namespace orchava
