/*
 * Exercises event logging and push delivery through static services, with a TestApp supplying the
 * clock, the data directory and the frame loop. A logged event is checked in two places: the
 * in-memory list, and a file holding one JSON document per line. Tokens and messages take another
 * path: they are handed in first and reach subscribers only when a frame is stepped. The exact
 * counts rely on each test creating its own TestApp before it logs or delivers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Messaging.h"
#include "support/TestApp.h"

using namespace ov;
namespace fs = std::filesystem;

namespace {

// A line that is not a complete JSON document makes parse throw, so an event split over two lines
// fails the calling test. If the file cannot be opened, the loop never runs and the result is
// empty.
std::vector<nlohmann::json> fileLines(const std::string& dir) {
  std::vector<nlohmann::json> out;
  std::ifstream in(dir + "/" + Analytics::kFileName);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(Analytics, EventsKeepTheirTypedParametersInMemoryAndInTheFile) {
  ovtest::TestApp app([](Engine&) {});
  Analytics::logEvent("level_start", {{"shop_name", "Grains_Shop"}, {"level_number_text", "Grains_Shop_level_7"}});
  // The std::int64_t keeps the level an integer: isInteger() holds in memory and the file stores
  // it under "int", where the string before it goes under "text".
  Analytics::logEvent("button_all", {{"placement", "spin"}, {"level_number", std::int64_t(12)}});
  Analytics::logEvent("paid_ad_impression", "value", 0.004);
  Analytics::logEvent("RewardVideo_Coins", "Orchava", "20");
  Analytics::logEvent("MainScreen_watchVideo_clicked");
  Analytics::logLogin();
  Analytics::logLevelUp(12, "Animal_Shop");
  Analytics::logUnlockAchievement("Tomato");

  const auto& ev = Analytics::events();
  // Stops the test on a wrong count, because the checks below index up to ev[7].
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_EQ(ev[0].name, "level_start");
  ASSERT_EQ(ev[0].parameters.size(), 2u);
  EXPECT_EQ(ev[0].parameters[1].name, "level_number_text");
  EXPECT_EQ(ev[0].parameters[1].text(), "Grains_Shop_level_7");
  ASSERT_TRUE(ev[1].find("level_number"));
  EXPECT_TRUE(ev[1].find("level_number")->isInteger());
  EXPECT_EQ(ev[1].find("level_number")->integer(), 12);
  EXPECT_TRUE(ev[2].parameters[0].isReal());
  EXPECT_DOUBLE_EQ(ev[2].parameters[0].real(), 0.004);
  EXPECT_TRUE(ev[4].parameters.empty());
  EXPECT_EQ(ev[5].name, Analytics::kEventLogin);
  EXPECT_EQ(ev[6].name, "level_up");
  EXPECT_EQ(ev[6].find("level")->integer(), 12);
  EXPECT_EQ(ev[6].find("character")->text(), "Animal_Shop");
  EXPECT_EQ(ev[7].find("achievement_id")->text(), "Tomato");
  EXPECT_EQ(ev[0].time, app.clock().utcNow());

  auto lines = fileLines(app.dataDir());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[0]["params"][0]["text"], "Grains_Shop");
  EXPECT_EQ(lines[1]["params"][1]["int"], 12);
  EXPECT_DOUBLE_EQ(lines[2]["params"][0]["double"].get<double>(), 0.004);
  EXPECT_EQ(lines[0]["time"], app.clock().utcNow().toStorageText());

  Analytics::clearEvents();
  EXPECT_TRUE(Analytics::events().empty());
  EXPECT_EQ(fileLines(app.dataDir()).size(), 8u) << "the file keeps its lines";
}

TEST(Analytics, OddTextAndAnUnwritableFileLoseNoEvent) {
  ovtest::TestApp app([](Engine&) {});
  // The newline must be escaped or the event would take two lines. The bytes ff fe are not valid
  // UTF-8, which the JSON library refuses to write by default, so the later check compares only
  // the readable start of the text.
  Analytics::logEvent("weird", "text", std::string("line\nbreak \"quoted\" \xff\xfe bad bytes"));
  auto lines = fileLines(app.dataDir());
  ASSERT_EQ(lines.size(), 1u) << "one event stays one line";
  EXPECT_NE(lines[0]["params"][0]["text"].get<std::string>().find("line\nbreak \"quoted\""), std::string::npos);

  // The file has to go first, since create_directory does not replace a regular file.
  fs::remove(app.dataDir() + "/" + Analytics::kFileName);
  fs::create_directory(app.dataDir() + "/" + Analytics::kFileName);  // the file cannot be opened
  // The counter is a running total, so the check below compares with this starting value: two
  // failed writes may add only one.
  int warnings = Debug::warningCount;
  Analytics::logEvent("first");
  Analytics::logEvent("second");
  EXPECT_EQ(Debug::warningCount, warnings + 1) << "said once";
  // "weird", "first" and "second": events stay in memory even when the file takes none of them.
  EXPECT_EQ(Analytics::events().size(), 3u);
  EXPECT_EQ(Analytics::events().back().name, "second");
}

TEST(Messaging, TokensAndMessagesReachSubscribersOnTheNextFrame) {
  ovtest::TestApp app([](Engine&) {});
  std::vector<std::string> heard;
  auto tokens = Messaging::onTokenReceived([&](const std::string& sender, const std::string& token) {
    heard.push_back(sender + ":" + token);
  });
  Connection messages = Messaging::onMessageReceived([&](const std::string&, const PushMessage& m) {
    heard.push_back(m.from + ":" + m.data.at("type"));
  });
  Messaging::deliverToken("abc");
  Messaging::deliverMessage({"news", {{"type", "Spinner"}}});
  EXPECT_TRUE(heard.empty());
  app.frames(1);
  // Both arrive in the one frame, in the order they were delivered.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::string(Messaging::kSender) + ":abc");
  EXPECT_EQ(heard[1], "news:Spinner");

  messages.disconnect();
  Messaging::deliverMessage({"news", {{"type", "Daily Rewards"}}});
  // Without this frame the count would stay at 2 even for a live subscription, and the check would
  // prove nothing.
  app.frames(1);
  EXPECT_EQ(heard.size(), 2u) << "a dropped subscription hears nothing";
}

}  // namespace
