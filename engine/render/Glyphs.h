#pragma once
// Drawing text and colour-emoji glyphs into RGBA images, without a window. Used at run time for
// item pictures and labels, and at build time by the package builder.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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
  // Whether the colour-emoji font is there (opened on the first call).
  static bool hasEmojiFont();
  // Text in one colour, `pixelSize` high. Returns null on an empty text or missing font.
  // Each character is drawn with the font of its script (Latin and Cyrillic, Chinese and
  // Japanese, Korean, Arabic, Devanagari), falling back along the other fonts to the first that has
  // it; Arabic and Devanagari are shaped, and a text that starts in Arabic reads right to left
  // with its numbers and Latin words left to right. The surface is the text font's line high,
  // plus what taller scripts need above (`Extent::above`) and below.
  static SurfacePtr renderText(const std::string& utf8, int pixelSize, Color color, bool bold = false);
  struct Extent {
    int width = 0;
    int above = 0, below = 0;  // pixels beyond the text font's line, above and below it
  };
  static Extent measureText(const std::string& utf8, int pixelSize, bool bold = false);
  // The text font at this pixel size (null when missing). For line metrics, read at once: the
  // font is shared by every size, set to the one asked for last.
  static TTF_Font* textFont(int pixelSize, bool bold = false);
  // The font file a script's characters are drawn with, in the fallback order; empty when
  // none is installed. Scripts: "Latn", "Hani", "Hang", "Arab", "Deva".
  static std::string scriptFontPath(const std::string& script, bool bold = false);
  // Draws src centred at (cx, cy) over dst, shrunk to maxW pixels wide where it is wider (0: any
  // width).
  static void blitCentered(SDL_Surface* src, SDL_Surface* dst, int cx, int cy, int maxW = 0);
  // A picture's caption: white words with a soft shadow along its bottom edge, a sixth of its
  // shorter side high and never wider than the picture. Nothing when the text font is missing.
  static void drawCaption(SDL_Surface* onto, const std::string& utf8);
  // The caption's pixel height on a picture of this size (what a picture leaves it below).
  static int captionPixels(int w, int h) { return std::max(10, std::min(w, h) / 6); }
  // A new RGBA32 surface of this size, transparent.
  static SurfacePtr makeSurface(int w, int h);
  // An image file's bytes (PNG and the other formats the image library reads) as an RGBA32
  // surface; null, with the reason in error, when they are not a readable image.
  static SurfacePtr decodeImage(const void* data, std::size_t size, std::string* error = nullptr);
  // PNG bytes of a surface (empty on failure).
  static std::vector<unsigned char> encodePng(SDL_Surface* s);
  // Writes the PNG to path; false (and the reason in error) when it could not be written.
  static bool savePng(SDL_Surface* s, const std::string& path, std::string* error = nullptr);
  // Frees the fonts (the program's end, or tests).
  static void shutdown();
};

}  // namespace ov
