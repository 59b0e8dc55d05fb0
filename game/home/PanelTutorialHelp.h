#pragma once
// The help side of AnimalUnlock and FruitUnlock: the shops whose tutorial is panels, not pointers.
// A level's start opens its panel (once per installation, or until the panel's own button sets
// its key) and the customers wait for its close; level 1 starts at once and teaches the trip to
// the farm at the second item handed over. The two shops differ only in their script
// (game/home/animal/AnimalTutorialScript.h, game/home/fruit/FruitTutorialScript.h), played here on
// the shared TutorialRunner.
#include <map>
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/farm/PlotSeams.h"
#include "game/home/TutorialRunner.h"
#include "game/level/Seams.h"
#include "game/stations/animal/AnimalSides.h"
#include "game/stations/fruit/FruitHelps.h"

namespace ov {
class Image;
}

namespace orchava {

class LevelManagerCore;

// A panel a level's start opens while its key is 0.
struct HelpPanel {
  int level;
  const char* key;
  const char* name;  // the panel object's name
  // The key is set by the panel's own button, so the panel opens on every start until then;
  // otherwise it is set as the panel opens.
  bool keyByButton = false;
  // The flavour panel's text and the names of its two pictures (null: a panel of its own).
  const char* flavourText = nullptr;
  const char* flavourItem = nullptr;
  const char* flavourPicture = nullptr;
};

// How a panel is drawn: its station's emoji, title and line.
struct HelpCard {
  const char* name;
  const char* emoji;
  const char* title;
  const char* line;
};

// A picture the flavour panel shows, by its name in the script.
struct HelpPicture {
  const char* name;
  const char* emoji;  // shown when the shop's sprite lookup has none
};

struct PanelTutorialScript {
  const char* shop;        // "Animal", "Fruit": names the help canvases
  const char* startKey;    // 0 until level 1 was started the first time
  const char* doneKey;     // written when level 1's start is done
  const char* tripKey;     // the trip to the farm and back was taught
  const char* tripPanel;   // opened with the enter-farm help
  int tripAfterServed;     // items handed over before the enter-farm help
  // The first farm entry blocks the swipe only while level 1's start is not done (Animal).
  bool farmEntryWhileStartOpen;
  // The enter-farm help lifts the tools' hold and hides the collect note (Animal).
  bool tripReleasesTools;
  std::span<const HelpPanel> panels;
  std::span<const HelpCard> cards;
  std::span<const HelpPicture> pictures;
};

class PanelTutorialHelp final : public UnlockSchedule,
                                public ShopTutorial,
                                public PlotTutorial,
                                public AnimalTutorial,
                                public FruitHelps {
 public:
  PanelTutorialHelp(const PanelTutorialScript& script, LevelManagerCore* manager);

  const PanelTutorialScript& script() const { return *script_; }

  TutorialRunner runner;
  int playingLevel = 0;
  // Items handed over in this scene load (helpMilk, helpApple).
  int helpServed = 0;
  int showEnterFarmHelpAfterNoOfCustomer;

  // The window's parts (the shop's builders make them).
  std::map<std::string, ov::Ref<ov::GameObject>> panels;  // by panel name
  EnterHelp enterFarm, enterShop;
  ov::Ref<ov::Text> helpFlavorInformation;
  ov::Ref<ov::Image> helpFlavorItem, helpFlavorSprite;
  std::map<std::string, ov::SpriteRef> pictures;  // by picture name

  // --- the level's start ---
  // False when the tutorial (or a panel's close) starts the customers itself.
  bool showUnlockPanel(int currentLevel) override;
  bool isTutorialHelpIconShown() override { return false; }
  // Panels only: no pointer.
  bool isPointerShown() override { return false; }
  bool maySelectPopupHideOnPause() override { return true; }
  void help1Completed() override;
  // A help panel's close: it closes and the customers start.
  void closeHelpWindow();
  // The panel the level's start opened, or null.
  ov::GameObject* openPanel() const { return open_.get(); }
  void setFlavorHelpInformation(const std::string& info, const ov::SpriteRef& item, const ov::SpriteRef& flavor);
  // --- what the panels' buttons call ---
  // The spawner's tutorial customers come in, as many as the enter-farm help waits for.
  void playHelpCustomers();
  static void setHelpId(const std::string& id);
  static int getHelpId(const std::string& id);
  static void SetId(const std::string& id, int value);

  // --- the trip to the farm and back ---
  void showEnterFarmHelp() override;
  void showEnterShopHelp() override;
  void EnterToFirstTimeinFarm(int level) override;
  bool isEnterHelpShown() const override;
  // These shops' farms have no pointer.
  void enableFarmHelpIcon(int, const std::string&, const std::string&) override {}
  void disabelFarmHelpIcon(int) override {}

  // --- the view switch ---
  bool isTutorialHelpShowing() override { return false; }
  void disableEnterFarmHelp() override { TutorialRunner::hideEnterHelp(enterFarm); }
  void disableEnterShopHelp() override { TutorialRunner::hideEnterHelp(enterShop); }
  ov::GameObject* enterToFarmHelpPanel() override { return enterFarm.swipePanel.get(); }
  ov::GameObject* enterToShopHelpPanel() override { return enterShop.swipePanel.get(); }
  void SwipeHelpCompleted(int) override {}
  void setFarmHelpText(const std::string&) override {}
  void hideSecondHelpIcon() override {}

 private:
  void setSwipePause(bool on);
  void startCustomers();
  bool open(const std::string& name);

  const PanelTutorialScript* script_;
  ov::Ref<LevelManagerCore> manager_;
  ov::Ref<ov::GameObject> open_;
};

}  // namespace orchava
