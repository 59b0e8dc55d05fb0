#pragma once
// The level grid on the home screen's level panel: the 40 levels of the stored shop with their
// stars, open up to the shop's main level, locked above it. The buttons are made once per load
// of the home screen from a template; showing and hiding the panel only changes their state.
//
// A level button has two children: child 0 holds the three star images, child 1 is the lock
// overlay (an image with its own button and a LevelButtonClick), whose child 0 is the number.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/home/UiGamaManager.h"

namespace ov {
class Text;
}

namespace orchava {

class LevelManager : public ov::Component, public HomeViews {
 public:
  // The home screen's controller, given by the scene's builder.
  ov::Ref<UiGamaManager> home;

  ov::Ref<ov::GameObject> boostersHelp, boosterPanel;
  // The template of one level button (an engine template name) and the buttons' container.
  std::string levelButton = "LevelButton";
  ov::Ref<ov::GameObject> levelButtonParent;
  // The grid's heading under its title: the shop whose levels it shows.
  ov::Ref<ov::Text> shopNameText;
  std::vector<ov::Ref<ov::GameObject>> allLevelButtons;  // index = level - 1
  bool isButtonsCreaded = false;
  // The grid's booster toggles (each an `ActivateBooster`, reached through the controller's links).
  std::vector<ov::Ref<ov::GameObject>> boosters;
  ov::Ref<ov::GameObject> FreezeBoosterTapHelpImage, ExtraCropBoosterTapHelpImage, VIPBoosterTapHelpImage;
  ov::Ref<ov::GameObject> FreezeBoosterTapHelpHand, ExtraCropBoosterTapHelpHand, VIPBoosterTapHelpHand;
  ov::Ref<ov::Text> BoosterTapHelpCharacterText;

  void onEnable() override;
  void start() override;
  void onDisable() override;

  // The grid's booster help.
  void EnableBoosterTapHelp(int boosterId);
  void CheckBoostersHelp(int level);
  void HideBoosterHelpOnClose();

  // The stars of one button from the stored shop's view.
  void fillStars(ov::GameObject* button, int level);

 private:
  void createButtons();
  void openLevels();
  void disarmBoosters();
};

// On a level button's lock overlay: the tap passes the button's number on.
class LevelButtonClick : public ov::Component {
 public:
  ov::Ref<ov::Text> levelText;
  void levelButtonClicked(ov::Text* text);
};

}  // namespace orchava
