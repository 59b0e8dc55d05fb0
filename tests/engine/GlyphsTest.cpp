#include <gtest/gtest.h>

#include "engine/render/Glyphs.h"

using namespace ov;

namespace {

// Counts pixels that are not transparent.
int inked(SDL_Surface* s) {
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x], s->format, &r, &g, &b, &a);
      if (a > 0) ++n;
    }
  SDL_UnlockSurface(s);
  return n;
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

}  // namespace
