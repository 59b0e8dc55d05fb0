/*
 * Keeps the user-interface package and one shop package open, and fetches the packages of shops
 * that are not built in. DownloadAsset is the entry: it records the playing shop, then either
 * loads a package that is at hand or starts a download. A download runs as a routine that checks
 * the body against the build's record, writes it on another thread, and only then sets the shop's
 * flag in the preference store. That flag, the stored file and the record together decide whether
 * a later entry loads or downloads again. Losing focus stops a running download and regaining it
 * starts it over. The loader components at the end take sprites and animator controllers from the
 * open packages.
 */
#include "game/shell/AssetBundleManager.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/anim/Animator.h"
#include "engine/content/ContentPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Connectivity.h"
#include "engine/net/MainThread.h"
#include "engine/net/WebRequest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/PlayingShop.h"
#include "game/shell/SceneRoles.h"
#include "game/shell/Services.h"
#include "game/shell/Offers.h"
#include "game/shell/Persistent.h"
#include "game/shell/Toasts.h"

namespace orchava {

namespace {

// A downloaded package written to its place on a thread of its own: its syncs keep no frame
// waiting. Local work, so a headless run waits for it before its next frame, as for any file.
struct StoredPackage {
  // Set last by the writing thread. The two fields below are plain, so they may be read only once
  // this reads true.
  std::atomic<bool> done{false};
  bool ok = false;
  std::string error;
};

// The result is shared with the writing thread, so it outlives a caller that is stopped before the
// write ends.
std::shared_ptr<StoredPackage> storeLater(const std::string& path, std::string bytes) {
  auto stored = std::make_shared<StoredPackage>();
  auto local = ov::MainThread::beginLocalWork();
  auto write = [stored, local, path, bytes = std::move(bytes)] {
    stored->ok = ov::Paths::writeFileAtomic(path, bytes, &stored->error);
    // This store publishes ok and error to the polling routine, so it has to come after both are
    // final.
    stored->done.store(true);
    local->store(true);
  };
  try {
    // The thread gets a copy of the closure, so the original is still whole for the fallback below
    // if no thread can start. Nothing joins the thread; the closure owns all it uses.
    std::thread(write).detach();
  } catch (const std::system_error&) {
    write();  // no thread to be had: written here
  }
  return stored;
}

}  // namespace

namespace {

constexpr const char* kUiPackage = "uiasset";

// The shop packages' inspection labels.
std::string labelOf(int shop) {
  // A number without a package gets the unload label; loadingRoutine passes 0 for it after closing
  // a shop.
  const ShopPackage* p = AssetBundleManager::package(shop);
  return p ? std::to_string(shop) + " - " + p->name : "0 - unload";
}

// A folder of that name counts as absent, and a file system error gives false instead of throwing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Something that is no file where a package is kept (a folder) would stop it being stored for
// good: it is set aside under a free name, and the package is fetched anew.
void setAsideIfNoFile(const std::string& path) {
  std::string aside, error;
  // Three outcomes: false when the thing could not be moved, true with a name when it was moved,
  // and true with an empty name when there was nothing to move.
  if (!ov::Paths::setAsideIfNotFile(path, &aside, &error))
    ov::Debug::logWarning(ov::cat("something that is no file is where the package ", path, " belongs and cannot be moved: ",
                                  error));
  else if (!aside.empty())
    ov::Debug::logWarning(ov::cat("something that is no file was where the package ", path, " belongs; it is kept as ", aside,
                                  " and the package is downloaded again"));
}


// The download panel's percentage and bar.
void showProgress(float progress) {
  // Without a home screen there is no panel to draw on; the download itself goes on.
  if (shell::HomeDownloads* home = shell::homeDownloads()) home->showDownloadProgress(progress);
}

// The network-error popup in place of the download panel.
void showNetworkError() {
  if (shell::HomeDownloads* home = shell::homeDownloads()) home->showNetworkError();
}

void closeDownloadPanel() {
  if (shell::HomeDownloads* home = shell::homeDownloads()) home->closeDownloadPanel();
}

// Gives null after logging when the package does not open, so callers must be ready for a missing
// package.
std::shared_ptr<ov::ContentPackage> openBuiltIn(const std::string& name) {
  std::string error;
  auto p = ov::ContentPackage::open(ov::ContentPackage::builtInPath(name), &error);
  if (!p) {
    ov::Debug::logError(ov::cat("the built-in package ", name, " cannot be opened: ", error));
    return nullptr;
  }
  p->addToSprites();
  return p;
}

// True when the body is the package the build recorded for this package version.
// The build's record of the package's version, or null with *why.
const ov::PackageManifest* recordOf(const ShopPackage& p, std::string* why) {
  // The manifest is returned rather than the record found in it, because its verify calls look the
  // package up by name again.
  const ov::PackageManifest& manifest = ov::PackageManifest::shipped();
  const ov::PackageRecord* rec = manifest.find(p.name);
  if (!rec) {
    *why = "the build recorded no such package";
    return nullptr;
  }
  if (rec->version != p.version) {
    *why = ov::cat("the build recorded version ", rec->version, ", not ", p.version);
    return nullptr;
  }
  return &manifest;
}

// Checks the downloaded bytes while they are still in memory, so a refused body never reaches the
// disk.
bool isRecordedPackage(const ShopPackage& p, const std::string& body, std::string* why) {
  const ov::PackageManifest* m = recordOf(p, why);
  return m && m->verify(p.name, body, why);
}

// A stored package is what the build recorded (size and SHA-256), checked whenever it is about to
// be opened: a damaged file or another package put in its place is deleted and its flag cleared,
// so the entry downloads it again.
bool storedPackageIsRecorded(const ShopPackage& p) {
  std::string path = AssetBundleManager::storedPath(p.shop), why;
  const ov::PackageManifest* m = recordOf(p, &why);
  if (m && m->verifyFile(p.name, path, &why)) return true;
  if (why.empty()) why = "it cannot be read";
  ov::Debug::logWarning(ov::cat("the stored package of shop ", p.shop, " is not the recorded one (", why,
                                "); it is deleted and downloaded again"));
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // Clearing the flag is what lets the next download run: GetAssetBundle returns at once while it
  // is not 0.
  ov::Prefs::setInt(p.flagKey, 0);
  return false;
}

}  // namespace

AssetBundleManager* AssetBundleManager::bundleManagerInstance = nullptr;
// True from a focus loss during a download until the focus returns and the download is started
// over.
bool AssetBundleManager::downloadingInterruptStatus = false;

// One shared object, made at the first call. The base address is read each time an address is
// built, so a change counts from the next download on, but not for the address fields filled in
// awake.
ContentServerSettings& AssetBundleManager::settings() {
  static ContentServerSettings s;
  return s;
}

const ShopPackage* AssetBundleManager::package(int shop) { return shopPackage(shop); }

std::string AssetBundleManager::shopTitle(int shop) {
  const ShopPackage* p = package(shop);
  return p ? p->title : "";
}

AssetBundleManager::~AssetBundleManager() { forget(this, bundleManagerInstance); }

void AssetBundleManager::onDestroy() { forget(this, bundleManagerInstance); }

// Empty for an unknown shop and for a built-in one, which has nothing to download.
std::string AssetBundleManager::downloadAddress(int shop) const {
  const ShopPackage* p = package(shop);
  if (!p || p->builtIn()) return "";
  std::string base = settings().baseAddress;
  // With no server set, packages come from a content-server folder in the application data,
  // through a file address, so the same request code serves both.
  if (base.empty()) base = ov::WebRequest::fileUrl(ov::Paths::join(ov::Paths::appData(), "content-server"));
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes of the base are gone by now, so the server path has to bring the slashes on
  // both of its sides.
  return base + p->serverPath + p->name + ov::ContentPackage::kExtension;
}

// Empty for an unknown or built-in shop, which fileExists then reports as absent.
std::string AssetBundleManager::storedPath(int shop) {
  const ShopPackage* p = package(shop);
  if (!p || p->builtIn()) return "";
  return ov::Paths::writable() + "/Resources/" + p->storedFile + ov::ContentPackage::kExtension;
}

void AssetBundleManager::awake() {
  animalURL = downloadAddress(2);
  fruitURL = downloadAddress(3);
  flowerURL = downloadAddress(4);
  grainURL = downloadAddress(5);
  // A second manager stops here with only its addresses filled in. The packages, stored files and
  // preferences below are touched by the first one alone.
  if (!keepFirst(this, bundleManagerInstance)) return;
  shell::PlayingShop::storeFirst();
  if (!uiBundle) uiBundle = openBuiltIn(kUiPackage);
  if (!shopBundle) {
    shopBundle = openBuiltIn(package(1)->name);
    // Set even when the package did not open. loadingRoutine also looks at shopBundle itself, so
    // entering shop 1 tries to open it again.
    downloadedShopBundleNum = 1;
    shopBundleNoWithNameInEditor = labelOf(1);
  }
  for (int shop : {2, 3, 4, 5}) {
    // A download stopped by a kill leaves its partial file behind.
    std::error_code ec;
    std::filesystem::remove(storedPath(shop) + ".part", ec);
    // Done before the version check below and before any download, so that later code finds either
    // a file or nothing at these paths.
    setAsideIfNoFile(storedPath(shop));
  }
  animalPath = storedPath(2);
  fruitPath = storedPath(3);
  flowerPath = storedPath(4);
  grainPath = storedPath(5);
  animalShopNewPlayerPrefs = package(2)->versionKey;
  fruitShopNewPlayerPrefs = package(3)->versionKey;
  flowerShopNewPlayerPrefs = package(4)->versionKey;
  grainShopNewPlayerPrefs = package(5)->versionKey;
  // Each pass uses only its own shop's file and keys, so one shop's result does not affect
  // another's.
  for (int shop : {4, 5, 3, 2}) {
    const ShopPackage* p = package(shop);
    ReDownloadAssetBundle(storedPath(shop), p->earlierKey, p->versionKey, p->flagKey);
  }
}

void AssetBundleManager::ReDownloadAssetBundle(const std::string& path, const std::string& oldPlayerPrefVersion,
                                               const std::string& playerPrefVersion,
                                               const std::string& playerPrefsName) {
  // A file whose version key is still 0 was stored for an earlier package version. It is removed
  // once, then the key is 1 and later starts leave the file alone. GetAssetBundle sets the same
  // key after storing, or the new package would be deleted at the next start.
  if (!fileExists(path) || ov::Prefs::getInt(playerPrefVersion) != 0) return;
  ov::Debug::log("Deleted Existing File");
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) ov::Debug::logWarning(ov::cat("the old package ", path, " cannot be deleted: ", ec.message()));
  ov::Prefs::setInt(playerPrefVersion, 1);
  // Cleared even if the deletion failed, so the next DownloadAsset fetches the package and
  // replaces the old file.
  ov::Prefs::setInt(playerPrefsName, 0);
  if (ov::Prefs::hasKey(oldPlayerPrefVersion)) ov::Prefs::deleteKey(oldPlayerPrefVersion);
  ov::Prefs::save();
}

void AssetBundleManager::DownloadAsset(int shopNo, bool isUserClickedOnPlayBtn) {
  const ShopRow* shop = ShopRows::find(shopNo);
  const ShopPackage* p = shop ? shop->package : nullptr;
  // An unknown number is not stored: the loader and every shared component would follow it.
  if (!p) return;
  // Comes before any loading, because the routines below ask PlayingShop for the number to show
  // and to enter.
  shell::PlayingShop::enter(*shop);
  // Kept across the load or download until routeHomeScreen passes it on.
  isUserClickedOnPlayButton = isUserClickedOnPlayBtn;
  if (p->builtIn()) {
    LoadShop(shopNo);
    return;
  }
  bool stored = fileExists(storedPath(shopNo));
  if (ov::Prefs::getInt(p->flagKey) == 1) {
    // The flag alone is not trusted: the file must exist and match the build's record. Existence
    // is tested first, since checking the record of an absent file would log it as a bad package.
    if (stored && storedPackageIsRecorded(*p)) {
      LoadShop(shopNo);
      return;
    }
    ov::Prefs::setInt(p->flagKey, 0);
  }
  // A flag other than 1 downloads again in every later shop, a stored file or not (it is
  // replaced), so an entry never ends in nothing.
  startDownload(shopNo);
}

void AssetBundleManager::LoadShop(int shopnum) {
  const ShopPackage* p = package(shopnum);
  if (!p) return;
  // Checks the file itself because it can be called without DownloadAsset; a shop without a good
  // file goes to the download instead.
  if (p->builtIn() || (fileExists(storedPath(shopnum)) && storedPackageIsRecorded(*p)))
    startRoutine(loadingRoutine(shopnum));
  else
    startDownload(shopnum);
}

void AssetBundleManager::startDownload(int shop) {
  // One download at a time: a new one takes the place of a running one.
  disposeRequest();
  if (download.running()) stopRoutine(download);
  download = startRoutine(GetAssetBundle(shop));
}

void AssetBundleManager::disposeRequest() {
  // A finished request is only released. GetAssetBundle holds its own reference and may still be
  // reading the body.
  if (www && !www->isDone()) www->dispose();
  www.reset();
}

ov::Routine AssetBundleManager::loadingRoutine(int shop) {
  const ShopPackage* p = package(shop);
  Offers* offers = services::live<Offers>();
  if (offers) setShown(offers->ShopLoadingPanel.get(), true);
  // The old shop package is closed before the next one opens, so two are never held here at once.
  // Entering the shop already open skips both steps and goes straight to the home screen.
  if (downloadedShopBundleNum != shop && shopBundle) {
    shopBundle->close();
    shopBundle.reset();
    shopBundleNoWithNameInEditor = labelOf(0);
  }
  // A downloaded package is opened only when its flag is 1, which means its write was completed.
  bool open = !shopBundle && (p->builtIn() || ov::Prefs::getInt(p->flagKey) == 1);
  if (open) {
    std::string path = p->builtIn() ? ov::ContentPackage::builtInPath(p->name) : storedPath(shop);
    auto op = ov::ContentPackage::openAsync(path);
    co_await ov::wait(op);
    if (op->package()) {
      shopBundle = op->package();
      shopBundle->addToSprites();
      // Entered again once the package is open, since another shop may have been entered during
      // the wait.
      shell::PlayingShop::enter(shop);
      downloadedShopBundleNum = shop;
      shopBundleNoWithNameInEditor = labelOf(shop);
    } else {
      ov::Debug::logError(ov::cat("the package of shop ", shop, " cannot be opened: ", op->error()));
    }
  }
  // Looked up again because the object may have gone while the package was opening.
  offers = services::live<Offers>();
  if (offers && ov::shown(offers->ShopLoadingPanel.get())) offers->ShopLoadingPanel->setActive(false);
  routeHomeScreen(shop);
  co_await ov::nextFrame();
}

void AssetBundleManager::routeHomeScreen(int shop) {
  // The click is used up only when the home screen opens the levels. With no home screen, or a
  // refusal, it stays for the next call.
  if (shell::HomeDownloads* home = shell::homeDownloads())
    if (home->openShopLevels(shop, isUserClickedOnPlayButton)) isUserClickedOnPlayButton = false;
}

ov::Routine AssetBundleManager::GetAssetBundle(int shop) {
  const ShopPackage* p = package(shop);
  // A flag of 1 means the package is already stored, so callers clear it before asking for a new
  // download.
  if (ov::Prefs::getInt(p->flagKey) != 0) co_return;
  if (shell::HomeDownloads* home = shell::homeDownloads()) home->openDownloadPanel(shopTitle(shell::PlayingShop::number()));
  services::sharedPanels().HideCoinsAndDaimondsPanel();

  // A body larger than the build recorded cannot be the package: refused at its headers.
  ov::WebRequestOptions options = ov::WebRequest::defaults();
  // Without a recorded size the default body limit stays in place.
  if (const ov::PackageRecord* rec = ov::PackageManifest::shipped().find(p->name); rec && rec->size > 0)
    options.maxBodyBytes = rec->size;
  std::shared_ptr<ov::WebRequest> request = ov::WebRequest::get(downloadAddress(shop), options);
  // The member lets stopDownload and the focus handler reach the request, while the local
  // reference keeps it alive for this routine.
  www = request;
  request->send();
  while (!request->isDone()) {
    // Set again on each frame, so the focus handler sees a running download for as long as the
    // request is polled.
    isDownloading = true;
    showProgress(request->progress());
    co_await ov::nextFrame();
  }
  if (request->isError()) {
    ov::Debug::logWarning(ov::cat("the package of shop ", shop, " was not downloaded: ", request->error()));
    // The probe separates a lost connection from a failed request. Offline, the routine ends here
    // with the popup; online, it goes on to the common error branch below.
    auto probe = ov::ConnectivityProbe::start();
    co_await ov::wait(probe);
    if (!probe->online()) {
      isDownloading = false;
      request->dispose();
      // Only cleared while it is still this request, so that a newer one is not dropped.
      if (www == request) www.reset();
      showNetworkError();
      co_return;
    }
  }
  isDownloading = false;
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  std::string refused;
  if (request->isError()) {
    showNetworkError();
  } else if (!isRecordedPackage(*p, request->body(), &refused)) {
    // The flag stays 0 and nothing is written, so the next entry downloads the package again.
    ov::Debug::logWarning(ov::cat("the downloaded package of shop ", shop, " is refused: ", refused));
    showNetworkError();
  } else {
    std::string path = storedPath(shop), error;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    setAsideIfNoFile(path);
    std::shared_ptr<StoredPackage> stored;
    // When the folder cannot be made no write is started; stored stays null and the failure branch
    // below reports the reason.
    if (!ec) {
      stored = storeLater(path, request->body());
      // Never on the frame it began, however fast the write is: a replay meets the shop on
      // the same frame in every run (a headless run has the write done by the next one).
      do co_await ov::nextFrame();
      while (!stored->done.load());
      error = stored->error;
    }
    if (stored && stored->ok) {
      // Set only after the write has succeeded. A stop before this point leaves the flag at 0, and
      // the next entry downloads again instead of opening an unfinished file.
      ov::Prefs::setInt(p->flagKey, 1);
      ov::Prefs::setInt(p->versionKey, 1);
      ov::Prefs::save();
      closeDownloadPopups();
      request->dispose();
      if (www == request) www.reset();
      if (shell::HomeDownloads* home = shell::homeDownloads()) home->enterShop(shell::PlayingShop::number());
      co_return;
    }
    ov::Debug::logError(ov::cat("the package of shop ", shop, " cannot be stored at ", path, ": ",
                                ec ? ec.message() : error));
    // Shown for any failure to store, with the actual reason only in the log.
    makeToast(kDeviceFullMessage, 1);
    ov::Prefs::setInt(p->flagKey, 0);
    closeDownloadPanel();
  }
  // Reached by a failed request, a refused body and a failed write; the success and offline paths
  // have released the request themselves.
  request->dispose();
  if (www == request) www.reset();
}

void AssetBundleManager::closeDownloadPopups() {
  services::sharedPanels().CloseInsufficientCoinsErrorPanel();
  services::sharedPanels().CloseInsufficientGemsErrorPanel();
  if (shell::HomeDownloads* home = shell::homeDownloads()) home->closeDownloadPopups();
}

void AssetBundleManager::stopDownload() {
  services::sharedPanels().ShowCoinsAndDaimondsPanel();
  isDownloading = false;
  // Once the request is done there is nothing left to cancel here: the routine goes on to check
  // and store the body, and the panel is left to it.
  if (www && !www->isDone()) {
    www->dispose();
    www.reset();
    if (download.running()) stopRoutine(download);
    closeDownloadPanel();
  }
}

void AssetBundleManager::makeToast(const std::string& text, int /*length*/) {
  if (NativeToast* toast = NativeToast::ensure()) toast->show(text);
}

// With no Offers alive this reads as busy, so focus changes are ignored until there is one.
bool AssetBundleManager::busy() const {
  Offers* o = services::live<Offers>();
  return !o || o->IsAnyAdPresentOnScreen() || o->IsUserPlayingGamePlay() || Offers::progressShown(o);
}

void AssetBundleManager::onApplicationFocus(bool hasFocus) {
  // Applies to the home screen only. The same test guards both directions, so a return of focus
  // while busy leaves the interrupt mark set for a later one.
  if (busy() || shell::activeSceneNumber() != 0) return;
  if (!hasFocus) {
    // Without a running download no mark is set, and regaining focus then does nothing.
    if (!isDownloading) return;
    isDownloading = false;
    if (www && !www->isDone()) {
      www->dispose();
      www.reset();
      if (download.running()) stopRoutine(download);
    }
    downloadingInterruptStatus = true;
  } else if (downloadingInterruptStatus) {
    closeDownloadPopups();
    // Cleared before the restart, so one interruption starts one new download.
    downloadingInterruptStatus = false;
    startRoutine(restartAfterInterrupt());
  }
}

ov::Routine AssetBundleManager::restartAfterInterrupt() {
  co_await ov::endOfFrame();
  // Goes through the full entry again, so a package stored in the meantime is loaded rather than
  // fetched. False replaces the earlier click, so the restart does not count as a press of the
  // play button.
  DownloadAsset(shell::PlayingShop::number(), false);
}

ov::SpriteRef AssetBundleManager::uiSprite(const std::string& name) const {
  return uiBundle ? uiBundle->sprite(name) : nullptr;
}

ov::SpriteRef AssetBundleManager::shopSprite(const std::string& name) const {
  return shopBundle ? shopBundle->sprite(name) : nullptr;
}

ov::SpriteRef AssetBundleManager::uiAsset(const std::string& name) {
  // The alive test covers a manager that was destroyed while loaders still ask for sprites.
  return ov::alive(bundleManagerInstance) ? bundleManagerInstance->uiSprite(name) : nullptr;
}

// ------------------------------------------------------------------ package asset loaders

namespace {

// The package a loader of this scene takes from: the user-interface package on the home screen,
// the shop package elsewhere.
ov::ContentPackage* scenePackage(bool ui) {
  AssetBundleManager* m = AssetBundleManager::bundleManagerInstance;
  if (!ov::alive(m)) return nullptr;
  // A bare pointer into the manager's package, meant for immediate use: loadingRoutine may close
  // the shop package later.
  return (ui ? m->uiBundle : m->shopBundle).get();
}

void putSprite(ov::ContentPackage* package, const std::string& name, ov::Image* image, ov::SpriteRenderer* renderer) {
  ov::SpriteRef s = package ? package->sprite(name) : nullptr;
  // A missing package or sprite assigns null, which clears whatever picture was set before.
  if (image) image->sprite = s;
  if (renderer) renderer->sprite = s;
}

}  // namespace

void AnimationLoader::awake() {
  ov::Animator* a = getComponent<ov::Animator>();
  // The component is added when the object has none, so the controller below always has an
  // animator to go to.
  if (!a) a = gameObject()->addComponent<ov::Animator>();
  ar = a;
  ov::ContentPackage* p = scenePackage(shell::activeSceneNumber() == 0);
  a->setController(p ? p->animatorController(controllerName) : nullptr);
}

void ShopSpriteLoader::start() {
  ov::ContentPackage* p = scenePackage(shell::activeSceneNumber() == 0);
  // isUi picks only the component here; the package follows the active scene. A reference set on
  // the loader wins over the component found on its own object.
  if (isUi) putSprite(p, spriteName, image ? image.get() : getComponent<ov::Image>(), nullptr);
  else putSprite(p, spriteName, nullptr, spriteRenderer ? spriteRenderer.get() : getComponent<ov::SpriteRenderer>());
}

void SpriteLoader::start() {
  // Unlike ShopSpriteLoader, isUi picks the package as well as the component, so a user-interface
  // sprite can be shown in a shop scene.
  if (isUi) putSprite(scenePackage(true), spriteName, image ? image.get() : getComponent<ov::Image>(), nullptr);
  else
    putSprite(scenePackage(false), spriteName, nullptr,
              spriteRenderer ? spriteRenderer.get() : getComponent<ov::SpriteRenderer>());
}

}  // namespace orchava
