#pragma once
// Runs the engine: headless with a fixed step for a number of frames, or in a window.
#include <functional>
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
  int width = 1280, height = 720;
};

// Returns the process exit code.
int run(Engine& engine, const RunOptions& opt);

}  // namespace ov
