// A launch with the advertising stand-in filling its loads: the launch card over the loading
// canvas, closed by its cross, then the home screen, with the launch advertisement's own revenue
// events and running sum in the files the run wrote (launch-ad.jsonl).
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("launch-ad.jsonl")};

class LaunchAd : public e2e::FreshFolders {};

double prefReal(const std::string& dir, const std::string& key) {
  ov::sql::Database db(dir + "/prefs.sqlite", false, true);
  auto st = db.prepare("SELECT value FROM prefs WHERE key='" + key + "'");
  return st.step() ? st.getDouble(0) : -1;
}

TEST_F(LaunchAd, TheLaunchCardShowsClosesAndLogsItsOwnRevenue) {
  std::string dir = freshDir();
  json card = kReplay.runTo(dir, 140, " --ads fill");
  ASSERT_FALSE(card.is_discarded());
  EXPECT_NE(at(card, "AdvertisementCard/CloseButton"), nullptr) << "the launch card is up";
  EXPECT_NE(at(card, "LaunchAds/LoadingCanvas"), nullptr) << "over the loading canvas";

  std::string later = freshDir();
  json home = kReplay.runTo(later, 190, " --ads fill");
  ASSERT_FALSE(home.is_discarded());
  EXPECT_EQ(at(home, "AdvertisementCard"), nullptr);
  EXPECT_EQ(at(home, "LaunchAds/LoadingCanvas"), nullptr) << "the canvas is gone with the card";
  std::vector<json> paid = analyticsEvents(later, "paid_ad_impression_new");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(eventParam(paid[0], "adunitid"), "test-unit/interstitial");
  EXPECT_EQ(eventParam(paid[0], "network"), "Admob");
  EXPECT_TRUE(analyticsEvents(later, "paid_ad_impression").empty()) << "the launch's own event name only";
  EXPECT_NEAR(prefReal(later, "AdsCache"), 0.004, 1e-6) << "below a cent: kept in the launch's own sum";
  EXPECT_EQ(prefReal(later, "Cache"), -1) << "the other sum is untouched";

  json shop = kReplay.runTo(later, 400, " --ads fill");
  EXPECT_EQ(shop["sceneIndex"], 1) << "the home screen takes taps after the launch";
}

}  // namespace
