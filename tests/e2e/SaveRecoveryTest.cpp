// A played install whose FarmingDB or preference store is destroyed comes back from the backups
// with its wallet, stars and main level, and the Veg shop plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

const std::string kReplay = std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/veg-level-1.jsonl";

int runProgram(const std::string& args) {
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " --headless " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

int intAt(const std::string& file, const std::string& sql) {
  ov::sql::Database db(file, false);
  auto st = db.prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

struct Saved {
  int mainLevel, stars, coins, gems;
  bool operator==(const Saved&) const = default;
};

Saved saved(const std::string& dir) {
  return {intAt(dir + "/FarmingDB", "SELECT Levels FROM MainTable"),
          intAt(dir + "/FarmingDB", "SELECT Stars FROM LevelTable WHERE LevelNo=1"),
          intAt(dir + "/prefs.sqlite", "SELECT value FROM prefs WHERE key='TotalCoins'"),
          intAt(dir + "/prefs.sqlite", "SELECT value FROM prefs WHERE key='TotalGems'")};
}

void destroy(const std::string& file) {
  std::string bytes(100, '\0');
  unsigned x = 99;
  for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 16);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SaveRecovery, ADestroyedSaveOfAPlayedInstallComesBackFromItsBackup) {
  for (const char* lost : {"FarmingDB", "prefs.sqlite"}) {
    SCOPED_TRACE(lost);
    std::string dir = ovtest::makeTempDir("orchava-recovery");
    // Level 1 won and the game left from the home screen.
    ASSERT_EQ(runProgram("--frames 9900 --replay " + kReplay + " --data-dir " + dir), 0);
    Saved before = saved(dir);
    ASSERT_EQ(before.mainLevel, 2);
    destroy(dir + "/" + lost);

    // The next start: the home screen, then the Veg shop entered.
    std::string enter = dir + "/enter.jsonl", dump = dir + "/veg.json";
    std::ofstream(enter) << "{\"frame\": 10, \"tap\": \"VegShopButton\"}\n";
    ASSERT_EQ(runProgram("--frames 420 --replay " + enter + " --dump " + dump + " --data-dir " + dir), 0);
    std::ifstream in(dump);
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(d.is_discarded());
    EXPECT_EQ(d["scene"], "Veg") << "the Veg shop plays";
    EXPECT_EQ(saved(dir), before);
    EXPECT_TRUE(fs::exists(dir + "/" + lost + (std::string(lost) == "FarmingDB" ? ".damaged" : "")));
    fs::remove_all(dir);
  }
}

}  // namespace
