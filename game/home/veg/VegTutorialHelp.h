#pragma once
// The help side of the Veg unlock table: the Veg script (VegTutorialScript.h) played on the
// shared TutorialRunner. It is the scene's Veg tutorial steps (the stations' and coin piles'
// pointer), its unlock schedule at the level's start and pause, its tutorial holds and its farm
// steps; the names are the help side's own (showUnlockPanel, HelpGamePause, ...), the role
// calls forward to them.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/home/TutorialRunner.h"
#include "game/level/Seams.h"
#include "game/level/veg/VegTutorial.h"

namespace orchava {

class UnlockTable;
class Gamemanager;

class VegTutorialHelp final : public VegTutorialSteps,
                              public UnlockSchedule,
                              public TutorialPauses,
                              public FarmTutorial {
 public:
  explicit VegTutorialHelp(UnlockTable* owner) : owner_(owner) {}

  TutorialRunner runner;
  // The level being played, set at its start.
  int playingLevel = 0;

  // --- the level's start, holds and releases ---
  // Always true: the Veg customers start at once.
  bool showUnlockPanel(int currentLevel) override;
  void HelpGamePause(int level, int customer);
  void HelpGameUnpause(int level);
  // --- pointer steps ---
  void enableHelpIcon(int levelReq, ov::Vec3 iconPosition, ov::Vec3 offset, const std::string& msg,
                      const std::string& uniqueID) override;
  void disabelIcon(int levelReq, const std::string& uniqueID) override;
  ov::Routine ShowFirstHelp();
  // --- the level-1 trip to the farm and back ---
  void showEnterFarmHelp() override;
  void EnterToFirstTimeinFarm(int level) override;
  void showEnterShopHelp() override;
  void SwipeHelpCompleted(int level) override;
  // --- the farm pointer ---
  void enableFarmHelpIcon(int levelReq, ov::Vec3 position, const std::string& msg,
                          const std::string& uniqueID) override;
  void disabelFarmIcon(int levelReq, const std::string& uniqueID) override;
  void ShowFarmSeedingHelp();
  // --- what the panels' buttons call ---
  void help1Completed();
  void openHelpAnimation();
  void playHelpAgain(ov::GameObject* help);
  void playHelpCustomers();
  // A how-to panel's OK: the panel closes and, while its station lesson runs, the lesson's
  // customers come in.
  void closeHowToPanel(ov::GameObject* panel);
  // A station lesson (levels 2, 5, 8, 10) is being taught in this play.
  bool lessonRunning() const;
  static void setHelpId(const std::string& id);
  static int getHelpId(const std::string& id);
  // The first table plate whose lock shows; 2 when none does.
  int getUnlockHelpId() const;

  // --- the level roles ---
  bool isTutorialHelpIconShown() override;
  bool isPointerShown() override;
  bool maySelectPopupHideOnPause() override;
  void helpGamePause(int lvl, int customer) override { HelpGamePause(lvl, customer); }
  void helpGameUnpause(int lvl) override { HelpGameUnpause(lvl); }
  bool isFirstHelpShow() override;
  void showFirstHelp() override;
  ov::GameObject* farmHelpIcon() override;
  void setFarmHelpText(const std::string& text) override;
  ov::GameObject* enterToFarmHelpPanel() override;
  ov::GameObject* enterToShopPanel() override;
  ov::GameObject* EnterToFarmHelpBackground() override;
  ov::GameObject* EnterToShopHelpBackground() override;

 private:
  Gamemanager* manager() const;
  bool playing(int levelReq) const { return runner.isNewLevel && levelReq == playingLevel; }
  // The station whose use closes a level's lesson is there to be used.
  bool closerUsable(int lvl) const;
  void light(const char* name, bool on, const ov::Vec3* at);
  void raiseCustomers(bool raised);
  void refreshVeil();
  void setSwipePause(bool on);
  HelpPointer pointer() const;
  HelpPointer farmPointer() const;
  EnterHelp enterFarm() const;
  EnterHelp enterShop() const;

  UnlockTable* owner_;
  int customersOrder_ = 0;
  bool raised_ = false;
};

}  // namespace orchava
