// The settings panel and its ways out of the game: sound and swipe, rating, the store's review
// and update, the site's pages, preview videos, the feedback mail and the social pages.
#include "ShellTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/StoreServices.h"
#include "engine/services/UrlOpener.h"
#include "game/home/UiGamaManager.h"
#include "game/shell/GameController.h"
#include "game/shell/GameEvents.h"
#include "game/shell/SendMail.h"

namespace {

using namespace shelltest;
using orchava::SendMail;
using ov::StoreServices;
using ov::UrlOpener;

// Works on the persistent objects that ShellTest builds in scene 0, so a test calls enter(0) or
// openSettings() before it touches offers() or the controller, whose instances come from that
// scene.
class SettingsTest : public ShellTest {
 protected:
  void openSettings() {
    enter(0);
    offers()->ShowSettingsPanel();
    app().frames(1);
  }
  ov::GameObject* settings() { return offers()->SettingsPanel.get(); }
  static void setReviewSwitch(bool on) { orchava::GameController::instance->dataHolder->in_app_review_status = on; }
};

// Runs two apps one after the other over the same directory, so the second can know the setting
// just from what the first one stored. Separate blocks end the first app before the second starts;
// the fixture would hold a single app for the whole test.
TEST(SettingsRestart, SoundSwitchedOffInThePanelStaysOffAfterARestart) {
  const std::string dir = ovtest::makeTempDir();
  auto home = [](ov::Engine& e) {
    e.registerScene(0, "Home", [](ov::Scene&) { orchava::scenes::buildPersistentObjects(); });
  };
  {
    ovtest::TestApp app(home, dir);
    ov::installLayers(app.engine());
    app.load(0);
    app.frames(1);
    orchava::Offers* o = orchava::Offers::instance;
    o->ShowSettingsPanel();
    app.frames(1);
    ASSERT_TRUE(app.tap(o->SettingsPanel->findDeep("SoundButton")));
    EXPECT_EQ(app.prefs().getInt("SC", -1), 0);
    EXPECT_TRUE(ov::AudioListener::isPaused());
    EXPECT_TRUE(ov::shown(o->soundOffObj.get()));
    EXPECT_FALSE(ov::shown(o->soundOnObj.get()));
  }
  {
    ovtest::TestApp app(home, dir);
    ov::installLayers(app.engine());
    // The first run's panels must be gone, or the checks below would read their state instead of
    // one rebuilt from the stored setting.
    ASSERT_FALSE(orchava::Offers::instance);
    app.load(0);
    app.frames(1);
    orchava::Offers* o = orchava::Offers::instance;
    EXPECT_EQ(o->status, 0);
    EXPECT_TRUE(ov::AudioListener::isPaused());
    o->ShowSettingsPanel();
    app.frames(1);
    EXPECT_TRUE(ov::shown(o->soundOffObj.get()));
    EXPECT_FALSE(ov::shown(o->soundOnObj.get()));
  }
  std::filesystem::remove_all(dir);
}

// Never chosen, the swipe reads as the run's switch has it (on); each tap stores the other
// state and shows it.
TEST_F(SettingsTest, SwipeReadsAsItWorksAndEachTapStoresTheOtherState) {
  openSettings();
  // Opening the panel must not store anything: the key appears at the first tap, as 0, since the
  // unset swipe counted as on.
  EXPECT_FALSE(app().prefs().hasKey("SwipeFunctionality"));
  EXPECT_TRUE(ov::shown(offers()->SwipeFunctionalityOnObj.get()));
  EXPECT_FALSE(ov::shown(offers()->SwipeFunctionalityOffObj.get()));
  ASSERT_TRUE(app().tap("SwipeButton"));
  EXPECT_EQ(app().prefs().getInt("SwipeFunctionality", -1), 0);
  EXPECT_TRUE(ov::shown(offers()->SwipeFunctionalityOffObj.get()));
  EXPECT_FALSE(ov::shown(offers()->SwipeFunctionalityOnObj.get()));
  ASSERT_TRUE(app().tap("SwipeButton"));
  EXPECT_EQ(app().prefs().getInt("SwipeFunctionality"), 1);
  EXPECT_TRUE(ov::shown(offers()->SwipeFunctionalityOnObj.get()));
}

// A row gives the increase it should cause, while the store's record counts over the whole test.
// The loop therefore adds the rows up: the expected starts are 0, 0 and then 1. The scripted
// answer is set before the routine that reads it starts.
TEST_F(SettingsTest, TheUpdateStartsOnlyWhenTheStoreHasOne) {
  enter(0);
  struct Case {
    const char* what;
    std::string error;
    bool available;
    int starts, completions;
  } cases[] = {
      {"request failed", "offline", false, 0, 0},
      {"no update", "", false, 0, 0},
      {"an update", "", true, 1, 1},
  };
  int starts = 0, completions = 0;
  for (const Case& c : cases) {
    StoreServices::script().updateError = c.error;
    StoreServices::script().update.updateAvailable = c.available;
    offers()->startRoutine(offers()->CheckForUpdate());
    app().frames(5);
    starts += c.starts;
    completions += c.completions;
    EXPECT_EQ(StoreServices::record().updateStarts, starts) << c.what;
    EXPECT_EQ(StoreServices::record().updateCompletions, completions) << c.what;
  }
}

TEST_F(SettingsTest, TheReviewShowsTheDesktopsRatingPanelUnlessTheRequestFails) {
  enter(0);
  offers()->startRoutine(offers()->RequestInAppReview());
  app().frames(3);
  EXPECT_TRUE(ov::shown(offers()->StoreReviewPanel.get()));
  EXPECT_FALSE(offers()->_playReviewInfo);
  ASSERT_TRUE(app().tap("Star5"));
  EXPECT_FALSE(ov::shown(offers()->StoreReviewPanel.get()));

  // The star tap has closed the panel, so a hidden panel after the failing request proves that it
  // was not opened again. The launch count stays at 1 because the failed request ends before a
  // launch.
  StoreServices::script().reviewError = "no store";
  offers()->startRoutine(offers()->RequestInAppReview());
  app().frames(3);
  EXPECT_FALSE(ov::shown(offers()->StoreReviewPanel.get()));
  EXPECT_EQ(StoreServices::record().reviewLaunches, 1);
}

TEST_F(SettingsTest, RatingStopsTheRateUsPanelAndOpensTheStorePageWithTheReviewSwitchOff) {
  enter(0);
  offers()->ShowRateUsPanel();
  app().frames(1);
  ASSERT_TRUE(ov::shown(offers()->RateUs.get()));
  setReviewSwitch(false);
  ASSERT_TRUE(app().tap("RateButton"));
  EXPECT_FALSE(ov::shown(offers()->RateUs.get()));
  // This stored 1 is what keeps the panel shut when ShowRateUsPanel is called again below.
  EXPECT_EQ(app().prefs().getInt("OVRateUs"), 1);
  ASSERT_EQ(UrlOpener::opened().size(), 1u);
  EXPECT_EQ(UrlOpener::opened()[0], "market://details?id=games.orchava.shops");
  offers()->ShowRateUsPanel();
  app().frames(1);
  EXPECT_FALSE(ov::shown(offers()->RateUs.get()));

  // With the switch on the rating goes to the store's review instead.
  UrlOpener::clearOpened();
  setReviewSwitch(true);
  offers()->ShowSettingsPanel();
  app().frames(1);
  // The rate-us panel has a button of the same name, so this one is looked up inside the settings
  // panel.
  ASSERT_TRUE(app().tap(settings()->findDeep("RateButton")));
  app().frames(3);
  EXPECT_TRUE(UrlOpener::opened().empty());
  EXPECT_EQ(StoreServices::record().reviewRequests, 1);
  EXPECT_TRUE(ov::shown(offers()->StoreReviewPanel.get()));
}

// The opened addresses are compared as one ordered list, so the order of the calls matters. Six
// video ids yield four addresses, as two of them open nothing, and the Facebook button yields two,
// the app's page and then the web page: 2 + 4 + 5 = 11 entries.
TEST_F(SettingsTest, PagesAndPreviewVideosOpenTheirAddresses) {
  enter(0);
  offers()->TermsOfService();
  offers()->PrivacyPolicy();
  for (int id = 1; id <= 6; ++id) orchava::UiGamaManager().watchPreviewVideo(id);
  openSettings();
  for (const char* button : {"TermsButton", "PrivacyButton", "FacebookButton", "TwitterButton"})
    ASSERT_TRUE(app().tap(button)) << button;
  const std::vector<std::string> expected = {
      "https://orchava.games/terms-of-use-for-game",
      "https://orchava.games/privacy-policy",
      "https://www.youtube.com/watch?v=Orchava-Veg",
      "https://www.youtube.com/watch?v=Orchava-Animal",
      "https://www.youtube.com/watch?v=Orchava-Fruit",
      "https://www.youtube.com/watch?v=Orchava-Flower",
      "https://orchava.games/p/terms-and-conditions.html",
      "https://orchava.games/p/privacy-policy.html",
      "fb://page/104729318862531",
      "https://www.facebook.com/orchavagames",
      "https://twitter.com/orchavagames",
  };
  EXPECT_EQ(UrlOpener::opened(), expected);
}

TEST_F(SettingsTest, TheUtcTimeTextKeepsCountingPast2038) {
  enter(0);
  app().clock().set(ov::DateTime::make(2040, 1, 1));
  // 2208988800 is above 2147483647, the largest signed 32-bit value, so a count of seconds held in
  // 32 signed bits would fail here.
  EXPECT_EQ(orchava::Offers::getUTCTime(), "2208988800");
  app().clock().set(ov::DateTime::make(2026, 12, 28, 13, 0, 5));
  EXPECT_EQ(orchava::Offers::getUTCTime(), "1798462805");
  app().prefs().setInt("SpinnerHelp", 3);
  EXPECT_EQ(orchava::Offers::getCurrentValue("SpinnerHelp"), 3);
  EXPECT_EQ(orchava::Offers::getCurrentValue("NoSuchKey"), 0);
}

// Escaping works on UTF-8 bytes, so é becomes two escapes, %C3%A9. Letters, digits and - _ . *
// pass unchanged. In a mailto address a plus is a literal plus, so a space written as + would show
// up as a plus in the mail.
TEST(MyEscapeURL, SpacesArriveAsPercentTwentyAndAPlusStaysAPlus) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"a b", "a%20b"},
      {"A+B", "A%2BB"},
      {"Orchava(Android):/FEEDBACK/SUGGESTION", "Orchava%28Android%29%3A%2FFEEDBACK%2FSUGGESTION"},
      {"line\nnext", "line%0Anext"},
      {"é&=?#%", "%C3%A9%26%3D%3F%23%25"},
      {"safe-_.*09", "safe-_.*09"},
  };
  for (const Case& c : cases) EXPECT_EQ(SendMail::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(SettingsTest, FeedbackMailCarriesTheDeviceDetailsAndStopsTheRatingPrompts) {
  enter(0);
  // The device model is split at its space into brand and model; without a space the whole name is
  // the brand and the model stays empty. The system text is cut before the slash, so Linux
  // 6.1/amd64 gives Linux 6.1.
  struct Case {
    const char* model;
    const char* brandLine;
    const char* modelLine;
  } cases[] = {
      {"Lenovo ThinkPad+X1", "Brand: Lenovo", "Model: ThinkPad+X1"},
      {"Desktop", "Brand: Desktop", "Model: "},
  };
  for (const Case& c : cases) {
    ov::DeviceInfo::testOverride() = {.set = true, .operatingSystem = "Linux 6.1/amd64", .deviceModel = c.model};
    std::string body = "Please Enter your message here\n\n\n\nName:Orchava\n________________________________\n\n"
                       "Device details:\n\n" + std::string(c.brandLine) + "\n\n" + c.modelLine +
                       "\n\nAndroid Version: Linux 6.1\n\nGame Version: " + ov::DeviceInfo::appVersion() +
                       "\n\n________________________________\n\n";
    // The expected body is escaped with the same function, so this checks the wording and the
    // layout; the escaping itself is checked in the MyEscapeURL test.
    EXPECT_EQ(SendMail::feedbackMailAddress("help@orchava.games"),
              "mailto:help@orchava.games?subject=Orchava%28Android%29%3A%2FFEEDBACK%2FSUGGESTION&body=" +
                  SendMail::MyEscapeURL(body))
        << c.model;
  }
  ov::DeviceInfo::testOverride().deviceModel = "Lenovo ThinkPad+X1";
  EXPECT_NE(SendMail::feedbackMailAddress("a@b").find("ThinkPad%2BX1"), std::string::npos);

  openSettings();
  ASSERT_TRUE(app().tap("FeedbackButton"));
  EXPECT_EQ(app().prefs().getInt("OVRateUs"), 1);
  EXPECT_EQ(orchava::GameEvents::instance->GameStatus, orchava::GameMinimizeStatus::Gmail);
  ASSERT_EQ(UrlOpener::opened().size(), 1u);
  // Searching backwards from position 0 can match just at the start, so a result of 0 means the
  // address begins with this text. The rest varies with the device.
  EXPECT_EQ(UrlOpener::opened()[0].rfind("mailto:support@orchava.games?subject=", 0), 0u);
}

}  // namespace
