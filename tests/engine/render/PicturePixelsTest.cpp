// A window's pictures let their pixels go once its textures hold them, and give the very same
// pixels back when something reads them later (a screenshot drawn offscreen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentPackage.h"
#include "engine/content/PackageWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Sqlite.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "HiddenWindow.h"
#include "../ui/UiTestSupport.h"

using namespace ov;

namespace {

using ovtest::bytesOf;
using ovtest::HiddenWindow;

// A picture with every pixel its own, half transparent in places, as PNG bytes.
std::shared_ptr<const std::vector<unsigned char>> picturePng() {
  auto s = Glyphs::makeSurface(37, 23);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
      p[0] = Uint8(x * 7), p[1] = Uint8(y * 11), p[2] = Uint8(x * y), p[3] = Uint8(x % 3 ? 255 : 90 + y);
    }
  return std::make_shared<const std::vector<unsigned char>>(Glyphs::encodePng(s.get()));
}

TEST(PicturePixels, AWindowLetsThemGoAndAScreenshotStillShowsTheSamePixels) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  SpriteRef picture = Sprites::decodePng("Picture", picturePng());
  ASSERT_TRUE(picture);
  const std::string decoded = bytesOf(picture->bitmap->surface());
  ovtest::uiImage("Picture", c->gameObject(), -300, 100, 370, 230)->sprite = picture;
  // A generated panel, drawn in nine slices.
  Image* panel = ovtest::uiImage("Panel", c->gameObject(), 300, -100, 401, 121, Color::rgb8(30, 140, 230));
  panel->sprite = Sprites::roundedPanel(90, 90, 30);
  panel->type = ImageType::Sliced;
  const std::string before = bytesOf(renderScreen().get());
  ASSERT_FALSE(before.empty());

  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  for (int frame = 0; frame < 2; ++frame) {
    w.renderer->drawFrame();
    EXPECT_FALSE(picture->bitmap->holdsPixels()) << "a decoded picture, frame " << frame;
    EXPECT_FALSE(panel->sprite->bitmap->holdsPixels()) << "a generated panel, frame " << frame;
  }
  EXPECT_EQ(bytesOf(renderScreen().get()), before) << "the pixels got back are the ones let go";
  EXPECT_EQ(bytesOf(picture->bitmap->surface()), decoded);
  w.renderer->drawFrame();
  EXPECT_FALSE(picture->bitmap->holdsPixels()) << "let go again once the window draws it";

  // Decoded while the window is there, a picture goes to its texture at once.
  SpriteRef later = Sprites::decodePng("Later", picturePng());
  ASSERT_TRUE(later);
  EXPECT_FALSE(later->bitmap->holdsPixels());
  EXPECT_EQ(bytesOf(later->bitmap->surface()), decoded);
}

// Asked for under a window, a package's picture waits for its first draw to be decoded and
// uploaded (a floor asks for every station's pictures, most not shown); it draws the pixels of
// the picture decoded at once, and bytes with a picture's header but no picture still give none.
TEST(PicturePixels, APackagePictureUnderAWindowIsMadeAtItsFirstDrawTheSame) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  auto png = picturePng();
  const std::string path = app.dataDir() + "/pictures.ovpack";
  {
    PackageWriter w(path, "pictures", "1.0");
    w.addSprite("Picture", *png);
    w.finish();
  }
  sql::Database(path, false)
      .exec("INSERT INTO sprites VALUES('Liar', x'89504e470d0a1a0a0000000d494844520000000400000004080600000000000000', "
            "100, 0.5, 0.5)");

  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  Image* shown = ovtest::uiImage("Shown", c->gameObject(), 0, 0, 740, 460);
  auto windowPixels = [&](SpriteRef s) {
    shown->sprite = std::move(s);
    w.renderer->drawFrame();
    return bytesOf(w.renderer->readPixels().get());
  };
  const std::string atOnce = windowPixels(Sprites::decodePng("AtOnce", png));
  ASSERT_NE(atOnce, windowPixels(nullptr)) << "the picture shows in the window";

  auto p = ContentPackage::open(path);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->sprite("Liar"));
  SpriteRef picture = p->sprite("Picture");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->rect.w, 37);
  EXPECT_EQ(picture->rect.h, 23);
  EXPECT_FALSE(picture->bitmap->holdsPixels()) << "nothing decoded kept before a draw";
  EXPECT_EQ(windowPixels(picture), atOnce);
  EXPECT_FALSE(picture->bitmap->holdsPixels()) << "its texture holds them once drawn";
  EXPECT_EQ(bytesOf(picture->bitmap->surface()), bytesOf(Sprites::decodePng("Again", png)->bitmap->surface()));
}

// The package pictures a window's frame draws for the first time are decoded side by side before
// it draws them: each shows its own pixels, as drawn one at a time, and one whose bytes hold
// whole chunks but no readable picture draws nothing without keeping the others from showing.
TEST(PicturePixels, AFramesNewPackagePicturesAreDecodedTogetherEachToItsOwnImage) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  // Pictures of different sizes and colours: one decoded into another's image would show.
  auto pictureOf = [](int w, int h, Uint8 red) {
    auto s = Glyphs::makeSurface(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + 4 * x;
        p[0] = red, p[1] = Uint8(x * 5), p[2] = Uint8(y * 9), p[3] = 255;
      }
    return Glyphs::encodePng(s.get());
  };
  const std::string path = app.dataDir() + "/many.ovpack";
  constexpr int kPictures = 9;
  {
    PackageWriter w(path, "many", "1.0");
    for (int i = 0; i < kPictures; ++i) w.addSprite("P" + std::to_string(i), pictureOf(20 + i * 3, 30 - i, Uint8(i * 28)));
    // Whole chunks around image data that inflates to nothing.
    std::vector<unsigned char> broken = pictureOf(16, 16, 0);
    auto idat = std::search(broken.begin(), broken.end(), std::begin("IDAT"), std::end("IDAT") - 1);
    ASSERT_NE(idat, broken.end());
    const std::size_t at = std::size_t(idat - broken.begin()) + 4;
    for (std::size_t i = at; i < at + 8; ++i) broken[i] = 0xff;
    std::uint32_t crc = 0xffffffffu;
    const std::size_t len = std::size_t(broken[at - 8]) << 24 | std::size_t(broken[at - 7]) << 16 |
                            std::size_t(broken[at - 6]) << 8 | broken[at - 5];
    for (std::size_t i = at - 4; i < at + len; ++i) {
      crc ^= broken[i];
      for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xffffffffu;
    for (int k = 0; k < 4; ++k) broken[at + len + std::size_t(k)] = Uint8(crc >> (24 - 8 * k));
    w.addSprite("Broken", broken);
    w.finish();
  }
  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  auto p = ContentPackage::open(path);
  ASSERT_TRUE(p);
  std::vector<Image*> images;
  for (int i = 0; i <= kPictures; ++i) {
    images.push_back(ovtest::uiImage("I" + std::to_string(i), c->gameObject(), -800 + i * 170, 0, 150, 150));
    images.back()->sprite = p->sprite(i < kPictures ? "P" + std::to_string(i) : "Broken");
    ASSERT_TRUE(images.back()->sprite) << i << ": whole chunks give a picture to draw";
    EXPECT_FALSE(images.back()->sprite->bitmap->holdsPixels()) << i << ": nothing decoded before a frame draws it";
  }
  // One at a time: each picture decoded by its own first draw.
  std::string oneByOne;
  {
    auto q = ContentPackage::open(path);
    std::vector<SpriteRef> held;
    for (int i = 0; i <= kPictures; ++i) {
      held.push_back(images[std::size_t(i)]->sprite);
      images[std::size_t(i)]->sprite = q->sprite(i < kPictures ? "P" + std::to_string(i) : "Broken");
    }
    w.renderer->drawFrame();
    oneByOne = bytesOf(w.renderer->readPixels().get());
    for (int i = 0; i <= kPictures; ++i) images[std::size_t(i)]->sprite = held[std::size_t(i)];
  }
  w.renderer->skipStillFrames(true);
  w.renderer->drawChanged();
  EXPECT_EQ(bytesOf(w.renderer->readPixels().get()), oneByOne) << "each picture in its own image";
  for (int i = 0; i < kPictures; ++i) {
    EXPECT_TRUE(images[std::size_t(i)]->sprite->bitmap->holdsTexture()) << i;
    EXPECT_FALSE(images[std::size_t(i)]->sprite->bitmap->holdsPixels()) << i << ": its texture holds them";
  }
  EXPECT_FALSE(images.back()->sprite->bitmap->holdsTexture()) << "the unreadable one draws nothing";
  EXPECT_FALSE(images.back()->sprite->bitmap->makesAnywhere()) << "and is not decoded again at the next frame";
}

// A window lets go the textures it has not drawn for two seconds (a view left); a picture
// drawn again is made again, pixel for pixel, and one drawn all along keeps its texture.
TEST(PicturePixels, AWindowLetsGoTexturesItStoppedDrawingAndMakesThemAgainTheSame) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  Image* decoded = ovtest::uiImage("Picture", c->gameObject(), -300, 100, 370, 230);
  Image* panel = ovtest::uiImage("Panel", c->gameObject(), 300, -100, 401, 121, Color::rgb8(30, 140, 230));
  Image* kept = ovtest::uiImage("Kept", c->gameObject(), 0, 300, 300, 100);
  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  decoded->sprite = Sprites::decodePng("Picture", picturePng());
  ASSERT_TRUE(decoded->sprite);
  panel->sprite = Sprites::roundedPanel(90, 90, 30);
  panel->type = ImageType::Sliced;
  kept->sprite = Sprites::roundedPanel(60, 60, 12, Color::rgb8(240, 200, 40));
  ASSERT_TRUE(panel->sprite->slicedSource) << "a window draws the sliced panel from its small picture";
  auto window = [&] {
    w.renderer->drawFrame();
    return bytesOf(w.renderer->readPixels().get());
  };
  const std::string shown = window();
  ASSERT_FALSE(shown.empty());

  struct Hidden { const char* what; GameObject* go; const Bitmap* bitmap; };
  const Hidden views[] = {{"a decoded picture", decoded->gameObject(), decoded->sprite->bitmap.get()},
                          {"a generated panel", panel->gameObject(), panel->sprite->slicedSource->bitmap.get()}};
  for (const Hidden& v : views) v.go->setActive(false);
  int frames = 0;
  while (frames < 60 && views[0].bitmap->holdsTexture()) ++frames, w.renderer->drawFrame();
  EXPECT_TRUE(views[0].bitmap->holdsTexture()) << "kept through a second unseen";
  while (frames < 300 && views[0].bitmap->holdsTexture()) ++frames, w.renderer->drawFrame();
  for (const Hidden& v : views) EXPECT_FALSE(v.bitmap->holdsTexture()) << v.what << " after " << frames << " frames";
  EXPECT_TRUE(kept->sprite->bitmap->holdsTexture()) << "drawn every frame";

  for (const Hidden& v : views) v.go->setActive(true);
  EXPECT_EQ(window(), shown) << "made again, the same pixels";
  for (const Hidden& v : views) {
    EXPECT_TRUE(v.bitmap->holdsTexture()) << v.what;
    EXPECT_FALSE(v.bitmap->holdsPixels()) << v.what << ": its pixels let go again";
  }
}

// The grey copy of a locked item is made from the picture's own maker: drawn in a window,
// neither it nor the picture keeps pixels beside its texture, and it shows what the grey of
// pixels at hand shows.
TEST(PicturePixels, AGreyCopyInAWindowKeepsNoPixelsAndShowsTheSameGrey) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  Image* locked = ovtest::uiImage("Locked", c->gameObject(), 0, 0, 740, 460);
  locked->grayscale = 1;
  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  auto window = [&](SpriteRef s) {
    locked->sprite = std::move(s);
    w.renderer->drawFrame();
    return bytesOf(w.renderer->readPixels().get());
  };
  SpriteRef held = Sprite::fromSurface("Held", Glyphs::decodeImage(picturePng()->data(), picturePng()->size()));
  ASSERT_TRUE(held);
  const std::string grey = window(held);
  SpriteRef picture = Sprites::decodePng("Picture", picturePng());
  SpriteRef emoji = Sprites::emoji("\xF0\x9F\x8D\x8E");
  struct Made { const char* what; SpriteRef sprite; };
  for (const Made& m : {Made{"a decoded picture", picture}, Made{"a generated emoji", emoji}}) {
    if (!m.sprite) continue;  // no emoji font here
    const std::string shown = window(m.sprite);
    EXPECT_FALSE(m.sprite->bitmap->holdsPixels()) << m.what;
    ASSERT_TRUE(m.sprite->grayscale()) << m.what;
    EXPECT_FALSE(m.sprite->grayscale()->bitmap->holdsPixels()) << m.what << "'s grey copy";
    if (m.sprite == picture) EXPECT_EQ(shown, grey);
  }
}

// A window draws a sliced rounded panel from a small picture of its corners, one for every size
// of a radius and colour, and shows what the whole picture shows (within the blend of one
// pixel where a stretched middle meets its corner).
TEST(PicturePixels, AWindowDrawsSlicedPanelsFromOneSmallPictureTheSame) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject::create("Cam")->addComponent<Camera>()->backgroundColor = Color::rgb8(10, 20, 30);
  Canvas* c = ui::createCanvas("C");
  HiddenWindow w;
  if (!w.renderer) GTEST_SKIP() << "no window renderer: " << SDL_GetError();
  EXPECT_EQ(Sprites::roundedPanel(90, 90, 30)->slicedSource, Sprites::roundedPanel(400, 120, 30)->slicedSource);
  EXPECT_FALSE(Sprites::roundedPanel(40, 40, 20)->slicedSource) << "no smaller picture to make";

  struct Case { int w, h, radius; float dstW, dstH; Color color; };
  const Case cases[] = {
      {90, 90, 30, 1601, 481, Color::rgb8(30, 140, 230)},        // stretched far
      {400, 60, 30, 900, 60, Color::white()},                    // a bar, stretched one way
      {200, 160, 22, 150, 110, Color::rgb8(240, 200, 40, 200)},  // drawn smaller, half clear
      {64, 300, 16, 93, 1000, Color::rgb8(200, 90, 60)},         // tall
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " r" << k.radius << " drawn " << k.dstW << "x" << k.dstH);
    Image* img = ovtest::uiImage("Panel", c->gameObject(), 30, -20, k.dstW, k.dstH);
    img->type = ImageType::Sliced;
    SpriteRef small = Sprites::roundedPanel(k.w, k.h, k.radius, k.color);
    ASSERT_TRUE(small->slicedSource);
    auto whole = std::make_shared<Sprite>(*small);
    whole->slicedSource = nullptr;
    auto window = [&](SpriteRef s) {
      img->sprite = std::move(s);
      w.renderer->drawFrame();
      auto px = w.renderer->readPixels();
      return bytesOf(px.get());
    };
    const std::string expected = window(whole), got = window(small);
    ASSERT_EQ(got.size(), expected.size());
    int worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
      worst = std::max(worst, std::abs(int(Uint8(got[i])) - int(Uint8(expected[i]))));
    EXPECT_LE(worst, 4);
    EXPECT_NE(expected, window(nullptr)) << "the panel shows";
    EXPECT_TRUE(small->slicedSource->bitmap->holdsTexture());
    img->gameObject()->setActive(false);
  }
}

}  // namespace
