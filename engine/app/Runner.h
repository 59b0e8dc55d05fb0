#pragma once
// Runs the engine: headless with a fixed step of 1/60 s for a number of frames, or in a window
// at about 60 frames a second until it is closed (or for --frames); a window playing a replay
// steps as a headless run does, so the replay meets the same screens. Headless runs draw only
// when a screenshot is asked for, into an offscreen software renderer, in the last frame.
// Closing the window runs the quit calls; focus changes run the focus calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace ov {

struct RunOptions {
  bool headless = false;
  long frames = -1;          // -1: until the window closes (headless: 1 frame)
  std::string screenshot;    // PNG of the last frame
  std::string replay;        // input events by frame
  std::string dump;          // object tree at the end
  bool fullscreen = false;
  bool vsync = true;
  // Print the moment the first frame is presented (headless: has ended) to standard output,
  // as "first frame presented <ns>" on the steady clock, which on Linux is the system-wide
  // monotonic clock another process can compare with.
  bool reportFirstFrame = false;
  // A file that gets one line a frame: "frame step_us frame_us [notes]", the frame's number, the
  // time of its step (logic and drawing) and of the whole frame up to the return of its present
  // (no pacing wait; a window's present may wait for the display), on the steady clock, and the
  // words the frame left (ov::FrameNote). Empty: no report.
  std::string frameTimes;
  int width = 1280, height = 720;
};

// Frame pacing of the window loop (the game may change it at run time).
struct Display {
  static int targetFrameRate;  // frames per second; <= 0 leaves pacing to vsync
};

// A window opened ahead of the frame loop: the display's and the GL driver's set-up (the longest
// part of a start) runs on a thread of its own while the engine, the first scene and the first
// frame's logic run on the thread that began it; run() takes the window over on that same thread
// before the first frame is drawn. Meanwhile that thread makes only the SDL calls that share
// nothing with the video set-up (surfaces, sounds decoded from memory, files, fonts; a subsystem
// is started under sdlSubsystemLock); it keeps a locale of its own, since the video set-up
// switches the process's locale for a moment.
class WindowStart {
 public:
  WindowStart();  // none: run() opens its window itself
  // Starts opening the window opt asks for; nothing when opt is headless.
  static WindowStart begin(const RunOptions& opt, const std::string& title);
  WindowStart(WindowStart&& other) noexcept;
  WindowStart& operator=(WindowStart&& other) noexcept;
  // Waits for the thread and closes what run() did not take.
  ~WindowStart();

  struct Opening;

 private:
  friend int run(Engine& engine, const RunOptions& opt, WindowStart&& window);
  std::unique_ptr<Opening> opening_;
};

// Returns the process exit code. A window begun with the same options is the one it runs in.
int run(Engine& engine, const RunOptions& opt, WindowStart&& window = WindowStart());

}  // namespace ov
