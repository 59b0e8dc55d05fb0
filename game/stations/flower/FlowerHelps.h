#pragma once
// What the Flower floor's stations ask of the Flower tutorial's help side: whether a help is on
// screen (the taps it holds back), the helps a station asks for and ends, and the flower count
// of the first lesson. The tutorial's helps are not built: the floor binds NoFlowerHelps, which
// shows nothing and holds nothing.
#include <string>

#include "engine/core/NotBuilt.h"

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

// The Flower tutorial's helps are not built yet.
class NoFlowerHelps final : public FlowerHelps {
 public:
  static inline const ov::NotBuilt notBuilt{"the Flower tutorial"};
  bool isAnyHelpShowing() override { notBuilt.say(); return false; }
  bool isRoseBasketHelpShown() override { notBuilt.say(); return false; }
  bool isLevel3HelpShowing() override { notBuilt.say(); return false; }
  bool isLevel9HelpShowing() override { notBuilt.say(); return false; }
  bool isLevel12HelpShowing() override { notBuilt.say(); return false; }
  bool enableHelpIcon(int, const std::string&) override { notBuilt.say(); return false; }
  void disabelIcon(int, const std::string&) override { notBuilt.say(); }
  void showEnterFarmHelp() override { notBuilt.say(); }
};

}  // namespace orchava
