#pragma once
// The names of a level's hint objects that are shown, in the order the level holds them.
#include <string>

#include "game/stations/TapHints.h"

namespace taphintstest {

inline std::string shownHints(const orchava::TapHints& hints) {
  std::string out;
  for (auto& h : hints.hints)
    if (h && h->activeSelf()) out += (out.empty() ? "" : " ") + h->name;
  return out;
}

}  // namespace taphintstest
