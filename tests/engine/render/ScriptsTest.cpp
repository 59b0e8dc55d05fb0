// Labels in the five scripts the Latin text font lacks (Japanese, Chinese, Korean, Arabic, Hindi)
// are drawn with glyphs, never with the empty box of a missing one, and Arabic and Devanagari are
// shaped (joined letters and conjuncts come out narrower than the letters drawn apart).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/i18n/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace ov;

namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  SDL_LockSurface(a);
  SDL_LockSurface(b);
  bool same = true;
  for (int y = 0; y < a->h && same; ++y)
    same = std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                       std::size_t(a->w) * 4) == 0;
  SDL_UnlockSurface(b);
  SDL_UnlockSurface(a);
  return same;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

int widthOf(const std::string& s, int px) { return Glyphs::measureText(s, px, false).width; }

const char* const kScripts[] = {"Japanese", "Chinese", "Korean", "Arabic", "Hindi"};

TEST(Scripts, LabelsInEveryScriptAreDrawnWithGlyphs) {
  for (const char* script : {"Hani", "Hang", "Arab", "Deva"})
    if (Glyphs::scriptFontPath(script).empty()) GTEST_SKIP() << "no font for " << script << " (scripts/setup installs them)";
  ovtest::TestApp app(ovtest::noScenes());
  std::string error;
  auto table = TermTable::load(std::string(ORCHAVA_DEFAULT_DATA_DIR) + "/i18n/terms.json", &error);
  ASSERT_TRUE(table && table->size() > 0) << error;

  // A code point no font has draws the missing-glyph box.
  const int px = 48;
  SurfacePtr box = Glyphs::renderText("\xCD\xB8", px, Color::white());  // U+0378, unassigned
  ASSERT_TRUE(box);
  ASSERT_TRUE(samePixels(box.get(), Glyphs::renderText("\xCD\xB9", px, Color::white()).get()))
      << "another missing one (U+0379) draws the same box, so a box is recognised";

  Canvas* canvas = ui::createCanvas("Labels");
  std::vector<Text*> labels;
  float y = 400;
  for (const char* lang : kScripts) {
    SCOPED_TRACE(lang);
    bool own = false;
    std::optional<std::string> text = table->text("Vegetable Shop", lang, &own);
    ASSERT_TRUE(text && own) << "the term table has the shop's name in " << lang;
    for (const std::string& c : characters(*text)) {
      if (c == " ") continue;
      SurfacePtr drawn = Glyphs::renderText(c, px, Color::white());
      ASSERT_TRUE(drawn) << c;
      EXPECT_FALSE(samePixels(drawn.get(), box.get())) << "\"" << c << "\" of \"" << *text << "\" is a box";
    }
    auto* t = ovtest::uiBox(lang, canvas->gameObject(), 0, y, 1200, 120)->addComponent<Text>();
    t->text = *text;
    t->fontSize = 64;
    t->color = Color::white();
    labels.push_back(t);
    y -= 200;
  }

  app.frames(1);
  SurfacePtr shot = renderScreen();
  ASSERT_TRUE(shot);
  if (const char* dir = std::getenv("ORCHAVA_TEST_PNG_DIR")) Glyphs::savePng(shot.get(), std::string(dir) + "/scripts.png");
  for (Text* t : labels) {
    Rect r = t->screenRect();
    int ink = 0;
    for (int yy = int(r.y); yy < int(r.yMax()); ++yy)
      for (int xx = int(r.x); xx < int(r.xMax()); ++xx)
        if (ovtest::pixelAt(shot.get(), xx, yy).r > 0.5f) ++ink;
    EXPECT_GT(ink, 500) << t->gameObject()->name << " shows its letters";
  }
}

TEST(Scripts, ArabicAndDevanagariAreShaped) {
  for (const char* script : {"Arab", "Deva"})
    if (Glyphs::scriptFontPath(script).empty()) GTEST_SKIP() << "no font for " << script;
  ovtest::TestApp app(ovtest::noScenes());
  const int px = 48;
  struct Case {
    const char* what;
    std::string joined;
  };
  for (const Case& c : {Case{"an Arabic word joins its letters", "\xD9\x85\xD8\xAA\xD8\xAC\xD8\xB1"},  // متجر
                        Case{"a Devanagari conjunct", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7"}}) {     // क्ष
    SCOPED_TRACE(c.what);
    int apart = 0;
    for (const std::string& ch : characters(c.joined)) apart += widthOf(ch, px);
    EXPECT_LT(widthOf(c.joined, px), apart);
  }
  // Right to left: a number in an Arabic text keeps its digits in order, drawn at the left.
  std::string arabic = "\xD8\xA7\xD9\x84\xD9\x88\xD9\x82\xD8\xAA 15";  // الوقت 15
  SurfacePtr whole = Glyphs::renderText(arabic, px, Color::white());
  SurfacePtr digits = Glyphs::renderText("\xD8\xA7 15", px, Color::white());  // ا 15: the same digits at the left
  ASSERT_TRUE(whole && digits);
  int w15 = widthOf("15", px);
  SDL_Rect left{0, 0, w15, whole->h};
  SurfacePtr a = Glyphs::makeSurface(w15, whole->h), b = Glyphs::makeSurface(w15, digits->h);
  SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
  SDL_SetSurfaceBlendMode(digits.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(whole.get(), &left, a.get(), nullptr);
  SDL_BlitSurface(digits.get(), &left, b.get(), nullptr);
  EXPECT_TRUE(samePixels(a.get(), b.get())) << "the number is the leftmost part of the line";
}

}  // namespace
