#include <gtest/gtest.h>

#include "engine/input/Simulate.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "UiTestSupport.h"

using namespace ov;
using ovtest::uiBox;
using ovtest::uiImage;

namespace {

TEST(RichText, ColourMarkup) {
  Color base = Color::white();
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Color red = Color::rgb8(255, 0, 0), green = Color::rgb8(0, 128, 0);
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"<color=red>5</color> coins", {{"5", red}, {" coins", base}}},
      {"Get <color=#00FF00>10</color>!", {{"Get ", base}, {"10", Color::rgb8(0, 255, 0)}, {"!", base}}},
      {"<color=#FF000080>x</color>", {{"x", Color::rgb8(255, 0, 0, 128)}}},
      {"<color=\"green\">a<color=red>b</color>c</color>", {{"a", green}, {"b", red}, {"c", green}}},
      {"<b>Bold</b> text", {{"Bold", base, true}, {" text", base}}},
      // Broken or unknown markup shows as written.
      {"<color=nope>x</color>", {{"<color=nope>x</color>", base}}},
      {"a < b > c", {{"a < b > c", base}}},
      {"<color=red>open", {{"open", red}}},
      {"3 </color> 4", {{"3 </color> 4", base}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::parse(c.text, base), c.runs) << c.text;
  EXPECT_EQ(RichText::strip("Level <color=red>5</color> of <b>10</b>"), "Level 5 of 10");
  Color out;
  EXPECT_TRUE(RichText::parseColor("#336699", out));
  EXPECT_EQ(out, Color::rgb8(0x33, 0x66, 0x99));
  EXPECT_FALSE(RichText::parseColor("#3366", out));
  EXPECT_FALSE(RichText::parseColor("#GG0000", out));
}

TEST(RichText, LinksUnderThePointer) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  auto* t = uiBox("Consent", c->gameObject(), 0, 0, 1400, 100)->addComponent<Text>();
  t->fontSize = 40;
  t->text = "Read the <link=\"https://example.org/terms\">terms</link> and <link=privacy>privacy policy</link>.";
  EXPECT_EQ(t->plainText(), "Read the terms and privacy policy.");
  // Sweeping across the line meets the two links in order, with plain text around them.
  std::vector<std::string> seen;
  for (float x = 260; x < 1660; x += 2) {
    std::string id = t->linkAt({x, 540});
    if (seen.empty() || seen.back() != id) seen.push_back(id);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "https://example.org/terms", "", "privacy", ""}));
  EXPECT_EQ(t->linkAt({960, 700}), "");  // above the line
}

TEST(RichText, TermsGoThroughTheLocaliser) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  auto* t = ui::create("T", c->gameObject())->addComponent<Text>();
  auto keep = Text::localize;
  Text::localize = [](const std::string& term) { return term == "Play" ? std::string("Jouer") : std::string(); };
  t->setTerm("Play");
  EXPECT_EQ(t->text, "Jouer");
  t->setTerm("Table is Full");  // no translation: no text
  EXPECT_EQ(t->text, "");
  Text::localize = keep;
}

// A text drawn in its box at its own size when it fits; one too big for it (a word wider than
// the box, more lines than it holds, no wrapping) as large as still fits; none smaller than half
// its size, and a box that cannot hold even that shows the overflow in what is drawn.
TEST(TextFit, ATooBigTextShrinksUntilItFitsItsBox) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  struct Case {
    const char* text;
    float w, h;
    Overflow overflow;
    bool shrinks;
  } cases[] = {{"Play", 400, 80, Overflow::Wrap, false},
               {"Boutique de légumes", 600, 80, Overflow::Wrap, false},
               {"Boutique de légumes", 300, 60, Overflow::Overflow, true},
               {"Gemüseladenkasse", 200, 80, Overflow::Wrap, true},
               {"one two three four five six seven", 300, 100, Overflow::Wrap, true},
               {"Medium Pack", 40, 40, Overflow::Wrap, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    auto* t = uiBox(std::string("T") + k.text, c->gameObject(), 0, 0, k.w, k.h)->addComponent<Text>();
    t->fontSize = 40;
    t->horizontalOverflow = k.overflow;
    t->text = k.text;
    Text::Drawn d = t->drawn();
    ASSERT_GT(d.px, 0);
    EXPECT_EQ(d.px < 40, k.shrinks);
    EXPECT_GE(d.px, 20);
    if (k.w > 100) {
      EXPECT_LE(d.w, k.w);
      EXPECT_LE(d.h, k.h);
      if (k.shrinks) {  // the largest size that fits: a pixel more would not
        t->fontSize = 40;
        auto* big = uiBox(std::string("B") + k.text, c->gameObject(), 0, 0, k.w, k.h)->addComponent<Text>();
        big->horizontalOverflow = k.overflow;
        big->text = k.text;
        big->fontSize = d.px + 1;
        EXPECT_EQ(big->drawn().px, d.px);
      }
    } else {
      EXPECT_GT(d.w, k.w);  // even at half size: the overflow stays visible to a check
    }
  }
  // The box growing gives the text its size back.
  auto* t = uiBox("Grows", c->gameObject(), 0, 0, 200, 60)->addComponent<Text>();
  t->fontSize = 40;
  t->text = "Gemüseladenkasse";
  EXPECT_LT(t->drawn().px, 40);
  t->rectTransform()->setSize({900, 60});
  EXPECT_EQ(t->drawn().px, 40);
}

TEST(Layout, AnchorsPivotAndAnchoredPosition) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  GameObject* panel = uiBox("Panel", c->gameObject(), 0, 0, 800, 400);
  // A badge at the panel's top-right corner, 20 pixels inside.
  GameObject* badge = ui::create("Badge", panel);
  auto* rt = badge->getComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->pivot = {1, 1};
  rt->setSize({100, 50});
  rt->setAnchoredPosition({-20, -20});
  EXPECT_EQ(rt->screenRect(), (Rect{960 + 400 - 120, 540 + 200 - 70, 100, 50}));
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{-20, -20}));
  // A stretched child follows its parent's size.
  GameObject* fill = ui::create("Fill", panel);
  auto* frt = fill->getComponent<RectTransform>();
  frt->fillParent(10, 10, 10, 10);
  EXPECT_EQ(frt->screenRect(), (Rect{960 - 390, 540 - 190, 780, 380}));
  panel->getComponent<RectTransform>()->setSize({1000, 400});
  EXPECT_EQ(frt->screenRect().w, 980);
  // Scale and position of the object apply as for any object.
  panel->localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(frt->screenRect(), (Rect{960 - 245, 540 - 95, 490, 190}));
  EXPECT_TRUE(frt->containsScreenPoint({960 + 240, 540}));
  EXPECT_FALSE(frt->containsScreenPoint({960 + 250, 540}));
  panel->localScale = {0, 0, 1};
  EXPECT_FALSE(frt->containsScreenPoint({960, 540}));
}

TEST(Layout, CameraCanvasMapsToTheWorldAndReparentingKeepsTheScreenPlace) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject* camGo = GameObject::create("FarmCamera");
  camGo->localPosition = {30, 0, -10};
  auto* cam = camGo->addComponent<Camera>();
  cam->orthographicSize = 5.4f;  // 100 pixels per unit
  Canvas* farm = ui::createCanvas("FarmCanvas", 0, RenderMode::ScreenCamera, cam);
  GameObject* tool = uiBox("Tool", farm->gameObject(), 0, 0, 100, 100);
  // A widget placed at a world point lies over that point on screen.
  tool->setPosition({32, 1, 100});
  EXPECT_NEAR(tool->getComponent<RectTransform>()->screenPosition().x, 960 + 200, 1e-2);
  EXPECT_NEAR(tool->getComponent<RectTransform>()->screenPosition().y, 540 + 100, 1e-2);
  Vec2 p;
  ASSERT_TRUE(input::screenPointOf(tool, p));
  EXPECT_NEAR(p.x, 1160, 1e-2);

  // Moving under another widget keeping the world place keeps the place on screen; a move to
  // the new parent's origin then lands on it.
  GameObject* gem = uiBox("Gem", farm->gameObject(), -300, 200, 50, 50);
  gem->setParent(tool, true);
  EXPECT_NEAR(gem->getComponent<RectTransform>()->screenPosition().x, 660, 1e-2);
  EXPECT_NEAR(gem->getComponent<RectTransform>()->screenPosition().y, 740, 1e-2);
  gem->localPosition = {0, 0, 0};
  EXPECT_NEAR(gem->getComponent<RectTransform>()->screenPosition().x, 1160, 1e-2);

  // With its camera off the canvas is neither drawn nor hit.
  EXPECT_TRUE(farm->isShown());
  camGo->setActive(false);
  EXPECT_FALSE(farm->isShown());
  tool->addComponent<Image>();
  EXPECT_FALSE(Input::isPointerOverWidget({1160, 640}));
}

TEST(Widgets, ToggleSliderAndScrollView) {
  ovtest::TestApp app(ovtest::noScenes());
  Canvas* c = ui::createCanvas("C");
  // Toggle: a click flips it and reports the new value.
  uiImage("Toggle", c->gameObject(), -600, 0, 100, 100);
  auto* toggle = GameObject::findByName("Toggle")->addComponent<Toggle>();
  Image* check = uiImage("Check", toggle->gameObject(), 0, 0, 60, 60);
  toggle->graphic = check;
  std::vector<bool> heard;
  toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
  input::tap(toggle->gameObject());
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->enabled());
  input::tap(toggle->gameObject());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));

  // Slider: pressing and dragging along it sets the value; the fill follows.
  GameObject* sg = uiBox("Slider", c->gameObject(), 0, 0, 400, 40);
  sg->addComponent<Image>();
  auto* slider = sg->addComponent<Slider>();
  GameObject* fill = ui::create("Fill", sg);
  fill->getComponent<RectTransform>()->fillParent();
  fill->addComponent<Image>()->raycastTarget = false;
  slider->fillRect = fill->getComponent<RectTransform>();
  slider->minValue = 0;
  slider->maxValue = 10;
  input::dragAlong({{860, 540}, {900, 540}, {1060, 540}});
  EXPECT_NEAR(slider->value, 7.5f, 1e-3);
  EXPECT_NEAR(fill->getComponent<RectTransform>()->screenRect().w, 300, 1e-2);
  slider->setValue(42);
  EXPECT_EQ(slider->value, 10);

  // Scroll view: content taller than the viewport, clamped at its ends.
  GameObject* view = uiBox("View", c->gameObject(), 600, 0, 300, 400);
  view->addComponent<Image>();
  view->addComponent<Mask>();
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::create("Content", view);
  auto* crt = content->getComponent<RectTransform>();
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  crt->sizeDelta = {0, 1200};
  crt->setAnchoredPosition({0, 0});
  scroll->content = crt;
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // top shown
  input::dragAlong({{1560, 500}, {1560, 600}, {1560, 700}});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3);
  input::dragAlong({{1560, 400}, {1560, 500}, {1560, 2000}});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);  // clamped at the bottom
  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  // Content outside the mask is not hit.
  uiImage("Rows", content, 0, 0, 300, 1200);
  EXPECT_EQ(ui::raycast({1560, 700})->name, "Rows");
  EXPECT_EQ(ui::raycast({1560, 760}), nullptr);

  // A scrollbar follows the content, and setting its value scrolls the view.
  GameObject* barGo = uiBox("Bar", c->gameObject(), 780, 0, 20, 400);
  auto* bar = barGo->addComponent<Scrollbar>();
  bar->direction = ScrollbarDirection::BottomToTop;
  scroll->verticalScrollbar = bar;
  app.frames(1);
  EXPECT_NEAR(bar->value, 0.5f, 1e-3);
  EXPECT_NEAR(bar->size, 400.f / 1200.f, 1e-3);
  bar->setValue(1);
  app.frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
  input::dragAlong({{1560, 500}, {1560, 600}, {1560, 700}});
  app.frames(1);
  EXPECT_NEAR(bar->value, 0.75f, 1e-3);

  // A canvas whose raycaster is switched off takes no pointer.
  auto* gr = c->gameObject()->addComponent<GraphicRaycaster>();
  EXPECT_NE(ui::raycast({1560, 700}), nullptr);
  gr->setEnabled(false);
  EXPECT_EQ(ui::raycast({1560, 700}), nullptr);
}

}  // namespace
