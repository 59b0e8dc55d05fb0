// The rewarded videos on the advertising stand-in, from the home screen: a video watched to its
// end grants its kind once at the close and then toasts; an early close grants nothing; a video
// not ready waits under its canvas, and offline says so and grants nothing; the free-diamond
// limits bite; a failed show gives the game its status back.
#include <gtest/gtest.h>

#include <functional>

#include "../../engine/net/Loopback.h"
#include "../level/LevelEndSupport.h"
#include "engine/net/MainThread.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Widgets.h"
#include "engine/services/ServiceApp.h"
#include "game/ads/LaunchAds.h"
#include "game/ads/RewardVideoAds.h"
#include "game/ads/RewardedVideos.h"
#include "game/meta/DailyRewards.h"
#include "game/meta/PickerSpinner.h"
#include "game/home/HomePrompts.h"
#include "game/home/UiGamaManager.h"
#include "game/shell/InApp_NoAds.h"
#include "game/shell/RemoteHandlers.h"
#include "game/ads/UpgradePageVideo.h"
#include "game/persistence/Wallet.h"
#include "game/shell/GameEvents.h"
#include "game/shell/Toasts.h"
#include "game/shell/Videos.h"
#include "support/RewardedVideos.h"

namespace {

using namespace orchava;
using ov::ads::Format;
using ov::ads::LoadScript;
using ov::ads::MobileAds;

// Counts the logged events of exactly this name, each match adding 1 through the bool. The log
// runs on until it is cleared, so a test that expects an exact number calls clearEvents first.
int eventCount(const std::string& name) {
  int n = 0;
  for (const ov::AnalyticsEvent& e : ov::Analytics::events()) n += e.name == name;
  return n;
}

// Empty both when there is no toast object and when none is on screen, so comparing with "" means
// nothing is being said. A toast still up from an earlier step would be read as the new one, which
// is why the loops below let 200 frames pass first.
std::string toast() {
  NativeToast* t = NativeToast::instance;
  return t && t->isShowing() ? t->shownText() : std::string();
}

// Puts the home screen up with small, known limits, so that a test can reach them in a few videos.
// The balances and counters are read live, and tests compare them with a snapshot of their own
// instead of fixed totals.
class RewardedVideos : public ovtest::HomeScreenTest {
 protected:
  RewardedVideos() : HomeScreenTest("orchava-rv") {
    GameEvents::instance->isAnalyticsInitialized = true;
    // The numbers below rest on these: a GEMS video pays 5, the third counted video fills the day,
    // and a lifetime cap of 10 stays clear of the limits test until that test lowers it.
    tuning().WatchVideoDiamondCount = 5;
    tuning().DailyFreeDiamondsLimit = 3;
    tuning().GameOverMaxDiamondAvailable = 10;
    tuning().GameOverDiamondVideoAdStatus = "ON";
  }
  static DataHolder& tuning() { return *GameController::instance->dataHolder; }
  static RewardVideoAds& rv() { return *RewardVideoAds::instance; }
  static int coins() { return Wallet::total(Currency::Coins); }
  static int gems() { return Wallet::total(Currency::Gems); }
  HomePrompts* prompts() { return app->component<HomePrompts>("UiGamaManager"); }
  // The home screen's 💎 button, then the confirmation panel's confirm.
  void tapFreeDiamonds() {
    prompts()->ShowDiamondVideo();
    // When a limit refuses the ask, the confirmation panel stays closed and the tap ends here with
    // no video asked for. The limits test relies on that to call this helper for a refused tap
    // too.
    if (OffersGameOver* o = OffersGameOver::live(); o && ov::shown(o->WatchVideoConfirmPanel))
      o->WatchVideoConfirmButton->onClick.invoke();
  }
};

TEST_F(RewardedVideos, AWatchedVideoGrantsItsKindOnceAtTheCloseThenToasts) {
  struct Case {
    RewardVideo kind;
    int coins, gems, counted;
    const char* toast;
  };
  // Only the GEMS row moves the two diamond counters. WANTMOREDIAMONDS pays the same 5 gems but
  // leaves both as they were, so it uses up neither the day's limit nor the lifetime cap.
  const Case cases[] = {
      {RewardVideo::COINS, 200, 0, 0, "200 Coins Added Successfully"},
      {RewardVideo::GEMS, 0, 5, 1, "5 Diamond Added Successfully"},
      {RewardVideo::WANTMOREDIAMONDS, 0, 5, 0, "5 Diamond Added Successfully"},
      // The level-end screen it doubles is not on the home screen.
      {RewardVideo::DOUBLECOINS, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    app->frames(200);  // the last toast has gone
    // The rows share one wallet and one set of prefs, so each is judged by its change from here.
    // After the COINS row, for instance, the GEMS row starts 200 coins richer and still expects a
    // change of 0 coins.
    int c0 = coins(), g0 = gems(), n0 = app->prefs().getInt("OVWatchVideoDiamondCount");
    int today0 = app->prefs().getInt("OVReceivedDiamondForToday");
    // Set up before the ask, because the ask itself starts the load that takes this video.
    ovtest::NextVideo video;
    showRewardedVideo(c.kind);
    ASSERT_TRUE(app->runUntil([] { return MobileAds::showing() != nullptr; }, 120));
    // Well into the video the balances must still stand: a grant made at the opening would show up
    // here.
    app->frames(20);
    ASSERT_NE(MobileAds::showing(), nullptr);
    EXPECT_EQ(coins(), c0) << "nothing before the close";
    EXPECT_EQ(gems(), g0);
    EXPECT_EQ(ovtest::watchVideo(*app), c.kind);
    EXPECT_EQ(coins(), c0 + c.coins);
    EXPECT_EQ(gems(), g0 + c.gems);
    EXPECT_EQ(app->prefs().getInt("OVWatchVideoDiamondCount"), n0 + c.counted);
    EXPECT_EQ(app->prefs().getInt("OVReceivedDiamondForToday"), today0 + c.counted);
    EXPECT_EQ(toast(), c.toast);
    // The pending kind is cleared with the grant, so a later close finds nothing left to pay.
    EXPECT_EQ(rv().rewardID, RewardVideo::NONE);
    // Time for a second grant to arrive late, from a repeated or delayed callback, before the
    // balances are compared again.
    app->frames(120);
    EXPECT_EQ(coins(), c0 + c.coins) << "granted once";
    EXPECT_EQ(gems(), g0 + c.gems);
  }
}

// The video is shown but scripted to close unearned. The opt-in is then logged together with the
// failure, while the completion and the currency event stay at none.
TEST_F(RewardedVideos, AnEarlyCloseGrantsNothingLogsTheFailureAndAsksForTheNext) {
  ov::Analytics::clearEvents();
  int c0 = coins();
  ovtest::NextVideo video(false);
  // Read before the ask, so that the sum at the end takes in both loads: one for this ask and one
  // that the close starts for the next video.
  int loads = MobileAds::loadsAsked(Format::Rewarded);
  showRewardedVideo(RewardVideo::COINS);
  ovtest::watchVideo(*app);
  EXPECT_EQ(coins(), c0);
  EXPECT_EQ(eventCount("rewarded_opt_in"), 1);
  EXPECT_EQ(eventCount("rewarded_completed"), 0);
  EXPECT_EQ(eventCount("rewarded_failed"), 1);
  EXPECT_EQ(eventCount("earn_virtual_currency"), 0);
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads + 2) << "this video and the next, at once";
}

TEST_F(RewardedVideos, AVideoNotReadyWaitsUnderItsCanvas) {
  struct Case {
    const char* what;
    bool online;
    LoadScript load;
    bool shows;
    const char* toast;
  };
  // The delay keeps the load under way during the 10 frames in which the canvas and the second ask
  // are checked. A load that answered at once would leave no wait to look at.
  LoadScript slow = ovtest::NextVideo::video(true);
  slow.delay = 1;
  LoadScript none = LoadScript::noFill();
  none.delay = 1;
  // Limits the failure to rewarded loads, the format this test asks for.
  none.only = Format::Rewarded;
  const Case cases[] = {
      {"the load arrives", true, slow, true, "200 Coins Added Successfully"},
      {"the load fails", true, none, false, "No fill."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app->frames(200);
    endtest::Connectivity net(c.online);
    if (c.online) MobileAds::script(c.load);
    showRewardedVideo(RewardVideo::COINS);
    app->frames(5);
    EXPECT_EQ(ov::shown(rv().AdsLoadingCanvas), c.online) << "the player waits while it loads";
    if (c.online) {
      // A second ask while the load is under way adds no load.
      int loads = MobileAds::loadsAsked(Format::Rewarded);
      // The canvas is still up and the first load unanswered, so this ask has to join the wait
      // that is already running.
      showRewardedVideo(RewardVideo::COINS);
      app->frames(5);
      EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads);
    }
    bool shown = app->runUntil([] { return MobileAds::showing() != nullptr; }, 120);
    EXPECT_EQ(shown, c.shows);
    if (shown) ovtest::watchVideo(*app);
    else app->frames(3);
    // Checked on both ways out: the canvas goes when the video has come and been watched, and also
    // when the load fails and nothing is shown.
    EXPECT_FALSE(ov::shown(rv().AdsLoadingCanvas));
    EXPECT_EQ(toast(), c.toast);
  }
}

// No network: the platform reports none and the probe's address, a closed loopback port, refuses
// at once. The probe counts as local work, which each frame here waits for as a headless run does,
// so its answer comes on a known frame however loaded the machine.
struct Offline {
  Offline() : saved_(ov::ConnectivityProbe::settings()) {
    ov::Network::reachabilityOverride = ov::Reachability::NotReachable;
    ov::ConnectivityProbe::settings().probeAddress = "http://127.0.0.1:" + std::to_string(ovtest::closedPort()) + "/";
  }
  // The probe settings and the override are shared by the whole process, so tests run afterwards
  // would also be offline if they were left in place.
  ~Offline() {
    ov::ConnectivityProbe::settings() = saved_;
    ov::Network::reachabilityOverride.reset();
  }
  // Used in place of the app's own frames while offline. The settling is repeated for every frame
  // because work begun in one frame must have answered before the next; settling once ahead of the
  // loop would miss it.
  void frames(ovtest::TestApp& app, int n) {
    for (int i = 0; i < n; ++i) {
      ov::MainThread::settleLocalWork();
      app.frames(1);
    }
  }

 private:
  ov::ConnectivitySettings saved_;
};

// Runs every way of asking through the same checks: the no-connection toast, no new load, no
// canvas left up, the game's status in the foreground and unchanged balances.
TEST_F(RewardedVideos, OfflineEachVideoAskedForSaysSoGrantsNothingAndLeavesNoCanvasOpen) {
  ov::GameObject* indicator = Offers::instance->ActivityIndicatorPanel.get();
  app->prefs().setInt(RemoteHandlers::kUpgradePageVideoPref, 1);
  struct Case {
    const char* what;
    std::function<void()> ask;
    bool staleHeld;  // the main video holds one that can no longer be shown
  };
  const Case cases[] = {
      {"the main video, none held", [] { showRewardedVideo(RewardVideo::COINS); }, false},
      {"the main video, a stale one held", [] { showRewardedVideo(RewardVideo::GEMS); }, true},
      {"the home's free-coins button", [this] { prompts()->home->playRewardVideo(); }, false},
      {"the store's video, the connection gone after its button's check",
       [indicator] {
         // Rebuilds the state the store's button leaves behind: the indicator is open and the main
         // video has been told to hold it. The offline answer then has a panel to close that it
         // did not open itself.
         services::panelStack().ShowPanel(indicator);
         rv().holdActivityIndicator();
         showRewardedVideo(RewardVideo::COINS);
       },
       false},
      {"the daily reward's doubling", [] { DailyRewardVideoAds::instance->ShowRewardedVideo(); }, false},
      {"the kitchen panel's video", [] { Rewarded_video_upgrade_page::instance->ShowRewardedVideo(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app->frames(200);  // the last toast has gone
    if (c.staleHeld) {
      LoadScript stale = ovtest::NextVideo::video(true);
      stale.expire = 0.5;
      // Online for this block alone. It ends before Offline is made below, so the two connection
      // settings do not overlap.
      endtest::Connectivity net(true);
      MobileAds::script(stale);
      rv().RequestRewardedAd();
      // Long enough for the video to load and then pass its expiry of 0.5. It is then still held
      // but no longer counts as loaded, which is the state the next line insists on.
      app->frames(60);
      ASSERT_TRUE(rv().heldAd() && !rv().IsRewardedAdLoaded());
    }
    // The test's own pointer, so that the video can still be asked whether it was destroyed after
    // its holder has dropped it. It is empty when nothing is held, and that check is then skipped.
    ov::ads::AdPtr held = rv().heldAd();
    // The load count is read after the stale video was fetched, so that load is not taken for one
    // made offline.
    int c0 = coins(), g0 = gems(), loads = MobileAds::loadsAsked(Format::Rewarded);
    Offline offline;
    c.ask();
    offline.frames(*app, 5);
    EXPECT_EQ(toast(), OffersGameOver::kNoConnection);
    EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads) << "nothing to load over";
    if (held) {
      EXPECT_TRUE(held->destroyed()) << "the stale video is let go";
    }
    // All four are looked at on every row, so an ask that opens another feature's canvas is caught
    // as well as one that forgets its own.
    for (ov::GameObject* canvas : {rv().AdsLoadingCanvas.get(), DailyRewardVideoAds::instance->AdsLoadingCanvas.get(),
                                   Rewarded_video_upgrade_page::instance->AdsLoadingCanvas.get(), indicator})
      EXPECT_FALSE(ov::shown(canvas)) << canvas->name;
    EXPECT_EQ(MobileAds::showing(), nullptr);
    EXPECT_EQ(GameEvents::instance->GameStatus, GameMinimizeStatus::Foreground);
    // Still offline, so a grant that came late would show in the balances.
    offline.frames(*app, 120);
    EXPECT_EQ(coins(), c0) << "nothing granted";
    EXPECT_EQ(gems(), g0);
  }
}

// Loading and showing are separate steps: a load that nobody waits for ends with the video held,
// and a later ask takes that one.
TEST_F(RewardedVideos, APreloadIsHeldUntilAsked) {
  ovtest::NextVideo video;
  rv().RequestRewardedAd();
  app->frames(60);
  EXPECT_TRUE(rv().IsRewardedAdLoaded());
  EXPECT_EQ(MobileAds::showing(), nullptr) << "nobody waited for it";
  int loads = MobileAds::loadsAsked(Format::Rewarded);
  rv().RequestRewardedAd();
  EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads) << "a showable video is kept";
  int c0 = coins();
  showRewardedVideo(RewardVideo::COINS);
  // No frame has run since the ask, so the show has to happen inside the call itself.
  EXPECT_NE(MobileAds::showing(), nullptr) << "a ready video shows at once";
  ovtest::watchVideo(*app);
  EXPECT_EQ(coins(), c0 + 200);
}

// Here the load succeeds and the show is what fails. Whatever was set for the video has to be
// undone without a normal close: the status, the showing flag and the canvas.
TEST_F(RewardedVideos, AFailedShowGivesTheGameItsStatusBack) {
  LoadScript failing = ovtest::NextVideo::video(true);
  failing.showFails = true;
  endtest::Connectivity net(true);
  MobileAds::script(failing);
  int g0 = gems();
  showRewardedVideo(RewardVideo::GEMS);
  app->frames(30);
  EXPECT_EQ(MobileAds::showing(), nullptr);
  EXPECT_EQ(GameEvents::instance->GameStatus, GameMinimizeStatus::Foreground);
  EXPECT_FALSE(rv().isShowingVideoAd);
  EXPECT_FALSE(ov::shown(rv().AdsLoadingCanvas));
  EXPECT_EQ(toast(), "") << "the canvas had gone with the load: nothing to say";
  EXPECT_EQ(gems(), g0);
}

TEST_F(RewardedVideos, TheFreeDiamondsDayWindowAndLifetimeCapBite) {
  // A window started at 23:00 still holds at 00:30 the next day and ends at 23:00.
  app->clock().set(ov::DateTime::make(2026, 12, 27, 23, 0, 0));
  // Three videos fill the day's limit of 3, taking the day's counter and the lifetime counter to 3
  // together.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    app->frames(200);
    ovtest::NextVideo video;
    tapFreeDiamonds();
    EXPECT_EQ(ovtest::watchVideo(*app), RewardVideo::GEMS);
  }
  EXPECT_EQ(app->prefs().getInt("OVReceivedDiamondForToday"), 3);
  app->frames(200);
  // Only an hour and a half into the window, though the date has changed. A limit that started
  // again at midnight would let this fourth video through.
  app->clock().set(ov::DateTime::make(2026, 12, 28, 0, 30, 0));
  int loads = MobileAds::loadsAsked(Format::Rewarded);
  tapFreeDiamonds();
  app->frames(3);
  EXPECT_EQ(toast(), kFreeDiamondsTomorrow);
  EXPECT_FALSE(ov::shown(OffersGameOver::live()->WatchVideoConfirmPanel)) << "no confirmation";
  // The refusal comes before any video is asked for, so the count stands still.
  EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads);

  app->frames(200);
  // Exactly 24 hours after the window began, which tests the edge itself: at this moment a new
  // window is already allowed.
  app->clock().set(ov::DateTime::make(2026, 12, 28, 23, 0, 0));
  {
    ovtest::NextVideo video;
    tapFreeDiamonds();
    EXPECT_EQ(ovtest::watchVideo(*app), RewardVideo::GEMS) << "a new window";
  }
  // The day's counter starts again with the new window and stands at 1, while the lifetime counter
  // runs on from 3 to 4.
  EXPECT_EQ(app->prefs().getInt("OVReceivedDiamondForToday"), 1);
  EXPECT_EQ(app->prefs().getInt("OVWatchVideoDiamondCount"), 4) << "the home's videos count too";

  // The lifetime cap: the grant that reaches it hides the tagged button; the exact "ON".
  ov::GameObject* button = prompts()->videoAdDiamondButton.get();
  button->tag = "VideoAdDiamond";
  button->setActive(true);
  // With 4 videos counted, the next one makes 5 and reaches the cap. It is the second of its
  // window, so the day's limit of 3 does not stop it first.
  tuning().GameOverMaxDiamondAvailable = 5;
  app->frames(200);
  {
    ovtest::NextVideo video;
    tapFreeDiamonds();
    ovtest::watchVideo(*app);
  }
  EXPECT_FALSE(button->activeSelf());
  // Lifts the cap above the 5 counted, so that the status text alone decides below. The button
  // starts hidden: "on" has to leave it so and "ON" has to bring it back.
  tuning().GameOverMaxDiamondAvailable = 10;
  for (const char* status : {"on", "ON"}) {
    tuning().GameOverDiamondVideoAdStatus = status;
    prompts()->checkFreeVideoButton();
    EXPECT_EQ(button->activeSelf(), std::string(status) == "ON") << status;
  }
}

// Opens the panel twice to follow the preload, then watches the second video. The panel's opening
// is what starts a load here, unlike the main video, which asks for its next one at the close.
TEST_F(RewardedVideos, TheDoublingVideoCollectsTheDayDoubledAfterItsCloseAndEachOpeningLoadsAfresh) {
  DailyRewards* daily = DailyRewards::instance;
  DailyRewardVideoAds* v = DailyRewardVideoAds::instance;
  ASSERT_TRUE(daily && v);
  // A last date of yesterday makes a new day's reward due and keeps the row of days unbroken. It
  // is written in the feature's own date format so that it can be read back.
  app->prefs().setString("OVOldServerDateTime",
                         app->clock().localNow().addDays(-1).format(DailyRewards::kDateFormat));
  app->prefs().setInt("DailyRewardsInARow", 2);  // the day of 10 gems
  ovtest::NextVideo first;
  daily->ShowDailyRewardsPanel();
  app->frames(10);
  ASSERT_TRUE(v->IsRewardedAdLoaded()) << "the opening asked for a video";
  // Kept so that the test can see this video destroyed after the second opening has replaced it.
  ov::ads::AdPtr preload = v->heldAd();

  // Opened again with the video still unshown: that one is thrown away and a new one loaded.
  daily->CloseDailyRewardPanel();
  // Scripted before the panel opens again, since that opening starts the load at once.
  ovtest::NextVideo second;
  int loads = MobileAds::loadsAsked(Format::Rewarded);
  daily->ShowDailyRewardsPanel();
  app->frames(10);
  EXPECT_TRUE(preload->destroyed());
  EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads + 1);

  int g0 = gems();
  // The video was loaded by the opening, so it must be on screen straight after this call, with no
  // frame in between.
  daily->WatchVideoForDailyRewards();
  ASSERT_NE(MobileAds::showing(), nullptr);
  app->runUntil([] { return MobileAds::showing() == nullptr; }, 300);
  app->frames(3);
  EXPECT_FALSE(ov::shown(daily->dailyRewardPanel)) << "the close shuts the panel";
  EXPECT_EQ(gems(), g0 + 20) << "the day's 10 gems, doubled";
  // The row of days moves on by one, from 2 to 3: the doubling changes the gems, not the number of
  // days.
  EXPECT_EQ(app->prefs().getInt("DailyRewardsInARow"), 3);
  EXPECT_EQ(MobileAds::loadsAsked(Format::Rewarded), loads + 1) << "no next video until the panel opens";
  app->frames(60);
  EXPECT_EQ(gems(), g0 + 20);
}

TEST_F(RewardedVideos, ASpinVideoWatchedToItsEndSpinsOnceAndCounts) {
  Offers* offers = Offers::instance;
  PickerSpinner* spinner = PickerSpinner::instance;
  ASSERT_TRUE(offers && spinner);
  ov::Analytics::clearEvents();
  // The early close comes first, so the wheel is still at rest when the watched row begins and
  // isSpinning can be tied to that row's own video.
  for (bool earned : {false, true}) {
    SCOPED_TRACE(earned);
    int count = app->prefs().getInt(SpinWheelVideoAds::kVideoCount);
    ovtest::NextVideo video(earned);
    offers->ShowSpinnerPanel();
    app->frames(10);
    ASSERT_TRUE(SpinWheelVideoAds::instance->IsRewardedAdLoaded()) << "the panel's opening asked for it";
    spinner->SpinWheelWatchVideo();
    EXPECT_NE(MobileAds::showing(), nullptr);
    app->runUntil([] { return MobileAds::showing() == nullptr; }, 300);
    app->frames(3);
    EXPECT_EQ(spinner->isSpinning, earned);
    // The wheel may be turning by now, but the counter waits for the spin to pay.
    EXPECT_EQ(app->prefs().getInt(SpinWheelVideoAds::kVideoCount), count) << "counted with the spin's pay";
    // Eight seconds at 60 frames a second, for the wheel to stop and pay. After an early close the
    // same wait shows that nothing starts late.
    app->frames(60 * 8);
    EXPECT_EQ(app->prefs().getInt(SpinWheelVideoAds::kVideoCount), count + (earned ? 1 : 0));
    offers->CloseSpinnerPanel();
  }
  // Totals over both rows: two videos started, one closed early and one watched to its end.
  EXPECT_EQ(eventCount("spinner_watch_video_started"), 2);
  EXPECT_EQ(eventCount("spinner_watch_video_forceclosed"), 1);
  EXPECT_EQ(eventCount("spinner_watch_video_complete"), 1);
  EXPECT_EQ(eventCount("rewarded_opt_in"), 0) << "the main video's funnel is its own";
}

// The two panel videos pay through the grant their feature registered; a feature gone while its
// video plays takes its grant with it: the close pays nothing and nothing breaks.
TEST_F(RewardedVideos, APanelVideoWhoseFeatureWentWhileItPlayedPaysNothing) {
  // Makes a daily reward due, as in the doubling test, so that the first row would have something
  // to pay if its grant survived.
  app->prefs().setString("OVOldServerDateTime",
                         app->clock().localNow().addDays(-1).format(DailyRewards::kDateFormat));
  const struct {
    const char* name;
    std::function<ov::GameObject*()> open;  // opens the panel; answers the feature's object
    std::function<void()> watch;
  } rows[] = {
      {"the daily reward's doubling",
       [] {
         DailyRewards::instance->ShowDailyRewardsPanel();
         return DailyRewards::instance->gameObject();
       },
       [] { DailyRewards::instance->WatchVideoForDailyRewards(); }},
      {"the spin wheel's spin",
       [] {
         Offers::instance->ShowSpinnerPanel();
         return PickerSpinner::instance->gameObject();
       },
       [] { PickerSpinner::instance->SpinWheelWatchVideo(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Scripted to be watched to its end, so it is the missing grant that keeps the balances still,
    // not an early close.
    ovtest::NextVideo video;
    ov::GameObject* feature = row.open();
    app->frames(10);
    row.watch();
    ASSERT_NE(MobileAds::showing(), nullptr);
    int g0 = gems(), c0 = coins(), spins = app->prefs().getInt(SpinWheelVideoAds::kVideoCount);
    // Destroyed while the video is on screen: the ask was made with the feature alive, and the
    // close finds it gone.
    ov::destroy(feature);
    app->runUntil([] { return MobileAds::showing() == nullptr; }, 300);
    app->frames(60 * 8);
    EXPECT_EQ(gems(), g0);
    EXPECT_EQ(coins(), c0);
    EXPECT_EQ(app->prefs().getInt(SpinWheelVideoAds::kVideoCount), spins);
    // Written as an equality so that both features can be checked on either row: a grant is
    // registered exactly as long as its feature lives. On the first row the daily grant has gone
    // while the spin wheel's is still there.
    EXPECT_EQ(shell::videoGrant(shell::Video::DailyReward) == nullptr, DailyRewards::instance == nullptr);
    EXPECT_EQ(shell::videoGrant(shell::Video::SpinWheel) == nullptr, PickerSpinner::instance == nullptr);
  }
}

TEST_F(RewardedVideos, TheStoreAndHomeFreeCoinsVideosPayAndTheStoreIndicatorNeverStaysUp) {
  InApp_NoAds* store = InApp_NoAds::instance;
  ASSERT_TRUE(store);
  ov::GameObject* indicator = Offers::instance->ActivityIndicatorPanel.get();
  struct Case {
    const char* what;
    bool earned;
    int coins;
  };
  for (const Case& c : {Case{"watched", true, 200}, Case{"closed early", false, 0}}) {
    SCOPED_TRACE(c.what);
    app->frames(200);
    store->ShowInAppPanel();
    app->frames(5);
    ASSERT_TRUE(ov::shown(store->InAppPanel));
    int c0 = coins();
    ovtest::NextVideo video(c.earned);
    store->PlayRewardVideo();  // the store's free-coins button
    app->runUntil([] { return MobileAds::showing() != nullptr; }, 120);
    // The indicator stays open under the playing video and goes at its close, so it is up here on
    // both rows.
    EXPECT_TRUE(ov::shown(indicator)) << "the store waits under its indicator";
    ovtest::watchVideo(*app);
    EXPECT_EQ(coins(), c0 + c.coins);
    EXPECT_FALSE(ov::shown(indicator)) << "closed at the video's end";
    // Closed so that the next row opens the store afresh.
    store->HideInAppPanel();
  }

  // The home screen's free-coins panel: the home wallet, and the panel stays for the player.
  app->frames(200);
  UiGamaManager* home = prompts()->home.get();
  ASSERT_TRUE(home);
  home->ShowPanel(home->FreeCoinsPanel.get());
  ov::GameObject* panel = home->FreeCoinsPanel.get();
  ASSERT_TRUE(ov::shown(panel));
  // Read again, because the store's watched row has already paid 200 into the same wallet.
  int c0 = coins();
  ovtest::NextVideo video;
  home->playRewardVideo();
  EXPECT_EQ(ovtest::watchVideo(*app), RewardVideo::COINS);
  EXPECT_EQ(coins(), c0 + 200);
  EXPECT_EQ(toast(), "200 Coins Added Successfully");
  EXPECT_FALSE(ov::shown(indicator)) << "the home video opens no indicator";
}

// In a shop, the store's free-coins video pays into the totals, closes the store's indicator at
// its end, paid or not, and flies a coin badge only when it pays.
TEST(RewardedVideosInAShop, TheStoresFreeCoinsVideoPaysClosesItsIndicatorAndFliesACoinBadge) {
  // Builds a shop level with an app of its own, which is why this is a plain TEST and reads the
  // wallet directly instead of through the home screen fixture.
  endtest::EndLevel lv(kVegShop);
  InApp_NoAds* store = InApp_NoAds::instance;
  ASSERT_TRUE(store && Rewarded_video_upgrade_page::instance);
  ov::GameObject* indicator = Offers::instance->ActivityIndicatorPanel.get();
  // The unpaid video goes first: the badge is looked up by name, and one left from a paid row
  // could be mistaken for a badge this row made.
  for (bool earned : {false, true}) {
    SCOPED_TRACE(earned ? "watched" : "closed early");
    store->ShowInAppPanel();
    lv.app->frames(5);
    ASSERT_TRUE(ov::shown(store->InAppPanel));
    int c0 = Wallet::total(Currency::Coins), g0 = Wallet::total(Currency::Gems);
    ovtest::NextVideo video(earned);
    store->PlayRewardVideo();
    ASSERT_TRUE(lv.app->runUntil([] { return MobileAds::showing() != nullptr; }, 120));
    EXPECT_TRUE(ov::shown(indicator));
    EXPECT_EQ(ovtest::watchVideo(*lv.app), RewardVideo::COINS);
    EXPECT_FALSE(ov::shown(indicator)) << "closed at the video's end";
    EXPECT_EQ(Wallet::total(Currency::Coins), c0 + (earned ? 200 : 0));
    // A coins video leaves the gems alone, and accordingly no gem badge is expected below.
    EXPECT_EQ(Wallet::total(Currency::Gems), g0);
    EXPECT_EQ(toast(), earned ? "200 Coins Added Successfully" : "");
    EXPECT_EQ(ov::GameObject::findByName(Rewarded_video_upgrade_page::kCoinsBadge) != nullptr, earned);
    EXPECT_EQ(ov::GameObject::findByName(Rewarded_video_upgrade_page::kGemsBadge), nullptr);
    store->HideInAppPanel();
    // A badge reaches its counter about 1.2 s after it is made and is gone 2.3 s later, some 210
    // frames in all, so 300 leave room to spare.
    lv.app->frames(5 * 60);  // the badge and the toast have gone
  }
}

}  // namespace
