// The home screen's opening intro: the block's timeline on the real home screen (in, the logo's
// pieces, out, the sky's fade, the welcome once and the intro hidden), the welcome opening the
// language panel, and in a bare scene an empty logo list, a cloud, and an intro with no home
// screen to welcome to.
#include "../home/HomeTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/effects/HomeIntro.h"
#include "game/home/HomePrompts.h"
#include "game/shell/SceneRoles.h"

namespace {

using orchava::SkyAnimation;

struct WelcomeSpy final : orchava::shell::HomeWelcome {
  int calls = 0;
  void enableWelcome() override { ++calls; }
};

class HomeIntroTest : public hometest::HomeTest {
 protected:
  ov::GameObject* intro() const { return home()->uiCanvas->find("Intro"); }
  SkyAnimation* block() const { return intro()->find("SkyLogo")->getComponent<SkyAnimation>(); }
  float skyAlpha() const { return intro()->find("IntroSky")->getComponent<ov::Image>()->color.a; }
  // Runs to this frame counted from the home screen's load.
  void toFrame(int frame) {
    app->frames(frame - frame_);
    frame_ = frame;
  }
  int frame_ = 0;
};

TEST_F(HomeIntroTest, TheBlockDropsInPopsItsPiecesLeavesAndTheSkyFadesIntoOneWelcome) {
  ASSERT_TRUE(loadHome());
  WelcomeSpy spy;
  home()->gameObject()->getComponent<orchava::shell::SceneRoles>()->welcome = &spy;
  SkyAnimation* b = block();
  ASSERT_EQ(b->logoElements.size(), 8u);
  auto pieceScale = [&](int i) { return b->logoElements[std::size_t(i)]->localScale.x; };
  auto blockY = [&] { return b->gameObject()->localPosition.y; };

  struct Point {
    int frame;  // at 60 a second
    const char* what;
    std::function<bool()> holds;
  };
  const std::vector<Point> points = {
      {32, "in at its middle point by 0.5 s", [&] { return std::abs(blockY() - b->midPoint.y) < 0.5f; }},
      {46, "the first piece not yet begun at 0.77 s", [&] { return pieceScale(0) == 0; }},
      {62, "the first piece whole by 1.0 s, the second not begun", [&] { return pieceScale(0) == 1 && pieceScale(1) == 0; }},
      {80, "the second whole by 1.3 s, the third not begun", [&] { return pieceScale(1) == 1 && pieceScale(2) == 0; }},
      {90, "the third under way at 1.5 s", [&] { return pieceScale(2) > 0 && pieceScale(2) < 1; }},
      {238, "still in place at 3.97 s", [&] { return std::abs(blockY() - b->midPoint.y) < 0.5f; }},
      {302, "out at its end point by 5.0 s", [&] { return std::abs(blockY() - b->endPoint.y) < 0.5f; }},
      {328, "the sky whole at 5.47 s", [&] { return skyAlpha() == 1; }},
      {340, "the sky fading at 5.67 s", [&] { return skyAlpha() < 1 && skyAlpha() > 0.8f; }},
      {500, "the intro there at 8.33 s, no welcome yet", [&] { return ov::shown(intro()) && spy.calls == 0; }},
      {512, "the intro gone by 8.53 s, welcomed once", [&] { return !ov::shown(intro()) && spy.calls == 1; }},
      {1200, "and no second welcome", [&] { return spy.calls == 1; }},
  };
  for (const Point& p : points) {
    toFrame(p.frame);
    EXPECT_TRUE(p.holds()) << p.what;
  }
}

TEST_F(HomeIntroTest, ItsEndOpensTheLanguageWelcomeOfAFirstStart) {
  ASSERT_TRUE(enterHome());  // the first launch finishes its welcome at once
  ASSERT_TRUE(loadHome());
  setPref("Welcome", 0);
  auto* prompts = home()->gameObject()->getComponent<orchava::HomePrompts>();
  app->frames(500);
  EXPECT_FALSE(ov::shown(prompts->languagePanel)) << "not before the intro ends";
  app->frames(20);
  EXPECT_TRUE(ov::shown(prompts->languagePanel));
}

// A bare intro: a sky, a cloud and a block with the given pieces under one parent.
struct BareIntro {
  ov::GameObject* parent;
  SkyAnimation* block;
  SkyAnimation* cloud;
  ov::Image* sky;
  ov::Image* cloudImage;
};
BareIntro bareIntro(int pieces, bool withBlock = true) {
  ov::Canvas* canvas = ov::ui::createCanvas("Canvas");
  BareIntro out{};
  out.parent = ov::ui::create("Intro", canvas->gameObject());
  out.parent->setActive(false);  // set up first: each part starts when it is enabled
  out.sky = ov::ui::create("Sky", out.parent)->addComponent<ov::Image>();
  ov::GameObject* cloudObject = ov::ui::create("Cloud", out.parent);
  out.cloudImage = cloudObject->addComponent<ov::Image>();
  out.cloud = cloudObject->addComponent<SkyAnimation>();
  out.cloud->isCloud = true;
  out.cloud->sky = out.sky->gameObject();
  out.cloud->midPoint = {100, 0, 0};
  out.cloud->endPoint = {-100, 0, 0};
  if (!withBlock) {
    out.parent->setActive(true);
    return out;
  }
  ov::GameObject* blockObject = ov::ui::create("Block", out.parent);
  blockObject->localPosition = {0, 500, 0};
  out.block = blockObject->addComponent<SkyAnimation>();
  out.block->sky = out.sky->gameObject();
  out.block->endPoint = {0, 900, 0};
  for (int i = 0; i < pieces; ++i) {
    ov::GameObject* piece = ov::ui::create("Piece", blockObject);
    piece->localScale = {0, 0, 0};
    out.block->logoElements.push_back(piece);
  }
  out.parent->setActive(true);
  return out;
}

// The frame of the welcome in a bare intro, counted from its making (0: none within 700).
int welcomeFrame(ovtest::TestApp& app, WelcomeSpy& spy) {
  for (int f = 1; f <= 700; ++f) {
    app.frames(1);
    if (spy.calls) return f;
  }
  return 0;
}

TEST(HomeIntroBareTest, NoPiecesChangeNothingOfTheBlocksTimeAndACloudNeverWelcomesNorFades) {
  int frames[2] = {};
  for (int pieces : {0, 3}) {
    SCOPED_TRACE(pieces);
    ovtest::TestApp app{[](ov::Engine&) {}};
    WelcomeSpy spy;
    ov::GameObject::create("Roles")->addComponent<orchava::shell::SceneRoles>()->welcome = &spy;
    BareIntro intro = bareIntro(pieces);
    frames[pieces ? 1 : 0] = welcomeFrame(app, spy);
    EXPECT_EQ(spy.calls, 1);
    EXPECT_FALSE(ov::shown(intro.parent));
    EXPECT_FALSE(intro.cloud->welcomed());
    EXPECT_EQ(intro.cloudImage->color.a, 1) << "a cloud fades nothing of its own";
    EXPECT_NEAR(intro.cloud->gameObject()->localPosition.x, -100, 0.01) << "the cloud went on to its end point";
  }
  EXPECT_GT(frames[0], 500);
  EXPECT_EQ(frames[0], frames[1]);

  // A lone cloud's whole course: in, the pause, out, and nothing after.
  ovtest::TestApp app{[](ov::Engine&) {}};
  WelcomeSpy spy;
  ov::GameObject::create("Roles")->addComponent<orchava::shell::SceneRoles>()->welcome = &spy;
  BareIntro intro = bareIntro(0, false);
  app.frames(50);
  EXPECT_NEAR(intro.cloud->gameObject()->localPosition.x, 100, 0.01) << "in by 0.8 s";
  app.frames(600);
  EXPECT_EQ(spy.calls, 0);
  EXPECT_EQ(intro.sky->color.a, 1);
  EXPECT_TRUE(ov::shown(intro.parent));
}

TEST(HomeIntroBareTest, WithoutAHomeScreenItsEndOnlyHides) {
  ovtest::TestApp app{[](ov::Engine&) {}};
  BareIntro intro = bareIntro(2);
  app.frames(520);
  EXPECT_FALSE(ov::shown(intro.parent));
  EXPECT_TRUE(intro.block->welcomed());
}

TEST_F(HomeIntroTest, TheHelpCharactersFigureJumpsIntoPlaceWhenShown) {
  ASSERT_TRUE(enterHome());  // a first launch shows the help character at once
  ov::GameObject* figure = home()->helpCahracter->find("Figure");
  ASSERT_TRUE(ov::shown(figure));
  app->runFor(0.5);
  EXPECT_NEAR(figure->localPosition.y, -400, 0.01);
  home()->helpCahracter->setActive(false);
  EXPECT_NEAR(figure->localPosition.y, -470, 0.01) << "back below its place when hidden";
}

}  // namespace
