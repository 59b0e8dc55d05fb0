// The coins-and-gems fly of the kitchen panel's video, frame by frame at 60 a second: each badge
// is made where the kitchen panel is and put under the coin-and-gem bar in that place, shows its
// amount, is punched, sparkles three times 0.1 s apart, flies into its counter in 0.5 s (slow
// first, in-quart), shrinks to nothing in 0.2 s and is gone 2.3 s after arriving; the gem badge
// follows a coin badge 0.8 s later and comes at once alone. Without the kitchen panel the badges
// start under the bar; without a bar there are none.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/shell/Offers.h"
#include "game/upgrades/KitchenUpgrades.h"
#include "game/ads/UpgradePageVideo.h"
#include "support/RewardedVideos.h"

namespace {

using namespace orchava;
using ov::GameObject;

constexpr int kSecond = 60;  // frames

// When each step of one badge's life came, in frames from the call (-1: never seen).
struct Timeline {
  int made = -1;
  std::string text;
  float scale = 0;          // its scale when made
  ov::Vec3 madeAt;          // its place on screen when made
  GameObject* firstParent = nullptr;
  float largest = 0;        // the largest scale before its flight
  std::array<int, 3> sparkle{-1, -1, -1};
  int moved = -1;           // under its counter
  float startDistance = 0;  // from the counter, when moved
  float halfwayDistance = -1;
  int arrived = -1;
  int shrunk = -1;
  int gone = -1;
};

class CoinsAndGemsFly : public ovtest::HomeScreenTest {
 protected:
  CoinsAndGemsFly() : HomeScreenTest("orchava-fly") {
    Offers::instance->ShowCoinsAndDaimondsPanel();
    app->frames(2);
  }

  static Rewarded_video_upgrade_page& fly() { return *Rewarded_video_upgrade_page::instance; }
  static GameObject* bar() { return Offers::instance->CoinsAndDaimondsPanel.get(); }
  static GameObject* counter(bool coins) {
    ov::Text* t = coins ? Offers::instance->totalCoinsText.get() : Offers::instance->totalGemsText.get();
    return t->gameObject()->parent();
  }
  static GameObject* kitchenPanel() { return KitchenUpgrades::instance->KitchenUpgradePanel.get(); }

  static GameObject* badgeUnder(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    for (const auto& c : parent->children())
      if (ov::alive(c.get()) && c->name == name) return c.get();
    return nullptr;
  }

  // Plays the fly and follows both badges for `frames` frames.
  std::pair<Timeline, Timeline> follow(bool coins, bool gems, int frames = 5 * kSecond) {
    fly().playCoinsAndGemsAdding(coins, gems, 200, 2);
    Timeline lines[2];
    ov::Ref<GameObject> badges[2];
    const char* names[2] = {Rewarded_video_upgrade_page::kCoinsBadge, Rewarded_video_upgrade_page::kGemsBadge};
    for (int f = 1; f <= frames; ++f) {
      app->frames(1);
      for (int i = 0; i < 2; ++i) {
        Timeline& t = lines[i];
        if (t.made < 0) {
          GameObject* b = badgeUnder(bar(), names[i]);
          if (!b) continue;
          badges[i] = b;
          t.made = f;
          t.firstParent = b->parent();
          t.madeAt = b->position();
          t.scale = b->localScale.x;
          t.text = b->child(0)->getComponent<ov::Text>()->text;
        }
        GameObject* b = badges[i].get();
        if (!b) {
          if (t.gone < 0) t.gone = f;
          continue;
        }
        for (std::size_t k = 0; k < 3; ++k)
          if (t.sparkle[k] < 0 && b->child(1)->child(k)->getComponent<ov::ParticleEffect>()->isPlaying())
            t.sparkle[k] = f;
        GameObject* target = counter(i == 0);
        float distance = b->localPosition.length();
        if (t.moved < 0 && b->parent() == target) {
          t.moved = f;
          t.startDistance = distance;
        }
        if (t.moved < 0) t.largest = std::max(t.largest, b->localScale.x);
        if (t.moved >= 0 && f == t.moved + 15) t.halfwayDistance = distance;
        if (t.moved >= 0 && t.arrived < 0 && distance < 1e-3f) t.arrived = f;
        if (t.arrived >= 0 && t.shrunk < 0 && b->localScale.x <= 0) t.shrunk = f;
      }
    }
    return {lines[0], lines[1]};
  }
};

// A frame count, give or take one (a wait of game time may end a frame late on rounding).
#define EXPECT_FRAMES(actual, expected) \
  EXPECT_NEAR(double(actual), double(expected), 1.0) << #actual

void expectFlight(const Timeline& t) {
  ASSERT_GE(t.made, 0) << "the badge was made";
  // The punch: 0.5 s swinging above its scale, back on it.
  EXPECT_GT(t.largest, t.scale + 0.1f);
  EXPECT_LE(t.largest, t.scale + 0.2f + 1e-3f);
  // Three sparkles, the first as the punch ends, 0.1 s apart.
  EXPECT_FRAMES(t.sparkle[0] - t.made, kSecond / 2);
  EXPECT_FRAMES(t.sparkle[1] - t.sparkle[0], kSecond / 10);
  EXPECT_FRAMES(t.sparkle[2] - t.sparkle[1], kSecond / 10);
  // Under its counter with the last sparkle, then 0.5 s of flight, slow at first.
  EXPECT_FRAMES(t.moved - t.sparkle[2], 0);
  ASSERT_GT(t.startDistance, 50) << "it starts away from its counter";
  EXPECT_GT(t.halfwayDistance, 0.85f * t.startDistance) << "in-quart: a sixteenth of the way at half time";
  EXPECT_FRAMES(t.arrived - t.moved, kSecond / 2);
  // A 0.2 s shrink, and gone 2.3 s after arriving.
  EXPECT_FRAMES(t.shrunk - t.arrived, kSecond / 5);
  EXPECT_FRAMES(t.gone - t.arrived, 2.3 * kSecond);
}

TEST_F(CoinsAndGemsFly, EachBadgeIsMadeAtThePanelPunchedSparklesFliesShrinksAndGoes) {
  struct Case {
    const char* what;
    bool coins, gems;
    int gemDelay;  // frames from the call to the gem badge
  };
  const Case cases[] = {
      {"coins and gems (the kitchen panel's video)", true, true, 1 + 8 * kSecond / 10},
      {"gems alone (a free-diamonds video)", false, true, 1},
      {"coins alone (a free-coins video)", true, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto [coins, gems] = follow(c.coins, c.gems);
    ov::Vec3 panel = kitchenPanel()->position();
    ASSERT_GT(ov::distance(panel, bar()->position()), 50) << "the panel and the bar are apart on screen";
    if (c.coins) {
      EXPECT_EQ(coins.made, 1) << "at the end of the call's frame";
      EXPECT_EQ(coins.firstParent, bar());
      EXPECT_LT(ov::distance(coins.madeAt, panel), 1e-3f) << "in the kitchen panel's place";
      EXPECT_EQ(coins.text, "+200");
      EXPECT_FLOAT_EQ(coins.scale, 0.35f);
      expectFlight(coins);
    } else {
      EXPECT_EQ(coins.made, -1) << "no coin badge";
    }
    if (c.gems) {
      EXPECT_FRAMES(gems.made, c.gemDelay);
      EXPECT_EQ(gems.firstParent, bar());
      EXPECT_LT(ov::distance(gems.madeAt, panel), 1e-3f);
      EXPECT_EQ(gems.text, "+2");
      EXPECT_FLOAT_EQ(gems.scale, 0.5f);
      expectFlight(gems);
    } else {
      EXPECT_EQ(gems.made, -1) << "no gem badge";
    }
  }
}

TEST_F(CoinsAndGemsFly, WithoutTheKitchenPanelTheBadgesStartAtTheBarAndWithoutABarThereAreNone) {
  ov::Ref<GameObject> panel = kitchenPanel();
  ov::Ref<GameObject> theBar = bar();

  KitchenUpgrades::instance->KitchenUpgradePanel = nullptr;
  auto [coins, gems] = follow(true, true);
  KitchenUpgrades::instance->KitchenUpgradePanel = panel.get();
  for (const Timeline* t : {&coins, &gems}) {
    ASSERT_GE(t->made, 0);
    EXPECT_EQ(t->firstParent, theBar.get());
    EXPECT_LT(ov::distance(t->madeAt, theBar->position()), 1e-3f) << "in the bar's own place";
    EXPECT_GE(t->arrived, 0) << "and on into its counter";
  }

  Offers::instance->CoinsAndDaimondsPanel = nullptr;
  fly().playCoinsAndGemsAdding(true, true, 200, 2);
  bool seen = false;
  for (int f = 0; f < 2 * kSecond; ++f) {
    app->frames(1);
    seen = seen || GameObject::findByName(Rewarded_video_upgrade_page::kCoinsBadge) ||
           GameObject::findByName(Rewarded_video_upgrade_page::kGemsBadge);
  }
  Offers::instance->CoinsAndDaimondsPanel = theBar.get();
  EXPECT_FALSE(seen) << "no bar, no badge";
}

}  // namespace
