#pragma once
// The store panel as the scenes' parts ask it: its booster tab. The persistent store
// (game/shell/InApp_NoAds.h) plays it in the home and shop scenes.

namespace orchava {

class StorePanel {
 public:
  virtual ~StorePanel() = default;
  // Opens the store and switches it to its booster tab.
  virtual void showStoreBoosterTab() = 0;
};

}  // namespace orchava
