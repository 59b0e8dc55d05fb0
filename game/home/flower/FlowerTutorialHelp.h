#pragma once
// The help side of FlowerUnlock: the Flower script (FlowerTutorialScript.h) played on the shared
// TutorialRunner. It is the Flower stations' helps, the scene's unlock schedule at a level's
// start, the view switch's tutorial, the seated customers' steps, the serving flight's help check
// and the farm plots' steps.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/farm/PlotSeams.h"
#include "game/home/TutorialRunner.h"
#include "game/home/flower/FlowerTutorialScript.h"
#include "game/level/Seams.h"
#include "game/stations/flower/FlowerHelps.h"

namespace orchava {

class LevelManagerCore;
class FlowerProductController;

class FlowerTutorialHelp final : public FlowerHelps,
                                 public UnlockSchedule,
                                 public ShopTutorial,
                                 public SeatHelp,
                                 public TutorialHelpsShown,
                                 public PlotTutorial,
                                 public std::enable_shared_from_this<FlowerTutorialHelp> {
 public:
  explicit FlowerTutorialHelp(LevelManagerCore* manager) : manager_(manager) {}

  TutorialRunner runner;
  int playingLevel = 0;
  // Roses handed over in this scene load (the enter-farm help counts them).
  int helpFlowers = 0;
  int showEnterFarmHelpAfterNoOfCustomer = 2;
  // A customer reached its seat since the waiting step last looked.
  bool isCustomerOnSeat = false;
  // Which lesson runs (levels 1, 3, 9, 12): the stations hold other taps back meanwhile.
  bool isLevel1HelpShowing() const { return lessonShowing(1); }

  // The window's parts (the floor and farm builders make them).
  ov::Ref<ov::GameObject> helpIcon, helpIcon2, farmHelpIcon, helpVeil;
  ov::Ref<ov::Text> helpText, farmHelpText;
  EnterHelp enterFarm, enterShop;
  // The highlights by flowertutorial::Light.
  std::array<ov::Ref<ov::GameObject>, flowertutorial::kLightCount> lights;
  // The group of waiting customers a held step draws above the veil (its canvas).
  ov::Ref<ov::GameObject> CustomersWaitingGo;
  // Where the steps point and what the highlights copy: the stations.
  ov::Ref<FlowerProductController> hub;
  ov::Ref<ov::GameObject> ABq1, RFlower, plate1, bokehPapers, basketBokehGrop, giftCardTray;
  // The farm plot the farm pointer stands over.
  ov::Ref<ov::GameObject> farmPlot;

  // --- the level's start ---
  // False when the tutorial starts the customers itself.
  bool showUnlockPanel(int currentLevel) override;
  void help1Completed() override;
  void closeHelpWindow();
  void playHelpCustomers();
  static void setHelpId(const std::string& id);
  static int getHelpId(const std::string& id);

  // --- the stations' helps ---
  bool isAnyHelpShowing() override;
  bool isRoseBasketHelpShown() override;
  bool isLevel3HelpShowing() override { return lessonShowing(3); }
  bool isLevel9HelpShowing() override { return lessonShowing(9); }
  bool isLevel12HelpShowing() override { return lessonShowing(12); }
  bool lessonShowing(int level) const;
  bool enableHelpIcon(int levelReq, const std::string& uniqueID) override;
  void disabelIcon(int levelReq, const std::string& uniqueID) override;
  // A rose was handed to a customer: the second opens the trip to the farm.
  void showEnterFarmHelp() override;

  // --- the seated customers ---
  void customerOnSeat() override;
  void enableFlowerHelpIcon(int level, const std::string&, const std::string& id) override { enableHelpIcon(level, id); }
  // The waiting step's routine, once a frame: a seated customer lets it go on.
  void WaitUntillCustomerArriveToSeat();
  // Once a frame: the flower choice's highlight stays on the rose of the choice that is open.
  void followRoseChoice();
  const std::string& waitingStep() const { return waiting_; }

  // --- the farm ---
  void enableFarmHelpIcon(int levelReq, const std::string& msg, const std::string& uniqueID) override;
  void disabelFarmHelpIcon(int levelReq) override;
  void showEnterShopHelp() override;
  bool isEnterHelpShown() const override;

  // --- the level roles ---
  bool isTutorialHelpIconShown() override;
  bool isPointerShown() override;
  bool maySelectPopupHideOnPause() override { return true; }
  bool isTutorialHelpShowing() override { return isAnyHelpShowing(); }
  void disableEnterFarmHelp() override;
  void disableEnterShopHelp() override;
  ov::GameObject* enterToFarmHelpPanel() override { return enterFarm.swipePanel.get(); }
  ov::GameObject* enterToShopHelpPanel() override { return enterShop.swipePanel.get(); }
  void EnterToFirstTimeinFarm(int level) override;
  void SwipeHelpCompleted(int) override {}
  void setFarmHelpText(const std::string& text) override;
  void hideSecondHelpIcon() override { ov::setShown(helpIcon2, false); }

  std::weak_ptr<FlowerTutorialHelp> weak() { return weak_from_this(); }
  bool lit(flowertutorial::Light l) const { return ov::shown(lights[std::size_t(l)]); }

 private:
  bool playing(int levelReq) const { return runner.isNewLevel && levelReq == playingLevel; }
  bool lessonDone(int level) const;
  void setLessonShowing(int level, bool on);
  void setSwipePause(bool on);
  void startCustomers();
  void light(flowertutorial::Light l, bool on);
  void raiseCustomers(bool raised);
  void pointAt(const flowertutorial::Step& s);
  ov::GameObject* targetOf(flowertutorial::Target t) const;
  // The step's hold has a way out: the stations that close it are on the floor and usable.
  bool closerUsable(const std::string& id) const;
  void holdFor(const std::string& id);
  // A seated customer still wants the item.
  bool seatedCustomerWants(const char* code) const;
  void endLesson(int level);
  HelpPointer pointer() const { return {helpIcon, helpText}; }
  HelpPointer farmPointer() const { return {farmHelpIcon, farmHelpText}; }
  void pointFarm(const std::string& msg);

  ov::Ref<LevelManagerCore> manager_;
  std::string waiting_;
  // A step that opens only at a seated customer who wants what closes it.
  std::string pending_;
  std::array<bool, std::size(flowertutorial::kLessons)> showing_{};
  bool raised_ = false;
  // The rose basket's step was asked for while the bouquet's still showed.
  bool roseStepDue_ = false;
  int customersOrder_ = 0;
};

// Runs the help's per-frame routines for as long as the help lives.
class FlowerSeatWatch final : public ov::Component {
 public:
  std::weak_ptr<FlowerTutorialHelp> help;
  void update() override {
    if (std::shared_ptr<FlowerTutorialHelp> h = help.lock()) {
      h->WaitUntillCustomerArriveToSeat();
      h->followRoseChoice();
    }
  }
};

}  // namespace orchava
