#pragma once
// The achievements a served item counts for, as a shop's stations ask them. The persistent game
// controller plays it (GameController::CheckAchievement).
#include <string>

namespace orchava {

class Achievements {
 public:
  virtual ~Achievements() = default;
  virtual void checkAchievement(const std::string& code) = 0;
};

}  // namespace orchava
