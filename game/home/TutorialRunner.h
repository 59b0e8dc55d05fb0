#pragma once
// What every shop's tutorial does the same way, whatever its script: a step id acts once per
// scene load; the pointer moves to a station with its localised text, and the position
// (1, 1, 1) leaves it where it is; the level is held through the level manager's help hold and,
// when released, its planned end moves on by the time it was held; the enter-farm and
// enter-shop helps show their swipe or tap variant by the tuning's swipe switch; panels open
// through the panel stack; completion keys are install-wide integer preferences, never cleared.
// A shop's unlock controller owns one runner and keeps its own script as data beside it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava {

class LevelManagerCore;

// A pointer a step moves: the object placed at the target plus the offset, and its text.
struct HelpPointer {
  ov::Ref<ov::GameObject> icon;
  ov::Ref<ov::Text> text;
};

// An enter-farm or enter-shop help in its two variants.
struct EnterHelp {
  ov::Ref<ov::GameObject> swipePanel;     // the swipe variant's panel
  ov::Ref<ov::GameObject> tapBackground;  // the tap variant's background
};

class TutorialRunner {
 public:
  static constexpr ov::Vec3 kStayPut{1, 1, 1};

  // The step ids handled since the scene loaded.
  std::vector<std::string> helpUniqueIds;
  // The level being played is the newest one (set at the level's start).
  bool isNewLevel = false;

  // At the level's start: the played level is the main level.
  void levelStarts(const LevelManagerCore* m);
  bool recorded(std::string_view id) const;
  // Records the id; false when it was recorded already.
  bool record(const std::string& id);

  // Moves the pointer to position + offset (unless position is kStayPut), sets its localised
  // text, and shows it when asked.
  static void point(const HelpPointer& p, ov::Vec3 position, ov::Vec3 offset, const std::string& msg, bool show);
  static void setText(const HelpPointer& p, const std::string& msg);
  // The farm pointer over its plot (where it stands without one), with its text, shown.
  static void pointAtPlot(const HelpPointer& p, const ov::GameObject* plot, const std::string& msg);
  // An offset in design units (as the steps give them) in the world units of the icon's canvas.
  static ov::Vec3 designToWorld(const ov::GameObject* icon, ov::Vec3 offset);
  static std::string localized(const std::string& term);

  // The tutorial holds the level from now (its pause date is now).
  static void hold(LevelManagerCore* m, const char* why);
  // The hold ends and the planned end moves on by the time held; nothing when not held.
  static void release(LevelManagerCore* m, const char* why);
  static bool held(const LevelManagerCore* m);

  // Shows the help's variant the tuning's swipe switch picks (and hides the other).
  static void showEnterHelp(const EnterHelp& h);
  static void hideEnterHelp(const EnterHelp& h);
  static bool enterHelpShown(const EnterHelp& h);

  static void showPanel(ov::GameObject* panel);
  static void closePanel(ov::GameObject* panel);

  static bool done(const char* key);
  static void setDone(const char* key);
};

}  // namespace orchava
