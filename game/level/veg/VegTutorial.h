#pragma once
// The Veg unlock table as the floor's stations and the farm reach it: the tutorial's flags and
// help objects they read and raise, the steps they open and close, and the seed-choice popups
// the schedule shows, where the farm marks the seed to sow. The unlock table is the one
// implementation; the Veg floor's builder binds it in the scene's Veg parts.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/Seams.h"

namespace ov {
class Button;
}

namespace orchava {

// The Veg tutorial's pointer steps: the help icon at a place with its text, closed by its id,
// and the enter-farm help after the first tomato (the unlock table's VegTutorialHelp).
class VegTutorialSteps : public CoinsHelp {
 public:
  virtual void showEnterFarmHelp() = 0;
};

class VegTutorial : public ov::Component {
 public:
  bool isLevel1HelpShowing = false, isLevel2HelpShowing = false, isLevel3HelpShowing = false,
       isLevel5HelpShowing = false, isLevel8HelpShowing = false, isLevel10HelpShowing = false;
  bool isDustbinHelpShowing = false;
  ov::Ref<ov::GameObject> helpIcon, TomatoPlateHelp;
  ov::Ref<ov::Button> isLevel2PopupHelpCloseButton;
  ov::Ref<ov::GameObject> DustbinThrowHelpHelpCharacter, PlateDoubleTapDustbinHelp, PlateDoubleTapDustbinHelp2;
  ov::Ref<ov::GameObject> JuiceLockUnlockHelp, JuiceGlassHelp;
  // The table-plate lock the player tapped last ("Lock3" is the one the level-3 lesson points at).
  std::string Lock3UnlockHelp;
  void Lock3UnlockHelpClick(const std::string& Lock3Unlock) { Lock3UnlockHelp = Lock3Unlock; }
  // The farm's seed-choice popups, one per basket count (entry n-1 lists the crops of n baskets).
  std::vector<ov::Ref<ov::GameObject>> totalSeedsPopups;

  // Any of the six level helps is running.
  bool isCurrentLevelHelpShowing() const {
    return isLevel1HelpShowing || isLevel2HelpShowing || isLevel3HelpShowing || isLevel5HelpShowing ||
           isLevel8HelpShowing || isLevel10HelpShowing;
  }
  // Opens a pointer step at a position, moved by the offset, with its text.
  virtual void enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                              const std::string& uniqueID) = 0;
  // Closes a step.
  virtual void disabelIcon(int levelReq, const std::string& uniqueID) = 0;
  // A tomato was served or dumped.
  virtual void showEnterFarmHelp() = 0;
};

}  // namespace orchava
