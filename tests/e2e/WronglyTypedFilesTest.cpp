// Each JSON file the game reads from its writable folder, written with fields of the wrong type:
// the start goes on (exit 0), and what could not be read is named in a warning.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

class WronglyTypedFiles : public FreshFolders {};

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(WronglyTypedFiles, NeverStopAStartAndAreNamedInAWarning) {
  struct Case {
    const char* file;
    const char* content;
  } cases[] = {
      {"reminders.json", R"([{"title": true}])"},
      {"reminders.json", R"([{"due": 20260101, "repeat": "daily"}, 7])"},
      {"reminders.json", R"({"due": "2026-01-01 00:00:00"})"},
      {"settings.json", R"({"time-server": 5})"},
      {"settings.json", R"({"content-server": ["http://a"]})"},
      {"settings.json", R"({"ad-units": 3})"},
      {"settings.json", R"({"ad-units": {"rewarded": false}})"},
      {"settings.json", R"([1, 2])"},
      {"achievements.JSON", R"({"Tomato": [true, "x", {}, null, 5, []]})"},
      {"achievements.JSON", R"({"Tomato": 5, "Corn": "80"})"},
      {"achievements.JSON", R"([1, 2])"},
      {"remote-config-active.json", R"({"values": {"a": 5}})"},
      {"remote-config-active.json", R"({"values": 3, "fetchTime": "x"})"},
      {"remote-config-active.json", R"({"values": {}, "fetchTime": "x"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.content);
    // Past the consent page, so every service of the home screen starts.
    std::string dir = freshDirWith("OrchavaConsentDialog", true);
    std::ofstream(dir + "/" + c.file) << c.content;
    const std::string log = dir + "/log";
    ASSERT_EQ(runProgram("--frames 120 --data-dir " + dir, "", log), 0);
    EXPECT_NE(readAll(log).find("warning:"), std::string::npos) << readAll(log);
    // And the start after it too.
    EXPECT_EQ(runProgram("--frames 30 --data-dir " + dir), 0);
  }
}

}  // namespace
