#include "engine/app/Runner.h"

#include <SDL.h>

#include <locale.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/app/Dump.h"
#include "engine/app/Replay.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameNote.h"
#include "engine/core/Log.h"
#include "engine/core/SdlSetup.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/MainThread.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace ov {

int Display::targetFrameRate = 60;

namespace {

constexpr float kStep = 1.0f / 60.0f;
// The wall clock's step in double: the float step is off by 1e-7, a third of a millisecond an hour.
constexpr double kClockStep = 1.0 / 60.0;

bool writeScreenshot(SurfacePtr s, const std::string& path) {
  std::string error = "no picture of the frame";
  if (!s || !Glyphs::savePng(s.get(), path, &error)) {
    Debug::logError(cat("cannot write the screenshot ", path, ": ", error));
    return false;
  }
  return true;
}

KeyCode keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    default: return KeyCode::Other;
  }
}

// SDL gives renderer-logical pixels with y down; the screen has y up.
Vec2 toScreen(int x, int y) { return {float(x), float(Screen::height - y)}; }

// Headless, the wall clock starts at the real time and moves by each fixed step, so a replay's
// wall-clock timers (the farms') come due on the same frame in every run.
std::shared_ptr<ManualClock> steppedClock(Engine& engine) {
  SystemClock real;
  DateTime local = real.localNow();
  auto offset = int(std::lround(local.secondsSince(real.utcNow())));
  // From a whole second: dates stored to the second (a field's ready time) then round the same
  // way in every run.
  local = DateTime::fromMillis(local.millis() - ((local.millis() % 1000) + 1000) % 1000);
  auto clock = std::make_shared<ManualClock>(local, offset);
  engine.setClock(clock);
  return clock;
}

void reportFirstFrame(const RunOptions& opt, long frame) {
  if (!opt.reportFirstFrame || frame != 1) return;
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
  std::printf("first frame presented %lld\n", static_cast<long long>(ns.count()));
  std::fflush(stdout);
}

// The per-frame timing report.
class FrameTimes {
 public:
  using Steady = std::chrono::steady_clock;
  explicit FrameTimes(const std::string& path) {
    if (path.empty()) return;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) Debug::logError(cat("cannot write the frame times to ", path));
    else std::fputs("# frame step_us frame_us [notes]\n", file_);
    FrameNote::setEnabled(file_ != nullptr);
  }
  ~FrameTimes() {
    FrameNote::setEnabled(false);
    if (file_) std::fclose(file_);
  }
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;
  void frameBegins() { frame_ = Steady::now(); }
  void stepBegins() { step_ = Steady::now(); }
  void stepEnds() { stepEnd_ = Steady::now(); }
  void frameEnds(long frame) {
    if (!file_) return;
    auto us = [](Steady::duration d) { return (long long)std::chrono::duration_cast<std::chrono::microseconds>(d).count(); };
    std::string notes = FrameNote::take();
    std::fprintf(file_, "%ld %lld %lld%s%s\n", frame, us(stepEnd_ - step_), us(Steady::now() - frame_),
                 notes.empty() ? "" : " ", notes.c_str());
  }

 private:
  std::FILE* file_ = nullptr;
  Steady::time_point frame_, step_, stepEnd_;
};

bool runHeadless(Engine& engine, const RunOptions& opt, Replay& replay) {
  FrameTimes times(opt.frameTimes);
  std::shared_ptr<ManualClock> clock = steppedClock(engine);
  MainThread::setWaitForLocalWork(true);
  long frames = opt.frames;
  if (frames < 0) frames = std::max({1L, opt.screenshot.empty() ? 1L : 60L, replay.lastFrame()});
  bool ok = true, captured = false;
  for (long i = 1; i <= frames; ++i) {
    times.frameBegins();
    long f = long(Time::frameCount) + 1;
    replay.before(f, engine);
    // Drawing happens only in the frame that is photographed.
    std::unique_ptr<Renderer> off;
    if (i == frames && !opt.screenshot.empty()) off = Renderer::offscreen();
    // Local file work begun in earlier frames ends before this one, as on every run.
    MainThread::settleLocalWork();
    times.stepBegins();
    engine.step(kStep);
    times.stepEnds();
    clock->advance(kClockStep);
    if (off) {
      ok = writeScreenshot(off->readPixels(), opt.screenshot);
      captured = true;
    }
    reportFirstFrame(opt, i);
    times.frameEnds(f);
    if (replay.after(f, engine) || engine.quitRequested()) break;
  }
  if (!opt.screenshot.empty() && !captured) ok = writeScreenshot(renderScreen(), opt.screenshot);
  return ok;
}

// A window with its renderer and the GL context the renderer draws with (null for a software
// renderer), or why there is none.
struct OpenedWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_GLContext gl = nullptr;
  std::string error;
};

// SDL only, nothing of the engine: runs on the window's own thread as well as on the loop's.
void quitVideo() {
  std::lock_guard<std::mutex> setup(sdlSubsystemLock());
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

OpenedWindow openWindow(const RunOptions& opt, const std::string& title) {
  OpenedWindow w;
  int initialised = 0;
  {
    std::lock_guard<std::mutex> setup(sdlSubsystemLock());
    initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (initialised != 0) {
    w.error = cat("cannot open a window: ", SDL_GetError());
    return w;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opt.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Full screen opens at the display's size and corner: a display with no window manager to
  // honour the full-screen request (a bare X server) then still shows the game over all of it,
  // letterboxed as a resized window is, rather than the window's size in a corner.
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = opt.width, height = opt.height;
  if (SDL_Rect display; opt.fullscreen && SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) {
    x = display.x;
    y = display.y;
    width = display.w;
    height = display.h;
  }
  w.window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
  if (!w.window) {
    w.error = cat("cannot open a window: ", SDL_GetError());
    quitVideo();
    return w;
  }
  // Without vsync until the first frame is up (the loop turns it on then): that frame is shown
  // at once rather than at the display's next refresh.
  w.renderer = Renderer::makeForWindow(w.window, false, &w.error);
  if (!w.renderer) {
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
    quitVideo();
    return w;
  }
  w.gl = SDL_GL_GetCurrentContext();
  return w;
}

void closeWindow(OpenedWindow& w) {
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) {
    SDL_DestroyWindow(w.window);
    quitVideo();
  }
  w = {};
}

}  // namespace

struct WindowStart::Opening {
  OpenedWindow opened;
  // An SDL thread, not a std::thread: SDL frees the thread-local state its calls leave (the
  // error text) only at the end of a thread it started.
  SDL_Thread* thread = nullptr;
  std::atomic<bool> finished{false};
  RunOptions opt;
  std::string title;
  locale_t ownLocale = nullptr;
  locale_t previous = nullptr;

  Opening() = default;
  Opening(const Opening&) = delete;
  Opening& operator=(const Opening&) = delete;
  // One run() did not take (it stopped before its loop): closed on the thread that began it.
  ~Opening() {
    OpenedWindow w = take();
    closeWindow(w);
  }

  bool ready() const { return finished.load() || !thread; }
  // Waits for the window; its renderer's context, current on the thread that made it, is made
  // current on this one, which draws.
  OpenedWindow take() {
    if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
    if (ownLocale) {
      uselocale(previous);
      freelocale(ownLocale);
      ownLocale = nullptr;
    }
    if (opened.gl && SDL_GL_MakeCurrent(opened.window, opened.gl) != 0) {
      Debug::logWarning(cat("the window's drawing context cannot be moved to the frame loop: ", SDL_GetError()));
    }
    return std::exchange(opened, OpenedWindow{});
  }
};

WindowStart::WindowStart() = default;
WindowStart::WindowStart(WindowStart&& other) noexcept = default;
WindowStart& WindowStart::operator=(WindowStart&& other) noexcept = default;
WindowStart::~WindowStart() = default;

WindowStart WindowStart::begin(const RunOptions& opt, const std::string& title) {
  WindowStart start;
  if (opt.headless) return start;
  auto opening = std::make_unique<Opening>();
  Opening* o = opening.get();
  // Read by the renderer's set-up; set here, since hints are not to be set from two threads.
  Renderer::setScaleQuality();
  // SDL's X11 set-up sets the process's locale to the user's and back while it opens its input
  // method; numbers read and written here in the meantime keep the program's locale.
  o->ownLocale = duplocale(LC_GLOBAL_LOCALE);
  if (o->ownLocale) o->previous = uselocale(o->ownLocale);
  o->opt = opt;
  o->title = title;
  auto open = [](void* data) -> int {
    auto* w = static_cast<Opening*>(data);
    w->opened = openWindow(w->opt, w->title);
    if (w->opened.gl) SDL_GL_MakeCurrent(w->opened.window, nullptr);
    w->finished.store(true);
    return 0;
  };
  o->thread = SDL_CreateThread(open, "window", o);
  if (!o->thread) return start;  // no thread: run() opens the window itself
  start.opening_ = std::move(opening);
  return start;
}

namespace {

// The loop's window and renderer. One still opening is taken in the first frame, after its logic
// (starts, updates, routines) and before its drawing, so that the logic runs while the display
// and the GL driver are set up; the hook that takes it stays with the engine, so it holds only this.
struct LoopWindow {
  WindowStart::Opening* early = nullptr;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::string error;

  bool open() const { return renderer != nullptr; }
  void take(OpenedWindow opened) {
    if (!opened.window) {
      error = opened.error;
      return;
    }
    window = opened.window;
    renderer = Renderer::forWindow(window, opened.renderer);
    // A still screen (a paused level, a card or panel at rest) is not drawn again each frame.
    if (renderer) renderer->skipStillFrames(true);
    SDL_DisableScreenSaver();  // the game keeps the screen awake
  }
  // Before the first frame is drawn; a window not open yet leaves time to make the frame's
  // pictures meanwhile.
  void takeEarly(bool toDraw) {
    if (!early) return;
    WindowStart::Opening* o = std::exchange(early, nullptr);
    if (toDraw && !o->ready()) Renderer::makeNextFramePictures();
    take(o->take());
  }
};

bool runWindowed(Engine& engine, const RunOptions& opt, Replay& replay, WindowStart::Opening* early) {
  auto w = std::make_shared<LoopWindow>();
  if (early) {
    w->early = early;
    engine.addHook(FramePhase::AfterRoutines, [w] { w->takeEarly(true); });
  } else {
    Renderer::setScaleQuality();
    w->take(openWindow(opt, engine.config().productName));
    if (!w->open()) {
      Debug::logError(w->error);
      return false;
    }
  }
  FrameTimes times(opt.frameTimes);
  // A replay steps as a headless run does (1/60 s a frame on the stepped clock, local work
  // waited for), so its taps meet the same screens at the same frames while it draws in a window.
  std::shared_ptr<ManualClock> replayClock;
  if (!opt.replay.empty()) {
    replayClock = steppedClock(engine);
    MainThread::setWaitForLocalWork(true);
  }
  bool ok = true, quit = false, focused = true, minimized = false;
  long count = 0;
  using Steady = std::chrono::steady_clock;
  Steady::time_point last = Steady::now();
  while (!quit) {
    Steady::time_point frameStart = Steady::now();
    times.frameBegins();
    SDL_Event ev;
    // Nothing comes from a window that is not open yet (nor may SDL be asked while it opens).
    while (w->open() && SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          quit = true;
          break;
        case SDL_WINDOWEVENT:
          // Uncovered, resized or shown again: what the window shows is drawn anew.
          w->renderer->invalidate();
          if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused) {
            focused = true;
            engine.applicationFocus(true);
          } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused) {
            focused = false;
            engine.applicationFocus(false);
          } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
            minimized = true;
            engine.applicationPause(true);
          } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED && minimized) {
            minimized = false;
            engine.applicationPause(false);
          }
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          // The kept frame's texture is lost with them.
          w->renderer->invalidate();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_LEFT)
            Input::queuePointer(PointerAction::Down, toScreen(ev.button.x, ev.button.y), true);
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button == SDL_BUTTON_LEFT)
            Input::queuePointer(PointerAction::Up, toScreen(ev.button.x, ev.button.y), true);
          break;
        case SDL_MOUSEMOTION:
          Input::queuePointer(PointerAction::Move, toScreen(ev.motion.x, ev.motion.y), true);
          break;
        case SDL_KEYDOWN:
          if (!ev.key.repeat) Input::queueKey(keyOf(ev.key.keysym.sym), true);
          break;
        case SDL_KEYUP:
          Input::queueKey(keyOf(ev.key.keysym.sym), false);
          break;
        default:
          break;
      }
    }
    if (quit) break;
    long f = long(Time::frameCount) + 1;
    replay.before(f, engine);
    Steady::time_point now = Steady::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (replayClock) MainThread::settleLocalWork();
    times.stepBegins();
    engine.step(count == 0 || replayClock ? kStep : dt);
    times.stepEnds();
    if (replayClock) replayClock->advance(kClockStep);
    ++count;
    w->takeEarly(false);  // a frame that ended before its routines (a quit) still needs the window
    if (!w->open()) {
      Debug::logError(w->error);
      ok = false;
      break;
    }
    bool lastFrame = (opt.frames >= 0 && count >= opt.frames) || engine.quitRequested();
    if (replay.after(f, engine)) lastFrame = true;
    if (lastFrame && !opt.screenshot.empty()) {
      w->renderer->ensureDrawn();
      ok = writeScreenshot(w->renderer->readPixels(), opt.screenshot) && ok;
    }
    const bool shown = w->renderer->present();
    if (count == 1 && opt.vsync) SDL_RenderSetVSync(w->renderer->sdl(), 1);  // a software renderer has none
    reportFirstFrame(opt, count);
    times.frameEnds(f);
    if (lastFrame) break;
    // A frame not shown waits for no vsync: it keeps to 60 a second when nothing else paces it.
    const int rate = Display::targetFrameRate > 0 ? Display::targetFrameRate : shown ? 0 : 60;
    if (rate > 0) {
      double spent = std::chrono::duration<double>(Steady::now() - frameStart).count();
      double wait = 1.0 / rate - spent;
      if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
    }
  }
  w->takeEarly(false);
  w->renderer.reset();
  if (w->window) {
    SDL_DestroyWindow(w->window);
    SDL_EnableScreenSaver();
    quitVideo();
  }
  w->window = nullptr;
  return ok;
}

}  // namespace

int run(Engine& engine, const RunOptions& opt, WindowStart&& window) {
  std::unique_ptr<WindowStart::Opening> early = std::move(window.opening_);
  Replay replay;
  if (!opt.replay.empty()) {
    std::string error;
    if (!replay.load(opt.replay, &error)) {
      Debug::logError(error);
      return 2;
    }
  }
  bool ok = opt.headless ? runHeadless(engine, opt, replay) : runWindowed(engine, opt, replay, early.get());
  if (!opt.dump.empty()) {
    std::string error;
    if (!Dump::write(opt.dump, &error)) {
      Debug::logError(cat("cannot write the dump: ", error));
      ok = false;
    }
  }
  engine.applicationQuit();
  return ok ? 0 : 1;
}

}  // namespace ov
