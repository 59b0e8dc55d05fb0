#pragma once
// The content-package service: it owns the user-interface package and the package of the shop
// played last, downloads the later shops' packages from the content server the first time each
// shop is entered, keeps them in the writable folder ("Resources/"), and enters the shop
// (`shell::PlayingShop`) once its package is there.
//
// A downloaded package is kept only when its SHA-256 is the one the build recorded for that
// package version (packages/packages.json); it is written to a temporary file and renamed into
// place, so a cut or refused download never leaves a file that counts as present.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ShopRow.h"
#include "game/shell/PlayingShop.h"

namespace ov {
class Animator;
class ContentPackage;
class Image;
class SpriteRenderer;
class WebRequest;
}  // namespace ov

namespace orchava {

// Where the later shops' packages come from.
struct ContentServerSettings {
  // The server's base address; a package's address is this followed by its path
  // ("/media/mobile-apps/orchava/assetbundles/v1.19/animalshop.ovpack"). Empty: the packages the
  // build made, through file://<application data>/content-server.
  std::string baseAddress;
};

// One shop's package, as the tables of the service give it.
struct ShopPackage {
  int shop = 0;
  const char* name = "";         // package name: "vegshop", "animalshop", ...
  const char* version = "";      // the package version the build records for it
  const char* serverPath = "";   // path on the content server, before the file name
  const char* storedFile = "";   // stored file name in "Resources/", without the extension
  const char* flagKey = "";      // download flag ("AnimalShopAssets"); empty for Veg
  const char* versionKey = "";   // version key of this release ("AnimalShopV1.19")
  const char* earlierKey = "";   // version key of the release before
  const char* title = "";        // the download panel's title: "Animal Shop"
  const char* farmBackdrop = ""; // the farm view's ground picture in the package
  bool builtIn() const { return shop == 1; }
};

// The package of a shop (its row file's); null for any other number.
inline const ShopPackage* shopPackage(int shop) { return shopField(shop, &ShopRow::package); }

class AssetBundleManager : public ov::Component {
 public:
  static constexpr const char* kDeviceFullMessage = "Device memory is full, please freeup some space & try again!";

  static ContentServerSettings& settings();
  // The package of shop 1 to 5; null for any other number.
  static const ShopPackage* package(int shop);
  // The shop's title ("Vegetable Shop" .. "Grain Shop"); empty outside 1..5.
  static std::string shopTitle(int shop);

  // The single instance (absent: null or destroyed).
  static AssetBundleManager* bundleManagerInstance;
  // A download was cut off by a focus loss and starts again on focus regain.
  static bool downloadingInterruptStatus;

  std::string flowerURL, grainURL, fruitURL, animalURL;
  std::string flowerPath, grainPath, fruitPath, animalPath;
  std::string flowerShopNewPlayerPrefs, grainShopNewPlayerPrefs, fruitShopNewPlayerPrefs, animalShopNewPlayerPrefs;
  std::shared_ptr<ov::WebRequest> www;
  std::shared_ptr<ov::ContentPackage> uiBundle;
  std::shared_ptr<ov::ContentPackage> shopBundle;
  int downloadedShopBundleNum = 1;
  std::string shopBundleNoWithNameInEditor = "1 - vegshop";
  ov::RoutineHandle download;
  bool isDownloading = false;
  bool isUserReturningToHomeScene = false;
  bool isUserClickedOnPlayButton = false;

  ~AssetBundleManager() override;
  void awake() override;
  void onDestroy() override;
  void onApplicationFocus(bool hasFocus) override;

  // The playing shop's number and its entry, kept by `shell::PlayingShop`.
  static int GetUserPlayingShop() { return shell::PlayingShop::number(); }
  static void SetUserPlayingShop(int shopNo) { shell::PlayingShop::enter(shopNo); }

  // The one entry for entering a shop from the home screen.
  void DownloadAsset(int shopNo, bool isUserClickedOnPlayBtn);
  void LoadShop(int shopnum);
  // The download panel's cancel.
  void stopDownload();
  void makeToast(const std::string& text, int length);

  // Version check of one stored package: a file from an earlier release is deleted once.
  void ReDownloadAssetBundle(const std::string& path, const std::string& oldPlayerPrefVersion,
                             const std::string& playerPrefVersion, const std::string& playerPrefsName);

  // The download address and stored file of a later shop.
  std::string downloadAddress(int shop) const;
  static std::string storedPath(int shop);

  // A sprite of the user-interface or the shop package by name (null when missing).
  ov::SpriteRef uiSprite(const std::string& name) const;
  ov::SpriteRef shopSprite(const std::string& name) const;
  // The same through the live instance (null without one).
  static ov::SpriteRef uiAsset(const std::string& name);

 private:
  void startDownload(int shop);
  void disposeRequest();
  void closeDownloadPopups();
  ov::Routine loadingRoutine(int shop);
  ov::Routine GetAssetBundle(int shop);
  ov::Routine restartAfterInterrupt();
  void routeHomeScreen(int shop);
  bool busy() const;
};

// Scene components that take their content from the packages when their scene starts. A name
// the package lacks leaves the animator or picture without one.

// Sets the object's animator (added when missing) to the controller of that name: from the
// user-interface package on the home screen, from the shop package elsewhere. At creation.
class AnimationLoader : public ov::Component {
 public:
  std::string controllerName;
  ov::Ref<ov::Animator> ar;
  void awake() override;
};

// Sets the sprite of that name on the object's image (isUi) or sprite renderer: from the
// user-interface package on the home screen, from the shop package elsewhere.
class ShopSpriteLoader : public ov::Component {
 public:
  std::string spriteName;
  bool isUi = false;
  ov::Ref<ov::SpriteRenderer> spriteRenderer;
  ov::Ref<ov::Image> image;
  void start() override;
};

// Sets the sprite of that name: an image (isUi) from the user-interface package, a sprite
// renderer from the shop package. `index` is kept for the scenes that set it; nothing reads it.
class SpriteLoader : public ShopSpriteLoader {
 public:
  int index = 0;
  void start() override;
};

}  // namespace orchava
