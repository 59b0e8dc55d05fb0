// Orchava: command line, engine set-up and the frame loop.
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <iostream>
#include <utility>

#include "engine/app/Layers.h"
#include "engine/app/Runner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NotBuilt.h"
#include "engine/core/Random.h"
#include "engine/services/Ads.h"
#include "engine/storage/Paths.h"
#include "game/ads/AdComponent.h"
#include "game/Game.h"
#include "game/shell/ContentServerSetting.h"
#include "game/shell/TimeServerSetting.h"

namespace {
// Turns the command line into run options, sets up process-wide state in a fixed order, then hands
// over to the frame loop, whose result becomes the exit code. The two print-and-exit flags return
// before a window or a data folder is made. After them come the window's start, the data folder,
// the server settings, the engine with its layers, the answers of the advertisement and consent
// services, and last the game and its home scene. Options whose absence has a meaning of its own
// stay std::optional until the step that uses them.
constexpr const char* kProductName = "Orchava";
constexpr const char* kDataFolder = "orchava";
}  // namespace

int main(int argc, char** argv) {
  // Every thread that allocates (the renderer's, the sound's, the file readers') would get an
  // arena of its own, each keeping freed memory: two hold a level about 6 MB smaller in a window.
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 2);
#endif
  // A window's frame has the GL driver take and free a few MB: handed back to the system at
  // each free, they were taken again as fresh pages every frame (hundreds of page faults a
  // frame). The once-a-second trim (Renderer::endFrame) still hands back what stays free.
#ifdef M_TRIM_THRESHOLD
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
  CLI::App cli{"Orchava: run five shops and the farms behind them."};
  ov::RunOptions opt;
  // Both folders get their defaults before parsing, so --data-dir and --app-data simply overwrite
  // them and an option left out needs no further handling.
  std::string dataDir = ov::Paths::defaultWritable(kDataFolder);
  std::string appData = ov::Paths::defaultAppData(argv[0]);
  bool version = false, listMissing = false;
  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_flag("--list-missing", listMissing, "Print the features that are not built yet, one a line, and exit");
  cli.add_flag("--headless", opt.headless, "Run without a window, with a fixed 1/60 s step");
  cli.add_option("--frames", opt.frames, "Number of frames to run, then exit")
      ->check(CLI::Validator(
          [](std::string& s) {
            // The text must be digits to its very end: from_chars stops at the first other
            // character, so "60x" leaves r.ptr short of the end and is refused. "-5" fails the
            // sign test, and a number too large for a long fails through r.ec. "0" passes.
            long n = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), n);
            bool whole = !s.empty() && s[0] != '-' && r.ec == std::errc() && r.ptr == s.data() + s.size();
            return whole ? std::string() : std::string("expected a whole number of frames");
          },
          "FRAMES"));
  cli.add_option("--data-dir", dataDir, "Writable data folder");
  cli.add_option("--app-data", appData, "Application data folder (read-only)");
  cli.add_option("--screenshot", opt.screenshot, "Write the last frame to this PNG file");
  cli.add_option("--replay", opt.replay, "Replay input events from this file (one JSON object a line)");
  cli.add_option("--dump", opt.dump, "Write the tree of active objects to this JSON file at the end");
  std::optional<std::string> contentServer;
  cli.add_option("--content-server", contentServer,
                 "Base address of the server the later shops' packages come from (wins over settings.json)")
      ->check(CLI::Validator(
          [](std::string& s) {
            // To CLI11 an empty string means the value is accepted; other text is the error shown
            // to the user.
            return orchava::isContentServerAddress(s) ? std::string()
                                                      : std::string("expected an http://, https:// or file:// address");
          },
          "URL"));
  std::optional<std::string> adsSpec, consentRegion;
  cli.add_option("--ads", adsSpec,
                 "What advertisement loads answer: fill, never or fail-after=N, then any of ,delay=S ,duration=S "
                 ",expire=S ,show-fails ,close-early ,null ,paid=MICROS ,only=FORMAT (default: fill in a window, never headless)")
      ->check(CLI::Validator(
          [](std::string& s) {
            // A trial parse that keeps only the error text. The script is parsed again into a
            // LoadScript once it is known whether the run is headless.
            std::string error;
            return ov::ads::parseLoadScript(s, nullptr, &error) ? std::string() : error;
          },
          "SCRIPT"));
  cli.add_option("--consent", consentRegion,
                 "Where the consent service places the device: eea (a form is asked for), other, or error "
                 "(default: eea in a window, other headless)")
      ->check(CLI::IsMember({"eea", "other", "error"}));
  // Optional, so that --seed 0 seeds the generator while leaving the option out does not touch it.
  std::optional<std::uint32_t> seed;
  cli.add_option("--seed", seed, "Seed the game's random numbers, so a replay plays out the same way");
  cli.add_flag("--fullscreen", opt.fullscreen, "Start in full screen");
  cli.add_flag("--report-first-frame", opt.reportFirstFrame,
               "Print when the first frame is presented (steady clock, nanoseconds) to standard output");
  cli.add_option("--frame-times", opt.frameTimes,
                 "Write one line a frame to this file: the frame, its step's and its whole time in microseconds");
  // The macro returns from main on --help or a parse error, so the code below sees only options
  // that passed their checks.
  CLI11_PARSE(cli, argc, argv);
  // Seeded before the engine and the home scene exist, so random numbers drawn while they are
  // built repeat too.
  if (seed) ov::Random::seed(*seed);
  if (version) {
    std::cout << "orchava " << ORCHAVA_VERSION << "\n";
    return 0;
  }
  if (listMissing) {
    for (const std::string& f : ov::featuresNotBuilt()) std::cout << f << "\n";
    return 0;
  }
  // The window opens on a thread of its own while the engine and the home screen are built.
  ov::WindowStart window = ov::WindowStart::begin(opt, kProductName);
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "error: cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
    return 2;
  }
  orchava::useContentServer(contentServer, dataDir);
  orchava::useTimeServer(dataDir, opt.headless);
  ov::EngineConfig cfg;
  cfg.productName = kProductName;
  cfg.appDataDir = appData;
  cfg.writableDir = dataDir;
  cfg.headless = opt.headless;
  ov::Engine engine(cfg);
  ov::installLayers(engine);
  ov::ads::LoadScript ads;
  // An explicit --ads wins even in a headless run; only without it does --headless choose between
  // "never" and "fill". No error text is asked for, as the option's validator has already parsed a
  // given script.
  ov::ads::parseLoadScript(adsSpec.value_or(opt.headless ? "never" : "fill"), &ads, nullptr);
  ov::ads::MobileAds::setDefault(ads);
  std::string region = consentRegion.value_or(opt.headless ? "other" : "eea");
  // The last branch stands for "other" alone, since IsMember lets no fourth word through.
  ov::ads::ConsentInformation::setRegion(region == "eea"     ? ov::ads::ConsentRegion::Eea
                                         : region == "error" ? ov::ads::ConsentRegion::Error
                                                             : ov::ads::ConsentRegion::Other);
  orchava::useAdUnitSettings(dataDir);
  orchava::registerGame(engine);
  orchava::keepStartInOneCommit(engine);
  engine.loadScene(orchava::kHomeScene);
  return ov::run(engine, opt, std::move(window));
}
