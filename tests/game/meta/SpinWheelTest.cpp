// The spin wheel: the free spin's countdown and its texts, free and video spins, each segment's
// grant, the home marker and a new player's first spin.
#include "../shell/ShellTestSupport.h"

#include "engine/ui/PickerWheel.h"
#include "engine/ui/Text.h"
#include "game/shell/BoosterStock.h"
#include "game/meta/PickerSpinner.h"
#include "game/persistence/Wallet.h"

namespace {

using namespace shelltest;
using orchava::Currency;
using orchava::Offers;
using orchava::PickerSpinner;
using orchava::Wallet;

// The format of the stored spin time. It has whole seconds, so any fraction of a second is dropped
// when a time is written.
constexpr const char* kPattern = "MM/dd/yyyy HH:mm:ss";

// The random number in 0 to 1 is scaled by the sum of the weights and falls into one segment's
// share. With {3, 1}, 0.74 gives 2.96, inside the first 3, while 0.76 gives 3.04 and lands in the
// second. A segment of weight 0 cannot come up, even at 0.0, and an empty list or a sum of 0 gives
// -1.
TEST(PickerWheel, PicksBySegmentWeight) {
  struct Case {
    std::vector<double> weights;
    double r;
    int picked;
  } cases[] = {
      {{1, 1, 1, 1}, 0.0, 0},  {{1, 1, 1, 1}, 0.26, 1}, {{1, 1, 1, 1}, 0.999, 3},
      {{0, 0, 5, 0}, 0.0, 2},  {{0, 0, 5, 0}, 0.99, 2}, {{3, 1}, 0.74, 0},
      {{3, 1}, 0.76, 1},       {{0, 0}, 0.5, -1},       {{}, 0.5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ov::PickerWheel::pick(c.weights, c.r), c.picked) << c.r;
}

// Leading units that are zero are left out, later ones are kept: 7509 is 2 x 3600 + 5 x 60 + 9,
// and 840 still shows its 0s. Hours do not roll over into days, so 90000 reads 25h.
TEST(SpinTimerText, ShowsHoursMinutesAndSecondsUnpadded) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{7, "7s"}, {0, "0s"}, {840, "14m 0s"}, {7509, "2h 5m 9s"}, {90000, "25h 0m 0s"}, {3600, "1h 0m 0s"}};
  for (const Case& c : cases) EXPECT_EQ(Offers::ConvertToTimeFormat2(c.seconds), c.text) << c.seconds;
}

class SpinWheelTest : public ShellTest {
 protected:
  // `spinIn` is the seconds from now until the free spin, negative when it is already due. Without
  // a value no time is stored, which is the state of a new player. The time is written before the
  // scene is entered, so the first timer check finds it.
  void start(std::optional<double> spinIn) {
    if (spinIn) app().prefs().setString("SpinnerTime", now().addSeconds(*spinIn).format(kPattern));
    enter(0);
    makeHomeScreen();
    home.spinnerExclamation = ov::GameObject::create("SpinnerMark");
    // Hidden at the start, so a visible marker later is the timer check's doing.
    home.spinnerExclamation->setActive(false);
    offers()->ShowSpinnerPanel();
    offers()->CheckSpinTimerCoroutine();
    app().frames(1);
  }
  // Real time passes on the clock and the frames alike.
  void pass(int frames) {
    // Both have to move together: the time left depends on the clock, while the wheel and the
    // countdown's steps need frames to run.
    for (int i = 0; i < frames; ++i) {
      app().clock().advance(1.0 / 60);
      app().frames(1);
    }
  }
  ov::DateTime now() { return app().clock().localNow(); }
  static PickerSpinner* spinner() { return PickerSpinner::instance; }
  std::string buttonText() { return offers()->spinnerButtonTime->text; }
  bool spinInteractable() { return offers()->Spin->interactable; }
  // Only this segment can come up.
  void only(int segment) {
    // With one weight at 1 and the rest at 0, the pick is the same for every random number.
    for (std::size_t i = 0; i < spinner()->pieces.size(); ++i) spinner()->pieces[i].Chance = int(i) == segment ? 1 : 0;
  }
  void spinToTheEnd(bool video) {
    spinner()->SpinWheel(video);
    ASSERT_TRUE(spinner()->isSpinning);
    // The spin's duration in frames at 60 a second, plus two frames for the wheel to stop and the
    // reward to be granted.
    pass(int(spinner()->pickerWheel->spinDuration * 60) + 2);
    ASSERT_FALSE(spinner()->isSpinning);
  }
};

TEST_F(SpinWheelTest, TheCountdownShowsTheTimeLeftThenSpin) {
  start(10);
  EXPECT_EQ(buttonText(), "9s");
  EXPECT_FALSE(spinInteractable());
  EXPECT_FALSE(offers()->isSpinnerReady);
  EXPECT_FALSE(ov::shown(home.spinnerExclamation));
  EXPECT_TRUE(ov::shown(offers()->Watch.get()));
  // One text a second down to 0s, then "Spin".
  std::vector<std::string> seen{buttonText()};
  // At most 720 frames, 12 seconds for a 10 second wait, so the loop ends even if "Spin" does not
  // appear.
  for (int i = 0; i < 12 * 60 && seen.back() != "Spin"; ++i) {
    pass(1);
    if (buttonText() != seen.back()) seen.push_back(buttonText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"9s", "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s", "0s", "Spin"}));
  EXPECT_TRUE(spinInteractable());
  EXPECT_TRUE(offers()->isSpinnerReady);
  EXPECT_TRUE(ov::shown(home.spinnerExclamation));
  EXPECT_FALSE(ov::shown(offers()->Watch.get()));
  EXPECT_EQ(app().prefs().getInt("SpinnerWatchVideoCount"), 1);
}

TEST_F(SpinWheelTest, AFreeSpinWaitsThreeHoursAndAVideoSpinMovesNothing) {
  start(-60);
  ASSERT_EQ(buttonText(), "Spin");
  only(0);
  int coins = Wallet::total(Currency::Coins);
  spinToTheEnd(false);
  EXPECT_EQ(Wallet::total(Currency::Coins), coins + 100);
  EXPECT_EQ(app().prefs().getInt("SpinnerHelp"), 1);
  // The three hours are compared with the clock as it stands after the wheel has stopped, not with
  // the time stored before the spin.
  EXPECT_EQ(app().prefs().getString("SpinnerTime"), now().addSeconds(3 * 3600).format(kPattern));
  app().frames(1);
  EXPECT_FALSE(offers()->isSpinnerReady);
  EXPECT_FALSE(ov::shown(home.spinnerExclamation));
  EXPECT_EQ(buttonText(), "2h 59m 59s");
  EXPECT_TRUE(ov::shown(spinner()->animObj.get()));
  EXPECT_TRUE(offers()->spinnerPopupCloseButton->interactable);

  // Kept to show that the video spin pays another 100 coins but leaves the free spin's time as it
  // was.
  const std::string next = app().prefs().getString("SpinnerTime");
  spinToTheEnd(true);
  EXPECT_EQ(app().prefs().getString("SpinnerTime"), next);
  EXPECT_EQ(Wallet::total(Currency::Coins), coins + 200);
}

TEST_F(SpinWheelTest, AClockSetAYearAheadAndBackWaitsNoLongerThanAFreeSpinDoes) {
  const ov::DateTime real = now();
  // The free spin is made under the wrong clock, so the stored time lies a year and three hours
  // ahead of the real one.
  app().clock().set(real.addDays(365));
  start(-60);
  only(0);
  spinToTheEnd(false);
  ASSERT_EQ(app().prefs().getString("SpinnerTime"), now().addSeconds(3 * 3600).format(kPattern));
  app().clock().set(real);
  // With the clock back, the check finds a wait longer than any free spin sets and cuts it to
  // three hours from now; otherwise the player would wait a year.
  offers()->CheckSpinTimerCoroutine();
  app().frames(1);
  EXPECT_EQ(app().prefs().getString("SpinnerTime"), real.addSeconds(3 * 3600).format(kPattern));
  EXPECT_EQ(buttonText(), "2h 59m 59s");
  app().clock().set(real.addSeconds(3 * 3600 + 1));
  // Setting the clock runs no frames, so the countdown needs these two seconds to notice that the
  // time has come.
  pass(120);
  EXPECT_TRUE(offers()->isSpinnerReady);
}

TEST_F(SpinWheelTest, EachSegmentGrantsItsTunedReward) {
  start(-60);
  orchava::BoosterStock* stock = orchava::BoosterStock::current();
  // Each row grants one kind of reward, so the sum of its five amounts is also the piece's
  // `Amount`. The other differences being 0 shows that nothing else was paid.
  struct Case {
    int segment;
    int coins, gems, extraCrop, vip, frozen;
  } cases[] = {
      {0, 100, 0, 0, 0, 0}, {1, 0, 2, 0, 0, 0}, {2, 0, 0, 1, 0, 0}, {3, 0, 3, 0, 0, 0},
      {4, 0, 0, 0, 1, 0},   {5, 200, 0, 0, 0, 0}, {6, 0, 5, 0, 0, 0}, {7, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    only(c.segment);
    int coins = Wallet::total(Currency::Coins), gems = Wallet::total(Currency::Gems);
    // Booster 1 is the frozen one, 2 the extra crop and 3 the vip.
    int crop = stock->GetBoosterCount(2), vip = stock->GetBoosterCount(3), frozen = stock->GetBoosterCount(1);
    // Video spins, since after one free spin the next would be three hours away.
    spinToTheEnd(true);
    EXPECT_EQ(Wallet::total(Currency::Coins) - coins, c.coins) << c.segment;
    EXPECT_EQ(Wallet::total(Currency::Gems) - gems, c.gems) << c.segment;
    EXPECT_EQ(stock->GetBoosterCount(2) - crop, c.extraCrop) << c.segment;
    EXPECT_EQ(stock->GetBoosterCount(3) - vip, c.vip) << c.segment;
    EXPECT_EQ(stock->GetBoosterCount(1) - frozen, c.frozen) << c.segment;
    EXPECT_EQ(spinner()->pieces[std::size_t(c.segment)].Amount, c.coins + c.gems + c.extraCrop + c.vip + c.frozen);
    // The wheel stops with the segment under the pointer.
    EXPECT_FLOAT_EQ(spinner()->pickerWheel->gameObject()->localRotation, float(c.segment) * 45.f) << c.segment;
  }
  EXPECT_EQ(offers()->totalCoinsText->text, std::to_string(Wallet::total(Currency::Coins)));
}

TEST_F(SpinWheelTest, ANewPlayersFirstFreeSpinIsDueAfterFifteenMinutes) {
  start(std::nullopt);
  // Compares the first ten characters, the date part of the pattern; the exact wait is checked by
  // the button text below.
  EXPECT_EQ(app().prefs().getString("SpinnerTime").substr(0, 10), now().format(kPattern).substr(0, 10));
  EXPECT_EQ(buttonText(), "14m 59s");
  EXPECT_FALSE(spinInteractable());
  // Two video spins are offered before the first free one.
  EXPECT_TRUE(ov::shown(offers()->Watch.get()));
  // A count of 2 means that both videos are used up, so the Watch button goes at the next check.
  app().prefs().setInt("SpinnerWatchVideoCount", 2);
  offers()->CheckSpinTimerCoroutine();
  app().frames(1);
  EXPECT_FALSE(ov::shown(offers()->Watch.get()));
  // A clock moved past the time: due at the next step.
  app().clock().advance(16 * 60);
  // The clock has jumped 16 minutes, past the 15 minute wait, and these two seconds of frames let
  // the countdown see it.
  pass(2 * 61);
  EXPECT_EQ(buttonText(), "Spin");
}

}  // namespace
