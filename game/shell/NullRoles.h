#pragma once
// The shared services' roles that are not built yet, one class each, named for what is missing.
#include "engine/core/NotBuilt.h"
#include "game/shell/SceneRoles.h"

namespace orchava::shell {

// The kitchen upgrade panel component is not built.
class NoKitchenUpgradePanel final : public KitchenUpgrades {
 public:
  static inline const ov::NotBuilt notBuilt{"the kitchen upgrade panel"};
  bool present() const override { notBuilt.say(); return false; }
  bool* isAnyItemUpdaradedOnPanelOpen() override { notBuilt.say(); return nullptr; }
  ov::GameObject* VegShopMixerForceUpgradeHelp() override { notBuilt.say(); return nullptr; }
  int mainLevel() const override { notBuilt.say(); return 0; }
  ov::GameObject* NextButton() override { notBuilt.say(); return nullptr; }
  void InitializeKitchenItems() override { notBuilt.say(); }
};

// The advertising objects' loading canvases are not built.
class NoAdLoadingCanvases final : public AdCanvases {
 public:
  static inline const ov::NotBuilt notBuilt{"the advertising loading canvas"};
  ov::GameObject* adLoadingCanvas(AdService) override { notBuilt.say(); return nullptr; }
};

// The upgrade page's rewarded video is not built.
class NoUpgradePageVideo final : public UpgradePageVideo {
 public:
  static inline const ov::NotBuilt notBuilt{"the upgrade page's rewarded video"};
  bool checkUpgradePageVideoStatus() override { notBuilt.say(); return false; }
};

// The upgrade suggestion after a level is not built.
class NoUpgradeSuggestion final : public UpgradeSuggestion {
 public:
  static inline const ov::NotBuilt notBuilt{"the upgrade suggestion"};
  void chekctUpdateItem() override { notBuilt.say(); }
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
