// The home screen's welcome and prompts: the language panel and the help character, the prompt on
// the way back from a shop (spin wheel, seven-day reward, achievements, once per shop and main
// level), the first seven-day reward, the rating prompt and the buttons' state.
#include "HomeTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/home/HomePrompts.h"
#include "game/shell/Services.h"

namespace {

using hometest::HomeTest;
using orchava::HomePrompts;
using orchava::UiGamaManager;

// The panels the prompts open, counted.
struct PanelsSpy final : orchava::HomePromptPanels {
  // A std::map keeps its names sorted, so took() lists panels alphabetically and not in the order
  // they opened. The counts only mark that something opened: two openings of one panel read the
  // same as one.
  std::map<std::string, int> opened;
  // The answer RequestInAppReview gives. With false the rating prompt falls back to the rate-us
  // panel, with true it stops at the review.
  bool reviewStarts = false;
  int achievements = 0;
  void checkSpinnerIsReadyForSpin() override {}
  // Fixed at false, yet the return prompt still opens the daily reward in the rows below: there
  // the stored collection date decides, not this answer.
  bool checkDailyRewardIsReady() override { return false; }
  void ShowSpinnerPanel() override { ++opened["spinner"]; }
  void ShowDailyRewardsPanel() override { ++opened["daily"]; }
  void ShowAchievementPanel() override { ++opened["achievements"]; }
  bool isRewardPanelShown() override { return false; }
  int collectableAchievements() override { return achievements; }
  bool RequestInAppReview() override {
    ++opened["review"];
    return reviewStarts;
  }
  void ShowRateUsPanel() override { ++opened["rateUs"]; }
  void CheckGameNewUpdateAvailable() override { ++opened["update"]; }
  void ShowSettingsPanel() override { ++opened["settings"]; }
  void RequestRewardedAd() override { ++opened["video"]; }
  void openStorePage() override { ++opened["store"]; }
  // What opened since the last look, as "name" or "" for nothing.
  std::string took() {
    // Reading also empties the record, so a second call reports only what opened in between. The
    // tests call it once just before the step they check, to throw away anything counted earlier.
    std::string out;
    for (auto& [name, n] : opened)
      if (n) out += (out.empty() ? "" : ",") + name;
    opened.clear();
    return out;
  }
};

// Runs the real home screen with its panels replaced by the spy. The spy belongs to the fixture
// and not to one home, so its counts carry over when a test enters the home again.
class PromptsTest : public HomeTest {
 protected:
  // Looked up afresh at each call, because entering the home again brings a new component; a
  // pointer kept from before belongs to the previous home.
  HomePrompts* prompts() { return home() ? home()->gameObject()->getComponent<HomePrompts>() : nullptr; }
  HomePrompts* enterWithSpy() {
    UiGamaManager* m = enterHome();
    if (!m) return nullptr;
    // The swap comes after enterHome returns, so panels the home opened while starting are not in
    // the spy's counts.
    m->roles.panels = &spy;
    return prompts();
  }
  // Noon leaves twelve hours on either side before the date changes, so a whole number of days
  // added or taken away lands clearly on the intended day.
  void setToday(int y, int mo, int d) { app->clock().set(ov::DateTime::make(y, mo, d, 12)); }
  PanelsSpy spy;
};

TEST_F(PromptsTest, TheReturnPromptRunsOncePerShopAndMainLevelAndPicksSpinsThenTheDailyRewardThenAchievements) {
  // One return from a shop. keyWritten is separate from opens because a return that passes the
  // level check uses up its key even when there was nothing to open.
  struct Case {
    const char* name;
    int shop;
    const char* prefix;
    int main, spins, firstDaily;
    int lastCollectedDaysAgo;  // -1: never
    bool achievementReady;
    const char* opens;
    bool keyWritten;
  };
  // The rows fix the order of choice. Spins win first. Without them the daily reward opens if its
  // first showing is done and the last collection was exactly one day ago, and it beats a ready
  // achievement. Achievements come last. Veg 15 collected two days ago has broken the daily run,
  // so it opens achievements if one is ready and otherwise nothing. Levels 12 and 40 are turned
  // away before any of this and write no key.
  const Case cases[] = {
      {"Grain 10 with spins", 5, "GrainShop", 10, 2, 0, -1, false, "spinner", true},
      {"Veg 40 is past the prompts", 1, "VegShop", 40, 2, 1, 1, true, "", false},
      {"Veg 12 is not a multiple of 5", 1, "VegShop", 12, 2, 1, 1, true, "", false},
      {"Fruit 20 before the first daily reward", 3, "FruitShop", 20, 0, 0, 1, false, "", true},
      {"Veg 15 collected two days ago", 1, "VegShop", 15, 0, 1, 2, false, "", true},
      {"Veg 15 two days ago, achievement ready", 1, "VegShop", 15, 0, 1, 2, true, "achievements", true},
      {"Veg 15 collected yesterday", 1, "VegShop", 15, 0, 1, 1, true, "daily", true},
      {"Veg 15 never collected counts as yesterday", 1, "VegShop", 15, 0, 1, -1, false, "daily", true},
      {"Animal 15, achievement prompts only for Veg", 2, "AnimalShop", 15, 0, 1, 2, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomePrompts* p = enterWithSpy();
    ASSERT_TRUE(p);
    // Must come before the collection date is stored, since that date is counted back from this
    // clock: two days ago becomes 26 December 2026.
    setToday(2026, 12, 28);
    setPref("SpinnerCount", c.spins);
    setPref("FirstTimeDailyRewardShown", c.firstDaily);
    // Removed for every row, so that the "never" row finds no date left over from the row before
    // it.
    app->prefs().deleteKey("OVOldServerDateTime");
    if (c.lastCollectedDaysAgo >= 0)
      app->prefs().setString("OVOldServerDateTime",
                             app->clock().localNow().addDays(-c.lastCollectedDaysAgo).format(HomePrompts::kDateFormat));
    // Flag and button are set by hand to agree. No frame may run between here and the prompt,
    // because a frame sets the button again from the switch and the count.
    p->isAnyAchievementCompleted = c.achievementReady;
    setShown(p->achievementButton, c.achievementReady);
    const std::string key = HomePrompts::promptKey(c.prefix, c.main);
    // Four rows share Veg 15 and therefore one key; left in place, the first row's key would
    // silence the other three.
    app->prefs().deleteKey(key);
    spy.took();
    p->ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(c.shop, c.main, c.prefix);
    EXPECT_EQ(spy.took(), c.opens);
    EXPECT_EQ(pref(key), c.keyWritten ? 1 : 0) << key;
    // Nothing is reset before this call. In rows that wrote the key, the key keeps it quiet; in
    // the others the level check turns it away again.
    p->ShowSpinnerOrDailyRewardOrAnyAchievementIfReadyToCollect(c.shop, c.main, c.prefix);
    EXPECT_EQ(spy.took(), "") << "a second return at the same level prompts nothing";
  }
}

TEST_F(PromptsTest, TheFirstSevenDayRewardOpensOnceOnTheReturnFromVegLevelEleven) {
  for (int main : {10, 11}) {
    SCOPED_TRACE(main);
    setVegLevels(main, 1);
    HomePrompts* p = enterWithSpy();
    ASSERT_TRUE(p);
    // Reset once the home is up, so that nothing its start may have stored decides the result. At
    // 11 the second check is then quiet because the first wrote 1; at 10 because the level is
    // still too low.
    setPref("FirstTimeDailyRewardShown", 0);
    spy.took();
    p->CheckFirstTimeDailyRewardShown();
    EXPECT_EQ(spy.took(), main == 11 ? "daily" : "");
    EXPECT_EQ(pref("FirstTimeDailyRewardShown"), main == 11 ? 1 : 0);
    p->CheckFirstTimeDailyRewardShown();
    EXPECT_EQ(spy.took(), "");
  }
}

TEST_F(PromptsTest, TheRatingPromptComesAtMultiplesOfEightUntilThePlayerRated) {
  struct Case {
    int level, rated;
    bool review, reviewStarts;
    const char* opens;
  };
  // 16 and 24 are multiples of 8, 12 is not, and a player who rated is left alone even at 16. The
  // last two rows differ only in whether the review starts, so the review is asked for first and
  // the rate-us panel follows a refusal; "rateUs,review" is merely the sorted order.
  const Case cases[] = {{16, 0, false, false, "rateUs"}, {12, 0, false, false, ""},
                        {16, 1, false, false, ""},       {24, 0, true, true, "review"},
                        {24, 0, true, false, "rateUs,review"}};
  HomePrompts* p = enterWithSpy();
  ASSERT_TRUE(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    setPref("OVRateUs", c.rated);
    orchava::GameController::instance->dataHolder->in_app_review_status = c.review;
    spy.reviewStarts = c.reviewStarts;
    spy.took();
    p->showRating(c.level);
    EXPECT_EQ(spy.took(), c.opens);
  }
}

// Both ways out of the language panel, and the first launch's help character.
TEST_F(PromptsTest, TheWelcomeEndsWithTheHelpCharacterBesideTheVegShop) {
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  EXPECT_EQ(pref("Welcome"), 2) << "the first launch finishes the welcome";
  EXPECT_TRUE(shown(m->helpCahracter));
  EXPECT_TRUE(shown(m->VegetableShop));
  EXPECT_FALSE(shown(m->VegetableShopPlayButton));

  // CloseLanguage finishes the welcome in one step, from 0 to 2. CloseLanguage2 stops at 1 with
  // the character still hidden, and CheckHelpNeed takes it from 1 to 2 and shows the character.
  for (bool viaHelpCheck : {false, true}) {
    SCOPED_TRACE(viaHelpCheck ? "CloseLanguage2, then the return check" : "CloseLanguage");
    m = enterHome();
    HomePrompts* p = prompts();
    ASSERT_TRUE(p);
    EXPECT_FALSE(shown(m->helpCahracter)) << "a later launch starts without it";
    setPref("Welcome", 0);
    p->enableWelcome();
    EXPECT_TRUE(shown(p->languagePanel));
    if (viaHelpCheck) {
      p->CloseLanguage2();
      EXPECT_EQ(pref("Welcome"), 1);
      EXPECT_FALSE(shown(m->helpCahracter));
      p->CheckHelpNeed();
    } else {
      p->CloseLanguage();
    }
    EXPECT_EQ(pref("Welcome"), 2);
    ASSERT_TRUE(shown(m->helpCahracter));
    // The expected place is measured from the shop's own position, so moving the shop in the
    // layout does not break the check: a shop at (50, 20) puts the character at (150, 120).
    ov::Vec3 at = m->helpCahracter->localPosition, veg = m->vegShop->localPosition;
    EXPECT_FLOAT_EQ(at.x, veg.x + 100);
    EXPECT_FLOAT_EQ(at.y, veg.y + 100);
    EXPECT_EQ(m->helpCahracter->getComponentInChildren<ov::Text>(true)->text, "Select your shop..!!");
  }

  // Past Veg level 1 the welcome does not open.
  setVegLevels(2, 1);
  enterHome();
  setPref("Welcome", 0);
  prompts()->enableWelcome();
  EXPECT_FALSE(shown(prompts()->languagePanel));
  // Closing the panel checks the level too: past Veg level 1 it leaves the welcome at 0 and does
  // not mark it finished.
  prompts()->CloseLanguage();
  EXPECT_EQ(pref("Welcome"), 0);
}

// The launch's first hide finishes the welcome before the intro ends; the language panel still
// opens once at the end of a first start's intro, and never at a later one.
TEST_F(PromptsTest, TheLanguagePanelOpensOnceAtTheEndOfAFirstStartsIntro) {
  UiGamaManager* m = enterHome();
  ASSERT_TRUE(m);
  ASSERT_EQ(pref("Welcome"), 2) << "the launch came first";
  HomePrompts* p = prompts();
  ov::GameObject* intro = app->find("HomeCanvas/Intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(shown(p->languagePanel)) << "not before the intro's end";
  // The intro counts as over when it is either destroyed or hidden. alive() has to be asked first,
  // since the pointer may outlive its object. The bound is 720 frames, twelve seconds at sixty a
  // second.
  ASSERT_TRUE(app->runUntil([&] { return !ov::alive(intro) || !intro->activeInHierarchy(); }, 60 * 12));
  // One more frame gives whatever waits for the intro's end its turn to open the panel.
  app->frames(1);
  EXPECT_TRUE(shown(p->languagePanel));
  EXPECT_TRUE(shown(m->helpCahracter)) << "the launch's welcome character stays beside it";
  p->CloseLanguage();
  orchava::services::panelStack().ClosePanel(p->languagePanel.get());
  EXPECT_EQ(pref("Welcome"), 2);

  m = enterHome();
  p = prompts();
  // The home was loaded again, so the intro is a new object and the earlier pointer must not be
  // reused.
  intro = app->find("HomeCanvas/Intro");
  ASSERT_TRUE(app->runUntil([&] { return !ov::alive(intro) || !intro->activeInHierarchy(); }, 60 * 12));
  app->frames(1);
  EXPECT_FALSE(shown(p->languagePanel)) << "once";
}

// A first start whose player went into the Veg shop before the intro ended and left level 1
// behind there is offered the languages at the end of the next intro, once; a store from an
// older version (its welcome done, no offer due) is not.
TEST_F(PromptsTest, AFirstStartPastVegLevelOneIsOfferedTheLanguagesAtTheNextIntrosEnd) {
  // The lambda has to return void because the ASSERT macros leave it with a plain return. It finds
  // the intro at each call, so it works for every home entered below.
  auto introEnds = [&] {
    ov::GameObject* intro = app->find("HomeCanvas/Intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(app->runUntil([&] { return !ov::alive(intro) || !intro->activeInHierarchy(); }, 60 * 12));
    app->frames(1);
  };
  // Set before the first entry, so the very first start already finds the player past level 1 with
  // the language offer still open.
  setVegLevels(2, 2);
  ASSERT_TRUE(enterHome());
  introEnds();
  HomePrompts* p = prompts();
  EXPECT_TRUE(shown(p->languagePanel)) << "due since the first run";
  p->CloseLanguage();
  orchava::services::panelStack().ClosePanel(p->languagePanel.get());
  EXPECT_EQ(pref("Welcome"), 2) << "the welcome's steps are the launch's";
  EXPECT_EQ(pref(HomePrompts::kLanguageOfferedKey), 1);

  ASSERT_TRUE(enterHome());
  introEnds();
  EXPECT_FALSE(shown(prompts()->languagePanel)) << "once";

  // A missing key is what marks an older store. The last check uses hasKey because pref() gives 0
  // for a missing key as well as for a stored 0, and would not notice a start that created it.
  app->prefs().deleteKey(HomePrompts::kLanguageOfferedKey);
  ASSERT_TRUE(enterHome());
  introEnds();
  EXPECT_FALSE(shown(prompts()->languagePanel)) << "an older store past level 1";
  EXPECT_FALSE(app->prefs().hasKey(HomePrompts::kLanguageOfferedKey));
}

TEST_F(PromptsTest, TheButtonsFollowTheirSwitchesAndCounts) {
  HomePrompts* p = enterWithSpy();
  ASSERT_TRUE(p);
  orchava::Offers::instance->achievementStatus = 1;
  spy.achievements = 3;
  p->CheckAchievementCount();
  EXPECT_TRUE(shown(p->achievementButton));
  EXPECT_EQ(ovtest::text(p->achievementCount), "3");
  EXPECT_TRUE(shown(p->achievementCount->gameObject()->parent()));
  spy.achievements = 0;
  orchava::Offers::instance->achievementStatus = 0;
  p->CheckAchievementCount();
  EXPECT_FALSE(shown(p->achievementButton));
  EXPECT_FALSE(shown(p->achievementCount->gameObject()->parent()));

  // The remote switch and the achievements file come after the home's start: the next frame
  // shows what they say without another check.
  orchava::Offers::instance->achievementStatus = 1;
  spy.achievements = 2;
  app->frames(1);
  EXPECT_TRUE(shown(p->achievementButton));
  EXPECT_EQ(ovtest::text(p->achievementCount), "2");

  orchava::DataHolder& d = *orchava::GameController::instance->dataHolder;
  d.GameOverMaxDiamondAvailable = 3;
  // With a limit of 3, two videos watched leave one and the button shows; three use them up; OFF
  // hides it even with none watched. Only the first entry names std::tuple: the list's type is
  // deduced from it and the other braces convert to that type.
  for (auto [status, watched, visible] : {std::tuple{"ON", 2, true}, {"ON", 3, false}, {"OFF", 0, false}}) {
    d.GameOverDiamondVideoAdStatus = status;
    setPref("OVWatchVideoDiamondCount", watched);
    p->checkFreeVideoButton();
    EXPECT_EQ(shown(p->videoAdDiamondButton), visible) << status << " " << watched;
  }

  // The same button folds the settings out and back in. findByName returns nothing for the folded
  // button, so finding it or not tells the two states apart.
  tap("SettingButton");
  app->frames(1);
  EXPECT_TRUE(p->settingAnimator->getBool("Show"));
  EXPECT_TRUE(ov::GameObject::findByName("KitchenUpgradeButton")) << "the settings buttons fold out";
  tap("SettingButton");
  app->frames(1);
  EXPECT_FALSE(ov::GameObject::findByName("KitchenUpgradeButton"));

  setPref("SpinnerCount", 0);
  // Removed first because the check below asks whether the key exists at all. checkUser is given
  // the name of the count to read: a count of 1 writes nothing, a count of 2 stores 1 under
  // TapHelp.
  app->prefs().deleteKey("TapHelp");
  setPref("Plays", 1);
  p->checkUser("Plays");
  EXPECT_FALSE(app->prefs().hasKey("TapHelp"));
  setPref("Plays", 2);
  p->checkUser("Plays");
  EXPECT_EQ(pref("TapHelp"), 1);
}

}  // namespace
