// A window opened on a thread of its own while the engine is built is the one the frame loop
// draws in, drawn the same as a window the loop opens itself; one the loop never takes is
// closed, and the thread that began it gets its own locale back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <locale.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/Runner.h"
#include "engine/render/Camera.h"
#include "support/TestApp.h"
#include "../engine/ui/UiTestSupport.h"

using namespace ov;

namespace {

// SDL's dummy video driver with its own software renderer: the thread and the hand-over are
// what is tested here, not a GL driver.
void useDummyVideo() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first frame's logic runs while the window still opens and the window is taken before its
// drawing: the first frame is drawn in full, as is every later one.
TEST(WindowStart, AWindowOpenedAheadDrawsTheSameFramesAsOneTheLoopOpens) {
  useDummyVideo();
  std::string dir = ovtest::makeTempDir();
  for (long frames : {1L, 3L}) {
    std::string shots[2];
    for (int early = 0; early < 2; ++early) {
      ovtest::TestApp app(ovtest::noScenes());
      GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
      RunOptions opt;
      opt.frames = frames;
      opt.width = 480, opt.height = 270;
      opt.screenshot = dir + "/shot" + std::to_string(early) + ".png";
      WindowStart start = early ? WindowStart::begin(opt, "ahead") : WindowStart();
      ASSERT_EQ(run(app.engine(), opt, std::move(start)), 0) << "early " << early << ", frames " << frames;
      EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window outlived its run, early " << early;
      EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE) << "early " << early;
      shots[early] = fileBytes(opt.screenshot);
    }
    SDL_Surface* shot = IMG_Load((dir + "/shot1.png").c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    auto* p = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + 4 * (rgba->w / 2);
    EXPECT_EQ(int(p[0]), 10) << "frames " << frames;
    EXPECT_EQ(int(p[1]), 20);
    EXPECT_EQ(int(p[2]), 30);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    EXPECT_EQ(shots[0], shots[1]) << "frames " << frames;
  }
  std::filesystem::remove_all(dir);
}

// The loop never runs or never gets the window: a replay that cannot be read, a start thrown away,
// a window that cannot open, a headless run.
TEST(WindowStart, OneTheLoopNeverTakesIsClosedAndTheLocaleGivenBack) {
  useDummyVideo();
  std::string dir = ovtest::makeTempDir();
  ovtest::TestApp app(ovtest::noScenes());
  RunOptions opt;
  opt.frames = 1;
  opt.replay = dir + "/missing.jsonl";
  {
    WindowStart start = WindowStart::begin(opt, "ahead");
    // Numbers this thread reads and writes meanwhile keep the program's locale.
    EXPECT_NE(uselocale(nullptr), LC_GLOBAL_LOCALE);
    EXPECT_EQ(run(app.engine(), opt, std::move(start)), 2);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
  }
  {
    WindowStart start = WindowStart::begin(opt, "ahead");
    WindowStart moved = std::move(start);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);

  // One that cannot open fails its run, in the first frame, with nothing left open.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "no-such-driver");
  opt.replay.clear();
  EXPECT_EQ(run(app.engine(), opt, WindowStart::begin(opt, "ahead")), 1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
  useDummyVideo();

  opt.headless = true;
  WindowStart none = WindowStart::begin(opt, "ahead");
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
  std::filesystem::remove_all(dir);
}

}  // namespace
