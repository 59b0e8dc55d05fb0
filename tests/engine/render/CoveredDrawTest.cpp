// A plain opaque fill over the whole screen (the terms page of a first start) hides everything
// drawn before it, so nothing under it is drawn; anything less than that leaves what is under it
// drawn as before.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;
using ovtest::uiImage;

namespace {

// One row of the table at the end of the file. The first six fields shape the cover, and hides is
// the outcome expected of the renderer for that shape.
struct CoverCase {
  std::string what;
  float width, height, alpha, angle;
  bool plainFill;  // a white square tinted, not a picture with see-through pixels
  bool clippedByMask;
  bool hides;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words in a failure
// instead of the struct's raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

class CoveredDraw : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoveredDraw, OnlyAWholeOpaqueFillKeepsWhatIsUnderItUndrawn) {
  const CoverCase& k = GetParam();
  ovtest::TestApp app(ovtest::noScenes());
  auto renderer = Renderer::offscreen();
  ASSERT_TRUE(renderer);
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(40, 60, 200);
  Canvas* below = ui::createCanvas("Below", 0);
  Image* under = uiImage("Under", below->gameObject(), 100, 50, 300, 300);
  // Equal arguments give the same shared sprite, so the three circles take different diameters
  // (77, 79, 81). With one shared bitmap, drawing Over would give Under a texture too and the
  // checks below could not tell them apart.
  under->sprite = Sprites::circle(77, Color::rgb8(200, 120, 30));
  Canvas* above = ui::createCanvas("Above", 10);
  // Under the cover in its own canvas as well.
  Image* before = uiImage("Before", above->gameObject(), -300, 0, 200, 200);
  before->sprite = Sprites::circle(79, Color::rgb8(20, 160, 30));
  GameObject* parent = above->gameObject();
  // The window is as large as the screen, so the mask cuts nothing off the cover, yet a cover
  // inside it is still expected to hide nothing.
  if (k.clippedByMask) {
    parent = ovtest::uiBox("Window", parent, 0, 0, 1920, 1080);
    parent->addComponent<Image>()->sprite = nullptr;
    parent->addComponent<Mask>();
  }
  Image* cover = uiImage("Cover", parent, 0, 0, k.width, k.height, Color::rgb8(250, 236, 205));
  // Replaces the alpha of the tint given above, so the table alone decides how opaque the cover
  // is.
  cover->color.a = k.alpha;
  if (!k.plainFill) cover->sprite = Sprites::roundedPanel(200, 200, 40);
  cover->gameObject()->localRotation = k.angle;
  Image* over = uiImage("Over", above->gameObject(), 0, 200, 100, 100);
  over->sprite = Sprites::circle(81, Color::rgb8(30, 30, 200));

  renderer->drawFrame();
  // A picture gets its texture when it is first drawn, so after this single frame holding one
  // tells whether it was drawn.
  EXPECT_EQ(under->sprite->bitmap->holdsTexture(), !k.hides) << k.what << ": the lower canvas";
  EXPECT_EQ(before->sprite->bitmap->holdsTexture(), !k.hides) << k.what << ": before it in its canvas";
  EXPECT_TRUE(over->sprite->bitmap->holdsTexture()) << k.what << ": what is drawn over the cover";
  SurfacePtr shot = renderer->readPixels();
  ASSERT_TRUE(shot);
  if (k.hides) {
    // Far from Over, which sits near the middle of the screen, so only the cover can give this
    // pixel its colour.
    Color c = ovtest::pixelAt(shot.get(), 60, 60);
    EXPECT_EQ(Color::rgb8(250, 236, 205), c) << k.what << ": the cover's colour in a corner";
  }
}

// The first two covers hide what is under them; each later one departs from the first in one
// respect. At 1919 wide and centred, the cover runs from 0.5 to 1919.5 and leaves half a pixel
// open at either side.
INSTANTIATE_TEST_SUITE_P(
    Covers, CoveredDraw,
    ::testing::Values(CoverCase{"the whole screen, opaque", 1920, 1080, 1, 0, true, false, true},
                      CoverCase{"larger than the screen", 2400, 1400, 1, 0, true, false, true},
                      CoverCase{"one pixel short", 1919, 1080, 1, 0, true, false, false},
                      CoverCase{"all but opaque", 1920, 1080, 0.99f, 0, true, false, false},
                      CoverCase{"turned", 1920, 1080, 1, 2, true, false, false},
                      CoverCase{"a picture with see-through corners", 1920, 1080, 1, 0, false, false, false},
                      CoverCase{"inside a mask", 1920, 1080, 1, 0, true, true, false}),
    [](const ::testing::TestParamInfo<CoverCase>& i) {
      // Test names may hold only letters, digits and underscores and must differ within the suite:
      // "one pixel short" becomes one_pixel_short. The cast matters because isalnum is undefined
      // for negative char values.
      std::string n;
      for (char ch : i.param.what) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

}  // namespace
