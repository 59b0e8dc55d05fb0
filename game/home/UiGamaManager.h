#pragma once
// The home screen's controller (scene 0): the first-run preference defaults, the lock or play
// marks of the later shops on the shop map, the map's scroll to a shop, the return from a shop
// ("RHome"), the entry into a shop, and the level target panel with Play. It lives with the
// home screen: every return from a shop creates it anew.
//
// What the controller asks of the shop unlocking, the home prompts, the rewards, the store and
// the booster toggles (built elsewhere) goes through `links`; an empty hook is skipped (an
// answering hook gives the answer noted beside it).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/home/HomeSeams.h"
#include "game/home/HomeView.h"
#include "game/persistence/UiDatabase.h"
#include "game/shell/SceneRoles.h"

namespace ov {
class Image;
class Text;
class ScrollRect;
}  // namespace ov

namespace orchava {

class UISoundController;

// The home views, chosen by shop number: `db` (Veg, also the wallet) and each later shop's view,
// made from its row. The level grid holds the same views.
struct HomeViews {
  ov::Ref<UiDatabase> db;
  std::map<int, std::shared_ptr<HomeView>> laterShops;
  // The view of shop 1 to 5; null for another number or a view the scene does not have.
  std::shared_ptr<HomeView> viewOf(int shop) const;
  // Its main level; 0 without a view.
  int mainLevelOf(int shop) const;
};


class UiGamaManager : public ov::Component,
                      public HomeViews,
                      public shell::HomeScreen,
                      public shell::HomeDownloads,
                      public HomeReturnCheck {
 public:
  static constexpr int kHighestLevel = 40;
  // Shown when a shop's level cannot be started from the home screen.
  static constexpr const char* kShopCannotStartToast = "This shop cannot be opened now, please try again.. !";
  // Failure reasons of a level, as `Offers.levelFailReason` holds them.
  enum LevelFailReason : int { None = 0, OutOfTime = 1, OutOfCustomers = 2 };

  HomeRoles roles;

  // --- shop map ---
  ov::Ref<ov::GameObject> vegShop;
  ov::SpriteRef playbutton, lockbutton;
  ov::Ref<ov::Image> animalShopPlayButton, fruitShopPlayButton, flowerShopPlayButton, grainShopPlayButton;
  ov::Ref<ov::ScrollRect> backgroundScrollView;
  ov::Ref<ov::GameObject> FlowerShopMapObject, GrainShopMapObject, FruitShopMapObject, AnimalShopMapObject;
  ov::Ref<ov::GameObject> VegetableShopPlayButton;
  ov::Ref<ov::GameObject> CanvasConsent;
  bool isChangeLanguage = false;
  // The home canvas, where the fly-to-target effect's items fly.
  ov::Ref<ov::GameObject> uiCanvas;

  // --- panels ---
  ov::Ref<ov::GameObject> levelPanel, exitPanel, networkErrorPopUp, downloadPanel;
  ov::Ref<ov::Text> downloadPanelTitle, downloadPercent;
  ov::Ref<ov::Image> downloadFiller;
  ov::Ref<ov::GameObject> dailyRewardsExclamation, spinnerExclamation;
  // The overlay that introduces the gems shop when its first gem is due.
  ov::Ref<ov::GameObject> rewardsHelpScreen;

  // --- the home screen's own scene load ---
  bool isSceneLoad = false;
  ov::Ref<ov::Image> loader;
  ov::Ref<UISoundController> uiSc;

  // --- level target panel ---
  ov::Ref<ov::GameObject> helpCahracter, VegetableShop;
  ov::Ref<ov::GameObject> boostersHelp, CoinsToCollectHint;
  ov::Ref<ov::GameObject> FreezeFreeBoosterPanel, CropFreeBoosterPanel;
  // The free-coins panel: 200 coins for a video.
  ov::Ref<ov::GameObject> FreeCoinsPanel;
  int clickedLevelNoFromLevelsPanel = 0;
  ov::Ref<ov::GameObject> CurrentLevelTargetPanel;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_playButton, currentLevelTargetPanel_upgradeButton,
      currentLevelTargetPanel_closeButton;
  ov::Ref<ov::GameObject> currentLevelTargetPanel_UpgradeButtonHint, TimeForUpgradeTextHint;
  ov::Ref<ov::Text> currentPlayingLevel_ShopName, currentPlayingLevel_levelNo, currentPlayingLevel_targetTime,
      currentPlayingLevel_targetCoins;
  ov::Ref<ov::Text> currentPlayingLevel_extraCropBoosterCount, currentPlayingLevel_freezeBoosterCount,
      currentPlayingLevel_vipBoosterCount;
  ov::Ref<ov::GameObject> ExtraCropBoosterLock, FreezeBoosterLock, VIPBoosterLock;
  ov::Ref<ov::GameObject> FreezeBoosterRecomended, ExtraCropBoosterRecomended, VIPBoosterRecomended;
  ov::Ref<ov::GameObject> ExtraCopBoosterScriptObj, FrozenEffectBoosterScriptObj, VIPBoosterScriptObj;
  ov::Ref<ov::GameObject> boostersHelpInCurrentLevelTargetPanel;
  ov::Ref<ov::GameObject> FreezeBoosterTapHelpImage, ExtraCropBoosterTapHelpImage, VIPBoosterTapHelpImage;
  ov::Ref<ov::GameObject> FreezeBoosterTapHelpHand, ExtraCropBoosterTapHelpHand, VIPBoosterTapHelpHand;
  ov::Ref<ov::GameObject> HelpCharacter;
  ov::Ref<ov::Text> BoosterTapHelpCharacterText;
  ov::SpriteRef boosterCountGreaterThanZeroSprite, boosterCountLessThanOneSprite;
  ov::Ref<ov::GameObject> FreezeBoosterSmallHint, DoubleCropBoosterSmallHint, VipBoosterSmallHint;
  ov::Ref<ov::GameObject> ForceUpgradeButtonHelp;
  ov::Ref<ov::Image> CurrentLevelTargetPanelImage;
  ov::SpriteRef CurrentLevelTargetPanelImageSprite1, CurrentLevelTargetPanelImageSprite2,
      CurrentLevelTargetPanelImageSprite3;

  // Fills the shell's hooks for the home-screen controller and the content-package service.
  // The home screen as the shared services see it.
  shell::HomeScreenView homeScreenView() override;
  // The download panel as the content-package service drives it.
  void openDownloadPanel(const std::string& titleTerm) override;
  void showDownloadProgress(float progress) override;
  void closeDownloadPanel() override;
  void showNetworkError() override;
  void closeDownloadPopups() override;
  bool openShopLevels(int shop, bool playClicked) override;

  void awake() override;
  void start() override;

  // --- core ---
  void checkReturnHome() override;
  void ShowCurrentPlayingLevelPanel();
  void enterShop(int shopNum) override;
  void stopDownload();
  void setPlayShopSprite(const std::string& shopName, ov::Image* image);
  void setShopsLockOrPlaySprites();
  ov::Routine SmoothlyLerpToTargetShop(int shopNo);
  static float getTargetShopScrollBarValue(int shopNo);
  void assaignCoinsAndGems();
  void ShowCoinsAndDaimonds();
  void gemsAndCoinsClose() {}
  // A reward and its record in one commit, through the home view's wallet (which keeps the copy).
  Granted grant(const Reward& reward, const std::function<void()>& record = {}) override;
  void buyCoins(int no_Of_Coins) override;
  void buyGems(int no_Of_Gems) override;
  void ShowPanel(ov::GameObject* panel);
  void ClosePanel(ov::GameObject* panel);
  int getValue(const std::string& id) const;
  int GetInt(const std::string& key) const { return getValue(key); }
  void setValue(const std::string& id, int value);
  void setKey(const std::string& id, int value);

  // --- scene changes and quit ---
  void loadGame(int index);
  ov::Routine loadGameScene(int index);
  void quitGame();
  ov::Routine QuitGame();

  // --- level target panel (UiGamaManagerLevels.cpp) ---
  void levelButtonClicked(int level);
  void ShowClickedLevelTargetPanel(int clickedLevelNo);
  void SetShopDetails(const std::string& shopName, int levelNo, int targetTime, int targetCoins);
  void ShowLevelTargetPanel();
  void PlayCurrentLevel();
  void levelNextButton();
  void UpdateCurrentPlayingLevelToMainLevel();
  // The preview videos: ids 2 to 5 play the four videos of the table, other ids nothing.
  void watchPreviewVideo(int id);
  // Plays a video outside the game, in the program that serves its page.
  static void PlayVideo(const std::string& videoId);
  void CloseCurrentPlayingLevelPanel();
  void DisableBoosters();
  void ResetClickedLevelNoFromLevelsPanel() { clickedLevelNoFromLevelsPanel = 0; }
  void CheckBoostersHelp(int level);
  void EnableBoosterTapHelp(int boosterId);
  void ResetBoostersHelp();
  void SetBoosterHelpCompleted();
  ov::Routine ShowBoosterHints(int level);
  void ShowBoosterHelpPanel();
  void CloseBoosterHelpPanel();
  void ShowInAppPanelFromFreeBoosterPanel(ov::GameObject* panel);
  void CloseFreeBoosterPanel(ov::GameObject* panel);
  // The free-booster panels' watch buttons.
  // The free-coins panel's watch button.
  void playRewardVideo();
  void PlayFreezeboosterVideo();
  void PlayCropboosterVideo();
  void ChangeCurrentLevelTargetPanelSprites();
  void SetSprite1();
  void SetSprite2();
  void SetSprite3();
  ov::Routine AutoHideObject(ov::Ref<ov::GameObject> hideObject);

  // The tuning values the home screen reads at use time: the level at or below which a shop
  // entry plays the main level at once, and the Veg level of the booster help.
  static int directGameplayLevel();
  static int boostersHelpLevel();
  // Shows a localisation term's text in the current language; the term itself where it has no
  // translation.
  static void showTerm(ov::Text* t, const std::string& term);

 private:
  // Writes the level as the shop's current level, shows the scene-loading panel and loads the
  // loader scene; false (nothing done) for a shop number outside 1..5.
  bool playLevel(int shop, int level);
  void setPulse(ov::GameObject* button, bool on);
};

}  // namespace orchava
