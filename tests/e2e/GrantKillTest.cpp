// A reward survives a kill at any of its writes: a start at the home screen collects one reward
// the way its button does (tests/helpers/GrantRun.cpp) and is ended at each database commit made
// from the collection on; the next start then finds the reward paid whole with its record (the
// day, the streak, the next spin time, the claim, the counters), or none of it, never twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "E2eSupport.h"

namespace {

using namespace e2e;

int runGrant(const std::string& dir, const std::string& args, const std::string& env = "",
             const std::string& log = "/dev/null") {
  std::string cmd = env + " " + std::string(ORCHAVA_GRANT_RUN) + " " + dir + " " + args + " >/dev/null 2>" + log;
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The preferences a reward writes, as text, and (for the achievement) the row's status in the
// achievements file.
struct Held {
  std::vector<std::string> values;
  bool operator==(const Held&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Held& h) {
  for (const std::string& v : h.values) o << "[" << v << "] ";
  return o;
}

struct Case {
  const char* mode;
  std::vector<const char*> keys;
};

const char* const kWallet[] = {"TotalCoins", "TotalGems", "FrozenBoosterCount", "ExtraCropBoosterCount", "VipBoosterCount"};

const Case kCases[] = {
    {"daily", {"OVOldServerDateTime", "DailyRewardsInARow"}},
    {"gift", {"DailyGiftOpenedDate", "IsUserCollectedFirstSevenDaysReward"}},
    {"challenge", {"OrchavaVegShop11to16LevelStatus", "OrchavaVegShopLevelChallengeRewardPending"}},
    {"spin", {"SpinnerTime"}},
    {"achievement", {"AchievementsClaimed"}},
    {"video", {"OVWatchVideoDiamondCount", "OVReceivedDiamondForToday"}},
    {"coinsVideo", {}},
    {"boosterVideo", {"FreeFreezeBooster"}},
    {"pack", {}},
    {"social", {"FBFollow"}},
    {"upgradeVideo", {}},
};

Held heldIn(const std::string& dir, const Case& c) {
  Held h;
  ov::sql::Database prefs(dir + "/prefs.sqlite", false, true);
  auto pref = [&](const char* key) {
    auto st = prefs.prepare("SELECT value FROM prefs WHERE key = ?");
    st.bind(1, key);
    return st.step() ? st.getText(0) : std::string("-");
  };
  for (const char* k : kWallet) h.values.push_back(pref(k));
  for (const char* k : c.keys) h.values.push_back(pref(k));
  if (std::string(c.mode) == "achievement") {
    std::ifstream in(dir + "/achievements.JSON");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    h.values.push_back(doc.is_object() && doc.contains("Tomato") ? doc["Tomato"][5].dump() : "-");
  }
  return h;
}

// The commits a run logged after its "collecting" line: the first and the last number.
std::pair<long, long> collectingCommits(const std::string& log) {
  std::ifstream in(log);
  const std::regex re(R"(^database commit (\d+) .*$)");
  std::smatch m;
  bool collecting = false;
  long first = 0, last = 0;
  for (std::string line; std::getline(in, line);) {
    if (line == "collecting") collecting = true;
    if (collecting && std::regex_match(line, m, re)) {
      last = std::stol(m[1]);
      if (!first) first = last;
    }
  }
  return {first, last};
}

class GrantKill : public FreshFolders {};

TEST_F(GrantKill, EveryKillPointPaysTheWholeRewardWithItsRecordOrNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.mode);
    std::string ready = freshDir();
    ASSERT_EQ(runGrant(ready, std::string(c.mode) + " ready"), 0);
    ASSERT_EQ(runGrant(ready, "open"), 0);
    const Held none = heldIn(ready, c);

    std::string paid = freshDir(), log = paid + "/commits.log";
    ASSERT_EQ(runGrant(paid, c.mode, "ORCHAVA_TEST_LOG_COMMITS=1", log), 0);
    ASSERT_EQ(runGrant(paid, "open"), 0);
    const Held all = heldIn(paid, c);
    ASSERT_NE(all, none) << "the reward is paid and recorded";
    const auto [first, last] = collectingCommits(log);
    ASSERT_GT(first, 0) << "the collection commits";

    for (long k = first; k <= last; ++k) {
      SCOPED_TRACE("killed at commit " + std::to_string(k));
      std::string d = freshDir();
      EXPECT_EQ(runGrant(d, c.mode, "ORCHAVA_TEST_KILL_AT_COMMIT=" + std::to_string(k)), 137);
      EXPECT_EQ(runGrant(d, "open"), 0) << "the start after the kill";
      EXPECT_TRUE(intact(d + "/prefs.sqlite"));
      Held h = heldIn(d, c);
      EXPECT_TRUE(h == all || h == none) << h << "\n all: " << all << "\n none: " << none;
    }
  }
}

}  // namespace
