// A purchase survives a kill at any of its writes: a program making one purchase
// (tests/helpers/PurchaseRun.cpp: a shop-file row and a preference, the Veg farm's Unlock Field,
// a Grain plot) is ended at each database commit it makes, the shop files are opened again as a
// start does, and then every file passes SQLite's integrity check and the saved game holds all
// of the purchase, paid, or none of it, unpaid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

using namespace e2e;

int runHelper(const std::string& dir, const std::string& mode, const std::string& env = "",
              const std::string& log = "/dev/null") {
  std::string cmd = env + " " + std::string(ORCHAVA_PURCHASE_RUN) + " " + dir + " " + mode + " >/dev/null 2>" + log;
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The wallet, its copy in FarmingDB, and what the purchase stores, one value per query.
struct Held {
  int coins, gems, copyCoins, copyGems;
  std::vector<int> bought;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Held& b) {
  o << "coins " << b.coins << " (copy " << b.copyCoins << "), gems " << b.gems << " (copy " << b.copyGems
    << "), bought";
  for (int v : b.bought) o << " " << v;
  return o;
}

// One purchase of the helper: the file it writes and what of it is read back (file, query).
struct Purchase {
  const char* mode;
  const char* shopFile;
  std::vector<std::pair<const char*, const char*>> reads;
  int coins, gems;  // the price
  bool copyInUnit;  // the wallet's copy in FarmingDB goes with the purchase
};

const Purchase kPurchases[] = {
    {"buy", "FarmingDB",
     {{"FarmingDB", "SELECT Level FROM CurrentTable"},
      {"prefs.sqlite", "SELECT value FROM prefs WHERE key='PurchaseRunItem'"}},
     40, 3, true},
    {"field", "FarmingDB", {{"FarmingDB", "SELECT Unlock FROM Fields WHERE FieldId=3"}}, 0, 10, true},
    {"plot", "GrainDB",
     {{"GrainDB", "SELECT State FROM ShopUpdate WHERE Name='WSeeds'"},
      {"GrainDB", "SELECT Unlock FROM Grains WHERE GrainName='WSeeds' AND Id=1"}},
     40, 3, false},
};

Held heldIn(const std::string& dir, const Purchase& p) {
  auto read = [&](const std::string& file, const std::string& sql) {
    return firstInt(dir + "/" + file, sql, false).value_or(-1);
  };
  auto pref = [&](const char* key) {
    return read("prefs.sqlite", std::string("SELECT value FROM prefs WHERE key='") + key + "'");
  };
  Held h{pref("TotalCoins"), pref("TotalGems"), read("FarmingDB", "SELECT Coins FROM MainTable"),
         read("FarmingDB", "SELECT Gems FROM MainTable"), {}};
  for (const auto& [file, sql] : p.reads) h.bought.push_back(read(file, sql));
  return h;
}

class PurchaseKill : public FreshFolders {
 protected:
  // A folder whose shop files are made, with 100 coins and 10 gems in the wallet and its copy.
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
  for (const Purchase& p : kPurchases) {
    SCOPED_TRACE(p.mode);
    std::string dir = prepared(), log = dir + "/commits.log";
    const Held none = heldIn(dir, p);
    ASSERT_EQ(runHelper(dir, p.mode, "ORCHAVA_TEST_LOG_COMMITS=1", log), 0);
    // The purchase's unit: the last shop-file commit that the preference store's follows.
    std::vector<Commit> commits = commitsOf(log);
    long between = 0;
    for (std::size_t i = 0; i + 1 < commits.size(); ++i)
      if (commits[i].file.ends_with(dir + "/" + p.shopFile) && commits[i + 1].file.ends_with(dir + "/prefs.sqlite"))
        between = commits[i + 1].number;
    ASSERT_GT(between, 0) << "no " << p.shopFile << " commit followed by the preference store's in "
                          << commits.size();
    ASSERT_EQ(runHelper(dir, "open"), 0);
    const Held all = heldIn(dir, p);
    EXPECT_EQ(all.coins, none.coins - p.coins);
    EXPECT_EQ(all.gems, none.gems - p.gems);
    if (p.copyInUnit) {
      EXPECT_EQ(all.copyCoins, all.coins);
      EXPECT_EQ(all.copyGems, all.gems);
    }
    EXPECT_NE(all.bought, none.bought) << "the purchase stores what it bought";

    const long last = commits.empty() ? 0 : commits.back().number;
    for (long k = 1; k <= last; ++k) {
      SCOPED_TRACE("killed at commit " + std::to_string(k));
      std::string d = prepared();
      EXPECT_EQ(runHelper(d, p.mode, "ORCHAVA_TEST_KILL_AT_COMMIT=" + std::to_string(k)), 137);
      EXPECT_EQ(runHelper(d, "open"), 0) << "the start after the kill";
      for (const std::string f : {"FarmingDB", "prefs.sqlite", p.shopFile}) EXPECT_TRUE(intact(d + "/" + f)) << f;
      Held b = heldIn(d, p);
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
}

}  // namespace
