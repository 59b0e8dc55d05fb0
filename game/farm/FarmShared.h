#pragma once
// What the Veg farm's classes share: the clock, the tuning values, the level manager and its
// database manager, the farm tutorial keys and the panel stack.
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shell/tuning/DataHolder.h"

namespace orchava {

class Gamemanager;
class DatabaseManagement;
class VegFarmManager;
class FieldPlacing;

namespace farm {

inline constexpr const char* kSeedingHelpCompleted = "vegShopFarmSeedingHelpCompleted";
inline constexpr const char* kCropHelpCompleted = "vegShopFarmCropHelpCompleted";

// The wall clock (local time), through the engine so tests can move it.
ov::DateTime now();
// The Veg level manager of the scene `in` is in, null when absent.
Gamemanager* vegManager(const ov::Component* in);
// That scene's farm side and plot manager, null when absent.
VegFarmManager* side(const ov::Component* in);
FieldPlacing* placing(const ov::Component* in);
// Its database manager, null when absent.
DatabaseManagement* vegDatabase(const ov::Component* in);
// The Veg main level, 0 without a database manager.
int vegMainLevel(const ov::Component* in);
// An integer preference equals 1.
bool done(const char* key);

// Opens or closes a panel through the panel stack; without a stack (a scene loaded on its own)
// the panel is shown or hidden directly.
void showPanel(ov::GameObject* panel);
void closePanel(ov::GameObject* panel);
// Plays the farm sound of a kind on a plot (0 select, 1 sowing, 2 harvest).
void playFarmSound(ov::GameObject* plot, int kind);
// The in-game toast.
void playToast(const std::string& msg);

// A harvest into the basket hub, with the extra-crop booster's second request. The harvest is
// taken when the basket takes the base yield; the extra is asked for only then, and a basket
// that takes only the base yield still ends the harvest, so a plot cannot be harvested twice for
// one crop. The yields' floating texts show whatever the basket answers.
struct HarvestTake {
  bool taken = false;
  bool extraTaken = false;
};
template <class Collect, class ShowText>
HarvestTake boosterHarvest(bool doubleCrop, int yield, Collect collect, ShowText showText) {
  HarvestTake t;
  t.taken = collect();
  showText("+" + std::to_string(yield), 50.0f, 0.1f, ov::Color(1, 1, 1, 1));
  if (doubleCrop) {
    if (t.taken) t.extraTaken = collect();
    showText("+" + std::to_string(yield) + " Extra", 75.0f, 0.3f, ov::Color(0, 1, 1, 1));
  }
  return t;
}

}  // namespace farm
}  // namespace orchava
