// A button that buys takes one press of a double tap: the second tap, a frame or two after the
// first, neither clicks it again nor clicks a button the first tap brought up in its place. A
// tap after the settling time is taken, and a button that does not buy takes every tap.
#include <gtest/gtest.h>

#include "engine/input/Simulate.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "UiTestSupport.h"

using namespace ov;
using ovtest::uiButton;

namespace {

TEST(DoubleTap, ABuyingButtonTakesOnePressOfADoubleTap) {
  struct Case {
    const char* what;
    bool holds;
    int gapFrames;
    int clicks;
  };
  for (const Case& c : {Case{"a second press the next frame", true, 1, 1}, Case{"two frames later", true, 2, 1},
                        Case{"after the settling time", true, 16, 2}, Case{"a button that does not buy", false, 1, 2}}) {
    SCOPED_TRACE(c.what);
    ovtest::TestApp app(ovtest::noScenes());
    Canvas* canvas = ui::createCanvas("Canvas", 0);
    int clicks = 0;
    Button* buy = uiButton("Buy", canvas->gameObject(), 0, 0, 200, 100, &clicks);
    buy->holdsDoubleTap = c.holds;
    app.frames(30);
    ASSERT_TRUE(input::tap(buy->gameObject()));
    app.frames(c.gapFrames);
    ASSERT_TRUE(input::tap(buy->gameObject()));
    app.frames(1);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(DoubleTap, AButtonBroughtUpByTheFirstTapDoesNotTakeTheSecond) {
  for (int gap : {1, 2, 16}) {
    SCOPED_TRACE(gap);
    ovtest::TestApp app(ovtest::noScenes());
    Canvas* canvas = ui::createCanvas("Canvas", 0);
    int collected = 0, boughtNow = 0;
    Button* now = uiButton("CollectNow", canvas->gameObject(), 0, 0, 200, 100, &boughtNow);
    now->holdsDoubleTap = true;
    now->gameObject()->setActive(false);
    Button* collect = uiButton("Collect", canvas->gameObject(), 0, 0, 200, 100, &collected);
    collect->holdsDoubleTap = true;
    collect->onClick.addListener([collect, now] {
      collect->gameObject()->setActive(false);
      now->gameObject()->setActive(true);
    });
    app.frames(30);
    input::tapAt(Screen::center());
    app.frames(gap);
    input::tapAt(Screen::center());
    app.frames(1);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(boughtNow, gap >= 16 ? 1 : 0) << "only a tap of its own, after it settled, buys";
  }
}

}  // namespace
