#pragma once
// What a home-screen view of a shop's file holds once read, alike for the Veg view and the later
// shops' views.
#include <string>
#include <vector>

namespace orchava {

struct ShopViewFigures {
  int mainLevel = 0;
  // Of the level last read.
  int levelTime = 0, levelTarget = 0, levelCustomers = 0;
  // Stars of every level row in stored order: element i is level i + 1.
  std::vector<int> unlockedLevelsStars;
  // The ShopUpdate rows.
  std::vector<std::string> updateNames;
  std::vector<int> updateState, updateUnlock;
};

}  // namespace orchava
