#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Glyphs.h"

using namespace ov;

namespace {

// Counts the pixels of a surface whose colour passes `keep(r, g, b, a)`.
template <class Keep>
int countPixels(SDL_Surface* s, Keep keep) {
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x], s->format, &r, &g, &b, &a);
      if (keep(r, g, b, a)) ++n;
    }
  SDL_UnlockSurface(s);
  return n;
}

// Counts pixels that are not transparent.
int inked(SDL_Surface* s) {
  return countPixels(s, [](Uint8, Uint8, Uint8, Uint8 a) { return a > 0; });
}

TEST(Glyphs, EmojiAndTextRenderToColouredPixels) {
  auto tomato = Glyphs::renderEmoji("\xF0\x9F\x8D\x85", 64);  // tomato
  ASSERT_TRUE(tomato);
  EXPECT_EQ(tomato->w, 64);
  EXPECT_GT(inked(tomato.get()), 64 * 64 / 4);
  auto text = Glyphs::renderText("Play", 32, Color::white(), true);
  ASSERT_TRUE(text);
  EXPECT_GT(inked(text.get()), 50);
  EXPECT_FALSE(Glyphs::renderText("", 32, Color::white()));
  auto png = Glyphs::encodePng(tomato.get());
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}

// A text's pixels, size and line metrics as bytes, to compare two drawings exactly.
std::string drawn(const std::string& text, int px, bool bold) {
  auto s = Glyphs::renderText(text, px, Color::rgb8(20, 120, 240), bold);
  TTF_Font* f = Glyphs::textFont(px, bold);
  Glyphs::Extent e = Glyphs::measureText(text, px, bold);
  std::string out = std::to_string(e.width) + "/" + std::to_string(e.above) + "/" + std::to_string(e.below) + "/" +
                    std::to_string(f ? TTF_FontLineSkip(f) : -1) + "/" + std::to_string(f ? TTF_FontHeight(f) : -1);
  if (!s) return out + " none";
  out += "/" + std::to_string(s->w) + "x" + std::to_string(s->h) + ":";
  for (int y = 0; y < s->h; ++y) out.append(static_cast<const char*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
  return out;
}

// Every size shares one face per font file: a text comes out the same whatever sizes were
// drawn or measured before it, in each script's font and drawn bold.
TEST(Glyphs, ATextIsTheSameWhateverSizesCameBefore) {
  const std::vector<std::string> texts = {"Orchava 123", "\xE8\x94\xAC\xE8\x8F\x9C shop",
                                          "\xD8\xB3\xD9\x88\xD9\x82 12",
                                          "\xE0\xA4\xA6\xE0\xA5\x81\xE0\xA4\x95\xE0\xA4\xBE\xE0\xA4\xA8"};
  for (const std::string& t : texts)
    for (bool bold : {false, true}) {
      SCOPED_TRACE(t + (bold ? " bold" : ""));
      Glyphs::shutdown();
      const std::string fresh = drawn(t, 24, bold);
      for (int other : {40, 11, 24, 73}) {
        drawn(t, other, !bold);
        drawn(t, other, bold);
      }
      EXPECT_EQ(drawn(t, 24, bold), fresh);
      Glyphs::measureText(t, 57, bold);
      EXPECT_EQ(drawn(t, 24, bold), fresh) << "after a measure at another size";
    }
}

// A picture is drawn over a new surface: one that reuses the memory of an opaque one just let go
// still starts fully transparent, small (heap) or screen-sized (mapped).
TEST(Glyphs, ANewSurfaceIsTransparentOverMemoryJustLetGo) {
  for (auto [w, h] : {std::pair{3, 2}, std::pair{128, 128}, std::pair{1920, 1080}}) {
    for (int round = 0; round < 2; ++round) {
      SurfacePtr s = Glyphs::makeSurface(w, h);
      ASSERT_TRUE(s);
      EXPECT_EQ(s->w, w);
      EXPECT_EQ(s->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
      EXPECT_EQ(inked(s.get()), 0) << w << "x" << h << ", round " << round;
      std::memset(s->pixels, 0xff, std::size_t(s->pitch) * std::size_t(s->h));
    }
  }
}

}  // namespace

namespace {
// The pixels of a surface that are coloured rather than grey (an emoji's own colours).
int coloured(SDL_Surface* s) {
  return countPixels(s, [](Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return a > 128 && std::max({r, g, b}) - std::min({r, g, b}) > 60;
  });
}
}  // namespace

// A picture character no text font has (a coin, a gem) is drawn in its colours from the emoji
// font, a line high, rather than as the missing-glyph box; its selector adds nothing.
TEST(Glyphs, APictureCharacterInATextIsDrawnFromTheEmojiFont) {
  if (!Glyphs::hasEmojiFont()) GTEST_SKIP() << "no emoji font";
  const std::string coin = "\xF0\x9F\xAA\x99", box = "\xEF\xBF\xBF";  // a coin; a character no font has
  auto withCoin = Glyphs::renderText("200 " + coin, 40, Color::white(), true);
  auto withBox = Glyphs::renderText("200 " + box, 40, Color::white(), true);
  ASSERT_TRUE(withCoin && withBox);
  EXPECT_GT(coloured(withCoin.get()), 200);
  EXPECT_EQ(coloured(withBox.get()), 0);
  TTF_Font* f = Glyphs::textFont(40, true);
  int line = TTF_FontHeight(f);
  EXPECT_EQ(withCoin->h, line);
  int coinWidth = Glyphs::measureText("200 " + coin, 40, true).width - Glyphs::measureText("200 ", 40, true).width;
  EXPECT_GT(coinWidth, line / 2);
  EXPECT_LT(coinWidth, line * 2);
  EXPECT_EQ(Glyphs::measureText("\xE2\x96\xB6\xEF\xB8\x8F", 40, true).width, Glyphs::measureText("\xE2\x96\xB6", 40, true).width);
}
