// Which time server the gems shop asks, from settings.json or the run's default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/net/NetworkTime.h"
#include "game/shell/TimeServerSetting.h"

namespace {

// The time settings are shared by the whole process, so the fixture saves them before each test
// and puts them back afterwards.
class TimeServerSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_ = ov::NetworkTime::settings();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("orchava-time-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    ov::NetworkTime::settings() = keep_;
    std::filesystem::remove_all(dir_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before use()
  // reads it. Each call replaces the earlier contents.
  void settings(const std::string& json) { std::ofstream(dir_ / "settings.json") << json; }
  std::string use(bool headless) { return orchava::useTimeServer(dir_.string(), headless); }

  std::filesystem::path dir_;
  ov::NetworkTimeSettings keep_;
};

TEST_F(TimeServerSettingTest, TheSettingsFileNamesTheServerElseAPublicPoolInAWindowAndNoneHeadless) {
  // Both defaults are checked before the loop writes a file, while the folder is still empty.
  EXPECT_EQ(use(false), "pool.ntp.org");
  EXPECT_EQ(use(true), "") << "a test or replay never reaches out by default";
  struct Case {
    const char* json;
    const char* host;  // headless
    int port;
  } cases[] = {
      {R"({"time-server": "time.example.org"})", "time.example.org", 123},
      {R"({"time-server": "127.0.0.1:9123"})", "127.0.0.1", 9123},
      {R"({"time-server": "127.0.0.1:0"})", "", 123},
      {R"({"time-server": "127.0.0.1:70000"})", "", 123},
      {R"({"time-server": "host; rm -rf /"})", "", 123},
      {R"({"time-server": ""})", "", 123},
      {R"({"time-server": 123})", "", 123},
      {R"(not json)", "", 123},
  };
  for (const Case& c : cases) {
    settings(c.json);
    EXPECT_EQ(use(true), c.host) << c.json;
    EXPECT_EQ(ov::NetworkTime::settings().host, c.host) << c.json;
    // A refused entry must also reset the port: the row with port 0 follows one that set 9123, yet
    // expects 123.
    EXPECT_EQ(ov::NetworkTime::settings().port, c.port) << c.json;
  }
}

}  // namespace
