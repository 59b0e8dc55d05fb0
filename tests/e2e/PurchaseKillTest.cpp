// A purchase survives a kill at any of its writes: a program making one purchase (of a shop-file
// row and a preference, tests/helpers/PurchaseRun.cpp) is ended at each database commit it makes,
// the shop file is opened again as a start does, and then every file passes SQLite's integrity
// check and the saved game holds all of the purchase, paid, or none of it, unpaid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>

#include "E2eSupport.h"

namespace {

using namespace e2e;

int runHelper(const std::string& dir, const std::string& mode, const std::string& env = "",
              const std::string& log = "/dev/null") {
  std::string cmd = env + " " + std::string(ORCHAVA_PURCHASE_RUN) + " " + dir + " " + mode + " >/dev/null 2>" + log;
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

struct Held {
  int coins, gems, copyCoins, copyGems, level, item;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Held& b) {
  return o << "coins " << b.coins << " (copy " << b.copyCoins << "), gems " << b.gems << " (copy " << b.copyGems
           << "), level " << b.level << ", item " << b.item;
}

Held heldIn(const std::string& dir) {
  std::string farming = dir + "/FarmingDB", prefs = dir + "/prefs.sqlite";
  auto read = [](const std::string& file, const std::string& sql) { return firstInt(file, sql, false).value_or(-1); };
  auto pref = [&](const char* key) { return read(prefs, std::string("SELECT value FROM prefs WHERE key='") + key + "'"); };
  return {pref("TotalCoins"), pref("TotalGems"), read(farming, "SELECT Coins FROM MainTable"),
          read(farming, "SELECT Gems FROM MainTable"), read(farming, "SELECT Level FROM CurrentTable"),
          pref("PurchaseRunItem")};
}

bool intact(const std::string& file) {
  ov::sql::Database db(file, false);
  auto st = db.prepare("PRAGMA integrity_check");
  return st.step() && st.getText(0) == "ok";
}

class PurchaseKill : public FreshFolders {
 protected:
  // A folder whose shop file is made, with 100 coins and 10 gems in the wallet and its copy.
  std::string prepared() {
    std::string dir = freshDir();
    EXPECT_EQ(runHelper(dir, "open"), 0);
    setPref(dir, "TotalCoins", 100);
    setPref(dir, "TotalGems", 10);
    setPref(dir, "GemsUpdate", 1);
    ov::sql::Database(dir + "/FarmingDB", false).exec("UPDATE MainTable SET Coins=100, Gems=10");
    return dir;
  }
};

TEST_F(PurchaseKill, EveryKillPointKeepsAllOfThePurchaseOrNone) {
  std::string dir = prepared(), log = dir + "/commits.log";
  ASSERT_EQ(runHelper(dir, "buy", "ORCHAVA_TEST_LOG_COMMITS=1", log), 0);
  // The purchase's unit: the last shop-file commit that the preference store's follows.
  long commits = 0, between = 0;
  {
    std::ifstream in(log);
    const std::regex re(R"(^database commit (\d+) (.*)$)");
    std::smatch m;
    std::string last;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_match(line, m, re)) continue;
      commits = std::stol(m[1]);
      if (last.ends_with(dir + "/FarmingDB") && m[2].str().ends_with(dir + "/prefs.sqlite")) between = commits;
      last = m[2];
    }
  }
  ASSERT_GT(between, 0) << "no shop-file commit followed by the preference store's in " << commits;
  ASSERT_EQ(runHelper(dir, "open"), 0);
  const Held all = heldIn(dir);
  ASSERT_EQ(all, (Held{60, 7, 60, 7, 7, 1}));

  for (long k = 1; k <= commits; ++k) {
    SCOPED_TRACE("killed at commit " + std::to_string(k));
    std::string d = prepared();
    const int levelBefore = heldIn(d).level;
    EXPECT_EQ(runHelper(d, "buy", "ORCHAVA_TEST_KILL_AT_COMMIT=" + std::to_string(k)), 137);
    EXPECT_EQ(runHelper(d, "open"), 0) << "the start after the kill";
    for (const char* f : {"/FarmingDB", "/prefs.sqlite"}) EXPECT_TRUE(intact(d + f)) << f;
    const Held none{100, 10, 100, 10, levelBefore, -1};
    Held b = heldIn(d);
    EXPECT_TRUE(b == all || b == none) << b << "; all: " << all << "; none: " << none;
    // A stop after the shop file decided is completed by the start; one before it keeps nothing.
    if (k == between) {
      EXPECT_EQ(b, all) << "the pending debit is taken at the start";
    }
    if (k == between - 1) {
      EXPECT_EQ(b, none);
    }
  }
}

}  // namespace
