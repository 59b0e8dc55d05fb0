#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestApp.h"

namespace {

int runProgram(const std::string& args) {
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Program, HeadlessRunExitsCleanly) {
  auto dir = ovtest::makeTempDir();
  EXPECT_EQ(runProgram("--headless --frames 120 --data-dir " + dir), 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.sqlite"));
  EXPECT_EQ(runProgram("--version"), 0);
  EXPECT_NE(runProgram("--frames -3 --headless"), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
