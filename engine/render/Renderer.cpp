#include "engine/render/Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/motion/EngineLocal.h"
#include "engine/render/Camera.h"

namespace ov {
namespace {

std::vector<Renderer*>& liveRenderers() {
  static std::vector<Renderer*> v;
  return v;
}
std::set<std::uint64_t>& liveGenerations() {
  static std::set<std::uint64_t> s;
  return s;
}
std::uint64_t nextGeneration = 0;

// Once a renderer exists, the engine's render phase draws with the active one.
struct RenderLayer {
  void update() {
    if (Renderer* r = Renderer::active()) r->drawChanged();
  }
};

// A texture not drawn for this long is let go; drawn again, it is made again from its pixels.
constexpr std::uint64_t kIdleTextureFrames = 120;

SDL_Color sdlColor(Color c) {
  auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void setMods(SDL_Texture* t, Color c) {
  SDL_Color s = sdlColor(c);
  SDL_SetTextureColorMod(t, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(t, s.a);
}

}  // namespace

void Renderer::setScaleQuality() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

SDL_Renderer* Renderer::makeForWindow(SDL_Window* w, bool vsync, std::string* error) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, flags);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    if (error) *error = cat("cannot create a renderer: ", SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(r, Screen::width, Screen::height);
  return r;
}

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* w, SDL_Renderer* made) { return adopt(made, w, nullptr); }

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* w, bool vsync) {
  setScaleQuality();
  std::string error;
  SDL_Renderer* r = makeForWindow(w, vsync, &error);
  if (!r) {
    Debug::logError(error);
    return nullptr;
  }
  return adopt(r, w, nullptr);
}

std::unique_ptr<Renderer> Renderer::adopt(SDL_Renderer* r, SDL_Window* w, SDL_Surface* target) {
  std::unique_ptr<Renderer> out(new Renderer());
  out->window_ = w;
  out->target_ = target;
  out->r_ = r;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  engineLocal<RenderLayer>(FramePhase::Render);
  out->generation_ = ++nextGeneration;
  liveGenerations().insert(out->generation_);
  liveRenderers().push_back(out.get());
  return out;
}

std::unique_ptr<Renderer> Renderer::offscreen() {
  setScaleQuality();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    Debug::logError(cat("cannot create an offscreen renderer: ", SDL_GetError()));
    SDL_FreeSurface(s);
    return nullptr;
  }
  return adopt(r, nullptr, s);
}

Renderer::~Renderer() {
  if (kept_) SDL_DestroyTexture(kept_);
  for (auto& [k, c] : cache_) SDL_DestroyTexture(c.tex);
  cache_.clear();
  auto& v = liveRenderers();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  liveGenerations().erase(generation_);
  if (r_) SDL_DestroyRenderer(r_);  // frees the sprite textures made for it too
  if (target_) SDL_FreeSurface(target_);
}

Renderer* Renderer::active() {
  auto& v = liveRenderers();
  return v.empty() ? nullptr : v.back();
}

bool Renderer::isLive(std::uint64_t g) { return g != 0 && liveGenerations().count(g) > 0; }

bool Renderer::present() {
  const bool shown = drawn_ || !skipStill_;
  if (window_ && shown) SDL_RenderPresent(r_);
  drawn_ = false;
  return shown;
}

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

void Renderer::mix(const void* p, std::size_t n) {
  // FNV-1a: what a frame draws, in order, and what the current primitive draws.
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) {
    hash_ = (hash_ ^ b[i]) * 0x100000001b3ull;
    opHash_ = (opHash_ ^ b[i]) * 0x100000001b3ull;
  }
}

namespace {
// The pixels a copy or fill of d may reach: its edges rounded outward, with a pixel's margin.
SDL_Rect reach(const SDL_FRect& d) {
  SDL_Rect box{int(std::floor(d.x)) - 1, int(std::floor(d.y)) - 1, 0, 0};
  box.w = int(std::ceil(d.x + d.w)) + 1 - box.x;
  box.h = int(std::ceil(d.y + d.h)) + 1 - box.y;
  return box;
}
// The bounds of d turned by angle degrees about centre (relative to d): its turned corners'.
SDL_FRect turnedBounds(const SDL_FRect& d, double angle, SDL_FPoint centre) {
  if (angle == 0) return d;
  const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  const double ox = d.x + centre.x, oy = d.y + centre.y;
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (double px : {double(d.x), double(d.x) + d.w})
    for (double py : {double(d.y), double(d.y) + d.h}) {
      const double x = ox + (px - ox) * c - (py - oy) * s, y = oy + (px - ox) * s + (py - oy) * c;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  return {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
}
}  // namespace

void Renderer::noteOp(const SDL_FRect& d) {
  mixAll(clipPx_.x, clipPx_.y, clipPx_.w, clipPx_.h);
  SDL_Rect box = reach(d);
  const SDL_Rect screen{0, 0, Screen::width, Screen::height};
  bool shows = SDL_IntersectRect(&box, &screen, &box);
  if (shows && clipPx_.w > 0) shows = SDL_IntersectRect(&box, &clipPx_, &box);
  if (shows) ops_.push_back({opHash_, box});
  opHash_ = kHashStart;
}

void Renderer::noteTurned(const SDL_FRect& d, double angle, SDL_FPoint centre) {
  noteOp(turnedBounds(d, angle, centre));
}

template <class Draw>
void Renderer::inAreas(const SDL_FRect& bounds, Draw&& draw) {
  if (areas_.empty()) return draw();
  // Drawn once in each area it reaches, clipped to it (the areas do not overlap).
  const SDL_Rect box = reach(bounds);
  for (const SDL_Rect& a : areas_) {
    if (!SDL_HasIntersection(&box, &a)) continue;
    if (!SDL_RectEquals(&area_, &a)) {
      area_ = a;
      applyClip();
    }
    draw();
  }
}

std::uint64_t Renderer::frameHash() {
  hash_ = kHashStart;
  opHash_ = kHashStart;
  ops_.clear();
  clipsSeen_.clear();
  newPictures_.clear();
  hashing_ = true;
  drawFrame();
  hashing_ = false;
  return hash_ == 0 ? 1 : hash_;
}

std::vector<SDL_Rect> Renderer::changedAreas(const std::vector<DrawnOp>& was, const std::vector<DrawnOp>& now) const {
  if (was.empty() || now.empty()) return {};
  // Primitives drawn in both frames, matched by what they draw; the rest drew something else or
  // somewhere else. When the matched ones keep their order, a pixel none of the rest can touch
  // is drawn by the same primitives in the same order: it is as it was.
  auto matched = [](const std::vector<DrawnOp>& of, const std::vector<DrawnOp>& in, std::vector<std::uint64_t>& kept,
                    std::vector<SDL_Rect>& changed) {
    std::unordered_map<std::uint64_t, int> count;
    for (const DrawnOp& op : in) ++count[op.hash];
    for (const DrawnOp& op : of) {
      if (auto it = count.find(op.hash); it != count.end() && it->second > 0) {
        --it->second;
        kept.push_back(op.hash);
      } else {
        changed.push_back(op.box);
      }
    }
  };
  std::vector<std::uint64_t> keptWas, keptNow;
  std::vector<SDL_Rect> changed;
  matched(was, now, keptWas, changed);
  matched(now, was, keptNow, changed);
  if (keptWas != keptNow) return {};
  // Each area has a margin of two of the window's pixels: its clip is rounded to whole ones.
  constexpr std::size_t kMostAreas = 16;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  const int margin = int(std::ceil(2 / std::max(std::min(sx, sy), 0.01f)));
  const SDL_Rect screen{0, 0, Screen::width, Screen::height};
  auto areaOf = [](const SDL_Rect& r) { return double(r.w) * double(r.h); };
  // A clip within an area is drawn as it is; an area within a clip keeps clear of its edges,
  // so that the window's rounding of the two meets: an area that would cut a clip's edge takes
  // the whole clip in. A clip's edge on or past the screen's cuts nothing.
  auto inside = [&](const SDL_Rect& in, const SDL_Rect& of, int keep) {
    auto clear = [&](int inner, int edge, int screenEdge, bool low) {
      if (low ? edge <= screenEdge : edge >= screenEdge) return true;
      return low ? inner - keep >= edge : inner + keep <= edge;
    };
    return clear(in.x, of.x, 0, true) && clear(in.y, of.y, 0, true) &&
           clear(in.x + in.w, of.x + of.w, screen.w, false) && clear(in.y + in.h, of.y + of.h, screen.h, false);
  };
  auto fitClips = [&](SDL_Rect r) {
    for (bool grew = true; grew;) {
      grew = false;
      for (const SDL_Rect& c : clipsSeen_)
        if (SDL_HasIntersection(&r, &c) && !inside(c, r, 0) && !inside(r, c, margin)) {
          SDL_UnionRect(&r, &c, &r);
          grew = true;
        }
    }
    return r;
  };
  std::vector<SDL_Rect> areas;
  // Areas that overlap become one (a primitive is drawn once in each area it reaches).
  auto add = [&](SDL_Rect r) {
    r = fitClips(r);
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t i = 0; i < areas.size(); ++i)
        if (SDL_HasIntersection(&areas[i], &r)) {
          SDL_UnionRect(&areas[i], &r, &r);
          r = fitClips(r);
          areas.erase(areas.begin() + std::ptrdiff_t(i));
          grew = true;
          break;
        }
    }
    areas.push_back(r);
  };
  for (const SDL_Rect& c : changed) {
    SDL_Rect r{c.x - margin, c.y - margin, c.w + 2 * margin, c.h + 2 * margin};
    if (SDL_IntersectRect(&r, &screen, &r)) add(r);
  }
  while (areas.size() > kMostAreas) {
    // A few areas at most: the two whose union adds the least become one.
    std::size_t bi = 0, bj = 1;
    double best = 1e18;
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        SDL_Rect u;
        SDL_UnionRect(&areas[i], &areas[j], &u);
        double extra = areaOf(u) - areaOf(areas[i]) - areaOf(areas[j]);
        if (extra < best) best = extra, bi = i, bj = j;
      }
    SDL_Rect u;
    SDL_UnionRect(&areas[bi], &areas[bj], &u);
    areas.erase(areas.begin() + std::ptrdiff_t(bj));
    areas.erase(areas.begin() + std::ptrdiff_t(bi));
    add(u);
  }
  double total = 0;
  for (const SDL_Rect& a : areas) total += areaOf(a);
  // Most of the screen: drawing it whole costs less.
  if (total > 0.6 * double(Screen::width) * double(Screen::height)) return {};
  if (areas.empty()) areas.push_back({0, 0, 1, 1});  // the same primitives in the same places
  return areas;
}

bool Renderer::drawKept(const std::vector<SDL_Rect>& areas) {
  if (noTargets_ || !window_) return false;
  // The kept frame has the pixels of the screen's part of the window, so its copy is one to one.
  SDL_Rect vp;
  float sx = 1, sy = 1;
  SDL_RenderGetViewport(r_, &vp);
  SDL_RenderGetScale(r_, &sx, &sy);
  const int w = int(std::lround(vp.w * sx)), h = int(std::lround(vp.h * sy));
  if (w <= 0 || h <= 0) return false;
  // SDL's software renderer stretches a clipped copy from another source pixel than the whole
  // copy: only a GPU's clip (which cuts the copy's pixels, not its source) leaves the pixels
  // around an area as a whole draw has them.
  SDL_RendererInfo info{};
  bool whole = areas.empty() || SDL_GetRendererInfo(r_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
  if (!kept_ || keptW_ != w || keptH_ != h) {
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept_) {
      noTargets_ = true;
      return false;
    }
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    keptW_ = w;
    keptH_ = h;
    whole = true;
  }
  if (SDL_SetRenderTarget(r_, kept_) != 0) {
    noTargets_ = true;
    return false;
  }
  SDL_RenderSetScale(r_, float(w) / float(Screen::width), float(h) / float(Screen::height));
  if (whole) {
    drawScene();
  } else {
    areas_ = areas;
    drawScene();
    areas_.clear();
    area_ = {0, 0, 0, 0};
    ++partialFrames_;
  }
  SDL_SetRenderTarget(r_, nullptr);
  SDL_RenderSetClipRect(r_, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  if (ow != w || oh != h) {  // the letterbox bars
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
  const SDL_Rect all{0, 0, Screen::width, Screen::height};
  SDL_RenderCopy(r_, kept_, nullptr, &all);
  endFrame();
  return true;
}

void Renderer::clearArea() {
  if (areas_.empty()) {
    SDL_RenderClear(r_);
    return;
  }
  // A clear ignores the clip: only the areas redrawn are cleared.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  const SDL_FRect all{0, 0, float(Screen::width), float(Screen::height)};
  inAreas(all, [&] { SDL_RenderFillRectF(r_, &all); });
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawChanged() {
  if (skipStill_) {
    const std::uint64_t h = frameHash();
    if (h == lastHash_) {
      ++stillFrames_;
      return;
    }
    lastHash_ = h;
    // The pictures new to this frame are decoded together, before it draws them one by one.
    Bitmap::makeTogether(newPictures_);
    newPictures_.clear();
    const std::vector<SDL_Rect> areas = changedAreas(lastOps_, ops_);
    lastOps_.swap(ops_);
    if (drawKept(areas)) {
      drawn_ = true;
      return;
    }
  }
  drawFrame();
  drawn_ = true;
}

void Renderer::ensureDrawn() {
  if (drawn_ || !skipStill_) return;
  if (kept_ && !noTargets_ && !lastOps_.empty()) {
    // The kept frame is this one: only its copy to the window is missing.
    const SDL_Rect all{0, 0, Screen::width, Screen::height};
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_RenderCopy(r_, kept_, nullptr, &all);
  } else {
    drawFrame();
  }
  drawn_ = true;
}

void Renderer::copyTexture(SDL_Texture* t, const SDL_FRect& d, double angle, SDL_FPoint centre, Color mod) {
  SDL_Color c = sdlColor(mod);
  if (hashing_) {
    // A text's texture is known by its cache key (mixed in cachedTexture).
    mixAll(d.x, d.y, d.w, d.h, angle, centre.x, centre.y, c.r, c.g, c.b, c.a);
    return noteTurned(d, angle, centre);
  }
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  inAreas(turnedBounds(d, angle, centre), [&] { SDL_RenderCopyExF(r_, t, nullptr, &d, angle, &centre, SDL_FLIP_NONE); });
}

SurfacePtr Renderer::readPixels() const {
  if (target_) return SurfacePtr(SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0));
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  auto s = Glyphs::makeSurface(w, h);
  if (!s) return nullptr;
  // Reading back the whole output: the logical scaling must not apply to the read rectangle.
  SDL_RenderSetLogicalSize(r_, 0, 0);
  SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
  SDL_RenderSetLogicalSize(r_, Screen::width, Screen::height);
  return s;
}

SDL_FRect Renderer::toSdl(const Rect& r) { return {r.x, float(Screen::height) - r.y - r.h, r.w, r.h}; }

void Renderer::fillRect(const Rect& r, Color c) {
  SDL_Color s = sdlColor(c);
  if (s.a == 0) return;
  SDL_FRect f = toSdl(r);
  fill(f, s);
}

void Renderer::fill(const SDL_FRect& f, SDL_Color s) {
  if (hashing_) {
    mixAll('f', f.x, f.y, f.w, f.h, s.r, s.g, s.b, s.a);
    // A fill covers at least one pixel.
    return noteOp({f.x, f.y, std::max(f.w, 1.f), std::max(f.h, 1.f)});
  }
  SDL_SetRenderDrawColor(r_, s.r, s.g, s.b, s.a);
  // Blending an opaque colour gives the colour itself, only slower.
  bool opaque = s.a == 255 && fastPaths_;
  if (opaque && fillInSoftware(f, s)) return;
  if (opaque) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  inAreas({f.x, f.y, std::max(f.w, 1.f), std::max(f.h, 1.f)}, [&] { SDL_RenderFillRectF(r_, &f); });
  if (opaque) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawBitmap(const Bitmap& b, const SDL_Rect& src, const Rect& dst, Color c, float angle, bool flipX,
                          bool flipY) {
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  SDL_FRect d = toSdl(dst);
  if (b.solidWhite() && angle == 0 && fastPaths_) {
    // A stretched white square tinted is a fill of the tint. A copy covers whole pixels only
    // (a fill covers at least one), so a rect narrower than a pixel draws nothing, as before.
    SDL_Color s = sdlColor(c);
    if (s.a == 0 || int(d.w) <= 0 || int(d.h) <= 0) return;
    return fill(d, s);
  }
  if (hashing_) {
    SDL_Color s = sdlColor(c);
    mixAll('b', b.id(), src.x, src.y, src.w, src.h, d.x, d.y, d.w, d.h, s.r, s.g, s.b, s.a, angle, flipX, flipY);
    if (b.makesAnywhere() && !b.holdsPixels() && !b.holdsTexture()) newPictures_.push_back(&b);
    return noteTurned(d, angle, {d.w / 2, d.h / 2});
  }
  if (angle == 0 && !flipX && !flipY && copyFromCache(b, src, d, sdlColor(c))) return;
  SDL_Texture* t = b.texture();
  if (!t) return;
  setMods(t, c);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // Screen angles turn counter-clockwise with y up; SDL turns clockwise with y down.
  inAreas(turnedBounds(d, angle, {d.w / 2, d.h / 2}),
          [&] { SDL_RenderCopyExF(r_, t, &src, &d, -double(angle), nullptr, SDL_RendererFlip(flip)); });
}

void Renderer::drawSprite(const Sprite& s, const Rect& dst, Color c, float angle, bool flipX, bool flipY) {
  if (s.bitmap) drawBitmap(*s.bitmap, s.rect, dst, c, angle, flipX, flipY);
}

void Renderer::drawSliced(const Sprite& s, const Rect& dst, Color c, float k) {
  if (!s.bitmap) return;
  // A window draws from the small picture (its texture is all it holds); offscreen copies keep
  // the whole one, whose stretched slices the copy cache holds anyway.
  if (const Sprite* small = s.slicedSource.get(); small && window_ && small->borderLeft == s.borderLeft &&
                                                   small->borderRight == s.borderRight &&
                                                   small->borderTop == s.borderTop &&
                                                   small->borderBottom == s.borderBottom) {
    if (!hashing_) s.bitmap->releasePixels();  // made for a screenshot, say: the window does not need them
    return drawSliced(*small, dst, c, k);
  }
  float l = s.borderLeft * k, rr = s.borderRight * k, b = s.borderBottom * k, t = s.borderTop * k;
  // Borders larger than the rect shrink together so the corners still meet.
  if (l + rr > dst.w && l + rr > 0) {
    float f = dst.w / (l + rr);
    l *= f;
    rr *= f;
  }
  if (b + t > dst.h && b + t > 0) {
    float f = dst.h / (b + t);
    b *= f;
    t *= f;
  }
  int sl = int(s.borderLeft), sr = int(s.borderRight), sb = int(s.borderBottom), st = int(s.borderTop);
  const SDL_Rect& R = s.rect;
  // Source columns and rows (pixels, y down) and destination columns and rows (screen, y up).
  int sx[4] = {R.x, R.x + sl, R.x + R.w - sr, R.x + R.w};
  int sy[4] = {R.y, R.y + st, R.y + R.h - sb, R.y + R.h};
  float dx[4] = {dst.x, dst.x + l, dst.xMax() - rr, dst.xMax()};
  float dy[4] = {dst.yMax(), dst.yMax() - t, dst.y + b, dst.y};  // top to bottom
  // Every edge on a whole pixel, so neighbours share it: rounding each slice's position and
  // size on its own left one-pixel gaps between slices at most scales. Edges move down to the
  // pixel a copy starts on (up in screen terms, where y grows upward).
  for (float& v : dx) v = std::floor(v);
  for (float& v : dy) v = std::ceil(v);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      Rect d{dx[i], dy[j + 1], dx[i + 1] - dx[i], dy[j] - dy[j + 1]};
      drawBitmap(*s.bitmap, src, d, c);
    }
}

void Renderer::drawFilled(const Sprite& s, const Rect& dst, Color c, int method, int origin, float amount,
                          bool clockwise) {
  if (!s.bitmap) return;
  amount = clamp01(amount);
  if (amount <= 0) return;
  const SDL_Rect& R = s.rect;
  if (method == 0 || method == 1) {  // horizontal, vertical
    SDL_Rect src = R;
    Rect d = dst;
    if (method == 0) {
      src.w = int(std::lround(R.w * amount));
      d.w = dst.w * amount;
      if (origin == 1) {
        src.x = R.x + R.w - src.w;
        d.x = dst.xMax() - d.w;
      }
    } else {
      src.h = int(std::lround(R.h * amount));
      d.h = dst.h * amount;
      if (origin == 1) {  // from the top
        d.y = dst.yMax() - d.h;
      } else {
        src.y = R.y + R.h - src.h;
      }
    }
    drawBitmap(*s.bitmap, src, d, c);
    return;
  }
  // Radial: a fan of triangles from the centre, following the rect's edge.
  if (hashing_) {
    SDL_Color col = sdlColor(c);
    mixAll('r', s.bitmap->id(), R.x, R.y, R.w, R.h, dst.x, dst.y, dst.w, dst.h, col.r, col.g, col.b, col.a, origin,
           amount, clockwise);
    return noteOp(toSdl(dst));
  }
  SDL_Texture* t = s.bitmap->texture();
  if (!t) return;
  const float pi = 3.14159265358979f;
  float start = (origin == 0 ? -90.f : origin == 1 ? 0.f : origin == 2 ? 90.f : 180.f) * pi / 180.f;
  float sweep = amount * 2 * pi * (clockwise ? -1.f : 1.f);
  int steps = std::max(2, int(std::ceil(amount * 96)));
  float bw = float(s.bitmap->width()), bh = float(s.bitmap->height());
  SDL_Color col = sdlColor(c);
  auto vertex = [&](float u, float v) {  // u, v in 0..1 of the rect, v up
    SDL_Vertex vx;
    vx.position = {dst.x + u * dst.w, float(Screen::height) - (dst.y + v * dst.h)};
    vx.color = col;
    vx.tex_coord = {(float(R.x) + u * float(R.w)) / bw, (float(R.y) + (1 - v) * float(R.h)) / bh};
    return vx;
  };
  std::vector<SDL_Vertex> verts;
  verts.push_back(vertex(0.5f, 0.5f));
  for (int i = 0; i <= steps; ++i) {
    float a = start + sweep * float(i) / float(steps);
    float cx = std::cos(a), cy = std::sin(a);
    float k = 0.5f / std::max(std::abs(cx), std::abs(cy));
    verts.push_back(vertex(0.5f + cx * k, 0.5f + cy * k));
  }
  std::vector<int> idx;
  for (int i = 1; i + 1 < int(verts.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  inAreas(toSdl(dst), [&] { SDL_RenderGeometry(r_, t, verts.data(), int(verts.size()), idx.data(), int(idx.size())); });
}

SDL_Texture* Renderer::cachedTexture(const std::string& key, const std::function<SurfacePtr()>& make, int* w, int* h) {
  if (hashing_) {
    mix(key.data(), key.size());
    mix("", 1);
  }
  // A text new to the check is made there already: the drawing that follows needs it anyway.
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    SurfacePtr s = make();
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s.get());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = cache_.emplace(key, Cached{t, s->w, s->h, frame_}).first;
  }
  it->second.lastFrame = frame_;
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.tex;
}

std::size_t Renderer::textCacheBytes() const {
  std::size_t n = 0;
  for (auto& [k, c] : cache_) n += std::size_t(c.w) * std::size_t(c.h) * 4;
  return n;
}

void Renderer::endFrame() {
  if (hashing_) return;
  ++frame_;
  trimCopyCache();
  // Each second: the pictures of a screen that was left go with it, a window's textures not
  // drawn for two seconds go (a view left: the farm, a closed panel; about 5 MB at a level's
  // peak), and the allocator hands back the pages its freed blocks left (about 4 MB over a
  // level in a window).
  if (frame_ % 60 == 0) {
    Sprites::releaseUnused();
    // A screen hidden under a full-screen card is not left: its textures wait for its return.
    if (!covered_) Bitmap::releaseIdleTextures(kIdleTextureFrames);
    malloc_trim(0);
  }
  // Texts not drawn for a second are let go. A changing label (a count, a text scaled by a
  // tween) makes a new entry each frame, so the ones not drawn in this frame are also kept
  // within a budget, the longest unused going first.
  constexpr std::size_t kIdleTextBytes = std::size_t(1) << 20;
  std::size_t idle = 0;
  std::vector<std::pair<std::uint64_t, decltype(cache_)::iterator>> idleOnes;
  for (auto it = cache_.begin(); it != cache_.end();) {
    const std::uint64_t unused = frame_ - it->second.lastFrame;
    if (unused > 60) {
      SDL_DestroyTexture(it->second.tex);
      it = cache_.erase(it);
      continue;
    }
    if (unused > 1) {
      idle += std::size_t(it->second.w) * std::size_t(it->second.h) * 4;
      idleOnes.emplace_back(it->second.lastFrame, it);
    }
    ++it;
  }
  if (idle <= kIdleTextBytes) return;
  std::sort(idleOnes.begin(), idleOnes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [last, it] : idleOnes) {
    if (idle <= kIdleTextBytes) break;
    idle -= std::size_t(it->second.w) * std::size_t(it->second.h) * 4;
    SDL_DestroyTexture(it->second.tex);
    cache_.erase(it);
  }
}

void Renderer::pushClip(const Rect& r) {
  clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r));
  applyClip();
}

void Renderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void Renderer::applyClip() {
  SDL_Rect c{0, 0, 0, 0};
  if (!clips_.empty()) {
    SDL_FRect f = toSdl(clips_.back());
    c = {int(std::floor(f.x)), int(std::floor(f.y)), int(std::ceil(f.w)), int(std::ceil(f.h))};
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};  // nothing visible
  }
  clipPx_ = c;
  if (hashing_) {
    if (c.w > 0 && (clipsSeen_.empty() || !SDL_RectEquals(&clipsSeen_.back(), &c))) clipsSeen_.push_back(c);
    const Rect r = clips_.empty() ? Rect{} : clips_.back();
    return mixAll('c', clips_.size(), r.x, r.y, r.w, r.h);
  }
  if (area_.w > 0) {  // only the area being redrawn
    SDL_Rect in = area_;
    if (c.w > 0 && !SDL_IntersectRect(&c, &area_, &in)) in = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(r_, &in);
    return;
  }
  SDL_RenderSetClipRect(r_, c.w > 0 ? &c : nullptr);
}

SurfacePtr renderScreen() {
  auto r = Renderer::offscreen();
  if (!r) return nullptr;
  r->drawFrame();
  return r->readPixels();
}

bool saveScreenshot(const std::string& path) {
  auto s = renderScreen();
  return s && Glyphs::savePng(s.get(), path);
}

}  // namespace ov
