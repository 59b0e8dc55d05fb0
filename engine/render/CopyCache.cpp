// The offscreen renderer's cached copies. SDL's software renderer stretches a scaled sprite into
// a temporary surface on every copy and blends tinted pixels through its generic per-pixel
// blitter; both are most of a headless frame. Here a sprite drawn again at the same whole-pixel
// size is stretched once (by SDL, so the pixels are its own), and a tinted one is tinted once
// and blended with the same integer arithmetic as SDL's blitter: the frame's pixels do not
// change, only its cost.
#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/Renderer.h"

namespace ov {
namespace {

// Cached pixels beyond this are not kept (a full screen is about 8 MB).
constexpr std::size_t kCopyCacheLimit = std::size_t(48) << 20;
// Entries not drawn for this many frames are let go.
constexpr std::uint64_t kUnusedFrames = 60;

std::size_t bytesOf(const SurfacePtr& s) { return s ? std::size_t(s->pitch) * std::size_t(s->h) : 0; }

bool contains(const SDL_Rect& outer, const SDL_Rect& r) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

// SDL's blitter tints then premultiplies, each step rounding down; blending then needs one
// multiply per channel.
SurfacePtr tintedCopy(SDL_Surface* from, SDL_Color c) {
  auto out = Glyphs::makeSurface(from->w, from->h);
  if (!out) return nullptr;
  for (int y = 0; y < from->h; ++y) {
    const Uint8* s = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
    Uint8* d = static_cast<Uint8*>(out->pixels) + y * out->pitch;
    for (int x = 0; x < from->w; ++x, s += 4, d += 4) {
      unsigned a = unsigned(s[3]) * c.a / 255;
      unsigned r = unsigned(s[0]) * c.r / 255, g = unsigned(s[1]) * c.g / 255, b = unsigned(s[2]) * c.b / 255;
      if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
      }
      d[0] = Uint8(r);
      d[1] = Uint8(g);
      d[2] = Uint8(b);
      d[3] = Uint8(a);
    }
  }
  return out;
}

// k * d / 255 rounded down, exact for k, d <= 255.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// dst = src + (255 - srcA) * dst / 255 per channel, alpha too: SDL's blend of premultiplied
// pixels. Exact without branches: a transparent pixel is all zeros, an opaque one leaves k = 0.
void blendPremultiplied(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
  for (int y = 0; y < src->h; ++y) {
    const Uint8* s = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
    Uint8* d = static_cast<Uint8*>(dst->pixels) + (dy + y) * dst->pitch + dx * 4;
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    auto half = [&](__m128i sp, __m128i dp) {  // two pixels as 16-bit lanes
      __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xFF), 0xFF);
      __m128i x16 = _mm_mullo_epi16(_mm_sub_epi16(full, a), dp);
      __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x16, one), _mm_srli_epi16(x16, 8)), 8);
      return _mm_add_epi16(sp, q);
    };
    for (; x + 4 <= src->w; x += 4) {
      __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * x));
      __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 4 * x));
      __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
      __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < src->w; ++x) {
      const Uint8* sp = s + 4 * x;
      Uint8* dp = d + 4 * x;
      unsigned k = 255u - sp[3];
      for (int i = 0; i < 4; ++i) dp[i] = Uint8(sp[i] + div255(k * dp[i]));
    }
  }
}

}  // namespace

bool Renderer::copyFromCache(const Bitmap& b, const SDL_Rect& src, const SDL_FRect& d, SDL_Color c) {
  // Only offscreen: asking a window's bitmap for its pixels would make again what it let go.
  if (!fastPaths_ || !target_) return false;
  SDL_Surface* pixels = b.surface();
  if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  // SDL's software copy lands on whole pixels, each edge rounded toward zero.
  SDL_Rect out{int(d.x), int(d.y), int(d.w), int(d.h)};
  if (out.w <= 0 || out.h <= 0) return true;
  bool tinted = (c.r & c.g & c.b & c.a) != 255;
  bool scaled = out.w != src.w || out.h != src.h;
  if (!tinted && !scaled) return false;  // a plain copy is already SDL's fast path
  // A clipped stretch samples a different part of the source: only whole copies are cached.
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clipPx_.w > 0) SDL_IntersectRect(&bounds, &clipPx_, &bounds);
  if (!contains(bounds, out)) return false;
  if (c.a == 0) return true;  // blends to the pixels already there
  Uint32 texFormat = 0;
  if (SDL_Texture* t = b.texture(); !t || SDL_QueryTexture(t, &texFormat, nullptr, nullptr, nullptr) != 0) return false;
  if (!tinted && texFormat != SDL_PIXELFORMAT_RGBA32) return false;  // the blit must see the texture's format

  auto& e = copies_[{b.id(), src.x, src.y, src.w, src.h, out.w, out.h}];
  e.lastFrame = frame_;
  ++e.uses;
  // Pixels are kept once drawn a second time: a size seen once (a scale animation) is not.
  auto keep = [&](SurfacePtr& into, SurfacePtr made, int uses) {
    if (uses < 2 || copyBytes_ + bytesOf(made) > kCopyCacheLimit) return made;
    copyBytes_ += bytesOf(made);
    into = std::move(made);
    return SurfacePtr();
  };
  SurfacePtr once;
  if (!e.pixels) {
    SurfacePtr p = Glyphs::makeSurface(out.w, out.h);
    if (!p) return false;
    SDL_Rect from = src;
    if (scaled) {
      if (SDL_SoftStretchLinear(pixels, &from, p.get(), nullptr) != 0) return false;
    } else {
      for (int y = 0; y < src.h; ++y)
        std::copy_n(static_cast<const Uint8*>(pixels->pixels) + (src.y + y) * pixels->pitch + src.x * 4,
                    std::size_t(src.w) * 4, static_cast<Uint8*>(p->pixels) + y * p->pitch);
    }
    once = keep(e.pixels, std::move(p), e.uses);
  }
  SDL_Surface* stretched = once ? once.get() : e.pixels.get();
  SDL_RenderFlush(r_);
  SDL_SetClipRect(target_, nullptr);
  if (!tinted) {
    SDL_SetSurfaceBlendMode(stretched, SDL_BLENDMODE_BLEND);
    SDL_Rect at = out;
    return SDL_BlitSurface(stretched, nullptr, target_, &at) == 0;
  }
  Uint32 key = Uint32(c.r) | Uint32(c.g) << 8 | Uint32(c.b) << 16 | Uint32(c.a) << 24;
  Tinted& t = e.tinted[key];
  t.lastFrame = frame_;
  ++t.uses;
  SurfacePtr tintedOnce;
  if (!t.pixels) {
    SurfacePtr made = tintedCopy(stretched, c);
    if (!made) return false;
    // A colour seen once (a fade), or the tint of pixels not kept, is used once.
    tintedOnce = once ? std::move(made) : keep(t.pixels, std::move(made), t.uses);
  }
  blendPremultiplied(tintedOnce ? tintedOnce.get() : t.pixels.get(), target_, out.x, out.y);
  return true;
}

bool Renderer::fillInSoftware(const SDL_FRect& f, SDL_Color c) {
  if (!target_) return false;
  // The rect SDL's software fill covers: edges rounded toward zero, at least one pixel.
  SDL_Rect r{int(f.x), int(f.y), std::max(int(f.w), 1), std::max(int(f.h), 1)};
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clipPx_.w > 0) SDL_IntersectRect(&bounds, &clipPx_, &bounds);
  if (!SDL_IntersectRect(&r, &bounds, &r)) return true;
  SDL_RenderFlush(r_);
  // SDL's own fill streams past the cache, and the copies drawn next read the pixels back.
  Uint32 px = SDL_MapRGBA(target_->format, c.r, c.g, c.b, c.a);
  for (int y = r.y; y < r.y + r.h; ++y)
    std::fill_n(reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch) + r.x, r.w, px);
  return true;
}

void Renderer::trimCopyCache() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    Stretched& e = it->second;
    for (auto t = e.tinted.begin(); t != e.tinted.end();) {
      if (frame_ - t->second.lastFrame > kUnusedFrames) {
        copyBytes_ -= bytesOf(t->second.pixels);
        t = e.tinted.erase(t);
      } else {
        ++t;
      }
    }
    if (frame_ - e.lastFrame > kUnusedFrames) {
      copyBytes_ -= bytesOf(e.pixels);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ov
