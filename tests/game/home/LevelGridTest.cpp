// The level grid and the level target panel: open levels and stars, the chosen level's
// details, Play, the reopened panel after a failure, and the Veg booster help.
#include "HomeTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace {

using hometest::FakeShopView;
using hometest::HomeTest;
using orchava::UiGamaManager;

// What one level button shows.
struct ButtonLook {
  // True when three signs on the lock object agree, as lookOf reads them; a lock that shows just
  // some of them counts as closed.
  bool open = false;
  int stars = 0;  // filled stars from the left
};

// Levels count from 1 and the button list from 0, so level 8 reads entry 7; at() throws for a
// level outside the list. The look is read from the built objects by position: child 0 holds the
// three star images, child 1 is the lock. A change to that child order must be made here too.
ButtonLook lookOf(orchava::LevelManager* grid, int level) {
  ov::GameObject* button = grid->allLevelButtons.at(std::size_t(level - 1)).get();
  ov::GameObject* lock = button->child(1);
  ButtonLook look;
  // An open level still has its lock object: it takes taps, its image is fully transparent and its
  // first child is active.
  look.open = lock->getComponent<ov::Button>()->interactable && lock->getComponent<ov::Image>()->color.a == 0 &&
              lock->child(0)->activeSelf();
  for (std::size_t i = 0; i < 3; ++i) {
    // A star image must carry one of two sprite names. Any other name fails the test here instead
    // of passing as an empty star.
    std::string name = button->child(0)->child(i)->getComponent<ov::Image>()->spriteName();
    EXPECT_TRUE(name == "levels_panel_star_fill" || name == "levels_panel_empty_star") << name;
    if (name == "levels_panel_star_fill") ++look.stars;
  }
  return look;
}

class LevelGridTest : public HomeTest {
 protected:
  // Writes entry i to level i + 1, so {3, 2} gives level 1 three stars and level 2 two. Levels
  // past the end of the list keep their stored stars.
  void setVegStars(const std::vector<int>& stars) {
    for (std::size_t i = 0; i < stars.size(); ++i)
      vegFile().exec("UPDATE LevelTable SET Stars=" + std::to_string(stars[i]) + " WHERE LevelNo=" + std::to_string(i + 1));
  }
  // A button pulses when it has an Animator and that Animator is enabled; without one it counts as
  // still.
  static bool pulsing(const ov::Ref<ov::GameObject>& button) {
    auto* a = button->getComponent<ov::Animator>();
    return a && a->enabled();
  }
};

TEST_F(LevelGridTest, LevelsOpenUpToTheMainLevelWithTheirStars) {
  setVegLevels(7, 7);
  setVegStars({3, 2, 1, 0, 3, 0, 0});
  UiGamaManager* m = enterHome();
  tap("VegShopButton");
  ASSERT_TRUE(shown(m->levelPanel));
  orchava::LevelManager* g = grid();
  ASSERT_EQ(g->allLevelButtons.size(), 40u);
  const int stars[] = {3, 2, 1, 0, 3, 0, 0};
  for (int level = 1; level <= 40; ++level) {
    ButtonLook look = lookOf(g, level);
    // The main level itself is open: with 7 stored, levels 1 to 7 are open and 8 to 40 locked.
    // Level 4 is open with no stars, so being open does not depend on having earned any.
    EXPECT_EQ(look.open, level <= 7) << "level " << level;
    EXPECT_EQ(look.stars, level <= 7 ? stars[level - 1] : 0) << "level " << level;
  }
  // A locked level takes no tap; an open one opens its target panel.
  tap("Level8");
  EXPECT_FALSE(shown(m->CurrentLevelTargetPanel));
  tap("Level3");
  EXPECT_TRUE(shown(m->CurrentLevelTargetPanel));
  EXPECT_EQ(text(m->currentPlayingLevel_levelNo), "3");

  // Main level 41 lies one past the last button. The forty buttons must then be open, and g
  // belongs to the earlier visit, so the grid is asked for again.
  setVegLevels(41, 40);
  enterHome();
  tap("VegShopButton");
  for (int level = 1; level <= 40; ++level) EXPECT_TRUE(lookOf(grid(), level).open) << "level " << level;
}

TEST_F(LevelGridTest, ShowingTheGridAgainShowsTheStoredShopOnly) {
  // The fake views are keyed by shop number, the same number that UserPlayingShop holds, so
  // changing the preference changes which view fills the grid.
  laterViews[3] = [](FakeShopView& v) {
    v.mainLevel = 5;
    v.unlockedLevelsStars = {3, 3, 3, 3, 3};
  };
  laterViews[5] = [](FakeShopView& v) {
    v.mainLevel = 2;
    v.unlockedLevelsStars = {1, 2};
  };
  setPref("UserPlayingShop", 3);
  UiGamaManager* m = enterHome();
  m->ShowPanel(m->levelPanel.get());
  app->frames(1);
  EXPECT_TRUE(lookOf(grid(), 5).open);
  EXPECT_EQ(lookOf(grid(), 5).stars, 3);
  m->ClosePanel(m->levelPanel.get());
  // The shop changes while the panel is closed and the manager stays the same, so the second
  // showing has to read the preference again.
  setPref("UserPlayingShop", 5);
  m->ShowPanel(m->levelPanel.get());
  app->frames(1);
  EXPECT_EQ(lookOf(grid(), 1).stars, 1);
  EXPECT_EQ(lookOf(grid(), 2).stars, 2);
  // Levels 3 to 5 were open with three stars under shop 3. The grid must lock and empty them for
  // shop 5; opening the levels up to 2 alone would leave the old look behind.
  for (int level = 3; level <= 5; ++level) {
    EXPECT_FALSE(lookOf(grid(), level).open) << level;
    EXPECT_EQ(lookOf(grid(), level).stars, 0) << level;
  }
}

TEST_F(LevelGridTest, TheChosenLevelsDetailsAndTheUpgradeButton) {
  // The chosen level is 2 in both rounds, so the upgrade button's change comes from the main level
  // alone: hidden at 2, shown at 3.
  for (int main : {2, 3}) {
    SCOPED_TRACE("main level " + std::to_string(main));
    laterViews[2] = [main](FakeShopView& v) {
      v.mainLevel = main;
      // The row of level 2 holds the target time first and the target coins second, as the two
      // texts checked below show.
      v.rows[2] = {150, 70};
    };
    setPref("UserPlayingShop", 2);
    UiGamaManager* m = enterHome();
    m->levelButtonClicked(2);
    EXPECT_TRUE(shown(m->CurrentLevelTargetPanel));
    EXPECT_EQ(text(m->currentPlayingLevel_ShopName), "Animal Shop");
    EXPECT_EQ(text(m->currentPlayingLevel_levelNo), "2");
    EXPECT_EQ(text(m->currentPlayingLevel_targetTime), "150");
    EXPECT_EQ(text(m->currentPlayingLevel_targetCoins), "70");
    EXPECT_EQ(shown(m->currentLevelTargetPanel_upgradeButton), main > 2);
    EXPECT_FALSE(pulsing(m->currentLevelTargetPanel_playButton));
    EXPECT_EQ(views[2]->fetches, 1) << "the view is refreshed before the level is read";
  }
}

TEST_F(LevelGridTest, PlayWritesTheChosenLevelAndGoesThroughTheLoader) {
  setVegLevels(5, 5);
  UiGamaManager* m = enterHome();
  tap("VegShopButton");
  tap("Level2");
  // The expected numbers come from the stored level table, so the test still holds when the
  // level's time or target is retuned.
  auto [time, target] = vegLevelRow(2);
  EXPECT_EQ(text(m->currentPlayingLevel_ShopName), "Vegetable Shop");
  EXPECT_EQ(text(m->currentPlayingLevel_targetTime), std::to_string(time));
  EXPECT_EQ(text(m->currentPlayingLevel_targetCoins), std::to_string(target));
  EXPECT_EQ(m->clickedLevelNoFromLevelsPanel, 2);
  ASSERT_TRUE(app->tap("PlayButton"));
  // Play replaces the stored current level 5 with the chosen 2, then sets the choice back to 0,
  // which stands for no choice.
  EXPECT_EQ(vegCurrentLevel(), 2);
  EXPECT_EQ(m->clickedLevelNoFromLevelsPanel, 0);
  // The loading panel is up as soon as Play is tapped; the loader scene is checked a frame later.
  EXPECT_TRUE(shown(orchava::Offers::instance->SceneLoadingPanel));
  app->frames(1);
  EXPECT_EQ(scene(), orchava::kLoaderScene);
}

TEST_F(LevelGridTest, ClosingThePanelForgetsTheChosenLevel) {
  // The held level 9 differs from the level 5 clicked below, so a choice that outlived the close
  // would show up as a written 5.
  laterViews[4] = [](FakeShopView& v) {
    v.mainLevel = 9;
    v.curreneLevel = 9;
  };
  setPref("UserPlayingShop", 4);
  UiGamaManager* m = enterHome();
  m->levelButtonClicked(5);
  m->CloseCurrentPlayingLevelPanel();
  EXPECT_FALSE(shown(m->CurrentLevelTargetPanel));
  EXPECT_EQ(m->clickedLevelNoFromLevelsPanel, 0);
  // Play on a panel opened without a choice writes the held current level.
  m->PlayCurrentLevel();
  EXPECT_EQ(writes[4], std::vector<int>({9}));
}

// After a failed level the panel recommends an upgrade and the booster against the reason.
TEST_F(LevelGridTest, TheReopenedPanelAfterAFailure) {
  struct Case {
    int shop, main, reason;
    // Set when the panel should push the upgrade: its button pulses in place of Play, and the
    // upgrade text and hint show.
    bool failureLook;
    const char* recommended;  // the recommendation mark shown, or ""
  };
  // Shop 1 at main level 2 keeps the ordinary look despite the failure flag, and gets the failure
  // look at 3. A failure with no reason has the look but recommends no booster.
  const Case cases[] = {
      {3, 10, UiGamaManager::OutOfCustomers, true, "freeze"},
      {3, 10, UiGamaManager::OutOfTime, true, "extra crop"},
      {3, 10, UiGamaManager::None, true, ""},
      {1, 2, UiGamaManager::OutOfTime, false, ""},
      {1, 3, UiGamaManager::OutOfTime, true, "extra crop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("shop " + std::to_string(c.shop) + ", main " + std::to_string(c.main) + ", reason " +
                 std::to_string(c.reason));
    // The level is set in both places in each round: the fake view serves the shop 3 rows, the Veg
    // file the shop 1 rows.
    laterViews[3] = [&c](FakeShopView& v) {
      v.mainLevel = c.main;
      v.curreneLevel = c.main;
    };
    setVegLevels(c.main, c.main);
    setPref("UserPlayingShop", c.shop);
    setPref("LFail", 1);
    UiGamaManager* m = enterHome();
    hometest::HomeRolesSpy spy;
    // The spy is bound to this round's manager before the panel is shown, so that its fail reason
    // is there when the panel picks a recommendation.
    spy.bindTo(*m);
    spy.when.levelFailReason = [&c] { return c.reason; };
    m->ShowLevelTargetPanel();
    EXPECT_TRUE(shown(m->CurrentLevelTargetPanel));
    EXPECT_EQ(pulsing(m->currentLevelTargetPanel_upgradeButton), c.failureLook);
    EXPECT_EQ(pulsing(m->currentLevelTargetPanel_playButton), !c.failureLook);
    EXPECT_EQ(shown(m->TimeForUpgradeTextHint), c.failureLook);
    EXPECT_EQ(shown(m->FreezeBoosterRecomended), std::string(c.recommended) == "freeze");
    EXPECT_EQ(shown(m->ExtraCropBoosterRecomended), std::string(c.recommended) == "extra crop");
    EXPECT_FALSE(shown(m->VIPBoosterRecomended));
    EXPECT_EQ(shown(m->currentLevelTargetPanel_UpgradeButtonHint), c.failureLook);
    // The upgrade button's hint goes away by itself, so it must be gone after 3.1 seconds without
    // a tap.
    app->runFor(3.1);
    EXPECT_FALSE(shown(m->currentLevelTargetPanel_UpgradeButtonHint));
    EXPECT_EQ(pref("LFail"), 1) << "the flag is the level exits' to change";
  }
}

TEST_F(LevelGridTest, AStoredLevelAboveFortyIsWrittenBackAsForty) {
  setVegLevels(41, 41);
  UiGamaManager* m = enterHome();
  // Showing the panel does the correction: the stored 41 becomes 40 in the file, and the details
  // come from row 40.
  m->ShowLevelTargetPanel();
  EXPECT_EQ(vegCurrentLevel(), 40);
  EXPECT_EQ(text(m->currentPlayingLevel_levelNo), "40");
  auto [time, target] = vegLevelRow(40);
  EXPECT_EQ(text(m->currentPlayingLevel_targetTime), std::to_string(time));
  EXPECT_EQ(text(m->currentPlayingLevel_targetCoins), std::to_string(target));
}

// The Veg booster help walks the three boosters once at the level of the tuning value.
TEST_F(LevelGridTest, TheBoosterHelpStepsAndTheLockedBoosters) {
  // The levels below are set relative to this value, from n - 3 to n + 2, so the test follows a
  // retuned help level as long as it is at least 4.
  const int n = UiGamaManager::boostersHelpLevel();
  setVegLevels(n, n);
  UiGamaManager* m = enterHome();
  // The helpers hold m by reference, so after each later m = enterHome() they read the new
  // screen's objects.
  auto locks = [&m] {
    return std::vector<bool>{shown(m->FreezeBoosterLock), shown(m->ExtraCropBoosterLock), shown(m->VIPBoosterLock)};
  };
  auto hands = [&m] {
    return std::vector<bool>{shown(m->FreezeBoosterTapHelpHand), shown(m->ExtraCropBoosterTapHelpHand),
                             shown(m->VIPBoosterTapHelpHand)};
  };
  auto badges = [&m] {
    // The badge is the parent of the count text, so its active state is read there and not on the
    // text itself.
    return std::vector<bool>{m->currentPlayingLevel_freezeBoosterCount->gameObject()->parent()->activeSelf(),
                             m->currentPlayingLevel_extraCropBoosterCount->gameObject()->parent()->activeSelf(),
                             m->currentPlayingLevel_vipBoosterCount->gameObject()->parent()->activeSelf()};
  };
  auto closeUsable = [&m] { return m->currentLevelTargetPanel_closeButton->getComponent<ov::Button>()->interactable; };
  m->levelButtonClicked(n);
  EXPECT_TRUE(shown(m->boostersHelpInCurrentLevelTargetPanel));
  EXPECT_EQ(hands(), std::vector<bool>({true, false, false}));
  // Boosters unlock one step at a time and stay unlocked: the locks go from {false, true, true} to
  // {false, false, true} to none, while the hand moves along one place per step.
  EXPECT_EQ(locks(), std::vector<bool>({false, true, true}));
  EXPECT_EQ(badges(), std::vector<bool>({true, false, false}));
  EXPECT_EQ(text(m->BoosterTapHelpCharacterText), "Use this Booster to Freeze Game Time..!!");
  EXPECT_EQ(m->HelpCharacter->localPosition, ov::Vec3(-160, 170, 0));
  // The close button is off while the help runs and comes back when the last step ends it.
  EXPECT_FALSE(closeUsable());
  EXPECT_TRUE(shown(m->FreezeBoosterSmallHint));

  m->EnableBoosterTapHelp(1);  // the freeze booster was used
  EXPECT_EQ(hands(), std::vector<bool>({false, true, false}));
  EXPECT_EQ(locks(), std::vector<bool>({false, false, true}));
  EXPECT_FALSE(shown(m->FreezeBoosterSmallHint));
  EXPECT_TRUE(shown(m->DoubleCropBoosterSmallHint));
  m->EnableBoosterTapHelp(2);
  EXPECT_EQ(hands(), std::vector<bool>({false, false, true}));
  EXPECT_EQ(locks(), std::vector<bool>({false, false, false}));
  EXPECT_EQ(text(m->BoosterTapHelpCharacterText), "Use this booster to visit VIP Customers in your shops..!!");
  EXPECT_EQ(m->HelpCharacter->localPosition, ov::Vec3(100, 170, 0));
  // The language changes while the help is open, and the text must follow without the step being
  // run again. English is put back for the checks that come after.
  ASSERT_TRUE(ov::Localization::setLanguage("French"));
  EXPECT_EQ(text(m->BoosterTapHelpCharacterText), "Ce bonus fait venir des clients VIP dans vos boutiques..!!");
  ASSERT_TRUE(ov::Localization::setLanguage("English"));
  // Step 3 is past the last booster: it ends the help and stores the flag that keeps it from
  // opening at this level again.
  m->EnableBoosterTapHelp(3);
  EXPECT_EQ(pref("isBoostersHelpShown"), 1);
  EXPECT_FALSE(shown(m->boostersHelpInCurrentLevelTargetPanel));
  EXPECT_EQ(hands(), std::vector<bool>({false, false, false}));
  EXPECT_EQ(badges(), std::vector<bool>({true, true, true}));
  EXPECT_TRUE(closeUsable());
  EXPECT_TRUE(shown(m->CoinsToCollectHint));
  // Once finished it never runs again.
  m->CloseCurrentPlayingLevelPanel();
  m->levelButtonClicked(n);
  EXPECT_FALSE(shown(m->boostersHelpInCurrentLevelTargetPanel));

  // Below the help level the boosters are locked and grey.
  setPref("isBoostersHelpShown", 0);
  // The finished flag was cleared just above, so the locks seen here come from the level and not
  // from the help's state.
  setVegLevels(n - 2, n - 2);
  m = enterHome();
  m->levelButtonClicked(n - 3);
  EXPECT_EQ(locks(), std::vector<bool>({true, true, true}));
  EXPECT_EQ(badges(), std::vector<bool>({false, false, false}));
  // The grey look sits on the image of the lock's parent: 1 is grey, 0 full colour.
  EXPECT_EQ(m->FreezeBoosterLock->parent()->getComponent<ov::Image>()->grayscale, 1);

  // Above it, with the help not finished: the plain boosters.
  setVegLevels(n + 2, n + 2);
  m = enterHome();
  m->levelButtonClicked(n + 1);
  // The finished flag is still 0, yet the help stays closed: it starts at its own level, not at
  // later ones.
  EXPECT_FALSE(shown(m->boostersHelpInCurrentLevelTargetPanel));
  EXPECT_EQ(locks(), std::vector<bool>({false, false, false}));
  EXPECT_EQ(badges(), std::vector<bool>({true, true, true}));
  EXPECT_EQ(m->FreezeBoosterLock->parent()->getComponent<ov::Image>()->grayscale, 0);
}

// The Grain and Animal grids read their own files through their home views.
TEST_F(LevelGridTest, TheGrainAndAnimalGridsShowTheStarsStoredInTheirFiles) {
  struct Case {
    int shop;
    const char* file;
    std::vector<int> stars;  // of levels 1, 2, ...; the main level is one past them
  };
  for (const Case& c : {Case{5, "GrainDB", {3, 2, 1, 0, 3}}, Case{2, "AnimalDB", {1, 3, 2}}}) {
    auto db = orchava::openShopFile(c.file);
    // Five Grain stars give main level 6 and three Animal stars give 4, so the newest level is
    // open without stars.
    db->exec("UPDATE CurrentTable SET MainLevel=" + std::to_string(c.stars.size() + 1) + ",CurrentLevel=1");
    for (std::size_t i = 0; i < c.stars.size(); ++i)
      db->exec("UPDATE LevelTable SET Stars=" + std::to_string(c.stars[i]) + " WHERE LevelNo=" + std::to_string(i + 1));
  }
  UiGamaManager* m = enterHome();
  for (const Case& c : {Case{5, "GrainDB", {3, 2, 1, 0, 3}}, Case{2, "AnimalDB", {1, 3, 2}}}) {
    SCOPED_TRACE(c.file);
    // One manager serves both rounds; the preference is switched before the panel is shown, and
    // the grid must turn to the other file.
    setPref("UserPlayingShop", c.shop);
    m->ShowPanel(m->levelPanel.get());
    app->frames(1);
    const int main = int(c.stars.size()) + 1;
    // Runs one level past the main level to catch the first locked button: for Grain, 1 to 6 are
    // open and 7 is locked.
    for (int level = 1; level <= main + 1; ++level) {
      ButtonLook look = lookOf(grid(), level);
      EXPECT_EQ(look.open, level <= main) << level;
      // The star list has main - 1 entries, so the level < main test also keeps the index inside
      // it.
      EXPECT_EQ(look.stars, level < main ? c.stars[std::size_t(level - 1)] : 0) << level;
    }
    // Closed so that the next round opens the panel afresh and the grid is filled again.
    m->ClosePanel(m->levelPanel.get());
  }
}

}  // namespace
