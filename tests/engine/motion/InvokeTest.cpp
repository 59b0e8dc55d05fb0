#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/motion/Invoke.h"
#include "support/TestApp.h"

using namespace ov;

namespace {

constexpr float kDt = 1.0f / 64;

// The double-tap window as a station uses it: the first tap opens a 0.2 s window, later taps
// within it only count; when it closes, one tap serves and two or more dump.
struct Tappable : Component {
  int clicks = 0;
  std::vector<std::string> outcomes;
  void tap() {
    if (clicks++ == 0) Invoke::after(this, "checkMouseDoubleClick", 0.2f, [this] { close(); });
  }
  void serveNow() {
    Invoke::cancel(this, "checkMouseDoubleClick");
    clicks = 0;
    outcomes.push_back("served");
  }
  void close() {
    outcomes.push_back(clicks >= 2 ? "dump" : "single");
    clicks = 0;
  }
};

class InvokeTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](Engine&) {}};
  GameObject* go = GameObject::create("Plate");
  Tappable* t = go->addComponent<Tappable>();
  void run(float seconds) { app.frames(int(seconds / kDt + 0.5f), kDt); }
};

}  // namespace

TEST_F(InvokeTest, FiresOnceWhenItsTimeComes) {
  int fired = 0;
  double at = -1;
  Invoke::after(t, "x", 0.5f, [&] { ++fired; at = Time::time; });
  EXPECT_TRUE(Invoke::isInvoking(t, "x"));
  EXPECT_FALSE(Invoke::isInvoking(t, "y"));
  run(0.5f - kDt);
  EXPECT_EQ(fired, 0);
  run(kDt);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(at, 0.5, 1e-6);
  EXPECT_FALSE(Invoke::isInvoking(t, "x"));
  run(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(InvokeTest, ZeroDelayWaitsForTheNextFrame) {
  int fired = 0;
  Invoke::after(t, "now", 0, [&] { ++fired; });
  EXPECT_EQ(fired, 0);
  app.frames(1, kDt);
  EXPECT_EQ(fired, 1);
}

TEST_F(InvokeTest, GameTimeStandsStillAtTimeScaleZero) {
  int fired = 0;
  Invoke::after(t, "x", 0.2f, [&] { ++fired; });
  Time::timeScale = 0;
  run(5);
  EXPECT_EQ(fired, 0);
  Time::timeScale = 1;
  run(0.2f);
  EXPECT_EQ(fired, 1);
}

TEST_F(InvokeTest, CancelByNameLeavesOtherNamesAndOwners) {
  auto* other = GameObject::create("Other")->addComponent<Tappable>();
  std::vector<std::string> fired;
  Invoke::after(t, "a", 0.1f, [&] { fired.push_back("t.a"); });
  Invoke::after(t, "a", 0.3f, [&] { fired.push_back("t.a2"); });
  Invoke::after(t, "b", 0.1f, [&] { fired.push_back("t.b"); });
  Invoke::after(other, "a", 0.1f, [&] { fired.push_back("other.a"); });
  Invoke::cancel(t, "a");  // both calls named "a" of t
  EXPECT_FALSE(Invoke::isInvoking(t, "a"));
  EXPECT_TRUE(Invoke::isInvoking(t));
  run(0.5f);
  EXPECT_EQ(fired, (std::vector<std::string>{"t.b", "other.a"}));
  Invoke::after(t, "c", 0.1f, [&] { fired.push_back("t.c"); });
  Invoke::cancelAll(t);
  run(0.5f);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(InvokeTest, DestroyedOwnerDropsItsCallsButAnInactiveOneKeepsThem) {
  auto* other = GameObject::create("Other")->addComponent<Tappable>();
  int fired = 0;
  Invoke::after(t, "x", 0.2f, [&] { ++fired; });
  Invoke::after(other, "x", 0.2f, [&] { fired += 10; });
  Ref<Tappable> gone = other;
  go->setActive(false);
  destroy(other->gameObject());
  run(0.5f);
  // The destroyed owner's pointer is not used again: its call simply never fires.
  EXPECT_FALSE(gone);
  EXPECT_EQ(fired, 1);
}

TEST_F(InvokeTest, DoubleTapWindow) {
  t->tap();
  run(0.25f);
  t->tap();
  run(0.1f);
  t->tap();  // second tap inside the window
  run(0.25f);
  t->tap();
  t->serveNow();  // serving cancels the window: nothing is dumped
  run(0.5f);
  EXPECT_EQ(t->outcomes, (std::vector<std::string>{"single", "dump", "served"}));
}

TEST_F(InvokeTest, ACallMayScheduleItsOwnName) {
  int fired = 0;
  std::function<void()> again = [&] {
    ++fired;
    EXPECT_FALSE(Invoke::isInvoking(t, "tick"));  // not pending inside its own body
    if (fired < 3) Invoke::after(t, "tick", 0.1f, again);
  };
  Invoke::after(t, "tick", 0.1f, again);
  run(1);
  EXPECT_EQ(fired, 3);
}
