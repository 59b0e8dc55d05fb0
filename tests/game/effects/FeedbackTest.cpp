// The feedback effects: the cut crop's particles, the coins' fly-up, the character's jump, the
// spinners in game and real time, the rocket, and the self-removing and grey pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/effects/Feedback.h"
#include "support/TestApp.h"

namespace {

using namespace orchava;

// Plays each feedback effect on bare objects and samples it at chosen moments, since most of what
// matters happens between start and end. Components are made hidden and shown once their fields
// are set; the fly-up and the hop are instead called on a helper with the object to move. Three
// concerns recur: coming back to the rest place or scale when interrupted, following game time or
// real time, and removing the object at the right moment, which is watched through a Ref.
class FeedbackTest : public ::testing::Test {
 protected:
  ovtest::TestApp app{[](ov::Engine&) {}};
  template <class T>
  T* make(const std::string& name, ov::Vec3 at = {}) {
    ov::GameObject* go = ov::GameObject::create(name);
    go->setActive(false);
    // Placed before the component exists, so an effect that remembers its starting place sees the
    // right one.
    go->localPosition = at;
    return go->addComponent<T>();
  }
};

TEST_F(FeedbackTest, CutParticlesFlyToTheCornerAndGoWithinReachOfIt) {
  struct Case {
    const char* what;
    ov::Vec3 from;
    float speed;
    int goneAfterFrames;  // 0: still there after 10 frames
    ov::Vec2 origin = {};
  };
  // The corner's x is 12 right of origin, so from 12.5 it is in reach at origin 0, and from 112.5
  // at origin 100. Each frame covers speed / 60 of the way: 60 / 60 = 1 lands at once and goes on
  // the next frame, while 3 / 60 = 0.05 is still travelling after ten.
  const Case cases[] = {
      {"created within reach: gone on its first frame", {12.5f, -7.5f, 0}, 3, 1},
      {"a step of the whole way: lands, then goes", {0, 0, 0}, 60, 2},
      {"far, at the default rate: on its way", {0, 0, 0}, 3, 0},
      {"a farm away from the world's origin: its own corner is in reach", {112.5f, -7.5f, 0}, 3, 1, {100, 0}},
      {"the world's corner is not that farm's", {12.5f, -7.5f, 0}, 3, 0, {100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* p = make<CuttingParticles>("Cut", c.from);
    p->speed = c.speed;
    p->origin = c.origin;
    p->target = {0, 0};  // set to the corner before the first frame, whatever the scene holds
    ov::Ref<ov::GameObject> go = p->gameObject();
    go->setActive(true);
    int gone = 0;
    for (int f = 1; f <= 10 && !gone; ++f) {
      app.frames(1);
      if (!go.get()) gone = f;
      else if (c.speed == 60 && f == 1) EXPECT_NEAR(go->position().x, 12, 1e-4);
    }
    // Zero means the loop ran through its ten frames with the object still there.
    EXPECT_EQ(gone, c.goneAfterFrames);
    if (ov::GameObject* left = go.get()) {
      EXPECT_GT(left->position().x, c.from.x) << "on its way right";
      EXPECT_LT(left->position().y, 0);
      // A particle still in flight would otherwise carry on into the next case.
      ov::destroy(left);
    }
  }
}

TEST_F(FeedbackTest, CoinsRiseGoBackDownAndLandPastTheTargetThenGo) {
  // The sideways offsets are drawn, so a fixed seed keeps the two coins different on each run.
  ov::Random::seed(4);
  auto* anim = make<ItemTweenAnimations>("Anim");
  anim->gameObject()->setActive(true);
  ov::GameObject* target = ov::GameObject::create("Target");
  target->localPosition = {300, 500, 0};
  ov::GameObject* coins[2];
  for (ov::GameObject*& c : coins) {
    c = ov::GameObject::create("Coins");
    c->addComponent<ov::ParticleEffect>()->play();
    anim->coinsMoveUp(c, target);
  }
  ov::Ref<ov::GameObject> first = coins[0], second = coins[1];
  // Counted from the call: 0.1 s of wait, then curve time at half the game time.
  app.runFor(0.1 + 0.8);
  EXPECT_NEAR(first->localPosition.y, 100, 0.5) << "100 up at 0.8 s";
  app.runFor(0.8);
  EXPECT_NEAR(first->localPosition.y, 0, 0.5) << "back at its height at 1.6 s";
  EXPECT_NE(first->localPosition.x, second->localPosition.x) << "each with its own sideways offset";
  // Offsets run from -50 to 49, with half a unit of slack at both ends.
  EXPECT_GE(first->localPosition.x, -50.5f);
  EXPECT_LE(first->localPosition.x, 49.5f);
  app.runFor(0.6);
  for (ov::GameObject* c : {first.get(), second.get()}) {
    // 300 + 280 = 580. The runs so far add up to 2.3 s, which is the 0.1 s wait and 2.2 s of
    // flight.
    EXPECT_NEAR(c->localPosition.x, 580, 0.5) << "280 right of the target at 2.2 s";
    EXPECT_NEAR(c->localPosition.y, 500, 0.5);
  }
  app.runFor(0.3);
  EXPECT_FALSE(first->getComponent<ov::ParticleEffect>()->isEmitting()) << "its sparkles stop at the end";
  app.runFor(1.8);
  // Now 4.4 s after the call; the next step, to 4.7 s, takes it past the 2 s that the coins stay
  // after landing.
  EXPECT_TRUE(first.get()) << "still there just under 2 s after";
  app.runFor(0.3);
  EXPECT_FALSE(first.get());
  EXPECT_FALSE(second.get());
}

// The hop is 0.1 world units high on a canvas of any scale, and hops in a row end where it rests.
TEST_F(FeedbackTest, ABasketHopsAWorldTenthAndComesBackToRestHowEverOftenItHops) {
  auto* anim = make<ItemTweenAnimations>("Anim");
  anim->gameObject()->setActive(true);
  ov::GameObject* canvas = ov::GameObject::create("Canvas");
  canvas->localScale = {0.01f, 0.01f, 1};  // 100 canvas units a world unit
  ov::GameObject* basket = ov::GameObject::create("Basket", canvas);
  basket->localPosition = {40, -300, 0};
  float highest = -300;
  anim->basketJump(basket);
  for (int f = 0; f < 30; ++f) {  // half the hop, then a second tap
    app.frames(1);
    highest = std::max(highest, basket->localPosition.y);
  }
  // Begun in mid-air. If this hop took the current height for its rest, the basket would peak
  // above -290 and settle higher than -300.
  anim->basketJump(basket);
  // 70 frames outlast a whole hop of 60, so the basket has landed by the end.
  for (int f = 0; f < 70; ++f) {
    app.frames(1);
    highest = std::max(highest, basket->localPosition.y);
  }
  EXPECT_GT(highest, -300 + 5) << "visibly up: a tenth of a world unit is 10 canvas units here";
  EXPECT_LE(highest, -300 + 10 + 1e-3);
  EXPECT_NEAR(basket->localPosition.y, -300, 1e-3) << "back at rest after the second hop";
  EXPECT_NEAR(basket->localPosition.x, 40, 1e-3);
}

// The popup pops as it shows, its pieces 0.1 s after it is opened; shown again mid-pop (a quick
// close and reopen), it still comes to rest at its own scale.
TEST_F(FeedbackTest, ThePopupAndItsPiecesPopAndComeBackToTheirScaleWhenReopenedMidPop) {
  auto* pop = make<SeedingPopUpAnimation>("Popup");
  ov::GameObject* popup = pop->gameObject();
  ov::GameObject* seed = ov::GameObject::create("Seed", popup);
  pop->SeedingPopUp.emplace_back(seed);
  // The seed's hint hand keeps its size and its place above the seed through the seed's pop.
  ov::GameObject* hint = ov::GameObject::create("Hint", seed);
  hint->localPosition = {0, 0.7f, 0};
  hint->addComponent<orchava::HoldsItsSize>();
  popup->setActive(true);
  SeedingPopUpAnimation::playOn(popup);
  // Three frames are 0.05 s: the popup is already moving, its pieces not yet.
  app.frames(3);
  EXPECT_NE(popup->localScale.x, 1) << "popping";
  EXPECT_EQ(seed->localScale.x, 1) << "its pieces wait 0.1 s";
  // Closed while its scale is off 1; a reopened pop that took this scale as its own would leave
  // the popup the wrong size.
  popup->setActive(false);
  popup->setActive(true);
  SeedingPopUpAnimation::playOn(popup);
  float seedMost = 1, hintMost = 0, hintFarthest = 0;
  for (int f = 0; f < 12; ++f) {
    app.frames(1);
    seedMost = std::max(seedMost, seed->localScale.x);
    // Dividing by the popup's scale takes out the popup's own pop, so what remains is the effect
    // of the seed on its hint.
    hintMost = std::max(hintMost, hint->lossyScale().x / popup->localScale.x);
    hintFarthest = std::max(hintFarthest, (hint->position().y - seed->position().y) / popup->localScale.y);
  }
  EXPECT_GT(seedMost, 2) << "the pieces pop hard";
  EXPECT_NEAR(hintMost, 1, 1e-3) << "the hint is not blown up with its seed";
  EXPECT_NEAR(hintFarthest, 0.7f, 1e-3) << "nor thrown away from it";
  // 18 frames since the reopening, or 0.3 s, by which time both pops are over.
  app.frames(6);
  EXPECT_NEAR(popup->localScale.x, 1, 1e-4);
  EXPECT_NEAR(popup->localScale.y, 1, 1e-4);
  EXPECT_NEAR(seed->localScale.x, 1, 1e-4);
  EXPECT_NEAR(seed->localScale.y, 1, 1e-4);

  ov::GameObject* plain = ov::GameObject::create("PlainPopup");
  SeedingPopUpAnimation::playOn(plain);  // a popup without the animation shows as it is
  app.frames(10);
  EXPECT_EQ(plain->localScale.x, 1);
}

TEST_F(FeedbackTest, FlightsStandStillWhileGameTimeDoes) {
  auto* anim = make<ItemTweenAnimations>("Anim");
  anim->gameObject()->setActive(true);
  ov::GameObject* target = ov::GameObject::create("Target");
  ov::Ref<ov::GameObject> coins = ov::GameObject::create("Coins");
  anim->coinsMoveUp(coins.get(), target);
  app.runFor(0.5);
  ov::Vec3 at = coins->localPosition;
  ov::Time::timeScale = 0;
  // 10 s of real time, longer than the whole flight and the wait after it, so a flight on real
  // time would have removed the coins by now.
  app.frames(600);
  EXPECT_EQ(coins->localPosition.y, at.y);
  ov::Time::timeScale = 1;
  app.runFor(5);
  EXPECT_FALSE(coins.get());
}

TEST_F(FeedbackTest, ACharacterJumpsInFourTenthsAndComesBackWhenHidden) {
  auto* c = make<CharacterAnimation>("Character", {0, 0, 0});
  c->targetPosition = {100, 40, 0};
  ov::GameObject* go = c->gameObject();
  go->setActive(true);
  // The jump is read at 0.15 s, 0.31 s and 0.43 s in all: at its swelling, at its top and just
  // after its end at 0.4 s.
  app.runFor(0.01 + 0.14);
  EXPECT_GT(go->localScale.x, 1.25f) << "swells by 0.3 around 0.14 s";
  app.runFor(0.16);
  EXPECT_NEAR(go->localPosition.y, 90, 2) << "50 over the target at 0.3 s";
  app.runFor(0.12);
  EXPECT_NEAR(go->localPosition.x, 100, 0.01);
  EXPECT_NEAR(go->localPosition.y, 40, 0.01);
  EXPECT_NEAR(go->localScale.x, 1, 0.01);
  EXPECT_TRUE(go) << "the character stays";

  go->setActive(false);
  EXPECT_EQ(go->localPosition.x, 0) << "back at its start when hidden";
  go->setActive(true);
  // Half of the jump, so hiding has to undo a position that is neither the start nor the target.
  app.runFor(0.2);
  go->setActive(false);
  EXPECT_EQ(go->localPosition.x, 0) << "hidden mid-jump: back at its start";
  go->setActive(true);
  app.runFor(0.5);
  EXPECT_NEAR(go->localPosition.x, 100, 0.01) << "shown again, it jumps again from there";
}

TEST_F(FeedbackTest, TheLoadingSpinnerTurnsWhileTheGameIsPausedAndTheOtherDoesNot) {
  auto* game = make<Rotate>("Spinner");
  auto* real = make<CommonLoadingRotate>("Loading");
  game->gameObject()->setActive(true);
  real->gameObject()->setActive(true);
  app.runFor(0.5);
  // 500 degrees a second, turning the negative way, for 0.5 s.
  EXPECT_NEAR(game->gameObject()->localRotation, -250, 1);
  EXPECT_NEAR(real->gameObject()->localRotation, -250, 1);
  ov::Time::timeScale = 0;
  app.frames(30);
  EXPECT_NEAR(game->gameObject()->localRotation, -250, 1);
  // Another half second passes in these 30 frames for the real-time spinner alone. The angle is
  // not wrapped at 360, so it reads -500.
  EXPECT_NEAR(real->gameObject()->localRotation, -500, 1);
  ov::Time::timeScale = 1;
}

TEST_F(FeedbackTest, TheRocketFliesToItsTargetThenHidesAndBursts) {
  ov::Canvas* canvas = ov::ui::createCanvas("Canvas");
  ov::GameObject* rocket = ov::ui::create("Rocket", canvas->gameObject());
  // Kept hidden until the target, picture and burst are set, because showing it starts the flight.
  rocket->setActive(false);
  auto* picture = ov::ui::create("Picture", rocket)->addComponent<ov::Image>();
  auto* burst = ov::GameObject::create("Burst", rocket)->addComponent<ov::ParticleEffect>();
  auto* b = rocket->addComponent<Blast>();
  b->target = {200, 300};
  b->rocketImage = picture;
  b->blast = burst;
  rocket->setActive(true);
  app.runFor(0.35);
  EXPECT_TRUE(picture->enabled());
  app.runFor(0.4);
  EXPECT_NEAR(rocket->localPosition.x, 200, 1e-3);
  EXPECT_NEAR(rocket->localPosition.y, 300, 1e-3);
  // The picture is switched off rather than the rocket object, since the burst is the rocket's
  // child and has to play on.
  EXPECT_FALSE(picture->enabled());
  EXPECT_TRUE(burst->isPlaying());
}

TEST_F(FeedbackTest, SelfRemovingAndGreyPictures) {
  ov::Canvas* canvas = ov::ui::createCanvas("Canvas");
  ov::GameObject* hint = ov::ui::create("Hint", canvas->gameObject());
  hint->addComponent<AutoHideObject>();
  ov::Ref<ov::GameObject> ref = hint;
  auto* locked = ov::ui::create("Locked", canvas->gameObject())->addComponent<ov::Image>();
  locked->gameObject()->addComponent<GrayScaleSprite>();
  // 1.9 s and then 2.1 s lie on either side of the 2 s after which the hint removes itself.
  app.runFor(1.9);
  EXPECT_TRUE(ref.get());
  EXPECT_EQ(locked->grayscale, 1);
  app.runFor(0.2);
  EXPECT_FALSE(ref.get());
}

}  // namespace
