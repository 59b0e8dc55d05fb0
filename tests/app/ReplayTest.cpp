/*
 * Plays scripted input lines into a small scene and checks what reached it, then checks the
 * message given for each kind of bad line. In the first test, components attached to the scene's
 * objects write what they observe into counters and lists that the test compares after the replay
 * ends. Event frames are matched against the engine's own frame count, so the scene runs one frame
 * before the first event, at frame 2. The second test needs no scene, since parsing alone must
 * report the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Dump.h"
#include "engine/app/Replay.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../engine/ui/UiTestSupport.h"

using namespace ov;

namespace {

// Keeps the focus values in arrival order, so a loss and a return that came swapped would fail the
// comparison, which a plain count would miss.
class FocusLog : public Component {
 public:
  std::vector<bool> seen;
  int quits = 0;
  void onApplicationFocus(bool f) override { seen.push_back(f); }
  void onApplicationQuit() override { ++quits; }
};

// Counts what a replay does to a button, a world collider, a drag and the back key.
struct Scene {
  int clicks = 0, fieldTaps = 0, escapes = 0;
  std::vector<Vec2> dragPoints;
};

TEST(Replay, DrivesWidgetsWorldObjectsKeysAndFocus) {
  ovtest::TestApp app(ovtest::noScenes());
  Scene sc;
  Canvas* c = ui::createCanvas("HomeCanvas");
  ovtest::uiButton("PlayButton", c->gameObject(), -400, 0, 200, 100, &sc.clicks);
  GameObject* camGo = GameObject::create("Cam");
  camGo->addComponent<Camera>();
  GameObject* field = GameObject::create("Field");
  field->localPosition = {3, 0, 0};
  field->addComponent<BoxCollider2D>();
  struct Tap : Component, WorldPointerHandler {
    int* n;
    explicit Tap(int* x) : n(x) {}
    void onMouseUpAsButton() override { ++*n; }
  };
  field->addComponent<Tap>(&sc.fieldTaps);
  struct Watch : Component {
    Scene* s;
    explicit Watch(Scene* x) : s(x) {}
    void update() override {
      if (Input::backPressed()) ++s->escapes;
      // The frame check keeps presses from the taps at frames 2 and 4 out of the list, leaving the
      // drag that starts at frame 8.
      if (Time::frameCount >= 8 && Input::getMouseButton()) s->dragPoints.push_back(Input::mousePosition());
    }
  };
  auto* focus = camGo->addComponent<FocusLog>();
  camGo->addComponent<Watch>(&sc);

  Replay r;
  std::string error;
  // No object is called Nobody, so the tap at frame 6 has no target. The checks below show that it
  // adds no click and that the events after it still play.
  ASSERT_TRUE(r.parse("{\"frame\":2,\"tap\":\"HomeCanvas/PlayButton\"}\n"
                      "{\"frame\":4,\"tap\":\"Field\"}\n"
                      "{\"frame\":6,\"tap\":\"Nobody\"}\n"
                      "{\"frame\":8,\"drag\":[[100,100],[200,100],[300,100]]}\n"
                      "{\"frame\":12,\"key\":\"Escape\"}\n"
                      "{\"frame\":13,\"focus\":false}\n"
                      "{\"frame\":14,\"focus\":true}\n"
                      "{\"frame\":15,\"quit\":true}\n",
                      &error))
      << error;
  EXPECT_EQ(r.lastFrame(), 15);
  app.frames(1);
  // The limit of 100 lies well past the last event, so it cannot be what stops the count at 15.
  r.play(app.engine(), 100);
  EXPECT_EQ(Time::frameCount, 15);  // the quit ended the replay
  EXPECT_EQ(sc.clicks, 1);
  EXPECT_EQ(sc.fieldTaps, 1);
  // The watcher polls on every update, so a count of one also means the key reads as pressed for a
  // single frame.
  EXPECT_EQ(sc.escapes, 1);
  // One point a frame while held: pressed at frame 8, released at frame 11.
  EXPECT_EQ(sc.dragPoints, (std::vector<Vec2>{{100, 100}, {200, 100}, {300, 100}}));
  EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(focus->quits, 1);

  // The dump shows the tree with widget state.
  nlohmann::json d = Dump::tree();
  // Cam and Field are the other two roots, while the button counts as a child of the canvas. The
  // assertion stops the test before the indexing below could read an absent entry.
  ASSERT_EQ(d["roots"].size(), 3u);
  EXPECT_EQ(d["roots"][0]["name"], "HomeCanvas");
  EXPECT_EQ(d["roots"][0]["children"][0]["name"], "PlayButton");
  EXPECT_EQ(d["roots"][0]["children"][0]["sprite"], "White");
  EXPECT_EQ(d["roots"][0]["children"][0]["components"], nlohmann::json({"RectTransform", "Image", "Button"}));
}

TEST(Replay, MalformedLinesAreNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The extreme numbers probe integer limits. For example, 18446744073709551615 is the largest
  // unsigned 64-bit value and would turn into -1 if forced into a signed one, giving the "from 1"
  // message instead of the expected "beyond the last frame".
  const Case cases[] = {
      {"{\"frame\":1,\"tap\":\"A\"}\nnot json", "replay line 2: not a JSON object"},
      {"{\"tap\":\"A\"}", "replay line 1: \"frame\" must be a whole number from 1"},
      {"{\"frame\":0,\"tap\":\"A\"}", "replay line 1: \"frame\" must be a whole number from 1"},
      {"{\"frame\":-9223372036854775808,\"tap\":\"A\"}", "replay line 1: \"frame\" must be a whole number from 1"},
      {"{\"frame\":1,\"tap\":\"A\"}\n{\"frame\":9223372036854775807,\"tap\":\"A\"}",
       "replay line 2: \"frame\" is beyond the last frame a replay may use (100000000)"},
      {"{\"frame\":18446744073709551615,\"tap\":\"A\"}",
       "replay line 1: \"frame\" is beyond the last frame a replay may use (100000000)"},
      {"{\"frame\":3,\"tap\":\"A\",\"key\":\"Escape\"}", "replay line 1: one action a line (tap, tapAt, drag, key, focus, homeButton or quit)"},
      {"{\"frame\":3}", "replay line 1: one action a line (tap, tapAt, drag, key, focus, homeButton or quit)"},
      {"{\"frame\":3,\"tapAt\":[1]}", "replay line 1: \"tapAt\" needs [x, y]"},
      {"{\"frame\":3,\"drag\":[[1,2],[3]]}", "replay line 1: \"drag\" needs a list of [x, y] points"},
      {"{\"frame\":3,\"key\":\"Hyper\"}", "replay line 1: unknown key"},
      {"{\"frame\":3,\"jump\":true}", "replay line 1: unknown field \"jump\""},
      {"{\"frame\":3,\"homeButton\":false}", "replay line 1: \"homeButton\" is true"},
  };
  for (const auto& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(r.parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.message);
    EXPECT_TRUE(r.events().empty());
  }
}

}  // namespace
