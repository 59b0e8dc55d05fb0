#pragma once
// The shared services' roles that are not built yet, one class each, named for what is missing.
#include "engine/core/NotBuilt.h"
#include "game/shell/SceneRoles.h"

namespace orchava::shell {

// No kitchen upgrade panel in the loaded scenes (a scene made without the home screen's
// persistent objects): nothing to show or build.
class NoKitchenUpgradePanel final : public KitchenUpgrades {
 public:
  bool present() const override { return false; }
  bool* isAnyItemUpdaradedOnPanelOpen() override { return nullptr; }
  ov::GameObject* VegShopMixerForceUpgradeHelp() override { return nullptr; }
  int mainLevel() const override { return 0; }
  ov::GameObject* NextButton() override { return nullptr; }
  void InitializeKitchenItems() override {}
  ov::GameObject* kitchenUpgradePanel() override { return nullptr; }
  ov::GameObject* upgradePageVideoButton() override { return nullptr; }
};

// No advertising object in the loaded scenes: no loading canvas.
class NoAdLoadingCanvas final : public AdCanvases {
 public:
  ov::GameObject* adLoadingCanvas(AdService) override { return nullptr; }
};

// No upgrade page video in the loaded scenes: its button stays hidden.
class NoUpgradePageVideo final : public UpgradePageVideo {
 public:
  bool checkUpgradePageVideoStatus() override { return false; }
};

// A scene built without the level's instant upgrade: nothing is suggested.
class NoUpgradeSuggestion final : public UpgradeSuggestion {
 public:
  void chekctUpdateItem() override {}
};

// No shop level is joined to the shared game-over panels (a scene made without the shop scene
// builder): their level actions find no level and do nothing.
class NoPlayingLevelEnd final : public PlayingLevelEnd {
 public:
  int continueExtraCustomers(int offered) override { return offered; }
  bool levelTargetMet() override { return false; }
  void endAfterProcessing(bool) override {}
  void showContinueVideo() override {}
  void continueWithGems() override {}
  bool continueLevel(const std::string&) override { return false; }
  void closeContinueOffer() override {}
  ov::Routine hurryUp(int, bool, bool) override { co_return; }
  void nextLevel() override {}
  void replayLevel() override {}
  void showUpgrades() override {}
  void goHome() override {}
  void showDoubleCoinsVideo() override {}
  void showRewardedVideo() override {}
  void resumeLevel() override {}
  void restartLevel(ov::Component&) override {}
  void claimCoins() override {}
};

}  // namespace orchava::shell
