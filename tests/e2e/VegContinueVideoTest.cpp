// A lost Veg level continued by video, from outside (veg-continue-video.jsonl, --seed 7): the third
// loss of level 3 offers the automatic continue, and its Watch is tapped. With the stand-in filling
// rewarded videos the video plays to its end and the level goes on for the seconds the card
// promised, with new customers and the wallet untouched; with no fill the same tap says why and
// the level stays ended under its offer.
#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("veg-continue-video.jsonl"), "--seed 7"};
// The replay's tap on the automatic continue's Watch.
constexpr int kWatchTap = 42420;
const std::string kOffer = "GameOverCanvas/LevelContinuePanel/Card/Inner/ContinueWithAutoModePanel/";
const std::string kClock = "ShopCanvas/TimePanel/LevelTimeText";
const std::string kCustomers = "ShopCanvas/CustomersPanel/VisitingCustomer";
const std::string kToast = "NativeToastCanvas/NativeToast/Text";
// The continue's new customers (the remote value "OutOfTimeOrCustomersPanelValues" ExtraCustomers).
constexpr int kExtraCustomers = 3;

class VegContinueVideo : public e2e::FreshFolders {};

// Whether any object of the dump shows this text.
bool showsText(const json& o, const std::string& text) {
  if (o.value("plainText", "") == text) return true;
  for (const json& c : o.value("children", json::array()))
    if (showsText(c, text)) return true;
  return false;
}
bool dumpShows(const json& dump, const std::string& text) {
  for (const json& r : dump["roots"])
    if (showsText(r, text)) return true;
  return false;
}

// Rewarded-video currency: an "earn_virtual_currency" event whose source is "ad".
int adCurrencyEvents(const std::string& dir) {
  int n = 0;
  for (const json& e : analyticsEvents(dir, "earn_virtual_currency")) n += eventParam(e, "source") == "ad";
  return n;
}

TEST_F(VegContinueVideo, AWatchedVideoContinuesTheLostLevelAndNoFillLeavesItEnded) {
  // Just before the tap: the third loss's offer, a video for a few seconds more.
  std::string first = freshDir();
  json before = kReplay.runTo(first, kWatchTap - 20, " --ads fill,only=rewarded");
  ASSERT_FALSE(before.is_discarded());
  ASSERT_EQ(before["sceneIndex"], 1) << "in the Veg level";
  ASSERT_NE(at(before, kOffer + "RightPopUp/WatchVideoButton"), nullptr) << "the video half of the offer";
  EXPECT_EQ(plainText(before, kOffer + "Title"), "OUT OF CUSTOMERS");
  EXPECT_EQ(prefAt(first, "LevelFailureCount"), 2) << "two losses offered gems only";
  int promised = numberAt(before, kOffer + "RightPopUp/ExtraTimeText");
  EXPECT_EQ(plainText(before, kOffer + "RightPopUp/TimerText"), "+" + std::to_string(promised) + "s");
  // Below the boosters' lesson level the continue brings no boosters, and the card shows none.
  EXPECT_EQ(at(before, kOffer + "Boosters"), nullptr);
  const int clock = numberAt(before, kClock), customers = numberAt(before, kCustomers);
  const int coins = prefAt(first, "TotalCoins"), gems = prefAt(first, "TotalGems");
  ASSERT_GT(clock, promised) << "the loss left more on the clock than the video gives";

  struct Case {
    const char* what;
    const char* ads;
    int frames;  // of the run: the video played out, or the load's answer
    bool continues;
    const char* toast;  // the native toast at the end ("": none)
  };
  const Case cases[] = {
      {"filled", " --ads fill,only=rewarded", kWatchTap + 420, true, ""},
      {"no fill", " --ads never", kWatchTap + 60, false, "No fill."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dir = freshDir();
    json d = kReplay.runTo(dir, c.frames, c.ads);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["sceneIndex"], 1);
    EXPECT_EQ(at(d, "AdvertisementCard"), nullptr) << "no video on screen";
    EXPECT_EQ(at(d, "RewardVideoAds/AdsLoadingCanvas"), nullptr) << "nobody left waiting";
    EXPECT_EQ(at(d, "GameOverCanvas/LevelContinuePanel") != nullptr, !c.continues);
    EXPECT_EQ(at(d, "GameOverCanvas/GameOverPanel"), nullptr) << "never the level's end card";
    if (c.continues) {
      // The clock now runs on the video's seconds, and new customers come in.
      int now = numberAt(d, kClock);
      EXPECT_GT(now, 0);
      EXPECT_LE(now, promised);
      EXPECT_EQ(numberAt(d, kCustomers), customers + kExtraCustomers);
      EXPECT_FALSE(dumpShows(d, "Boosters Activated.!!"));
    } else {
      EXPECT_EQ(numberAt(d, kClock), clock) << "the clock stays stopped";
      EXPECT_EQ(numberAt(d, kCustomers), customers);
    }
    EXPECT_EQ(at(d, kToast) ? plainText(d, kToast) : std::string(), c.toast);
    // A continue by video pays nothing and costs nothing.
    EXPECT_EQ(prefAt(dir, "TotalCoins"), coins);
    EXPECT_EQ(prefAt(dir, "TotalGems"), gems);
    EXPECT_EQ(adCurrencyEvents(dir), 0);

    std::size_t once = c.continues ? 1 : 0;
    std::vector<json> opened = analyticsEvents(dir, "rewarded_opt_in");
    EXPECT_EQ(opened.size(), once);
    if (!opened.empty()) {
      EXPECT_EQ(eventParam(opened[0], "placement"), "level_continue_panel");
    }
    EXPECT_EQ(analyticsEvents(dir, "rewarded_completed").size(), once);
    EXPECT_TRUE(analyticsEvents(dir, "rewarded_failed").empty());
    std::vector<json> continued = analyticsEvents(dir, "level_continue");
    ASSERT_EQ(continued.size(), once);
    if (c.continues) {
      EXPECT_EQ(eventParam(continued[0], "level_continue_opt_in"), "VideoAd");
      EXPECT_EQ(eventParam(continued[0], "level_number_text"), "Vegetables_Shop_level_3");
    }
  }
}

}  // namespace
