#pragma once
// Drawing with SDL2: a window's renderer or an offscreen software one of the screen's size.
// Each frame (the engine's Render phase) the active renderer draws the enabled cameras' world
// objects in depth order, each followed by the canvases that render through it, then the
// screen-overlay canvases in sorting order.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace ov {

// One primitive of a frame, as the still-frame check sees it.
struct DrawnOp {
  std::uint64_t hash;
  SDL_Rect box;  // screen pixels (y down) it can touch
};

class Renderer {
 public:
  // A renderer for a window (accelerated with vsync when available, else software). The
  // screen is scaled to the window keeping its aspect.
  static std::unique_ptr<Renderer> forWindow(SDL_Window* w, bool vsync = true);
  // The SDL half of forWindow, which touches nothing of the engine, so that a window can be
  // set up on a thread of its own; null with the reason in *error. The scale quality hint is
  // read here: set it (setScaleQuality) on the thread that starts the other one.
  static SDL_Renderer* makeForWindow(SDL_Window* w, bool vsync, std::string* error);
  // The engine's half: draws with a renderer makeForWindow made for w (and owns it).
  static std::unique_ptr<Renderer> forWindow(SDL_Window* w, SDL_Renderer* made);
  static void setScaleQuality();
  // A software renderer drawing into a Screen::width x Screen::height surface.
  static std::unique_ptr<Renderer> offscreen();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer textures are made for: the last one created that still exists.
  static Renderer* active();
  // Identifies a renderer; textures remember the generation they were made for.
  std::uint64_t generation() const { return generation_; }
  static bool isLive(std::uint64_t generation);
  SDL_Renderer* sdl() const { return r_; }
  // Whether it draws into a window (its textures hold the pixels; nothing reads them back).
  bool drawsToWindow() const { return window_ != nullptr; }

  // Clears and draws the whole scene.
  void drawFrame();
  // The render phase's draw. With still frames skipped, a frame that would draw exactly what the
  // last drawn one did (nothing moved, changed or appeared) is not drawn again and not presented:
  // the last one stays on screen.
  void drawChanged();
  // Skipping still frames also keeps the drawn frame in a texture of the window's size: a frame
  // that changed redraws only the areas where what it draws differs from the last one (a GPU's
  // renderer; SDL's software one redraws it whole), and the texture is copied to the window.
  void skipStillFrames(bool on) { skipStill_ = on; }
  // The next frame is drawn whatever it holds, and drawn whole (the window was uncovered or resized).
  void invalidate() {
    lastHash_ = 0;
    lastOps_.clear();
  }
  // Frames that redrew only their changed areas.
  std::uint64_t partialFrames() const { return partialFrames_; }
  // Draws the current frame if this one was skipped (before its pixels are read).
  void ensureDrawn();
  // Frames left undrawn as still so far.
  std::uint64_t stillFrames() const { return stillFrames_; }
  // Copies a texture of the text cache to d (pixels, y down), turned by angle degrees clockwise
  // about centre and modulated by mod.
  void copyTexture(SDL_Texture* t, const SDL_FRect& d, double angle, SDL_FPoint centre, Color mod);
  // Makes the pixels of the pictures the next frame draws (the sprites a camera sees, the images
  // of the canvases) that are not made yet, with no renderer needed: a window that is still
  // opening then only has to take them into its textures.
  static void makeNextFramePictures();
  // Shows the frame drawn; false when it was skipped as still (nothing shown anew).
  bool present();
  // What the target shows now, as an RGBA surface (offscreen: the screen; window: the window).
  SurfacePtr readPixels() const;

  // --- primitives in screen coordinates (y up) ---
  void fillRect(const Rect& r, Color c);
  // Draws src (pixels of the bitmap, y down) into dst, rotated by angle degrees
  // counter-clockwise about dst's centre.
  void drawBitmap(const Bitmap& b, const SDL_Rect& src, const Rect& dst, Color c, float angle = 0,
                  bool flipX = false, bool flipY = false);
  void drawSprite(const Sprite& s, const Rect& dst, Color c, float angle = 0, bool flipX = false,
                  bool flipY = false);
  // Nine-slice drawing using the sprite's borders, scaled by borderScale.
  void drawSliced(const Sprite& s, const Rect& dst, Color c, float borderScale = 1);
  // The part of the sprite that fillAmount shows, for the fill methods of Image.
  void drawFilled(const Sprite& s, const Rect& dst, Color c, int method, int origin, float amount, bool clockwise);
  // A texture drawn once per frame at most (rendered texts): kept while used, freed after.
  SDL_Texture* cachedTexture(const std::string& key, const std::function<SurfacePtr()>& make, int* w, int* h);

  // Clip stack (screen rects); nested clips intersect.
  void pushClip(const Rect& r);
  void popClip();

  // Frame counter for the texture cache.
  void endFrame();
  // Frames drawn so far.
  std::uint64_t frame() const { return frame_; }

  // Screen point (y up) to the renderer's pixel rectangle (y down).
  static SDL_FRect toSdl(const Rect& r);

  // Plain rectangles (the white square tinted) are fills, opaque fills do not blend, and
  // offscreen, stretched or tinted copies come from cached stretched and tinted pixels instead
  // of SDL stretching every frame and blending through its slow modulating blitter. The pixels
  // are the same either way; off, SDL draws everything itself (tests compare the two).
  void setFastPaths(bool on) { fastPaths_ = on; }
  std::size_t copyCacheBytes() const { return copyBytes_; }
  // Pixels of the rendered texts kept as textures.
  std::size_t textCacheBytes() const;

 private:
  Renderer() = default;
  static std::unique_ptr<Renderer> adopt(SDL_Renderer* r, SDL_Window* w, SDL_Surface* target);
  void applyClip();
  // The scene's drawing; drawFrame is this and the frame's end.
  void drawScene();
  // Clears the whole target, or only the area being redrawn.
  void clearArea();
  // The still-frame check notes each primitive it would draw: the hash of what it draws (with
  // the clip) and the pixels it can touch (screen pixels, y down).
  void noteOp(const SDL_FRect& bounds);
  void noteTurned(const SDL_FRect& d, double angle, SDL_FPoint centre);
  // Runs draw (an SDL call drawing within bounds) once whole, or, when only areas are redrawn,
  // once in each area bounds reaches, clipped to it.
  template <class Draw>
  void inAreas(const SDL_FRect& bounds, Draw&& draw);
  // The areas where two frames' drawing differs; empty: the whole screen.
  std::vector<SDL_Rect> changedAreas(const std::vector<DrawnOp>& was, const std::vector<DrawnOp>& now) const;
  // Draws into the kept frame (the areas given, or whole) and copies it to the window; false
  // when the renderer has no texture targets.
  bool drawKept(const std::vector<SDL_Rect>& areas);
  void fill(const SDL_FRect& f, SDL_Color c);
  bool copyFromCache(const Bitmap& b, const SDL_Rect& src, const SDL_FRect& d, SDL_Color c);
  bool fillInSoftware(const SDL_FRect& f, SDL_Color c);
  void trimCopyCache();
  // The still-frame check: drawFrame run without drawing, folding what it would draw into hash_.
  std::uint64_t frameHash();
  void mix(const void* p, std::size_t n);
  template <class... T> void mixAll(const T&... v) { (mix(&v, sizeof v), ...); }
  bool skipStill_ = false, hashing_ = false, drawn_ = false;
  bool covered_ = false;  // the last frame drawn was hidden under a full-screen fill
  std::uint64_t hash_ = 0, lastHash_ = 0, stillFrames_ = 0;
  std::uint64_t opHash_ = 0;  // what the current primitive draws, so far
  std::vector<DrawnOp> ops_, lastOps_;
  std::vector<SDL_Rect> clipsSeen_;  // the clips the checked frame draws with
  std::vector<const Bitmap*> newPictures_;  // the pictures it draws that hold neither texture nor pixels
  SDL_Texture* kept_ = nullptr;  // the last frame drawn (window only)
  int keptW_ = 0, keptH_ = 0;
  bool noTargets_ = false;
  std::vector<SDL_Rect> areas_;  // the areas being redrawn, in screen pixels; none: all
  SDL_Rect area_{0, 0, 0, 0};    // the one drawn in now
  std::uint64_t partialFrames_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* r_ = nullptr;
  SDL_Surface* target_ = nullptr;  // offscreen only
  std::uint64_t generation_ = 0;
  struct Cached { SDL_Texture* tex; int w, h; std::uint64_t lastFrame; };
  std::map<std::string, Cached> cache_;
  std::uint64_t frame_ = 0;
  std::vector<Rect> clips_;
  SDL_Rect clipPx_{0, 0, 0, 0};  // the clip in pixels; empty w means none
  // A part of a bitmap stretched to a size, and its tinted copies (premultiplied, as blended).
  struct Tinted { SurfacePtr pixels; int uses; std::uint64_t lastFrame; };
  struct Stretched {
    SurfacePtr pixels;
    std::map<Uint32, Tinted> tinted;
    int uses;
    std::uint64_t lastFrame;
  };
  std::map<std::tuple<std::uint64_t, int, int, int, int, int, int>, Stretched> copies_;
  std::size_t copyBytes_ = 0;
  bool fastPaths_ = true;
};

// Renders the current scene into a new screen-sized surface with a temporary offscreen renderer
// (tests and screenshots without a window).
SurfacePtr renderScreen();
bool saveScreenshot(const std::string& pngPath);

}  // namespace ov
