// The Veg level challenges through real Veg level ends: a block's six first clears and its
// reward, what loses a block, the quit warning of a declined continue offer, and a reward shown
// but never collected.
#include <gtest/gtest.h>

#include "../level/LevelEndSupport.h"
#include <cstdlib>

#include "engine/render/Glyphs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/shell/BoosterStock.h"
#include "game/meta/LevelChallenges.h"

namespace {

using namespace endtest;

// The stored counter runs from 0 (not started) through 1 to 5 (clears so far) to 6 (reward earned,
// not yet collected). It reads -1 once the block is lost or its reward paid, so -1 alone does not
// tell the two apart.
constexpr const char* kBlock1 = "OrchavaVegShop11to16LevelStatus";
constexpr const char* kBlock2 = "OrchavaVegShop17to22LevelStatus";

// Dereferences the singleton unchecked, so an EndLevel has to be constructed first, as each test
// here does.
LevelChallenges& challenges() { return *LevelChallenges::instance; }
const ov::Ref<ov::GameObject>& challengePanel() { return Offers::instance->levelChallengePanel; }

// Plays the Veg level at this stored main level to a win or a loss; a loss declines the continue
// offer (passing through the quit warning, confirmed, when it opens).
void play(EndLevel& lv, int main, int level, bool win) {
  // A level equal to `main` is a first try at the newest level; a level below it is a replay,
  // which the challenges treat differently.
  lv.enter(main, level);
  // The 60 makes this level end a win and the 10 a loss.
  lv.timeUp(win ? 60 : 10);
  lv.decision->checkGameOver();
  lv.runOverlay();
  // Declining can leave the level waiting behind the quit warning. Closing that popup confirms the
  // quit; without it the level would stay in its offering stage and the game over panel would not
  // come.
  if (!win && shown(lv.panels->levelContinuePanel)) {
    lv.panels->LevelContinuePanelClose();
    if (shown(challenges().levelChallengePopup)) challenges().CloseLevelChallenge();
  }
  lv.runToPanel();
  // A failed ASSERT returns from this helper alone, so the calling test goes on to its own checks.
  ASSERT_TRUE(shown(lv.panels->gameOverPanel));
}

// With ORCHAVA_SHOT_DIR set, the frame as a PNG there (to look at the panels).
void shot(const std::string& name) {
  // Without the variable nothing is drawn, and a missing offscreen renderer is skipped too, so no
  // test result depends on rendering.
  const char* dir = std::getenv("ORCHAVA_SHOT_DIR");
  if (!dir) return;
  if (auto r = ov::Renderer::offscreen()) {
    r->drawFrame();
    if (ov::SurfacePtr s = r->readPixels()) ov::Glyphs::savePng(s.get(), std::string(dir) + "/" + name + ".png");
  }
}

// A snapshot of all a reward can change. The defaulted comparison lets a test state a payout as
// one expected value, which also catches a change in a part that should have stayed put.
struct Totals {
  int coins, gems, frozen, crop, vip;
  bool operator==(const Totals&) const = default;
};
Totals totals() {
  // Coins and gems come straight from the stored preferences, the boosters through the stock
  // object.
  BoosterStock* s = BoosterStock::current();
  return {Prefs::getInt("TotalCoins"), Prefs::getInt("TotalGems"), s->GetBoosterCount(Boosters::FROZEN),
          s->GetBoosterCount(Boosters::EXTRACROP), s->GetBoosterCount(Boosters::VIP)};
}

TEST(LevelChallenges, SixFirstClearsInARowEarnTheBlocksRewardOnce) {
  EndLevel lv(kVegShop, 11);
  // The three numbers are coins, gems and the count given of each booster kind: the 2 here becomes
  // two frozen, two crop and two vip below.
  tuning().Level11to16Reward = {500, 5, 2};
  tuning().ContinueGameMode = "Diamond";
  for (int level = 11; level <= 16; ++level) {
    SCOPED_TRACE(level);
    play(lv, level, level, true);
    // One step per first clear: level 11 stores 1, level 16 stores 6.
    EXPECT_EQ(Prefs::getInt(kBlock1), level - 10);
    EXPECT_EQ(shown(lv.panels->challengeButton), level < 16) << "the button shows the running block";
  }
  // The sixth clear opens the reward popup.
  EXPECT_TRUE(shown(challengePanel()));
  EXPECT_TRUE(shown(challenges().levelChallengeRewardPopup));
  EXPECT_EQ(text(challenges().levelChallengeRewardCoinsText), "500");
  EXPECT_EQ(text(challenges().levelChallengeRewardDiamondsText), "5");
  EXPECT_EQ(text(challenges().levelChallengeRewardBoosterText), "2");
  shot("challenge-reward");
  // Taken before the close, because the close itself pays.
  const Totals before = totals();
  challenges().CloseLevelChallenge();  // the panel's close collects a shown reward
  EXPECT_EQ(totals(), (Totals{before.coins + 500, before.gems + 5, before.frozen + 2, before.crop + 2, before.vip + 2}));
  EXPECT_EQ(Prefs::getInt(kBlock1), -1);
  EXPECT_FALSE(shown(challengePanel()));
  // The counter is already -1 here, so a second collect must add nothing.
  challenges().CollectLevelChallengeReward();
  EXPECT_EQ(totals().coins, before.coins + 500) << "paid once";
}

TEST(LevelChallenges, TheProgressPopupShowsTheRunningBlock) {
  EndLevel lv(kVegShop, 13);
  tuning().Level11to16Reward = {500, 0, 1};
  // A 2 stands for levels 11 and 12 being cleared. Winning 13 makes it 3, hence "3/6" and a bar
  // filled to 0.5 below.
  Prefs::setInt(kBlock1, 2);
  play(lv, 13, 13, true);
  ASSERT_TRUE(shown(lv.panels->challengeButton));
  shot("challenge-button");
  // Invokes the button's own click handler, so the wiring from the level end to the popup is
  // tested too.
  lv.panels->challengeButton->getComponent<ov::Button>()->onClick.invoke();
  lv.app->frames(1);
  shot("challenge-progress");
  EXPECT_TRUE(shown(challenges().levelChallengePopup));
  EXPECT_EQ(text(challenges().levelChallengePopupProgressText), "3/6");
  EXPECT_FLOAT_EQ(challenges().levelChallengePopupProgressImage->fillAmount, 0.5f);
  // Progress and quit warning share this popup. The centred position, the visible close button and
  // the hidden warning buttons are what tell the progress form from the warning.
  EXPECT_EQ(challenges().levelChallengePopup->localPosition, (ov::Vec3{0, 0, 0}));
  EXPECT_TRUE(shown(challenges().LevelChallengePopupCloseButton));
  EXPECT_FALSE(shown(challenges().levelChallengeWarningButtons));
  EXPECT_EQ(text(challenges().levelChallengePopupCoinsText), "500");
  // The gems part of the reward is 0, so the text's parent is switched off, not merely the text.
  EXPECT_FALSE(challenges().levelChallengePopupDiamondsText->gameObject()->parent()->activeSelf())
      << "a part the block does not give is not shown";
  challenges().CloseLevelChallenge();
  EXPECT_FALSE(shown(challengePanel()));
  EXPECT_TRUE(shown(lv.panels->gameOverPanel)) << "closing over the level end changes nothing else";
}

TEST(LevelChallenges, WhatCountsLosesOrLeavesABlock) {
  // One level end per row: `counter` is stored beforehand, `after` is expected afterwards. In the
  // second row level 12 is won while the main level is 14, a replay, so 3 drops to -1 despite the
  // win. In the sixth row the main level is already 20 with the counter still 0, so the block's
  // opening at 17 went uncounted and the block is lost.
  struct Case {
    const char* what;
    const char* key;
    int counter, main, level;
    bool win, switchOn;
    int after;
    bool button;  // the level end's challenge button
  } cases[] = {
      {"a failure inside the block", kBlock1, 2, 13, 13, false, true, -1, false},
      {"a replay won inside the block", kBlock1, 3, 14, 12, true, true, -1, false},
      {"a failure of the opening level", kBlock1, 0, 11, 11, false, true, 0, false},
      {"a replay of the opening level", kBlock1, 2, 13, 11, true, true, 2, false},
      {"the first clear of the opening level", kBlock1, 0, 11, 11, true, true, 1, true},
      {"a block past its opening that never started", kBlock2, 0, 20, 20, true, true, -1, false},
      {"a lost block stays lost", kBlock1, -1, 15, 15, true, true, -1, false},
      {"the switch off: counting goes on", kBlock1, 1, 12, 12, true, false, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndLevel lv(kVegShop, 10);
    tuning().ContinueGameMode = "Diamond";
    tuning().ContinueGameChallengeStatus = c.switchOn;
    // Stored before play() enters the level, so that the level end works from this value.
    Prefs::setInt(c.key, c.counter);
    play(lv, c.main, c.level, c.win);
    EXPECT_EQ(Prefs::getInt(c.key), c.after);
    EXPECT_EQ(shown(lv.panels->challengeButton), c.button);
    // No row brings a counter to 6, so no reward may open; a quit warning met on the way has been
    // closed by play().
    EXPECT_FALSE(shown(challengePanel()));
  }
}

TEST(LevelChallenges, DecliningTheNewestLevelWarnsThenQuitsOrGoesBackToTheOffer) {
  EndLevel lv(kVegShop, 14);
  tuning().ContinueGameMode = "Diamond";
  Prefs::setInt(kBlock1, 3);
  // The steps of play() are spelled out here because play() would confirm the warning at once, and
  // this test has to look at it.
  lv.timeUp(10);
  lv.decision->checkGameOver();
  lv.runOverlay();
  ASSERT_TRUE(shown(lv.panels->levelContinuePanel));
  lv.panels->LevelContinuePanelClose();
  LevelChallenges& c = challenges();
  ASSERT_TRUE(shown(c.levelChallengePopup));
  EXPECT_EQ(c.levelChallengePopupTitleText->term, LevelChallenges::kQuitWarning);
  EXPECT_EQ(text(c.levelChallengePopupProgressText), "3/6");
  EXPECT_EQ(c.levelChallengePopup->localPosition, (ov::Vec3{-120, 5, 0}));
  EXPECT_FALSE(shown(c.LevelChallengePopupCloseButton));
  EXPECT_EQ(lv.decision->stage(), Stage::Offering) << "the level waits for the player";
  lv.app->frames(1);
  shot("challenge-warning");

  // Going back costs nothing: the offer is up again, the game is not over and the counter keeps
  // its 3.
  c.BackToLevelContinue();
  EXPECT_FALSE(shown(challengePanel()));
  EXPECT_TRUE(shown(lv.panels->levelContinuePanel));
  EXPECT_FALSE(lv.m->isGameOver);
  EXPECT_EQ(Prefs::getInt(kBlock1), 3);

  // The second decline has to warn again, as going back does not use the warning up.
  lv.panels->LevelContinuePanelClose();
  ASSERT_TRUE(shown(c.levelChallengePopup));
  // The same call has three effects in these tests: over the progress popup it just closes, over a
  // reward it collects, and over the warning it quits and loses the block.
  c.CloseLevelChallenge();  // quit
  lv.runToPanel();
  EXPECT_TRUE(lv.m->isGameOver);
  EXPECT_TRUE(shown(lv.panels->LevelFail));
  EXPECT_EQ(Prefs::getInt(kBlock1), -1);

  // A replay (level below the main level) or a lost block warns of nothing.
  for (auto [main, counter] : {std::pair{16, 3}, std::pair{14, -1}}) {
    SCOPED_TRACE(main);
    // In the first pair level 14 is below the main level 16; in the second it is the newest level,
    // but the block is already lost.
    Prefs::setInt(kBlock1, counter);
    lv.enter(main, 14);
    lv.timeUp(10);
    lv.decision->checkGameOver();
    lv.runOverlay();
    lv.panels->LevelContinuePanelClose();
    EXPECT_FALSE(shown(challengePanel()));
    EXPECT_NE(lv.decision->stage(), Stage::Offering);
  }
}

TEST(LevelChallenges, ARewardShownButNeverCollectedOpensAgainAndPaysOnce) {
  EndLevel lv(kVegShop, 16);
  tuning().Level11to16Reward = {500, 5, 1};
  tuning().Level17to22Reward = {750, 0, 1};
  // One clear short, so winning level 16 below completes the block.
  Prefs::setInt(kBlock1, 5);
  play(lv, 16, 16, true);
  ASSERT_TRUE(shown(challenges().levelChallengeRewardPopup));
  // The game is left with the reward up: the level's way home closes the panel unpaid.
  use(ShopContext::seamsOf(lv.m).host).closeLevelChallenge();
  EXPECT_FALSE(shown(challengePanel()));
  // The 6 is kept, which marks the reward as still owed.
  EXPECT_EQ(Prefs::getInt(kBlock1), 6);

  // With the challenges switched off the reward waits unshown; back on, a replay inside the
  // finished block takes nothing from it and the reward opens again.
  tuning().ContinueGameChallengeStatus = false;
  // Level 5 lies outside both blocks, so this level end could do no more than reopen the owed
  // reward, and the switch holds that back.
  play(lv, 17, 5, true);
  EXPECT_FALSE(shown(challengePanel()));
  EXPECT_EQ(Prefs::getInt(LevelChallenges::kPendingRewardKey), 1);
  tuning().ContinueGameChallengeStatus = true;
  // The same kind of replay turned a running counter of 3 into -1 in the table above; a finished
  // block is immune, or the owed reward would be lost.
  play(lv, 17, 12, true);
  EXPECT_EQ(Prefs::getInt(kBlock1), 6);
  ASSERT_TRUE(shown(challenges().levelChallengeRewardPopup));
  Totals before = totals();
  challenges().CollectLevelChallengeReward();
  EXPECT_EQ(totals(), (Totals{before.coins + 500, before.gems + 5, before.frozen + 1, before.crop + 1, before.vip + 1}));
  EXPECT_EQ(Prefs::getInt(kBlock1), -1);
  // Level 17 opens the second block, so its counter starts at 1 although the first block reads -1.
  play(lv, 17, 17, true);
  EXPECT_FALSE(shown(challengePanel())) << "paid: it does not open again";
  EXPECT_EQ(Prefs::getInt(kBlock2), 1);

  // The second block's reward has no gems: none are granted and none shown.
  Prefs::setInt(kBlock2, 5);
  // The counter was preset to 5, so this one win at level 22 completes the second block.
  play(lv, 22, 22, true);
  ASSERT_TRUE(shown(challenges().levelChallengeRewardPopup));
  lv.app->runFor(0.6);
  EXPECT_FALSE(challenges().levelChallengeRewardDiamondsText->gameObject()->parent()->activeSelf());
  before = totals();
  challenges().CollectLevelChallengeReward();
  EXPECT_EQ(totals(), (Totals{before.coins + 750, before.gems, before.frozen + 1, before.crop + 1, before.vip + 1}));
}

}  // namespace
