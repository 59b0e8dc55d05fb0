// A later shop's level from a fresh folder, run 24 times at once: the package download, its
// opening, the shop file's copy and every frame after them come out the same on a loaded
// machine, so the 24 dumps are equal byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using namespace e2e;

const Replay kReplay{replayFile("grain-level-1.jsonl"), "--seed 7"};
constexpr int kRuns = 24;
// Past the loader, the level start and the first farm trip's harvest.
constexpr int kFrames = 2010;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ParallelRuns : public FreshFolders {};

TEST_F(ParallelRuns, TwentyFourRunsOfOneReplayAtOnceGiveTheSameDump) {
  std::vector<std::string> dirs;
  std::string all = "(";
  for (int i = 0; i < kRuns; ++i) {
    dirs.push_back(freshDirWith("GrainShop"));
    const std::string& d = dirs.back();
    all += "(" + std::string(ORCHAVA_PROGRAM) + " --headless " + kReplay.args(d, kFrames) + " --dump " + d +
           "/dump.json >/dev/null 2>" + d + "/log; echo $? >" + d + "/rc) & ";
  }
  all += "wait)";
  ASSERT_EQ(std::system(all.c_str()), 0);

  const std::string first = readAll(dirs[0] + "/dump.json");
  json d = json::parse(first, nullptr, false);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_EQ(d["scene"], "Grain") << "the level is running";
  EXPECT_EQ(fieldAt(d, "GameManagers/Farm/Plots/WSeeds", "sprite"), "WSeeds1");
  for (int i = 0; i < kRuns; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(readAll(dirs[std::size_t(i)] + "/rc"), "0\n");
    EXPECT_TRUE(readAll(dirs[std::size_t(i)] + "/dump.json") == first) << "the dump differs from the first run's";
  }
}

}  // namespace
