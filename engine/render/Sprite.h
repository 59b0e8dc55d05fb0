#pragma once
// Sprites: named rectangles of an image, and the registry that finds them by name.
//
// A sprite's pixels live in a Bitmap (an RGBA surface) that several sprites of one sheet can
// share. Textures are made from it lazily, the first time a renderer draws it; without a
// renderer (headless runs with no screenshot) nothing is ever uploaded.
//
// Look-up order of Sprites::get(name): sprites added by name, then the sources in the order
// they were added (content packages add one each). A name nobody knows gives null; drawing a
// null sprite draws nothing.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Glyphs.h"

namespace ov {

// Pixels shared by the sprites cut from them.
//
// Generated pictures (emoji, rounded shapes) are made lazily: a bitmap with a maker knows its
// size at once and makes its pixels the first time they are needed, so pictures a screen
// builds but never shows cost nothing. Once a window's texture holds them, a maker's pixels
// are let go and made again only if something asks for them (a screenshot, a grey copy).
class Bitmap {
 public:
  explicit Bitmap(SurfacePtr s);
  // A width x height picture that make draws (the same pixels each time it is called).
  Bitmap(int width, int height, std::function<SurfacePtr()> make);
  // Pixels at hand now that make can give again (a decoded picture and its file's bytes).
  Bitmap(SurfacePtr s, std::function<SurfacePtr()> make);
  // A width x height picture made by make, which anywhere also makes on any thread, quietly
  // (null when it cannot: make then says why).
  Bitmap(int width, int height, std::function<SurfacePtr()> make, std::function<SurfacePtr()> anywhere);
  ~Bitmap();
  SDL_Surface* surface() const;
  // Whether the pixels are in memory now (not let go, or made again since).
  bool holdsPixels() const { return surface_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The texture for the active renderer, made on first use (null without a renderer).
  SDL_Texture* texture() const;
  // The same pixels in grey (made once, on first use).
  std::shared_ptr<Bitmap> grayscale() const;
  // Lets the pixels go when they can be made again (a window draws another picture instead).
  void releasePixels() const {
    if (make_) surface_.reset();
  }
  // Whether a texture is at hand for the active renderer now (none made yet, or let go).
  bool holdsTexture() const;
  // Whether its pixels can be made on another thread.
  bool makesAnywhere() const { return bool(anywhere_); }
  // Makes the pixels of those that can be made anywhere and have none, on worker threads side by
  // side, and waits for them (a frame's new pictures, decoded before it draws them).
  static void makeTogether(const std::vector<const Bitmap*>& bitmaps);
  // Lets go the active window's textures not drawn in the last `idleFrames` frames; drawn
  // again, each is made again from its pixels (made or decoded again if they were let go).
  // Gives how many went.
  static std::size_t releaseIdleTextures(std::uint64_t idleFrames);
  // Every pixel opaque white: a tinted copy of any part of it is a plain fill of the tint.
  bool solidWhite() const { return solidWhite_; }
  void setSolidWhite(bool v) { solidWhite_ = v; }
  // Never reused, unlike the address: caches of derived pixels key on it.
  std::uint64_t id() const { return id_; }

 private:
  mutable SurfacePtr surface_;
  mutable std::function<SurfacePtr()> make_;
  mutable std::function<SurfacePtr()> anywhere_;
  // Takes made pixels when they have the promised size.
  bool take(SurfacePtr made) const;
  int width_ = 0, height_ = 0;
  mutable std::shared_ptr<Bitmap> gray_;
  mutable SDL_Texture* texture_ = nullptr;
  mutable std::uint64_t generation_ = 0;  // renderer generation the texture belongs to
  mutable std::uint64_t drawnFrame_ = 0;  // the renderer's frame the texture was last asked for
  void dropTexture() const;
  bool solidWhite_ = false;
  std::uint64_t id_;
};

class Sprite {
 public:
  std::string name;
  std::shared_ptr<Bitmap> bitmap;
  SDL_Rect rect{0, 0, 0, 0};      // area of the bitmap, in pixels (y down, as in the image)
  float pixelsPerUnit = 100;      // world units: pixels / pixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};         // 0..1 of the rect, from its bottom-left
  // Nine-slice borders in pixels (left, bottom, right, top); zero means no slicing.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  // A smaller picture with the same borders that a window draws in nine slices instead (a
  // rounded panel's corners around a two-pixel middle: one texture for every size of a radius
  // and colour); null when there is none.
  std::shared_ptr<Sprite> slicedSource;
  // The words drawn along its bottom (a package picture's caption, in the language it was drawn
  // in); empty when none.
  std::string caption;

  // Shows other pixels from now on, its grey copy too (the same picture with another caption).
  void replacePixels(std::shared_ptr<Bitmap> b, const std::string& newCaption);

 private:
  mutable std::shared_ptr<Sprite> gray_;

 public:

  float width() const { return float(rect.w); }
  float height() const { return float(rect.h); }
  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

  // The same sprite in grey (locked items); cached.
  std::shared_ptr<Sprite> grayscale() const;

  // A sprite covering a whole surface.
  static std::shared_ptr<Sprite> fromSurface(const std::string& name, SurfacePtr s, float pixelsPerUnit = 100);
  // A sprite cut from a shared bitmap (sprite sheets).
  static std::shared_ptr<Sprite> fromBitmap(const std::string& name, std::shared_ptr<Bitmap> b, SDL_Rect r,
                                            float pixelsPerUnit = 100);
};

using SpriteRef = std::shared_ptr<Sprite>;

// Something that can produce sprites by name (a content package, a generator).
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  virtual SpriteRef sprite(const std::string& name) = 0;
};

class Sprites {
 public:
  // By name: added sprites first, then the sources. Null when unknown (a warning is logged once
  // per name).
  static SpriteRef get(const std::string& name);
  // Like get, without the warning.
  static SpriteRef find(const std::string& name);
  static void add(SpriteRef s);                       // under s->name, replacing an earlier one
  static void add(const std::string& name, SpriteRef s);
  static void remove(const std::string& name);
  // Decodes PNG bytes into a sprite registered under name. Null (and nothing registered) when the
  // bytes are not a readable image.
  static SpriteRef registerPng(const std::string& name, const std::vector<unsigned char>& png,
                               float pixelsPerUnit = 100);
  // Decodes PNG bytes without registering.
  static SpriteRef decodePng(const std::string& name, const std::vector<unsigned char>& png,
                             float pixelsPerUnit = 100);
  // The same for bytes that stay at hand: a window keeps none of the pixels and makes the texture
  // at the first draw; they are decoded again from the bytes whenever they are needed.
  // `over` draws on the decoded pixels each time they are made (a caption).
  static SpriteRef decodePng(const std::string& name, std::shared_ptr<const std::vector<unsigned char>> png,
                             float pixelsPerUnit = 100, std::function<void(SDL_Surface*)> over = {});
  // The same for bytes whose header gave the picture's size: a window decodes none now (its
  // chunks are checked, so damaged bytes still give none) and decodes it at the first frame
  // that draws it, with that frame's other new pictures on worker threads side by side.
  static SpriteRef decodePngLater(const std::string& name, std::shared_ptr<const std::vector<unsigned char>> png,
                                  int width, int height, float pixelsPerUnit = 100);

  // Sources are asked in the order they were added; the id removes one again.
  static std::size_t addSource(std::shared_ptr<SpriteSource> src);
  static std::size_t addSource(std::function<SpriteRef(const std::string&)> fn);
  static void removeSource(std::size_t id);
  // Forgets every added sprite, source and cached picture (tests).
  static void clear();
  // Lets go the generated pictures nothing holds any more (a screen that was left), with their
  // textures; asked for again, they are made again, the same. Gives how many went.
  static std::size_t releaseUnused();

  // --- generated pictures (cached; the same arguments give the same sprite) ---
  // A colour-emoji glyph as a square sprite, `size` pixels (null when the font is missing).
  static SpriteRef emoji(const std::string& utf8, int size = 128);
  // A rounded rectangle with nine-slice borders equal to the radius, so it stretches cleanly.
  static SpriteRef roundedPanel(int width, int height, int radius, Color color = Color::white());
  // A filled circle.
  static SpriteRef circle(int diameter, Color color = Color::white());
  // A flat bar with rounded ends (height / 2 radius).
  static SpriteRef bar(int width, int height, Color color = Color::white());
  // A small white square: a plain rectangle when stretched and tinted.
  static SpriteRef white();
};

}  // namespace ov
