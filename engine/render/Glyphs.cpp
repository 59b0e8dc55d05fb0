#include "engine/render/Glyphs.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

// The colour-emoji font only has bitmaps at this size; scaling happens after rendering.
constexpr int kEmojiStrike = 109;

struct Fonts {
  bool ttfReady = false;
  TTF_Font* emoji = nullptr;
  bool emojiTried = false;
  std::map<std::pair<int, bool>, TTF_Font*> text;
  ~Fonts() { close(); }
  void close() {
    if (emoji) TTF_CloseFont(emoji);
    emoji = nullptr;
    emojiTried = false;
    for (auto& [k, f] : text)
      if (f) TTF_CloseFont(f);
    text.clear();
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

}  // namespace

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

SurfacePtr Glyphs::makeSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  return SurfacePtr(s);
}

SurfacePtr Glyphs::renderEmoji(const std::string& utf8, int size) {
  auto& f = fonts();
  if (utf8.empty() || !f.init()) return nullptr;
  if (!f.emojiTried) {
    f.emojiTried = true;
    std::string path = emojiFontPath();
    if (!path.empty()) f.emoji = TTF_OpenFont(path.c_str(), kEmojiStrike);
    if (!f.emoji) Debug::logWarning("colour-emoji font not found; item pictures will be blank");
  }
  if (!f.emoji) return nullptr;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(f.emoji, utf8.c_str(), SDL_Color{255, 255, 255, 255});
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
  auto& f = fonts();
  if (pixelSize <= 0 || !f.init()) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = f.text.find(key); it != f.text.end()) return it->second;
  std::string path = textFontPath(bold);
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) Debug::logWarning("text font not found; texts will be blank");
  f.text[key] = font;  // a missing font is remembered too, so it is reported once
  return font;
}

SurfacePtr Glyphs::renderText(const std::string& utf8, int pixelSize, Color color, bool bold) {
  if (utf8.empty()) return nullptr;
  TTF_Font* font = textFont(pixelSize, bold);
  if (!font) return nullptr;
  SDL_Color c{Uint8(clamp01(color.r) * 255), Uint8(clamp01(color.g) * 255), Uint8(clamp01(color.b) * 255),
              Uint8(clamp01(color.a) * 255)};
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8.c_str(), c);
  if (!raw) return nullptr;
  SurfacePtr out(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  return out;
}

std::vector<unsigned char> Glyphs::encodePng(SDL_Surface* s) {
  std::vector<unsigned char> out;
  if (!s) return out;
  FILE* scratch = tmpfile();
  if (!scratch) return out;
  SDL_RWops* rw = SDL_RWFromFP(scratch, SDL_TRUE);
  if (!rw) {
    fclose(scratch);
    return out;
  }
  if (IMG_SavePNG_RW(s, rw, 0) == 0) {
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
