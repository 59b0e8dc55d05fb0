#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace {

int runProgram(const std::string& args) {
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// What the program writes to standard error for these arguments.
std::string errorsOf(const std::string& args, const std::string& dir) {
  std::string file = dir + "/stderr.txt";
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " " + args + " >/dev/null 2>" + file;
  (void)std::system(cmd.c_str());
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Program, ABadFramesValueSaysWhatIsExpected) {
  auto dir = ovtest::makeTempDir();
  for (const char* bad : {"-3", "1.5", "lots", "99999999999999999999999"}) {
    std::string err = errorsOf(std::string("--headless --frames ") + bad + " --data-dir " + dir, dir);
    EXPECT_NE(err.find("--frames: expected a whole number of frames"), std::string::npos) << bad << ": " << err;
  }
  std::filesystem::remove_all(dir);
}

TEST(Program, HeadlessRunExitsCleanly) {
  auto dir = ovtest::makeTempDir();
  EXPECT_EQ(runProgram("--headless --frames 120 --data-dir " + dir), 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.sqlite"));
  EXPECT_EQ(runProgram("--version"), 0);
  EXPECT_NE(runProgram("--frames -3 --headless"), 0);
  EXPECT_NE(runProgram("--headless --content-server cdn.example"), 0);
  std::filesystem::remove_all(dir);
}

// The start benchmark times the program to this line: printed once, after the first frame, and
// only when asked for.
TEST(Program, ReportsItsFirstFrameOnceWhenAsked) {
  auto dir = ovtest::makeTempDir();
  auto outputOf = [&](const std::string& args) {
    std::string file = dir + "/stdout.txt";
    int rc = std::system((std::string(ORCHAVA_PROGRAM) + " " + args + " --data-dir " + dir + " >" + file + " 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << args;
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string out = outputOf("--headless --frames 3 --report-first-frame");
  const std::string key = "first frame presented ";
  auto at = out.find(key);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_GT(std::atoll(out.c_str() + at + key.size()), 0);
  EXPECT_EQ(out.find(key, at + 1), std::string::npos) << "reported more than once: " << out;
  EXPECT_EQ(outputOf("--headless --frames 3").find(key), std::string::npos);
  std::filesystem::remove_all(dir);
}

// The first object with this name in a dump.
const nlohmann::json* findIn(const nlohmann::json& dump, const std::string& name) {
  std::function<const nlohmann::json*(const nlohmann::json&)> walk = [&](const nlohmann::json& o) -> const nlohmann::json* {
    if (o.value("name", "") == name) return &o;
    for (auto& c : o["children"])
      if (auto* f = walk(c)) return f;
    return nullptr;
  };
  for (auto& r : dump["roots"])
    if (auto* f = walk(r)) return f;
  return nullptr;
}

TEST(Program, ScreenshotReplayAndDump) {
  auto dir = ovtest::makeTempDir();
  std::string png = dir + "/out.png", dump = dir + "/dump.json", replay = dir + "/replay.jsonl";
  // Without --frames a screenshot run goes on for a second of frames.
  ASSERT_EQ(runProgram("--headless --screenshot " + png + " --data-dir " + dir), 0);
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1920);
  EXPECT_EQ(shot->h, 1080);
  SDL_FreeSurface(shot);

  {
    std::ofstream r(replay);
    r << "{\"frame\":3,\"tap\":\"CanvasConsent/PlayButton\"}\n"
      << "{\"frame\":5,\"tapAt\":[1700,260]}\n\n"
      << "// a tap beside every button, then one at the Veg shop's place on the map\n"
      << "{\"frame\":10,\"tapAt\":[190,500]}\n"
      << "{\"frame\":35,\"key\":\"Escape\"}\n"
      << "{\"frame\":36,\"focus\":false}\n";
  }
  ASSERT_EQ(runProgram("--headless --frames 40 --replay " + replay + " --dump " + dump + " --data-dir " + dir), 0);
  std::ifstream in(dump);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["frame"], 40);
  // The Veg shop's tap entered the loader scene, whose bar is running.
  EXPECT_EQ(j["sceneIndex"], 6);
  const nlohmann::json* percent = findIn(j, "SceneLoadingPanelSliderPercentageText");
  ASSERT_NE(percent, nullptr);
  EXPECT_NE((*percent)["plainText"], "");

  // A malformed replay is refused before anything runs, naming the line.
  {
    std::ofstream r(replay);
    r << "{\"frame\":10,\"tap\":\"HomeCanvas/PlayButton\"}\n{\"frame\":\"soon\",\"tap\":\"X\"}\n";
  }
  EXPECT_EQ(runProgram("--headless --replay " + replay + " --data-dir " + dir), 2);
  EXPECT_EQ(runProgram("--headless --replay " + dir + "/missing.jsonl --data-dir " + dir), 2);
  // A screenshot that cannot be written is a failure.
  EXPECT_EQ(runProgram("--headless --frames 1 --screenshot " + dir + "/no/such/dir/x.png --data-dir " + dir), 1);
  // So is one whose write fails half-way (a full disk, here a file-size limit below the size of
  // any screenshot, even the intro's plain sky): nothing is left under its name, and the message
  // says why.
  std::string cut = dir + "/cut.png", log = dir + "/cut.log";
  std::string limited = "bash -c \"trap '' XFSZ; ulimit -f 4; exec " + std::string(ORCHAVA_PROGRAM) +
                        " --headless --frames 1 --screenshot " + cut + " --data-dir " + dir + "\" >/dev/null 2>" + log;
  int rc = std::system(limited.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << rc;
  EXPECT_FALSE(std::filesystem::exists(cut));
  EXPECT_FALSE(std::filesystem::exists(cut + ".part"));
  std::string messages;
  {
    std::ifstream in(log);
    messages.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(messages.find("cannot write the screenshot " + cut), std::string::npos) << messages;
  std::filesystem::remove_all(dir);
}

}  // namespace
