#include "engine/render/Glyphs.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

// The colour-emoji font only has bitmaps at this size; scaling happens after rendering.
constexpr int kEmojiStrike = 109;

// One face per font file (and drawn-bold style and script), its size set for each use: a face holds the
// file's tables (FreeType's and the shaper's), which are the same at every size. A size change
// empties only the face's glyph cache, so a caller uses the face it was given before asking
// for another size.
struct SizedFace {
  TTF_Font* font = nullptr;
  int size = 0;
};

struct Fonts {
  bool ttfReady = false;
  TTF_Font* emoji = nullptr;
  bool emojiTried = false;
  // By file, drawn-bold (for a file without a bold face) and script (-1: the text font); a
  // missing file is remembered too, so it is reported once.
  std::map<std::tuple<std::string, bool, int>, SizedFace> faces;
  ~Fonts() { close(); }
  void close() {
    if (emoji) TTF_CloseFont(emoji);
    emoji = nullptr;
    emojiTried = false;
    for (auto& [k, f] : faces)
      if (f.font) TTF_CloseFont(f.font);
    faces.clear();
    if (ttfReady) TTF_Quit();
    ttfReady = false;
  }
  bool init() {
    if (!ttfReady) {
      if (TTF_Init() != 0) {
        Debug::logError(cat("font library failed: ", TTF_GetError()));
        return false;
      }
      ttfReady = true;
    }
    return true;
  }
  // The face of a file at px; opened on first use (null, once warned, when it cannot be), set
  // up by `made` then.
  template <class F>
  TTF_Font* face(const std::string& path, bool drawBold, int script, int px, F&& made) {
    if (px <= 0 || !init()) return nullptr;
    auto [it, fresh] = faces.try_emplace({path, drawBold, script});
    SizedFace& f = it->second;
    if (fresh) {
      f.font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
      f.size = px;
      made(f.font);
    }
    if (f.font && f.size != px) {
      if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
      f.size = px;
    }
    return f.font;
  }
};
Fonts& fonts() {
  static Fonts f;
  return f;
}

std::string firstExisting(std::initializer_list<const char*> paths) {
  for (const char* p : paths)
    if (std::filesystem::exists(p)) return p;
  return "";
}

// The scripts a text can be drawn in; each has its own font files, and a character falls back
// along them in this order when its own font lacks it.
enum Face { kLatin, kCjk, kHangul, kArabic, kDevanagari, kFaces };
constexpr const char* kScriptCode[kFaces] = {"Latn", "Hani", "Hang", "Arab", "Deva"};

std::string findFaceFile(Face face, bool bold) {
  switch (face) {
    case kLatin: return Glyphs::textFontPath(bold);
    case kCjk: return firstExisting({"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    case kHangul:
      return bold ? firstExisting({"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                                   "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"})
                  : firstExisting({"/usr/share/fonts/truetype/nanum/NanumGothic.ttf"});
    case kArabic:
      return bold ? firstExisting({"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
                                   "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"})
                  : firstExisting({"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"});
    case kDevanagari:
      return bold ? firstExisting({"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf",
                                   "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"})
                  : firstExisting({"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"});
    case kFaces: break;
  }
  return "";
}

// Found once a run: every text laid out or drawn asks for its faces, and each look-up would ask
// the disk again.
const std::string& faceFile(Face face, bool bold) {
  static std::array<std::array<std::optional<std::string>, 2>, kFaces> known;
  std::optional<std::string>& file = known[face][bold ? 1 : 0];
  if (!file) file = findFaceFile(face, bold);
  return *file;
}

TTF_Font* faceFont(Face face, int px, bool bold) {
  if (face == kLatin) return Glyphs::textFont(px, bold);
  const std::string& path = faceFile(face, bold);
  // A file without a bold face is drawn bold by the font library.
  bool drawBold = bold && path == faceFile(face, false);
  return fonts().face(path, drawBold, int(face), px, [&](TTF_Font* font) {
    if (font) {
      TTF_SetFontStyle(font, drawBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontScriptName(font, kScriptCode[face]);
    } else {
      Debug::logWarning(cat("no font for the ", kScriptCode[face], " script; its texts fall back to others"));
    }
  });
}

TTF_Font* emojiFont() {
  auto& f = fonts();
  if (!f.init()) return nullptr;
  if (!f.emojiTried) {
    f.emojiTried = true;
    std::string path = Glyphs::emojiFontPath();
    if (!path.empty()) f.emoji = TTF_OpenFont(path.c_str(), kEmojiStrike);
    if (!f.emoji) Debug::logWarning("colour-emoji font not found; item pictures will be blank");
  }
  return f.emoji;
}

// One character of a text: its bytes and its code point.
struct Char {
  std::string bytes;
  char32_t cp;
};

std::vector<Char> decode(const std::string& s) {
  std::vector<Char> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + std::size_t(n) <= s.size();
    char32_t cp = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    for (int k = 1; ok && k < n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + std::size_t(k)]);
      ok = (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3f);
    }
    if (!ok) {
      out.push_back({"\xEF\xBF\xBD", 0xFFFD});  // a broken byte shows as the replacement mark
      ++i;
      continue;
    }
    out.push_back({s.substr(i, std::size_t(n)), cp});
    i += std::size_t(n);
  }
  return out;
}

Face scriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return kArabic;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return kDevanagari;
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return kHangul;
  if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return kCjk;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x52F))
    return kLatin;
  return kFaces;  // spaces, digits, punctuation: no script of their own
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A stretch drawn with one font in one direction.
struct Run {
  TTF_Font* font = nullptr;
  bool rtl = false;
  std::string text;
  bool emoji = false;  // drawn in colour from the emoji font, scaled to the text's line
};

// What follows an emoji and belongs to it: the emoji-style selector, a joiner, a skin tone.
bool joinsEmoji(char32_t c) { return c == 0xFE0F || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF); }

bool provides(TTF_Font* f, char32_t c) { return f && TTF_GlyphIsProvided32(f, c); }

// The text cut into runs in reading order, and whether it reads right to left.
std::vector<Run> runsOf(const std::string& utf8, int px, bool bold, bool* rtlParagraph) {
  std::vector<Char> chars = decode(utf8);
  bool rtl = false;
  for (const Char& ch : chars)
    if (Face f = scriptOf(ch.cp); f != kFaces) {
      rtl = f == kArabic;
      break;
    }
  *rtlParagraph = rtl;
  std::vector<Run> runs;
  for (const Char& ch : chars) {
    Face own = scriptOf(ch.cp);
    Face want = own;
    bool dirRtl;
    if (own != kFaces) {
      dirRtl = own == kArabic;
    } else if (isDigit(ch.cp)) {
      want = rtl ? kArabic : kLatin;
      dirRtl = false;  // numbers read left to right in any text
    } else {
      want = rtl ? kArabic : kLatin;
      dirRtl = rtl;
      // Left to right, a space or mark stays with the run it is in.
      if (!rtl && !runs.empty() && provides(runs.back().font, ch.cp)) {
        runs.back().text += ch.bytes;
        continue;
      }
    }
    if (!runs.empty() && runs.back().emoji && joinsEmoji(ch.cp)) {
      runs.back().text += ch.bytes;
      continue;
    }
    TTF_Font* font = faceFont(want, px, bold);
    if (!provides(font, ch.cp)) {
      font = nullptr;
      for (Face f : {kLatin, kCjk, kHangul, kArabic, kDevanagari})
        if (TTF_Font* other = faceFont(f, px, bold); provides(other, ch.cp)) {
          font = other;
          break;
        }
      // A picture character (a coin, a gem) no text font has comes from the emoji font.
      if (!font && !joinsEmoji(ch.cp))
        if (TTF_Font* e = emojiFont(); provides(e, ch.cp)) {
          if (!runs.empty() && runs.back().emoji) runs.back().text += ch.bytes;
          else runs.push_back({e, false, ch.bytes, true});
          continue;
        }
      if (!font && joinsEmoji(ch.cp)) continue;  // a selector on a text character draws nothing
      // No font has it: the text font's missing-glyph box, the same for every script.
      if (!font) font = Glyphs::textFont(px, bold);
    }
    if (!font) continue;
    if (!runs.empty() && !runs.back().emoji && runs.back().font == font && runs.back().rtl == dirRtl)
      runs.back().text += ch.bytes;
    else runs.push_back({font, dirRtl, ch.bytes});
  }
  if (rtl) std::reverse(runs.begin(), runs.end());  // drawn from the left
  return runs;
}

void direct(const Run& r) { TTF_SetFontDirection(r.font, r.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR); }

// An emoji run's width on a line this high: its strike-size pictures scaled to the line.
int emojiWidth(const Run& r, int lineHeight) {
  int w = 0, h = 0;
  if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) != 0 || h <= 0) return 0;
  return int(std::lround(double(w) * lineHeight / h));
}

// An emoji run drawn in its own colours, scaled to the line's height.
SurfacePtr renderEmojiRun(const Run& r, int lineHeight) {
  SDL_Surface* raw = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
  TTF_SetFontSize(r.font, kEmojiStrike);  // empties the font's cache of large colour glyphs
  if (!raw) return nullptr;
  SurfacePtr glyph(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  if (!glyph || glyph->h <= 0) return nullptr;
  auto out = Glyphs::makeSurface(std::max(1, int(std::lround(double(glyph->w) * lineHeight / glyph->h))), lineHeight);
  if (!out) return nullptr;
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(glyph.get(), nullptr, out.get(), nullptr);
  return out;
}

}  // namespace

std::string Glyphs::scriptFontPath(const std::string& script, bool bold) {
  for (int f = 0; f < kFaces; ++f)
    if (script == kScriptCode[f]) return faceFile(Face(f), bold);
  return "";
}

std::string Glyphs::emojiFontPath() {
  if (const char* e = std::getenv("ORCHAVA_EMOJI_FONT"); e && *e) return e;
  return firstExisting({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                        "/usr/share/fonts/noto/NotoColorEmoji.ttf"});
}

std::string Glyphs::textFontPath(bool bold) {
  if (const char* e = std::getenv("ORCHAVA_TEXT_FONT"); e && *e) return e;
  return bold ? firstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
              : firstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

void Glyphs::blitCentered(SDL_Surface* src, SDL_Surface* dst, int cx, int cy, int maxW) {
  if (!src || !dst) return;
  SDL_Rect r{0, 0, src->w, src->h};
  if (maxW > 0 && r.w > maxW) {
    r.h = r.h * maxW / r.w;
    r.w = maxW;
  }
  r.x = cx - r.w / 2;
  r.y = cy - r.h / 2;
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  if (r.w == src->w) SDL_BlitSurface(src, nullptr, dst, &r);
  else SDL_BlitScaled(src, nullptr, dst, &r);
}

void Glyphs::drawCaption(SDL_Surface* onto, const std::string& utf8) {
  if (!onto || utf8.empty()) return;
  int w = onto->w, h = onto->h, side = std::min(w, h);
  int px = captionPixels(w, h);
  SurfacePtr shadow = renderText(utf8, px, Color(0, 0, 0, 0.75f), true);
  SurfacePtr text = renderText(utf8, px, Color::white(), true);
  if (!shadow || !text) return;
  int cy = h - px / 2 - side / 16;
  blitCentered(shadow.get(), onto, w / 2 + 2, cy + 2, w - 8);
  blitCentered(text.get(), onto, w / 2, cy, w - 8);
}

SurfacePtr Glyphs::makeSurface(int w, int h) {
  // SDL clears a new surface's pixels (all zero: transparent in RGBA32); clearing them again
  // was a second pass over every picture made, the screen-sized panels among them.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32));
}


bool Glyphs::hasEmojiFont() { return emojiFont() != nullptr; }

SurfacePtr Glyphs::renderEmoji(const std::string& utf8, int size) {
  TTF_Font* font = utf8.empty() ? nullptr : emojiFont();
  if (!font) return nullptr;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  // Each picture is drawn once and kept as a sprite: the font's own cache of its large colour
  // glyphs would only hold memory. Setting the size again empties it.
  TTF_SetFontSize(font, kEmojiStrike);
  if (!raw) return nullptr;
  SurfacePtr glyph(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  if (!glyph) return nullptr;
  auto out = makeSurface(size, size);
  float scale = std::min(float(size) / float(glyph->w), float(size) / float(glyph->h));
  SDL_Rect dst{0, 0, int(glyph->w * scale), int(glyph->h * scale)};
  dst.x = (size - dst.w) / 2;
  dst.y = (size - dst.h) / 2;
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
  SDL_BlitScaled(glyph.get(), nullptr, out.get(), &dst);
  return out;
}

TTF_Font* Glyphs::textFont(int pixelSize, bool bold) {
  return fonts().face(faceFile(kLatin, bold), false, -1, pixelSize, [](TTF_Font* font) {
    if (!font) Debug::logWarning("text font not found; texts will be blank");
  });
}

Glyphs::Extent Glyphs::measureText(const std::string& utf8, int pixelSize, bool bold) {
  Extent e;
  TTF_Font* latin = textFont(pixelSize, bold);
  if (utf8.empty() || !latin) return e;
  const int ascent = TTF_FontAscent(latin), descent = TTF_FontHeight(latin) - ascent;
  bool rtl = false;
  for (const Run& r : runsOf(utf8, pixelSize, bold, &rtl)) {
    if (r.emoji) {
      e.width += emojiWidth(r, TTF_FontHeight(latin));
      continue;
    }
    direct(r);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) e.width += w;
    int a = TTF_FontAscent(r.font);
    e.above = std::max(e.above, a - ascent);
    e.below = std::max(e.below, (TTF_FontHeight(r.font) - a) - descent);
  }
  return e;
}

SurfacePtr Glyphs::renderText(const std::string& utf8, int pixelSize, Color color, bool bold) {
  if (utf8.empty()) return nullptr;
  TTF_Font* latin = textFont(pixelSize, bold);
  if (!latin) return nullptr;
  SDL_Color c{Uint8(clamp01(color.r) * 255), Uint8(clamp01(color.g) * 255), Uint8(clamp01(color.b) * 255),
              Uint8(clamp01(color.a) * 255)};
  bool rtl = false;
  std::vector<Run> runs = runsOf(utf8, pixelSize, bold, &rtl);
  std::vector<std::pair<SurfacePtr, int>> drawn;  // each run and its ascent
  const Extent e = measureText(utf8, pixelSize, bold);
  int width = 0;
  for (const Run& r : runs) {
    if (r.emoji) {
      if (SurfacePtr s = renderEmojiRun(r, TTF_FontHeight(textFont(pixelSize, bold)))) {
        width += s->w;
        drawn.emplace_back(std::move(s), TTF_FontAscent(textFont(pixelSize, bold)));
      }
      continue;
    }
    direct(r);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), c);
    if (!raw) continue;
    SurfacePtr s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(raw);
    if (!s) continue;
    width += s->w;
    drawn.emplace_back(std::move(s), TTF_FontAscent(r.font));
  }
  if (drawn.empty()) return nullptr;
  latin = textFont(pixelSize, bold);  // the face again: other runs may have set its size
  if (drawn.size() == 1 && e.above == 0 && e.below == 0) return std::move(drawn.front().first);
  auto out = makeSurface(width, TTF_FontHeight(latin) + e.above + e.below);
  const int baseline = e.above + TTF_FontAscent(latin);
  int x = 0;
  for (auto& [s, ascent] : drawn) {
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);  // runs do not overlap; keep their alpha
    SDL_Rect dst{x, baseline - ascent, s->w, s->h};
    SDL_BlitSurface(s.get(), nullptr, out.get(), &dst);
    x += s->w;
  }
  return out;
}

namespace {
// SDL2_image, and the libraries of the image formats it brings, load with the first picture read
// or written: the first home screen needs none.
struct ImageLibrary {
  SharedLibrary lib{"libSDL2_image-2.0.so.0", "the image library SDL2_image"};
  decltype(&IMG_Load_RW) load = nullptr;
  decltype(&IMG_SavePNG_RW) savePng = nullptr;
  ImageLibrary() {
    lib.bind(load, "IMG_Load_RW");
    lib.bind(savePng, "IMG_SavePNG_RW");
  }
  static const ImageLibrary& get() {
    static const ImageLibrary i;
    return i;
  }
};
}  // namespace

SurfacePtr Glyphs::decodeImage(const void* data, std::size_t size, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  const ImageLibrary& img = ImageLibrary::get();
  if (!img.lib.ok()) return fail(img.lib.error());
  if (!data || size == 0) return fail("no bytes");
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* raw = img.load(rw, 1);
  if (!raw) return fail(SDL_GetError());
  SurfacePtr s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  if (!s) return fail(SDL_GetError());
  return s;
}

std::vector<unsigned char> Glyphs::encodePng(SDL_Surface* s) {
  std::vector<unsigned char> out;
  const ImageLibrary& img = ImageLibrary::get();
  if (!s || !img.lib.ok()) return out;
  FILE* scratch = tmpfile();
  if (!scratch) return out;
  SDL_RWops* rw = SDL_RWFromFP(scratch, SDL_TRUE);
  if (!rw) {
    fclose(scratch);
    return out;
  }
  if (img.savePng(s, rw, 0) == 0) {
    Sint64 n = SDL_RWtell(rw);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    out.resize(std::size_t(std::max<Sint64>(n, 0)));
    if (n > 0 && SDL_RWread(rw, out.data(), 1, std::size_t(n)) != std::size_t(n)) out.clear();
  }
  SDL_RWclose(rw);
  return out;
}

// Encoded first and written through a synced temporary file, so a failed write is reported and
// never leaves a cut picture under the name.
bool Glyphs::savePng(SDL_Surface* s, const std::string& path, std::string* error) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty() && !std::filesystem::is_directory(folder)) {
    if (error) *error = "there is no folder " + folder;
    return false;
  }
  std::vector<unsigned char> png = encodePng(s);
  if (png.empty()) {
    if (error) *error = "the picture could not be encoded";
    return false;
  }
  return Paths::writeFileAtomic(path, std::string(png.begin(), png.end()), error);
}

void Glyphs::shutdown() { fonts().close(); }

}  // namespace ov
