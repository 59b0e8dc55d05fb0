// The app-open advertisement on a return by the device's home button during a Veg level, from
// outside (app-open-resume.jsonl, --ads fill): the lead-in canvas over a paused level, the card a
// second later, the level still paused after it, and the shared revenue event and sum.
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("app-open-resume.jsonl"), "--seed 7"};
const std::string kFill = " --ads fill";

class AppOpenResume : public e2e::FreshFolders {};

double prefReal(const std::string& dir, const std::string& key) {
  ov::sql::Database db(dir + "/prefs.sqlite", false, true);
  auto st = db.prepare("SELECT value FROM prefs WHERE key='" + key + "'");
  return st.step() ? st.getDouble(0) : -1;
}

TEST_F(AppOpenResume, TheReturnPausesTheLevelAndShowsTheAppOpenCardASecondLater) {
  json before = kReplay.runTo(freshDir(), 690, kFill);
  ASSERT_FALSE(before.is_discarded());
  EXPECT_EQ(before["sceneIndex"], 1) << "in the Veg level";
  EXPECT_EQ(at(before, "CommonCanvas/PausePanel"), nullptr);

  json leadIn = kReplay.runTo(freshDir(), 740, kFill);
  ASSERT_FALSE(leadIn.is_discarded());
  EXPECT_NE(at(leadIn, "AppOpenAds/AppOpenLoadingCanvas"), nullptr) << "the lead-in canvas";
  EXPECT_NE(at(leadIn, "CommonCanvas/PausePanel"), nullptr) << "the level paused under it";
  EXPECT_EQ(at(leadIn, "AdvertisementCard"), nullptr) << "the card waits its second";

  json card = kReplay.runTo(freshDir(), 800, kFill);
  ASSERT_FALSE(card.is_discarded());
  EXPECT_EQ(plainText(card, "AdvertisementCard/Format"), "App-open advertisement");
  EXPECT_EQ(at(card, "AppOpenAds/AppOpenLoadingCanvas"), nullptr) << "the lead-in gives way to the card";

  std::string dir = freshDir();
  json after = kReplay.runTo(dir, 870, kFill);
  ASSERT_FALSE(after.is_discarded());
  EXPECT_EQ(at(after, "AdvertisementCard"), nullptr);
  EXPECT_NE(at(after, "CommonCanvas/PausePanel"), nullptr) << "the player resumes from the pause panel";
  EXPECT_EQ(after["sceneIndex"], 1);
  std::vector<json> paid = analyticsEvents(dir, "paid_ad_impression");
  ASSERT_EQ(paid.size(), 1u) << "the app-open card's own event";
  EXPECT_EQ(eventParam(paid[0], "adunitid"), "test-unit/app-open");
  EXPECT_NEAR(prefReal(dir, "Cache"), 0.004, 1e-6) << "into the shared sum";
  EXPECT_NEAR(prefReal(dir, "AdsCache"), 0.004, 1e-6) << "the launch card's own sum apart";
}

}  // namespace
