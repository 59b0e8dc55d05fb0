#pragma once
// What the shell's shared services (PanelsManager, Offers, the sound and keep-alive components)
// ask of the parts of the game built elsewhere: the shop's level manager and level-end screen,
// the home-screen controller, the kitchen upgrade panel, the advertising objects and the
// content-package service.
//
// Each neighbour is reached through one hook of shell::neighbours(). A hook answers about the
// live object only: nothing (nullopt / null / false) when that object does not exist, for
// example the level manager of a shop whose scene is not loaded. The level-manager hook is
// filled by default from the level flow (LevelManagerCore::forShop); the others start empty and
// are set by their owners once, when the game is registered:
//
//   shell::neighbours().homeScreen = [] () -> std::optional<shell::HomeScreenView> {
//     if (!ov::alive(UiGamaManager::instance)) return std::nullopt;
//     auto* m = UiGamaManager::instance;
//     return shell::HomeScreenView{m->exitPanel, m->helpCahracter, ...};
//   };
//
// Tests put their own fakes in and call resetNeighbours() afterwards.
#include <functional>
#include <optional>

#include "engine/core/Object.h"

namespace ov {
class Text;
}

namespace orchava::shell {

// A shop's level manager (`Gamemanager`, `AnimalShopGamemanager`, `FruitShopGameManager`,
// `FlowerShopGameManager`, `GrainShopGameManager` for shops 1 to 5): its flags and calls.
struct LevelView {
  bool isGameStarted = false;
  bool isGameOver = false;
  bool isGamePaused = false;
  bool isHelp = false;  // a tutorial step holds the level
  std::function<void()> PauseGame;
  std::function<void()> ResumeGame;
  std::function<void()> chekctUpdateItem;  // the upgrade suggestion after a level (may be empty)
};

// A shop's level-end screen (`FarmGameUI`, `AnimalGameUI`, `FruitGameUI`, `FlowerGameUI`,
// `GrainGameUI` for shops 1 to 5).
struct LevelEndScreenView {
  ov::Ref<ov::Text> farmTotalGems;               // its gem total text
  std::function<void()> displayTotaCoinsAndGems;
  int mainLevel = 0;                             // the main level of the shop's database manager
};

// The home-screen controller `UiGamaManager` (only on the home screen).
struct HomeScreenView {
  ov::Ref<ov::GameObject> exitPanel;
  ov::Ref<ov::GameObject> helpCahracter;
  ov::Ref<ov::GameObject> VegetableShop;
  ov::Ref<ov::GameObject> VegetableShopPlayButton;
  ov::Ref<ov::GameObject> CanvasConsent;
  ov::Ref<ov::GameObject> levelPanel;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_playButton;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_upgradeButton;
  // The controller's `isChangeLanguage` flag (null: never raised).
  bool* isChangeLanguage = nullptr;
};

// The kitchen upgrade panel component `KitchenUpgrades`.
struct KitchenUpgradesView {
  bool* isAnyItemUpdaradedOnPanelOpen = nullptr;
  ov::Ref<ov::GameObject> VegShopMixerForceUpgradeHelp;
  int mainLevel = 0;
  ov::Ref<ov::GameObject> NextButton;
  std::function<void()> InitializeKitchenItems;
};

// The advertising objects with a loading canvas.
enum class AdService {
  LaunchAds,                   // `LoadingCanvas`
  AppOpenAds,                  // `loadingCanvas`
  RewardVideoAds,              // `AdsLoadingCanvas` of the four rewarded-video services
  DailyRewardVideoAds,
  Rewarded_video_upgrade_page,
  SpinWheelVideoAds,
};

struct Neighbours {
  std::function<std::optional<LevelView>(int shopNumber)> level;
  std::function<std::optional<LevelEndScreenView>(int shopNumber)> levelEndScreen;
  std::function<std::optional<HomeScreenView>()> homeScreen;
  std::function<std::optional<KitchenUpgradesView>()> kitchenUpgrades;
  // The loading canvas of an advertising object; null when that object does not exist.
  std::function<ov::GameObject*(AdService)> adLoadingCanvas;
  // `Rewarded_video_upgrade_page::Check_rewarded_video_upgrade_page_status_in_remote_config`;
  // answers false when that service does not exist.
  std::function<bool()> checkUpgradePageVideoStatus;
  // The content-package service `AssetBundleManager` exists.
  std::function<bool()> contentPackagesExist;
};

Neighbours& neighbours();
// Back to the defaults (tests).
void resetNeighbours();

// --- what the shell code calls; each gives the "absent" answer for an empty hook ---
std::optional<LevelView> levelOf(int shopNumber);
std::optional<LevelEndScreenView> levelEndScreenOf(int shopNumber);
std::optional<HomeScreenView> homeScreen();
std::optional<KitchenUpgradesView> kitchenUpgrades();
ov::GameObject* adLoadingCanvas(AdService s);
bool contentPackagesExist();

// The stored shop number, preference "UserPlayingShop" (1 Veg .. 5 Grain; 0 when absent), as
// `AssetBundleManager::GetUserPlayingShop` reads it.
int storedShopNumber();
// The number of the active scene.
int activeSceneNumber();
// The object exists and is shown.
bool shown(const ov::GameObject* go);

}  // namespace orchava::shell
