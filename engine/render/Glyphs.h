#pragma once
// Drawing text and colour-emoji glyphs into RGBA images, without a window. Used at run time for
// item pictures and labels, and at build time by the package builder.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ov {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Glyphs {
 public:
  // Font files; found in the usual Debian places unless set.
  static std::string emojiFontPath();
  static std::string textFontPath(bool bold = false);

  // A colour-emoji glyph (or a short run of them) scaled to fit a square of `size` pixels.
  // Returns null when the font is missing or the text has no glyph.
  static SurfacePtr renderEmoji(const std::string& utf8, int size);
  // Text in one colour, `pixelSize` high. Returns null on an empty text or missing font.
  static SurfacePtr renderText(const std::string& utf8, int pixelSize, Color color, bool bold = false);
  // The text font at this pixel size (cached; null when missing). For measuring and laying out.
  static TTF_Font* textFont(int pixelSize, bool bold = false);
  // A new RGBA32 surface of this size, transparent.
  static SurfacePtr makeSurface(int w, int h);
  // PNG bytes of a surface (empty on failure).
  static std::vector<unsigned char> encodePng(SDL_Surface* s);
  // Writes the PNG to path; false (and the reason in error) when it could not be written.
  static bool savePng(SDL_Surface* s, const std::string& path, std::string* error = nullptr);
  // Frees the fonts (the program's end, or tests).
  static void shutdown();
};

}  // namespace ov
