#pragma once
// A hidden window of SDL's dummy video driver and its renderer (null when none can be made), for
// tests of what a window's renderer does that an offscreen one does not.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace ovtest {

struct HiddenWindow {
  SDL_Window* window = nullptr;
  std::unique_ptr<ov::Renderer> renderer;
  bool video = false;
  // gl: an OpenGL renderer on SDL's offscreen driver (where the system has one), for what a
  // GPU's renderer does that SDL's software one does not.
  explicit HiddenWindow(bool gl = false) {
#if defined(__SANITIZE_ADDRESS__)
    // The system's GL driver is unloaded at the window's end and its own allocations are then
    // reported as leaks from an unknown module, which no suppression can name: the sanitizer
    // build leaves the GL window to the normal build.
    if (gl) {
      SDL_SetError("the GL window is left to the build without the address sanitizer");
      return;
    }
#endif
    SDL_SetHint(SDL_HINT_VIDEODRIVER, gl ? "offscreen" : "dummy");
    // SDL's own software renderer: a GL driver's set-up is no part of what is tested here.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, gl ? "opengl" : "software");
    video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (video) window = SDL_CreateWindow("pictures", 0, 0, 480, 270, SDL_WINDOW_HIDDEN | (gl ? SDL_WINDOW_OPENGL : 0));
    if (window) renderer = ov::Renderer::forWindow(window, false);
  }
  ~HiddenWindow() {
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// A surface's pixels, row by row, for comparing frames.
inline std::string bytesOf(SDL_Surface* s) {
  std::string out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) out.append(static_cast<const char*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
  return out;
}

}  // namespace ovtest
