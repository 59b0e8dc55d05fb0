/*
 * Drives animators and particle effects through a test app frame by frame and checks what they
 * show at known times. The controllers are parsed from JSON text; the sprite names in it are
 * looked up in the shared sprite table, which addFrames() must fill first and the tests clear at
 * the end. A frame is 1/60 s here, so state times, sprite indexes and event frames can be worked
 * out by counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "support/TestApp.h"
#include "../ui/UiTestSupport.h"

using namespace ov;

namespace {

// A toast: idle until "PlayToast", shows for 1 s, then back to idle; a blinking fish cutter.
const char* kToast = R"({
  "name": "Toast",
  "parameters": [ {"name": "PlayToast", "type": "trigger"}, {"name": "Display", "type": "bool"},
                  {"name": "Level", "type": "int", "default": 2} ],
  "states": [
    { "name": "Idle", "frames": ["idle"], "fps": 1 },
    { "name": "ToastMessage", "frames": ["a", "b", "c", "d"], "fps": 4, "loop": false,
      "events": [ {"time": 0, "function": "shown"}, {"time": 0.51, "function": "half", "int": 7} ],
      "tracks": [ {"property": "scale", "keys": [[0, 0], [0.5, 1]]} ] },
    { "name": "Cut", "frames": ["k0", "k1"], "fps": 10, "loop": true,
      "events": [ {"time": 0.1, "function": "chop"} ] }
  ],
  "transitions": [
    { "from": "Idle", "to": "ToastMessage", "conditions": [ {"param": "PlayToast"} ] },
    { "from": "ToastMessage", "to": "Idle", "exitTime": 1.0 },
    { "from": "Any", "to": "Cut", "conditions": [ {"param": "Display", "op": "true"},
                                                  {"param": "Level", "op": "greater", "value": 3} ] }
  ]
})";

// Registers a plain white sprite under each frame name used in kToast; the tests tell the frames
// apart by name, not by picture.
void addFrames() {
  for (const char* n : {"idle", "a", "b", "c", "d", "k0", "k1"}) {
    auto s = Sprites::white();
    Sprites::add(n, s);
  }
}

TEST(Animator, TriggersTransitionsFramesAndEvents) {
  ovtest::TestApp app(ovtest::noScenes());
  addFrames();
  std::string error;
  auto ctrl = AnimatorController::parse(kToast, &error);
  ASSERT_TRUE(ctrl) << error;
  GameObject* go = GameObject::create("Toast");
  auto* sr = go->addComponent<SpriteRenderer>();
  auto* anim = go->addComponent<Animator>();
  anim->setController(ctrl);
  std::vector<std::string> events;
  // The handlers store the frame number with the event, so the test checks when it fired as well
  // as that it fired.
  anim->onEvent("shown", [&](const AnimationEvent&) { events.push_back(cat("shown@", Time::frameCount)); });
  anim->onEvent("half", [&](const AnimationEvent& e) { events.push_back(cat("half", e.intParameter, "@", Time::frameCount)); });

  EXPECT_EQ(anim->currentStateName(), "Idle");
  EXPECT_EQ(sr->sprite->name, "idle");
  app.frames(5);
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->setTrigger("PlayToast");
  app.frames(1);  // frame 6: enters the state; its time-0 event fires
  EXPECT_TRUE(anim->isInState("ToastMessage"));
  EXPECT_FALSE(anim->getBool("PlayToast"));  // the trigger was used
  EXPECT_EQ(sr->sprite->name, "a");
  app.frames(15);  // 16/60 s in the state
  // At 4 fps a picture lasts 0.25 s, so 16/60 = 0.267 s falls in the second one. The scale track
  // is at 0.267 / 0.5 = 0.53 of its way from 0 to 1.
  EXPECT_EQ(sr->sprite->name, "b");
  EXPECT_NEAR(go->localScale.x, (16.f / 60.f) / 0.5f, 1e-3);
  // One frame earlier the state is at 30/60 = 0.5 s, just short of the event at 0.51 s.
  app.frames(15);  // 31/60 s: the event at 0.51 s has fired, in frame 36
  EXPECT_EQ(events, (std::vector<std::string>{"shown@6", "half7@36"}));
  EXPECT_FLOAT_EQ(go->localScale.x, 1);
  // The state holds its last frame until its exit time, then goes back.
  app.frames(28);
  // Now 59/60 s in: the fourth picture is showing and the state, 4 pictures at 4 fps = 1 s long,
  // is not yet over. Three more frames take it past 1 s.
  EXPECT_EQ(sr->sprite->name, "d");
  EXPECT_TRUE(anim->isInState("ToastMessage"));
  app.frames(3);
  EXPECT_TRUE(anim->isInState("Idle"));
  EXPECT_EQ(events.size(), 2u);

  // Any-state transition with two conditions; events of a looping state fire each cycle.
  anim->setBool("Display", true);
  app.frames(2);
  EXPECT_TRUE(anim->isInState("Idle"));  // Level is 2: the second condition fails
  int chops = 0;
  anim->onEvent("chop", [&](const AnimationEvent&) { ++chops; });
  anim->setInteger("Level", 4);
  app.frames(1);
  EXPECT_TRUE(anim->isInState("Cut"));
  app.frames(59);  // one second: five cycles of 0.2 s
  // The event sits at 0.1 s in each cycle, so it fires at 0.1, 0.3, 0.5, 0.7 and 0.9 s. The
  // conditions for Cut stay true all this while; if the Any transition entered Cut again each
  // frame, its time would never reach 0.1 s.
  EXPECT_EQ(chops, 5);

  // play() jumps to a state by name; unknown names change nothing.
  anim->play("Idle");
  // The state is read before another frame runs, because Display and Level still meet the
  // conditions for going to Cut.
  EXPECT_EQ(anim->currentStateName(), "Idle");
  anim->play("Nowhere");
  EXPECT_EQ(anim->currentStateName(), "Idle");
  // The sprite table outlives the test app, so the names are taken out before the next test.
  Sprites::clear();
}

TEST(Animator, ScaledTimeStopsItAndReshowingStartsOver) {
  ovtest::TestApp app(ovtest::noScenes());
  addFrames();
  GameObject* go = GameObject::create("Toast");
  // The animated object has an Image here, not a SpriteRenderer; the animator sets the sprite on
  // either.
  auto* img = go->addComponent<Image>();
  auto* anim = go->addComponent<Animator>();
  anim->setController(AnimatorController::parse(kToast));
  anim->setTrigger("PlayToast");
  app.frames(1);
  EXPECT_EQ(img->sprite->name, "a");
  float t = anim->stateTime();
  Time::timeScale = 0;
  // These are two seconds of frames, twice the length of the state, yet its time must not move.
  app.frames(120);
  EXPECT_TRUE(anim->isInState("ToastMessage"));
  EXPECT_EQ(anim->stateTime(), t);
  Time::timeScale = 1;
  anim->updateMode = AnimatorUpdateMode::UnscaledTime;
  Time::timeScale = 0;
  // With unscaled time the same zero scale no longer holds it: 70 frames are more than the 1 s the
  // state lasts.
  app.frames(70);
  EXPECT_TRUE(anim->isInState("Idle"));
  Time::timeScale = 1;
  anim->setTrigger("PlayToast");
  app.frames(1);
  // Switching the object off and on puts the animator back in its default state at once, without a
  // frame in between.
  go->setActive(false);
  go->setActive(true);
  EXPECT_TRUE(anim->isInState("Idle"));
  EXPECT_FALSE(anim->getBool("PlayToast"));
  Sprites::clear();
}

TEST(Animator, ControllerJsonErrors) {
  // Each text has one fault, in order: not JSON, no object at the top, no states, a state without
  // a name, a wrong value type, a name used twice, an unknown default state, an unknown target
  // state, an undeclared parameter, an unknown parameter type, an unknown track property and an
  // event without a function.
  const char* bad[] = {
      "not json",
      "[]",
      R"({"states": []})",
      R"({"states": [{"frames": ["a"]}]})",
      R"({"states": [{"name": "A", "fps": "fast"}]})",
      R"({"states": [{"name": "A"}, {"name": "A"}]})",
      R"({"states": [{"name": "A"}], "defaultState": "B"})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "x"}]}]})",
      R"({"parameters": [{"name": "x", "type": "colour"}], "states": [{"name": "A"}]})",
      R"({"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}]})",
      R"({"states": [{"name": "A", "events": [{"time": 1}]}]})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_EQ(AnimatorController::parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // A state without pictures takes its duration from "length", and the first state becomes the
  // default when none is named.
  auto ok = AnimatorController::parse(R"({"states": [{"name": "A", "length": 2}]})");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->defaultState, "A");
  EXPECT_FLOAT_EQ(ok->states[0].duration(), 2);
}

TEST(Particles, BurstPlaysAndEnds) {
  ovtest::TestApp app(ovtest::noScenes());
  GameObject* go = GameObject::create("Blast");
  auto* p = go->addComponent<ParticleEffect>();
  EXPECT_FALSE(p->isPlaying());
  p->play();
  EXPECT_TRUE(p->isPlaying());
  // The whole burst exists as soon as play() returns, before a frame has run.
  EXPECT_EQ(p->particleCount(), 20u);
  app.frames(30);
  EXPECT_TRUE(p->isPlaying());
  app.frames(60);  // past the duration and every particle's life
  EXPECT_FALSE(p->isPlaying());
  p->loop = true;
  p->play();
  // 200 frames are over 3 s, well past the 90 frames after which the effect without loop had
  // ended.
  app.frames(200);
  EXPECT_TRUE(p->isEmitting());
  // Stopping with true ends playing at once, with no frames needed for particles to die out.
  p->stop(true);
  EXPECT_FALSE(p->isPlaying());
}

}  // namespace
