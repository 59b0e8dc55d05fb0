// A played install whose FarmingDB or preference store is destroyed comes back from the backups
// with its wallet, stars and main level, and the Veg shop plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;

const Replay kReplay{replayFile("veg-level-1.jsonl"), "--seed 7"};

void destroy(const std::string& file) {
  std::string bytes(100, '\0');
  unsigned x = 99;
  for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 16);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class SaveRecovery : public FreshFolders {};

TEST_F(SaveRecovery, ADestroyedSaveOfAPlayedInstallComesBackFromItsBackup) {
  for (const char* lost : {"FarmingDB", "prefs.sqlite"}) {
    SCOPED_TRACE(lost);
    std::string dir = freshDir();
    // Level 1 won and the game left from the home screen.
    ASSERT_EQ(runProgram(kReplay.args(dir, 10500)), 0);
    SavedGame before = savedGame(dir);
    ASSERT_EQ(before.mainLevel, 2);
    destroy(dir + "/" + lost);

    // The next start: the home screen, then the Veg shop entered.
    std::string enter = dir + "/enter.jsonl";
    std::ofstream(enter) << "{\"frame\": 10, \"tap\": \"VegShopButton\"}\n";
    json d = Replay{enter}.runTo(dir, 420);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["scene"], "Veg") << "the Veg shop plays";
    EXPECT_EQ(savedGame(dir), before);
    EXPECT_TRUE(fs::exists(dir + "/" + lost + (std::string(lost) == "FarmingDB" ? ".damaged" : "")));
  }
}

}  // namespace
