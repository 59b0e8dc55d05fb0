#pragma once
// What the Flower floor's stations ask of the Flower tutorial's help side: whether a help is on
// screen (the taps it holds back), the helps a station asks for and ends, and the flower count
// of the first lesson. The Flower floor binds the tutorial's help side (FlowerTutorialHelp).
#include <string>


namespace orchava {

class FlowerHelps {
 public:
  virtual ~FlowerHelps() = default;
  virtual bool isAnyHelpShowing() = 0;
  // The rose-basket help object is shown (a basket tap is then allowed during a help).
  virtual bool isRoseBasketHelpShown() = 0;
  virtual bool isLevel3HelpShowing() = 0;
  virtual bool isLevel9HelpShowing() = 0;
  virtual bool isLevel12HelpShowing() = 0;
  // Shows a help of the given level once; true when it was shown.
  virtual bool enableHelpIcon(int level, const std::string& id) = 0;
  virtual void disabelIcon(int level, const std::string& id) = 0;
  // A rose was given away (the first lesson counts them).
  virtual void showEnterFarmHelp() = 0;
};

// A Flower station outside the Flower floor (a part a test builds on its own): no help shows,
// none holds a tap.
class NoFlowerHelps final : public FlowerHelps {
 public:
  bool isAnyHelpShowing() override { return false; }
  bool isRoseBasketHelpShown() override { return false; }
  bool isLevel3HelpShowing() override { return false; }
  bool isLevel9HelpShowing() override { return false; }
  bool isLevel12HelpShowing() override { return false; }
  bool enableHelpIcon(int, const std::string&) override { return false; }
  void disabelIcon(int, const std::string&) override {}
  void showEnterFarmHelp() override {}
};

}  // namespace orchava
