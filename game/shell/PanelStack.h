#pragma once
// Panels of a level's end open and close through the open-panel stack, so the back key closes
// the one opened last; without the stack (a shop scene loaded on its own) they are only shown
// or hidden.
#include "engine/core/Object.h"
#include "game/shell/Services.h"

namespace orchava::levelend {

inline void showPanel(ov::GameObject* panel) { services::showThroughStack(panel); }

inline void closePanel(ov::GameObject* panel) {
  services::closeThroughStack(panel);
  if (ov::alive(panel)) panel->setActive(false);  // also a panel shown beside the stack
}


}  // namespace orchava::levelend
