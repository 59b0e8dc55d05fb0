#pragma once
// The level logic behind the shared game-over panels: each action reaches the playing shop (the
// stored shop number, 1 Veg .. 5 Grain) through its level manager, its game-over decision or its
// level-end screen; with no such shop loaded it does nothing.
#include <string>

#include "game/shell/SceneRoles.h"

namespace orchava {

class LevelManagerCore;

class PlayingShopLevelEnd final : public shell::PlayingLevelEnd {
 public:
  int continueExtraCustomers(int offered) override;
  bool levelTargetMet() override;
  void endAfterProcessing(bool offerWaited) override;
  void showContinueVideo() override;
  void continueWithGems() override;
  bool continueLevel(const std::string& source) override;
  void closeContinueOffer() override;
  ov::Routine hurryUp(int count, bool isTimer, bool showStatus) override;
  void nextLevel() override;
  void replayLevel() override;
  void showUpgrades() override;
  void goHome() override;
  void showDoubleCoinsVideo() override;
  void showRewardedVideo() override;
  void resumeLevel() override;
  void restartLevel(ov::Component& runner) override;
  void claimCoins() override;

  // The hurry-up popups on a given level manager.
  static ov::Routine hurryUpOn(ov::Ref<LevelManagerCore> manager, int count, bool isTimer, bool showStatus);
  // "Last <color=red>10 Seconds</color> hurry up!"
  static std::string hurryUpText(int count, bool isTimer);
};

}  // namespace orchava
