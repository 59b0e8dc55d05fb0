#pragma once
// The help side of GrainUnlock: the Grain script (GrainTutorialScript.h) played on the shared
// TutorialRunner. It is the Grain stations' tutorial, the scene's unlock schedule at a level's
// start, the view switch's tutorial, the coin piles' pointer and the farm plots' steps.
#include <string>

#include "engine/core/Object.h"
#include "game/farm/PlotSeams.h"
#include "game/home/TutorialRunner.h"
#include "game/level/Seams.h"
#include "game/stations/grain/GrainSides.h"

namespace orchava {

class LaterShopUnlock;
class LevelManagerCore;

class GrainTutorialHelp final : public GrainTutorial,
                                public UnlockSchedule,
                                public ShopTutorial,
                                public CoinsHelp,
                                public PlotTutorial {
 public:
  GrainTutorialHelp(LaterShopUnlock* unlock, LevelManagerCore* manager) : unlock_(unlock), manager_(manager) {}

  // The schedule whose scene objects carry the first-use hints.
  LaterShopUnlock* unlock() const { return unlock_.get(); }

  TutorialRunner runner;
  int playingLevel = 0;
  // Items handed over in this scene load (the enter-farm help counts them).
  int helpWheat = 0;
  int showEnterFarmHelpAfterNoOfCustomer = 2;

  // The window's parts (the floor and farm builders make them).
  ov::Ref<ov::GameObject> helpIcon, helpIcon2, farmHelpIcon, sauceHelp;
  ov::Ref<ov::Text> helpText, farmHelpText;
  EnterHelp enterFarm, enterShop;
  // Where each level-start step points (the scene's stations).
  ov::Ref<ov::GameObject> wheatBasket, breadMaker, oilPress, coffeeMaker, cornBasket;
  // The wheat field the farm pointer stands over.
  ov::Ref<ov::GameObject> farmPlot;

  // --- the level's start ---
  // False when the tutorial (or the sauce panel's button) starts the customers itself.
  bool showUnlockPanel(int currentLevel) override;
  void help1Completed() override;
  // The sauce panel's button and any help panel's close: the customers start.
  void sauceCompleted();
  void closeHelpWindow();
  // --- pointer steps ---
  void enableHelpIcon(int levelReq, ov::Vec3 at, const std::string& msg, const std::string& uniqueID) override;
  void enableHelpIcon(int levelReq, ov::Vec3 at, ov::Vec3 offset, const std::string& msg,
                      const std::string& uniqueID) override;
  void disabelIcon(int levelReq, const std::string& uniqueID) override;
  void enableFarmHelpIcon(int levelReq, const std::string& msg, const std::string& uniqueID) override;
  void disabelFarmHelpIcon(int levelReq) override;
  // --- the level-1 trip to the farm and back ---
  void showEnterFarmHelp() override;
  void showEnterShopHelp() override;
  void EnterToFirstTimeinFarm(int level) override;
  bool isEnterHelpShown() const override;
  // --- first-use hints ---
  void hideFirstUseHint(const std::string& hint) override;
  // --- what the panels' buttons call ---
  void playHelpCustomers();
  static void setHelpId(const std::string& id);
  static int getHelpId(const std::string& id);

  // --- the level roles ---
  bool isTutorialHelpIconShown() override;
  bool isPointerShown() override;
  bool maySelectPopupHideOnPause() override { return true; }
  bool isTutorialHelpShowing() override { return false; }
  void disableEnterFarmHelp() override;
  void disableEnterShopHelp() override;
  ov::GameObject* enterToFarmHelpPanel() override { return enterFarm.swipePanel.get(); }
  ov::GameObject* enterToShopHelpPanel() override { return enterShop.swipePanel.get(); }
  void SwipeHelpCompleted(int) override {}
  void setFarmHelpText(const std::string& text) override;
  void hideSecondHelpIcon() override { ov::setShown(helpIcon2, false); }

 private:
  bool playing(int levelReq) const { return runner.isNewLevel && levelReq == playingLevel; }
  void setSwipePause(bool on);
  void startCustomers();
  HelpPointer pointer() const { return {helpIcon, helpText}; }
  HelpPointer farmPointer() const { return {farmHelpIcon, farmHelpText}; }

  ov::Ref<LaterShopUnlock> unlock_;
  ov::Ref<LevelManagerCore> manager_;
};

}  // namespace orchava
