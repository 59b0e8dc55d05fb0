#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace ov {

// ---------------------------------------------------------------- Bitmap
namespace {
std::uint64_t nextBitmapId() {
  static std::uint64_t next = 0;
  return ++next;
}
// The bitmaps holding a texture, for the sweep of idle ones.
std::unordered_set<const Bitmap*>& textured() {
  static std::unordered_set<const Bitmap*> s;
  return s;
}
}  // namespace

Bitmap::Bitmap(SurfacePtr s)
    : surface_(std::move(s)), width_(surface_ ? surface_->w : 0), height_(surface_ ? surface_->h : 0), id_(nextBitmapId()) {}

Bitmap::Bitmap(int width, int height, std::function<SurfacePtr()> make)
    : make_(std::move(make)), width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextBitmapId()) {}

Bitmap::Bitmap(SurfacePtr s, std::function<SurfacePtr()> make) : Bitmap(std::move(s)) {
  if (surface_) make_ = std::move(make);
}

Bitmap::Bitmap(int width, int height, std::function<SurfacePtr()> make, std::function<SurfacePtr()> anywhere)
    : Bitmap(width, height, std::move(make)) {
  anywhere_ = std::move(anywhere);
}

bool Bitmap::take(SurfacePtr made) const {
  if (!made) return false;
  // A maker that gives another size than it promised would cut sprites wrongly: keep none.
  if (made->w != width_ || made->h != height_) {
    Debug::logError(cat("a generated picture is ", made->w, "x", made->h, ", not ", width_, "x", height_));
    make_ = nullptr;
    return false;
  }
  surface_ = std::move(made);
  return true;
}

SDL_Surface* Bitmap::surface() const {
  // Bytes that are no picture stay so: they are not decoded (and reported) again at every draw.
  if (!surface_ && make_ && !take(make_()) && anywhere_) make_ = anywhere_ = nullptr;
  return surface_.get();
}

void Bitmap::makeTogether(const std::vector<const Bitmap*>& bitmaps) {
  std::vector<const Bitmap*> todo;
  for (const Bitmap* b : bitmaps)
    if (b && b->anywhere_ && b->make_ && !b->surface_ && std::find(todo.begin(), todo.end(), b) == todo.end())
      todo.push_back(b);
  if (todo.empty()) return;
  // The first on this thread: the image library sets itself up at its first picture.
  todo.front()->surface();
  if (todo.size() == 1) return;
  std::vector<SurfacePtr> made(todo.size());
  std::atomic<std::size_t> next{1};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < todo.size();) made[i] = todo[i]->anywhere_();
  };
  const std::size_t helpers = std::min<std::size_t>(todo.size() - 1, 3);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  // One that could not be made there is made here, where its maker says why.
  for (std::size_t i = 1; i < todo.size(); ++i)
    if (!todo[i]->take(std::move(made[i]))) todo[i]->surface();
}

Bitmap::~Bitmap() { dropTexture(); }

void Bitmap::dropTexture() const {
  if (texture_ && Renderer::isLive(generation_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textured().erase(this);
}

bool Bitmap::holdsTexture() const {
  Renderer* r = Renderer::active();
  return r && texture_ && generation_ == r->generation();
}

std::size_t Bitmap::releaseIdleTextures(std::uint64_t idleFrames) {
  Renderer* r = Renderer::active();
  if (!r || !r->drawsToWindow()) return 0;
  std::vector<const Bitmap*> idle;
  for (const Bitmap* b : textured())
    if (b->generation_ != r->generation() || r->frame() - b->drawnFrame_ > idleFrames) idle.push_back(b);
  for (const Bitmap* b : idle) b->dropTexture();
  return idle.size();
}

SDL_Texture* Bitmap::texture() const {
  Renderer* r = Renderer::active();
  if (!r) return nullptr;
  drawnFrame_ = r->frame();
  if (texture_ && generation_ == r->generation()) return texture_;
  SDL_Surface* pixels = surface();
  if (!pixels) return nullptr;
  dropTexture();
  texture_ = SDL_CreateTextureFromSurface(r->sdl(), pixels);
  generation_ = r->generation();
  if (!texture_) return nullptr;
  textured().insert(this);
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  if (texture_ && make_ && r->drawsToWindow()) surface_.reset();  // the texture has them; made again on demand
  return texture_;
}

namespace {
SurfacePtr grayOf(SDL_Surface* from) {
  if (!from) return nullptr;
  SurfacePtr g(SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_RGBA32, 0));
  if (!g) return nullptr;
  SDL_LockSurface(g.get());
  for (int y = 0; y < g->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(g->pixels) + y * g->pitch);
    for (int x = 0; x < g->w; ++x) {
      Uint8 r, gr, b, a;
      SDL_GetRGBA(row[x], g->format, &r, &gr, &b, &a);
      auto l = Uint8(std::lround(0.299 * r + 0.587 * gr + 0.114 * b));
      row[x] = SDL_MapRGBA(g->format, l, l, l, a);
    }
  }
  SDL_UnlockSurface(g.get());
  return g;
}
}  // namespace

std::shared_ptr<Bitmap> Bitmap::grayscale() const {
  if (gray_) return gray_;
  if (make_ && width_ > 0 && height_ > 0) {
    // Made from the maker, not from this bitmap's pixels: asking for those would make them
    // again and keep them beside the texture. Its own pixels go once its texture holds them.
    gray_ = std::make_shared<Bitmap>(width_, height_, [make = make_] {
      SurfacePtr from = make();
      return grayOf(from.get());
    });
    return gray_;
  }
  if (SurfacePtr g = grayOf(surface())) gray_ = std::make_shared<Bitmap>(std::move(g));
  return gray_;
}

// ---------------------------------------------------------------- Sprite
std::shared_ptr<Sprite> Sprite::grayscale() const {
  if (gray_ || !bitmap) return gray_;
  auto g = std::make_shared<Sprite>(*this);
  g->bitmap = bitmap->grayscale();
  if (!g->bitmap) return nullptr;
  g->slicedSource = slicedSource ? slicedSource->grayscale() : nullptr;
  gray_ = g;
  return gray_;
}

void Sprite::replacePixels(std::shared_ptr<Bitmap> b, const std::string& newCaption) {
  bitmap = std::move(b);
  caption = newCaption;
  if (gray_) {
    gray_->bitmap = bitmap ? bitmap->grayscale() : nullptr;
    gray_->caption = newCaption;
  }
}

std::shared_ptr<Sprite> Sprite::fromSurface(const std::string& name, SurfacePtr s, float ppu) {
  if (!s) return nullptr;
  auto b = std::make_shared<Bitmap>(std::move(s));
  return fromBitmap(name, b, SDL_Rect{0, 0, b->width(), b->height()}, ppu);
}

std::shared_ptr<Sprite> Sprite::fromBitmap(const std::string& name, std::shared_ptr<Bitmap> b, SDL_Rect r, float ppu) {
  if (!b) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->bitmap = std::move(b);
  s->rect = r;
  s->pixelsPerUnit = ppu > 0 ? ppu : 100;
  return s;
}

// ---------------------------------------------------------------- registry
namespace {

struct Registry {
  std::map<std::string, SpriteRef> named;
  std::vector<std::pair<std::size_t, std::function<SpriteRef(const std::string&)>>> sources;
  std::size_t lastSource = 0;
  std::set<std::string> warned;
  std::map<std::string, SpriteRef> generated;
};
Registry& reg() {
  static Registry r;
  return r;
}

SpriteRef renamed(const std::string& name, const SpriteRef& s) {
  if (!s || s->name == name) return s;
  auto copy = std::make_shared<Sprite>(*s);
  copy->name = name;
  return copy;
}

Uint8 byte(float v) { return Uint8(std::lround(clamp01(v) * 255)); }

// Coverage of a rounded rectangle by distance to its edge (one pixel of smoothing).
float roundedCoverage(float x, float y, float w, float h, float r) {
  float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
  float d = std::hypot(x - cx, y - cy);
  return clamp01(r - d + 0.5f);
}

// A shape symmetric about both centre lines: coverage is worked out for the top-left quarter
// (only where `needed` says, elsewhere the pixel is fully covered) and mirrored, since the
// distances to the mirrored centres are the same numbers exactly.
template <class F, class N>
SurfacePtr mirroredShape(int w, int h, Color c, F coverage, N needed) {
  auto s = Glyphs::makeSurface(w, h);
  if (!s) return nullptr;
  const Uint8 r = byte(c.r), g = byte(c.g), b = byte(c.b);
  const Uint32 full = SDL_MapRGBA(s->format, r, g, b, byte(c.a));
  auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
  for (int y = 0; y < h; ++y) std::fill_n(row(y), w, full);
  const int qw = (w + 1) / 2, qh = (h + 1) / 2;
  for (int y = 0; y < qh; ++y)
    for (int x = 0; x < qw; ++x) {
      if (!needed(x, y)) continue;
      float a = coverage(float(x) + 0.5f, float(y) + 0.5f);
      Uint32 px = a > 0 ? SDL_MapRGBA(s->format, r, g, b, byte(c.a * clamp01(a))) : 0;
      row(y)[x] = row(y)[w - 1 - x] = row(h - 1 - y)[x] = row(h - 1 - y)[w - 1 - x] = px;
    }
  return s;
}

std::string colorKey(Color c) {
  return cat(int(byte(c.r)), ",", int(byte(c.g)), ",", int(byte(c.b)), ",", int(byte(c.a)));
}

SpriteRef cachedShape(const std::string& key, const std::function<SpriteRef()>& make) {
  auto& g = reg().generated;
  if (auto it = g.find(key); it != g.end()) return it->second;
  auto s = make();
  if (s) g[key] = s;
  return s;
}

// A generated picture as a sprite whose pixels are made when first needed.
SpriteRef lazySprite(const std::string& name, int w, int h, float ppu, std::function<SurfacePtr()> make) {
  return Sprite::fromBitmap(name, std::make_shared<Bitmap>(w, h, std::move(make)), SDL_Rect{0, 0, w, h}, ppu);
}

}  // namespace

SpriteRef Sprites::find(const std::string& name) {
  auto& r = reg();
  if (auto it = r.named.find(name); it != r.named.end()) return it->second;
  auto sources = r.sources;  // a source may add or remove sources
  for (auto& [id, fn] : sources)
    if (fn)
      if (auto s = fn(name)) return renamed(name, s);
  return nullptr;
}

SpriteRef Sprites::get(const std::string& name) {
  auto s = find(name);
  if (!s && !name.empty() && reg().warned.insert(name).second) Debug::logWarning(cat("no sprite named '", name, "'"));
  return s;
}

void Sprites::add(SpriteRef s) {
  if (s) reg().named[s->name] = std::move(s);
}

void Sprites::add(const std::string& name, SpriteRef s) {
  if (s) reg().named[name] = renamed(name, s);
}

void Sprites::remove(const std::string& name) { reg().named.erase(name); }

namespace {
SurfacePtr decodeRgba(const std::string& name, const std::vector<unsigned char>& png) {
  if (png.empty()) return nullptr;
  std::string why;
  SurfacePtr s = Glyphs::decodeImage(png.data(), png.size(), &why);
  if (!s) {
    Debug::logWarning(cat("sprite '", name, "': not a readable image: ", why));
    return nullptr;
  }
  return s;
}
}  // namespace

SpriteRef Sprites::decodePng(const std::string& name, const std::vector<unsigned char>& png, float ppu) {
  return Sprite::fromSurface(name, decodeRgba(name, png), ppu);
}

SpriteRef Sprites::decodePng(const std::string& name, std::shared_ptr<const std::vector<unsigned char>> png,
                             float ppu, std::function<void(SDL_Surface*)> over) {
  if (!png) return nullptr;
  // Decoded now in any case, so that bytes which are no picture give none.
  SurfacePtr s = decodeRgba(name, *png);
  if (!s) return nullptr;
  const SDL_Rect all{0, 0, s->w, s->h};
  auto again = [name, png, over] {
    SurfacePtr d = decodeRgba(name, *png);
    if (d && over) over(d.get());
    return d;
  };
  // A window keeps none of these pixels and makes the texture at the picture's first draw: a
  // floor asks for the pictures of every station and state it may show, most not in this level.
  if (Renderer* r = Renderer::active(); r && r->drawsToWindow())
    return Sprite::fromBitmap(name, std::make_shared<Bitmap>(s->w, s->h, std::move(again)), all, ppu);
  if (over) over(s.get());
  return Sprite::fromBitmap(name, std::make_shared<Bitmap>(std::move(s), std::move(again)), all, ppu);
}

namespace {
std::uint32_t crc32Of(const unsigned char* p, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Whether PNG bytes hold a whole picture's chunks: the signature, the header first, image data,
// the end last, each chunk within the bytes and matching its checksum.
bool pngChunksWhole(const std::vector<unsigned char>& png, std::string& why) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 8 || std::memcmp(png.data(), sig, 8) != 0) return why = "no PNG signature", false;
  auto be32 = [&](std::size_t at) {
    return std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 | std::uint32_t(png[at + 2]) << 8 |
           std::uint32_t(png[at + 3]);
  };
  bool data = false;
  for (std::size_t at = 8, n = 0;; ++n) {
    if (png.size() - at < 12) return why = "cut short", false;
    const std::uint32_t len = be32(at);
    if (len > png.size() - at - 12) return why = "a chunk runs past the end", false;
    const unsigned char* type = &png[at + 4];
    if (crc32Of(type, len + 4) != be32(at + 8 + len)) return why = "a chunk's checksum does not match", false;
    if (n == 0 && std::memcmp(type, "IHDR", 4) != 0) return why = "no header first", false;
    if (std::memcmp(type, "IDAT", 4) == 0) data = true;
    at += 12 + len;
    if (std::memcmp(type, "IEND", 4) == 0) return data ? true : (why = "no image data", false);
  }
}
}  // namespace

SpriteRef Sprites::decodePngLater(const std::string& name, std::shared_ptr<const std::vector<unsigned char>> png,
                                  int width, int height, float ppu) {
  Renderer* r = Renderer::active();
  if (!png || !r || !r->drawsToWindow() || width <= 0 || height <= 0) return decodePng(name, std::move(png), ppu);
  std::string why;
  if (!pngChunksWhole(*png, why)) {
    Debug::logWarning(cat("sprite '", name, "': not a readable image: ", why));
    return nullptr;
  }
  auto again = [name, png] { return decodeRgba(name, *png); };
  auto quietly = [png] { return Glyphs::decodeImage(png->data(), png->size()); };
  return Sprite::fromBitmap(name, std::make_shared<Bitmap>(width, height, std::move(again), std::move(quietly)),
                            SDL_Rect{0, 0, width, height}, ppu);
}

SpriteRef Sprites::registerPng(const std::string& name, const std::vector<unsigned char>& png, float ppu) {
  auto s = decodePng(name, png, ppu);
  if (s) add(s);
  return s;
}

std::size_t Sprites::addSource(std::shared_ptr<SpriteSource> src) {
  if (!src) return 0;
  return addSource([src](const std::string& n) { return src->sprite(n); });
}

std::size_t Sprites::addSource(std::function<SpriteRef(const std::string&)> fn) {
  auto& r = reg();
  r.sources.push_back({++r.lastSource, std::move(fn)});
  return r.lastSource;
}

void Sprites::removeSource(std::size_t id) {
  auto& v = reg().sources;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.first == id; }), v.end());
}

void Sprites::clear() {
  auto& r = reg();
  r.named.clear();
  r.sources.clear();
  r.warned.clear();
  r.generated.clear();
}

std::size_t Sprites::releaseUnused() {
  auto& g = reg().generated;
  return std::erase_if(g, [](const auto& entry) { return entry.second.use_count() == 1; });
}

SpriteRef Sprites::emoji(const std::string& utf8, int size) {
  size = std::max(size, 1);
  if (utf8.empty() || !Glyphs::hasEmojiFont()) return nullptr;
  // Drawn on first use: a screen builds many it does not show at once.
  return cachedShape(cat("emoji:", utf8, ":", size), [&] {
    return lazySprite(utf8, size, size, float(size), [utf8, size] { return Glyphs::renderEmoji(utf8, size); });
  });
}

namespace {
SpriteRef panelShape(int w, int h, int radius, Color c) {
  std::string key = cat("panel:", w, "x", h, ":", radius, ":", colorKey(c));
  return cachedShape(key, [&] {
    // Only the corners are not fully covered.
    auto s = lazySprite(key, w, h, 100, [w, h, radius, c] {
      float r = float(radius);
      return mirroredShape(
          w, h, c, [&](float x, float y) { return roundedCoverage(x, y, float(w), float(h), r); },
          [&](int x, int y) { return x < radius && y < radius; });
    });
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = float(radius);
    return s;
  });
}
}  // namespace

SpriteRef Sprites::roundedPanel(int w, int h, int radius, Color c) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  radius = std::clamp(radius, 0, std::min(w, h) / 2);
  SpriteRef s = panelShape(w, h, radius, c);
  // Between the corners every row (and every column) is the same pixels, so two of them
  // stretch to any middle: the same corners, the same edges.
  const int cw = std::min(w, 2 * radius + 2), ch = std::min(h, 2 * radius + 2);
  if (s && !s->slicedSource && radius > 0 && (cw < w || ch < h)) s->slicedSource = panelShape(cw, ch, radius, c);
  return s;
}

SpriteRef Sprites::circle(int d, Color c) {
  d = std::max(d, 1);
  std::string key = cat("circle:", d, ":", colorKey(c));
  return cachedShape(key, [&] {
    return lazySprite(key, d, d, float(d), [d, c] {
      float r = float(d) / 2;
      return mirroredShape(
          d, d, c, [&](float x, float y) { return clamp01(r - std::hypot(x - r, y - r) + 0.5f); },
          [](int, int) { return true; });
    });
  });
}

SpriteRef Sprites::bar(int w, int h, Color c) { return roundedPanel(w, h, std::max(h, 1) / 2, c); }

SpriteRef Sprites::white() {
  return cachedShape("white", [] {
    auto s = Sprite::fromSurface(
        "White", mirroredShape(4, 4, Color::white(), [](float, float) { return 1.f; }, [](int, int) { return false; }), 4);
    if (s) s->bitmap->setSolidWhite(true);
    return s;
  });
}

}  // namespace ov
