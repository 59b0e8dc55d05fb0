// The content-package service on the home screen: a later shop's package downloaded from a
// loopback server with its progress, the failures that show the network-error popup (an error
// answer, a cut connection, a package that is not the recorded one), the version check, the
// focus-loss restart, the cancel and a store that cannot be written.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "HomeTestSupport.h"
#include "engine/net/Connectivity.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ContentServerSetting.h"
#include "game/shell/Toasts.h"
#include "tests/engine/net/Loopback.h"

namespace {

namespace fs = std::filesystem;
using hometest::FakeShopView;
using hometest::HomeTest;
using orchava::AssetBundleManager;
using orchava::UiGamaManager;

std::string shippedPackage(const std::string& name) {
  std::string bytes;
  EXPECT_TRUE(ov::Paths::readFile(std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/packages/" + name + ".ovpack", bytes));
  return bytes;
}

enum class Serve { Whole, NotFound, Cut, Gated, Huge };

class AssetBundleTest : public HomeTest {
 protected:
  AssetBundleTest() {
    keepOptions_ = ov::WebRequest::defaults();
    ov::WebRequest::defaults().connectTimeout = 2;
    ov::WebRequest::defaults().timeout = 10;
    ov::Network::reachabilityOverride = ov::Reachability::ViaLocalAreaNetwork;
    bodies_["animalshop"] = shippedPackage("animalshop");
    bodies_["flowershop"] = shippedPackage("flowershop");
    server.server.Get(R"(/media/mobile-apps/orchava/assetbundles/(v1\.19|v1\.29)/(\w+)\.ovpack)",
                      [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
    server.start();
    AssetBundleManager::settings().baseAddress = server.url("");
    // The Animal shop is open and above the direct-gameplay level, so a stored package ends in
    // its level grid.
    setPref("AnimalShop", 1);
    setPref("FlowerShop", 1);
    laterViews[2] = [](FakeShopView& v) { v.mainLevel = 5; };
    laterViews[4] = [](FakeShopView& v) { v.mainLevel = 5; };
  }
  ~AssetBundleTest() override {
    end();
    AssetBundleManager::settings() = {};
    ov::Network::reachabilityOverride.reset();
    ov::WebRequest::defaults() = keepOptions_;
  }

  void answer(const httplib::Request& req, httplib::Response& res) {
    ++requests;
    std::string name = req.matches[2];
    Serve how = serve;
    std::string body;
    {
      std::lock_guard<std::mutex> l(m_);
      auto it = bodies_.find(name);
      if (it == bodies_.end() || how == Serve::NotFound) {
        res.status = 404;
        res.set_content("not here", "text/plain");
        return;
      }
      body = it->second;
    }
    if (how == Serve::Huge) {
      // Announces 2^40 bytes and sends its package over and over for as long as it is read.
      auto shared = std::make_shared<std::string>(std::move(body));
      res.set_content_provider(std::size_t(1) << 40, "application/octet-stream",
                               [this, shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 if (server.stopping) return false;
                                 std::size_t at = offset % shared->size();
                                 std::size_t n = std::min<std::size_t>({length, 64 * 1024, shared->size() - at});
                                 hugeSent += n;
                                 return sink.write(shared->data() + at, n);
                               });
      return;
    }
    auto shared = std::make_shared<std::string>(std::move(body));
    res.set_content_provider(shared->size(), "application/octet-stream",
                             [this, shared, how](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               if (how == Serve::Cut && offset >= shared->size() / 2) return false;
                               if (how == Serve::Gated && offset >= 64 * 1024) server.waitAtGate();
                               if (!server.nap(5)) return false;
                               std::size_t n = std::min<std::size_t>({length, 64 * 1024, shared->size() - offset});
                               return sink.write(shared->data() + offset, n);
                             });
  }
  void serveUnder(const std::string& name, std::string bytes) {
    std::lock_guard<std::mutex> l(m_);
    bodies_[name] = std::move(bytes);
  }

  std::string resources() { return app->dataDir() + "/Resources"; }
  std::vector<std::string> storedFiles() {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(resources(), ec)) return out;
    for (auto& e : fs::directory_iterator(resources())) out.push_back(e.path().filename().string());
    return out;
  }
  bool pump(const std::function<bool()>& pred) { return ovtest::pumpUntil(*app, pred); }

  ovtest::Loopback server;
  std::atomic<Serve> serve{Serve::Whole};
  std::atomic<int> requests{0};
  std::atomic<std::uint64_t> hugeSent{0};

 private:
  // Downloads held at the gate end on wall time.
  ovtest::LocalWorkOnWallTime wallTime_;
  std::mutex m_;
  std::map<std::string, std::string> bodies_;
  ov::WebRequestOptions keepOptions_;
};

TEST_F(AssetBundleTest, ADownloadShowsItsProgressStoresTheCheckedPackageAndOpensTheShop) {
  // The server holds the package after its first part until the test has seen a percentage
  // between the ends, so a loaded machine cannot deliver it all between two frames.
  serve = Serve::Gated;
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  auto* offers = orchava::Offers::instance;
  ASSERT_TRUE(app->tap("AnimalShopButton"));
  EXPECT_TRUE(shown(m->downloadPanel));
  EXPECT_EQ(text(m->downloadPanelTitle), "Animal Shop");
  EXPECT_EQ(text(m->downloadPercent), "0%");
  EXPECT_FALSE(shown(offers->CoinsAndDaimondsPanel));

  std::vector<float> fills;
  auto between = [&] {
    const std::string p = text(m->downloadPercent);
    return shown(m->downloadPanel) && p != "0%" && p != "100%";
  };
  EXPECT_TRUE(pump([&] {
    fills.push_back(m->downloadFiller->fillAmount);
    return between();
  })) << "the percentage moves while the package arrives";
  server.release();
  ASSERT_TRUE(pump([&] {
    if (!shown(m->downloadPanel)) return true;
    fills.push_back(m->downloadFiller->fillAmount);
    return false;
  }));
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));

  EXPECT_EQ(storedFiles(), std::vector<std::string>({"_AnimalShop.ovpack"})) << "no temporary file is left";
  std::string stored;
  ASSERT_TRUE(ov::Paths::readFile(AssetBundleManager::storedPath(2), stored));
  EXPECT_EQ(stored, shippedPackage("animalshop"));
  EXPECT_EQ(pref("AnimalShopAssets"), 1);
  EXPECT_EQ(pref("AnimalShopV1.19"), 1);
  ASSERT_TRUE(pump([&] { return packages()->shopBundle && packages()->shopBundle->name() == "animalshop"; }));
  EXPECT_EQ(packages()->downloadedShopBundleNum, 2);
  EXPECT_EQ(packages()->shopBundleNoWithNameInEditor, "2 - animalshop");
  EXPECT_TRUE(shown(m->levelPanel)) << "above the direct-gameplay level the grid opens";
  EXPECT_TRUE(shown(offers->CoinsAndDaimondsPanel));
  EXPECT_EQ(requests, 1);

  // The next entry opens the stored file without asking the server.
  m->ClosePanel(m->levelPanel.get());
  m = enterHome();
  tap("AnimalShopButton");
  EXPECT_TRUE(pump([&] { return shown(m->levelPanel); }));
  EXPECT_EQ(requests, 1);
}

// Without a server set, the packages come from the ones the build laid out in the data folder.
TEST_F(AssetBundleTest, TheDefaultAddressServesTheBuildsPackages) {
  AssetBundleManager::settings() = {};
  UiGamaManager* m = enterHome();
  EXPECT_EQ(packages()->downloadAddress(4).rfind("file://", 0), 0u) << packages()->downloadAddress(4);
  tap("FlowerShopButton");
  ASSERT_TRUE(pump([&] { return pref("FlowerShopAssets") == 1; }));
  EXPECT_EQ(pref("FlowerShopV1.29"), 1);
  EXPECT_TRUE(pump([&] { return shown(m->levelPanel); }));
  EXPECT_EQ(packages()->shopBundle->name(), "flowershop");
  EXPECT_EQ(requests, 0);
}

// A person hosting the packages serves the build's content-server folder with any static server
// and names it in settings.json; what arrives is checked against the recorded package.
TEST_F(AssetBundleTest, APlainStaticServerNamedInTheSettingsFileServesThePackages) {
  const std::string folder = std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/content-server";
  ovtest::Loopback files;
  std::atomic<int> fileRequests{0};
  ASSERT_TRUE(files.server.set_mount_point("/", folder));
  files.server.set_logger([&](const httplib::Request&, const httplib::Response&) { ++fileRequests; });
  files.start();
  {
    std::ofstream s(fs::path(app->dataDir()) / orchava::kSettingsFile);
    s << R"({"content-server": ")" << files.url("/") << R"("})";
  }
  EXPECT_EQ(orchava::useContentServer(std::nullopt, app->dataDir()), files.url("/"));
  UiGamaManager* m = enterHome();
  EXPECT_EQ(packages()->downloadAddress(4).rfind(files.url("/media/"), 0), 0u) << packages()->downloadAddress(4);
  tap("FlowerShopButton");
  ASSERT_TRUE(pump([&] { return pref("FlowerShopAssets") == 1; }));
  EXPECT_TRUE(pump([&] { return shown(m->levelPanel); }));
  EXPECT_EQ(packages()->shopBundle->name(), "flowershop");
  std::string stored;
  ASSERT_TRUE(ov::Paths::readFile(AssetBundleManager::storedPath(4), stored));
  EXPECT_EQ(stored, shippedPackage("flowershop"));
  EXPECT_EQ(fileRequests, 1);
  EXPECT_EQ(requests, 0);
}

TEST_F(AssetBundleTest, TheCommandLineWinsOverTheSettingsFileAndABadFileKeepsTheBuildsPackages) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no settings file
    std::optional<std::string> commandLine;
    std::string chosen;
    bool warned;
  };
  const Case cases[] = {
      {"no file", nullptr, std::nullopt, "", false},
      {"file only", R"({"content-server":"https://cdn.example/x/"})", std::nullopt, "https://cdn.example/x/", false},
      {"command line wins", R"({"content-server":"https://cdn.example/x/"})", "http://127.0.0.1:9/", "http://127.0.0.1:9/", false},
      {"other keys only", R"({"volume":3})", std::nullopt, "", false},
      {"not JSON", "{content-server:", std::nullopt, "", true},
      {"not an object", "[1]", std::nullopt, "", true},
      {"not an address", R"({"content-server":"cdn.example"})", std::nullopt, "", true},
      {"not text", R"({"content-server":7})", std::nullopt, "", true},
  };
  const fs::path file = fs::path(app->dataDir()) / orchava::kSettingsFile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    if (c.file) std::ofstream(file) << c.file;
    int warnings = ov::Debug::warningCount;
    EXPECT_EQ(orchava::useContentServer(c.commandLine, app->dataDir()), c.chosen);
    EXPECT_EQ(AssetBundleManager::settings().baseAddress, c.chosen);
    EXPECT_EQ(ov::Debug::warningCount > warnings, c.warned) << ov::Debug::lastWarning;
  }
}

// Nothing is stored by a download that fails; the network-error popup takes the panel's place.
TEST_F(AssetBundleTest, FailedOrRefusedDownloadsStoreNothing) {
  std::string damaged = shippedPackage("animalshop");
  damaged[damaged.size() / 2] ^= 0x5a;
  struct Case {
    const char* what;
    Serve how;
    std::string body;
  };
  const Case cases[] = {{"an error answer", Serve::NotFound, shippedPackage("animalshop")},
                        {"a cut connection", Serve::Cut, shippedPackage("animalshop")},
                        {"another shop's package", Serve::Whole, shippedPackage("fruitshop")},
                        {"a damaged package", Serve::Whole, damaged}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serve = c.how;
    serveUnder("animalshop", c.body);
    UiGamaManager* m = enterHome();
    tap("AnimalShopButton");
    ASSERT_TRUE(pump([&] { return shown(m->networkErrorPopUp); }));
    EXPECT_FALSE(shown(m->downloadPanel));
    EXPECT_TRUE(storedFiles().empty());
    EXPECT_EQ(pref("AnimalShopAssets"), 0);
    EXPECT_FALSE(packages()->isDownloading);
    EXPECT_EQ(packages()->shopBundle->name(), "vegshop");
    m->ClosePanel(m->networkErrorPopUp.get());
  }
}

// A body larger than the build recorded for the package is refused at its headers: a server
// announcing 2^40 bytes is not read on.
TEST_F(AssetBundleTest, ADownloadAnnouncedLargerThanTheRecordedPackageIsRefusedAtItsHeaders) {
  serve = Serve::Huge;
  UiGamaManager* m = enterHome();
  tap("AnimalShopButton");
  ASSERT_TRUE(pump([&] { return shown(m->networkErrorPopUp); }));
  EXPECT_LT(hugeSent.load(), std::uint64_t(100) << 20);
  EXPECT_NE(ov::Debug::lastWarning.find("larger than"), std::string::npos) << ov::Debug::lastWarning;
  EXPECT_TRUE(storedFiles().empty());
  EXPECT_EQ(pref("AnimalShopAssets"), 0);
}

TEST_F(AssetBundleTest, AStoreThatCannotBeWrittenShowsTheDeviceFullToast) {
  { std::ofstream(resources()) << "a file where the folder should be"; }
  UiGamaManager* m = enterHome();
  tap("AnimalShopButton");
  ASSERT_TRUE(pump([&] { return !packages()->isDownloading && !packages()->www; }));
  ASSERT_TRUE(ov::alive(orchava::NativeToast::instance));
  EXPECT_EQ(orchava::NativeToast::instance->shownText(), "Device memory is full, please freeup some space & try again!");
  EXPECT_EQ(pref("AnimalShopAssets"), 0);
  EXPECT_TRUE(fs::is_regular_file(resources()));
  EXPECT_FALSE(shown(m->downloadPanel));
}

// What a stop or a mishap leaves where a package is kept does not keep it from being stored: a
// partial download is removed at start, a folder in the package's place is set aside (not
// deleted) and the package is fetched anew.
TEST_F(AssetBundleTest, APartialDownloadOrAFolderWhereAPackageBelongsIsClearedAtStart) {
  std::string dir = ovtest::makeTempDir();
  fs::create_directories(dir + "/Resources/_AnimalShop.ovpack/inside");
  std::ofstream(dir + "/Resources/_FlowerShop.ovpack.part") << "half a download";
  end();
  app = std::make_unique<ovtest::TestApp>(nullptr, dir);
  setPref("AnimalShop", 1);
  setPref("AnimalShopAssets", 1);
  setPref("AnimalShopV1.19", 1);
  UiGamaManager* m = enterHome();
  EXPECT_FALSE(fs::exists(dir + "/Resources/_FlowerShop.ovpack.part"));
  EXPECT_TRUE(fs::is_directory(dir + "/Resources/_AnimalShop.ovpack.damaged/inside"));
  ASSERT_TRUE(m);
  tap("AnimalShopButton");
  ASSERT_TRUE(pump([&] { return !packages()->www && fs::is_regular_file(dir + "/Resources/_AnimalShop.ovpack"); }));
  std::string stored;
  ASSERT_TRUE(ov::Paths::readFile(dir + "/Resources/_AnimalShop.ovpack", stored));
  EXPECT_EQ(stored, shippedPackage("animalshop"));
  EXPECT_EQ(pref("AnimalShopAssets"), 1);
  end();
  fs::remove_all(dir);
}

// A later release's version key deletes the stored file of the release before, once.
TEST_F(AssetBundleTest, TheVersionCheckDeletesAnOldFileOnce) {
  std::string dir = ovtest::makeTempDir();
  auto storeFlower = [&dir] {
    fs::create_directories(dir + "/Resources");
    std::ofstream(dir + "/Resources/_FlowerShop.ovpack") << "an older release's package";
  };
  storeFlower();
  end();
  app = std::make_unique<ovtest::TestApp>(nullptr, dir);
  setPref("FlowerShopAssets", 1);
  setPref("FlowerShopV1.19", 1);
  setPref("AnimalShopAssets", 1);
  setPref("AnimalShopV1.19", 1);
  std::ofstream(dir + "/Resources/_AnimalShop.ovpack") << shippedPackage("animalshop");
  enterHome();
  EXPECT_FALSE(fs::exists(dir + "/Resources/_FlowerShop.ovpack"));
  EXPECT_EQ(pref("FlowerShopV1.29"), 1);
  EXPECT_EQ(pref("FlowerShopAssets"), 0);
  EXPECT_FALSE(app->prefs().hasKey("FlowerShopV1.19"));
  EXPECT_TRUE(fs::exists(dir + "/Resources/_AnimalShop.ovpack")) << "a current release's file stays";
  EXPECT_EQ(pref("AnimalShopAssets"), 1);

  // The next run keeps what the current release stored.
  storeFlower();
  setPref("FlowerShopAssets", 1);
  end();
  app = std::make_unique<ovtest::TestApp>(nullptr, dir);
  enterHome();
  EXPECT_TRUE(fs::exists(dir + "/Resources/_FlowerShop.ovpack"));
  EXPECT_EQ(pref("FlowerShopAssets"), 1);
  end();
  fs::remove_all(dir);
}

// A stored file only counts with its flag, and a flag only with its file: either alone downloads.
TEST_F(AssetBundleTest, AFlagWithoutItsFileOrAFileWithoutItsFlagDownloadsAgain) {
  serve = Serve::Gated;
  struct Case {
    int shop;
    const char* button;
    const char* flag;
    const char* versionKey;
    int flagValue;
    bool file;
  };
  const Case cases[] = {{4, "FlowerShopButton", "FlowerShopAssets", "FlowerShopV1.29", 0, true},
                        {2, "AnimalShopButton", "AnimalShopAssets", "AnimalShopV1.19", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + std::string(" flag ") + std::to_string(c.flagValue));
    fs::remove_all(resources());
    if (c.file) {
      fs::create_directories(resources());
      std::ofstream(AssetBundleManager::storedPath(c.shop)) << "left from an unfinished store";
    }
    setPref(c.flag, c.flagValue);
    setPref(c.versionKey, 1);
    UiGamaManager* m = enterHome();
    int before = requests;
    tap(c.button);
    EXPECT_TRUE(shown(m->downloadPanel));
    EXPECT_EQ(pref(c.flag), 0);
    EXPECT_TRUE(pump([&] { return requests > before && packages()->isDownloading; }));
    m->stopDownload();
    EXPECT_FALSE(packages()->www);
  }
  server.release();
}

// A stored package is checked against the build's record whenever it is opened: another shop's
// valid package in its place, or a damaged one, is deleted and downloaded again with the
// download panel, and the shop then opens from the right package.
TEST_F(AssetBundleTest, AStoredPackageThatIsNotTheRecordedOneIsDownloadedAgain) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string animal = shippedPackage("animalshop");
  const Case cases[] = {{"another shop's package", shippedPackage("flowershop")},
                        {"a damaged package", animal.substr(0, animal.size() / 2)},
                        {"the right size, other bytes", std::string(animal.size(), 'x')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(resources());
    fs::create_directories(resources());
    std::ofstream(AssetBundleManager::storedPath(2), std::ios::binary) << c.bytes;
    setPref("AnimalShopAssets", 1);
    setPref("AnimalShopV1.19", 1);
    UiGamaManager* m = enterHome();
    int before = requests;
    tap("AnimalShopButton");
    EXPECT_TRUE(shown(m->downloadPanel));
    ASSERT_TRUE(pump([&] { return packages()->shopBundle && packages()->shopBundle->name() == "animalshop"; }));
    EXPECT_EQ(requests, before + 1);
    std::string stored;
    ASSERT_TRUE(ov::Paths::readFile(AssetBundleManager::storedPath(2), stored));
    EXPECT_EQ(stored, animal);
    EXPECT_EQ(pref("AnimalShopAssets"), 1);
    if (packages()->shopBundle) packages()->shopBundle->close();
    packages()->shopBundle.reset();
  }
}

TEST_F(AssetBundleTest, FocusLossCutsTheDownloadAndFocusRegainStartsItAgain) {
  serve = Serve::Gated;
  UiGamaManager* m = enterHome();
  tap("AnimalShopButton");
  ASSERT_TRUE(pump([&] { return packages()->isDownloading && m->downloadFiller->fillAmount > 0; }));
  app->engine().applicationFocus(false);
  EXPECT_FALSE(packages()->isDownloading);
  EXPECT_FALSE(packages()->www);
  EXPECT_TRUE(AssetBundleManager::downloadingInterruptStatus);
  app->frames(3);
  EXPECT_TRUE(storedFiles().empty());

  serve = Serve::Whole;
  app->engine().applicationFocus(true);
  EXPECT_FALSE(AssetBundleManager::downloadingInterruptStatus);
  EXPECT_FALSE(shown(m->downloadPanel)) << "closed before the download starts again";
  app->frames(1);
  EXPECT_TRUE(shown(m->downloadPanel));
  ASSERT_TRUE(pump([&] { return pref("AnimalShopAssets") == 1; }));
  EXPECT_EQ(requests, 2);
  EXPECT_TRUE(pump([&] { return shown(m->levelPanel); }));

  // With nothing downloading, focus changes leave everything as it is.
  app->engine().applicationFocus(false);
  app->engine().applicationFocus(true);
  app->frames(2);
  EXPECT_FALSE(AssetBundleManager::downloadingInterruptStatus);
  EXPECT_EQ(requests, 2);
  server.release();
}

TEST_F(AssetBundleTest, CancelEndsTheRunningDownload) {
  serve = Serve::Gated;
  UiGamaManager* m = enterHome();
  auto* offers = orchava::Offers::instance;
  // Without a download the cancel only brings the coin-and-gem bar back.
  offers->HideCoinsAndDaimondsPanel();
  m->stopDownload();
  EXPECT_TRUE(shown(offers->CoinsAndDaimondsPanel));

  tap("AnimalShopButton");
  ASSERT_TRUE(pump([&] { return packages()->isDownloading; }));
  tap("CancelButton");
  EXPECT_FALSE(packages()->isDownloading);
  EXPECT_FALSE(packages()->www);
  EXPECT_FALSE(packages()->download.running());
  EXPECT_FALSE(shown(m->downloadPanel));
  EXPECT_TRUE(shown(offers->CoinsAndDaimondsPanel));
  app->frames(3);
  EXPECT_TRUE(storedFiles().empty());
  EXPECT_EQ(pref("AnimalShopAssets"), 0);
  server.release();
}

}  // namespace
