#pragma once
// What the end-to-end tests share: the built program run headless over a folder, a replay run to
// a frame and its dump read back, objects of the dump found by path with their fields, the level
// end and the way home as every shop shows them, and values read from the files the program wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"

namespace e2e {

using nlohmann::json;

// The program's exit status; `env` is set before it ("NAME=value ..."), its error stream goes to
// `log`, its output nowhere.
inline int runProgram(const std::string& args, const std::string& env = "", const std::string& log = "/dev/null") {
  std::string cmd = env + " " + std::string(ORCHAVA_PROGRAM) + " --headless " + args + " >/dev/null 2>" + log;
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

inline json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

// A file of recorded input kept beside these tests.
inline std::string replayFile(const std::string& name) {
  return std::string(ORCHAVA_SOURCE_DIR) + "/tests/e2e/" + name;
}

// A replay run over a folder to a frame; `options` go to every run (a seed it was recorded on).
struct Replay {
  std::string file;
  std::string options = "";

  // The program's arguments for a run to this frame.
  std::string args(const std::string& dir, int frames) const {
    return options + " --frames " + std::to_string(frames) + " --replay " + file + " --data-dir " + dir;
  }
  // The same replay cut after its input at `lastFrame`, written into `dir`: the player then
  // leaves the game alone.
  Replay openingTo(const std::string& dir, int lastFrame) const {
    std::ifstream in(file);
    std::ofstream out(dir + "/opening.jsonl");
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("//")) continue;
      json o = json::parse(line, nullptr, false);
      if (!o.is_discarded() && o.value("frame", 0) <= lastFrame) out << line << "\n";
    }
    return {dir + "/opening.jsonl", options};
  }
  // This replay's input before frame `upTo`, then all of `next`'s (a file of tests/e2e that
  // carries on from there), written into `dir`.
  Replay continuedBy(const std::string& dir, int upTo, const std::string& next) const {
    std::ofstream out(dir + "/continued.jsonl");
    auto copy = [&out](const std::string& from, int before) {
      std::ifstream in(from);
      for (std::string line; std::getline(in, line);) {
        if (line.starts_with("//")) continue;
        json o = json::parse(line, nullptr, false);
        if (!o.is_discarded() && o.value("frame", 0) < before) out << line << "\n";
      }
    };
    copy(file, upTo);
    copy(replayFile(next), std::numeric_limits<int>::max());
    return {dir + "/continued.jsonl", options};
  }
  // The run's dump, or a discarded value where the run failed; `extra` are more arguments.
  json runTo(const std::string& dir, int frames, const std::string& extra = "") const {
    std::string dump = dir + "/at" + std::to_string(frames) + ".json";
    int rc = runProgram(args(dir, frames) + " --dump " + dump + extra);
    EXPECT_EQ(rc, 0) << "the run to frame " << frames;
    return rc == 0 ? readJson(dump) : json(json::value_t::discarded);
  }
};

// The first object of a dump at this path of names below a root ("GameOverCanvas/...").
inline const json* at(const json& dump, const std::string& path) {
  std::function<const json*(const json&, std::string)> walk = [&](const json& o, std::string rest) -> const json* {
    std::size_t slash = rest.find('/');
    std::string head = rest.substr(0, slash);
    if (o.value("name", "") != head) return nullptr;
    if (slash == std::string::npos) return &o;
    for (const json& c : o["children"])
      if (const json* f = walk(c, rest.substr(slash + 1))) return f;
    return nullptr;
  };
  for (const json& r : dump["roots"])
    if (const json* f = walk(r, path)) return f;
  return nullptr;
}

// A field of the object at this path; `missing` where there is no such object or field.
template <class T>
T fieldAt(const json& dump, const std::string& path, const std::string& field, T missing) {
  const json* o = at(dump, path);
  return o && o->contains(field) ? (*o)[field].get<T>() : missing;
}


// A text field, where a missing object reads as its path, so that a check names what it missed.
inline std::string fieldAt(const json& dump, const std::string& path, const std::string& field) {
  if (!at(dump, path)) return "<missing " + path + ">";
  return fieldAt<std::string>(dump, path, field, "<no " + field + ">");
}

inline std::string plainText(const json& dump, const std::string& path) { return fieldAt(dump, path, "plainText"); }

// A text that shows a number; any other text fails the test.
// The centre of a widget's rect (x, y from the bottom left).
inline std::pair<double, double> centre(const json& o) {
  const json& r = o["rect"];
  return {double(r[0]) + double(r[2]) / 2, double(r[1]) + double(r[3]) / 2};
}

// A tutorial's pointer over the replay's next tap: a hand (its name ends with "Hand") on its
// target, a help panel beside its button.
inline void expectPointsAt(const json& shown, const json& target, const std::string& pointer, const std::string& tap) {
  auto [hx, hy] = centre(shown);
  auto [tx, ty] = centre(target);
  double reach = pointer.ends_with("Hand") ? 70 : 500;
  EXPECT_LT(std::hypot(hx - tx, hy - ty), reach) << pointer << " at " << tap;
}

// The item codes the customers in the shop want, as their wish boxes show them.
inline std::vector<std::string> wishes(const json& dump) {
  std::vector<std::string> out;
  std::function<void(const json&, bool)> walk = [&](const json& o, bool inBox) {
    inBox = inBox || o.value("name", "") == "CustomerWishBox";
    if (inBox && o.value("name", "").starts_with("Item") && o.contains("tag")) out.push_back(o["tag"]);
    for (const json& c : o["children"]) walk(c, inBox);
  };
  for (const json& r : dump["roots"]) walk(r, false);
  return out;
}
inline bool anyWish(const json& dump, const std::string& code) {
  std::vector<std::string> w = wishes(dump);
  return std::find(w.begin(), w.end(), code) != w.end();
}

// The pictures in the order bubbles of the seated customers, by name (the later shops name each
// picture by the item it shows), first seat first.
inline std::vector<std::string> seatedWishNames(const json& dump);

// Every shown object whose path (from its root, "/" between names) passes `keep`, with its path.
inline std::vector<std::pair<std::string, const json*>> shownWhere(const json& dump,
                                                                   const std::function<bool(const std::string&)>& keep) {
  std::vector<std::pair<std::string, const json*>> out;
  std::function<void(const json&, const std::string&)> walk = [&](const json& o, const std::string& up) {
    std::string path = up.empty() ? o.value("name", "") : up + "/" + o.value("name", "");
    if (keep(path)) out.push_back({path, &o});
    for (const json& c : o["children"]) walk(c, path);
  };
  for (const json& r : dump["roots"]) walk(r, "");
  return out;
}

inline std::vector<std::string> seatedWishNames(const json& dump) {
  std::vector<std::string> out;
  const std::regex picture(R"(/CustomerWaitingParent/[^/]+/CustomerWishBox/(Single|Two|Three)Product/([^/]+)$)");
  std::smatch m;
  for (auto& [path, o] : shownWhere(dump, [](const std::string&) { return true; }))
    if (std::regex_search(path, m, picture)) out.push_back(m[2]);
  return out;
}

// The prompts that send the player to the farm, as shown: the "Go to Farm" toast, the Farm
// button's strip and the tutorial's enter-farm help in either variant.
inline std::vector<std::pair<std::string, const json*>> goToFarmPrompts(const json& dump) {
  return shownWhere(dump, [&](const std::string& p) {
    if (p == "NativeToastCanvas/ToastMessage/Box") return plainText(dump, p + "/Text") == "Go to Farm";
    return p == "ShopCanvas/JumpToFarmHelpIndicator" || p.ends_with("/EnterToFarmHelpPanel") ||
           p.ends_with("/EnterToFarmHelpBackground/Bubble");
  });
}

inline double overlapArea(const json& a, const json& b) {
  const json &r = a["rect"], &q = b["rect"];
  double w = std::min(double(r[0]) + double(r[2]), double(q[0]) + double(q[2])) - std::max(double(r[0]), double(q[0]));
  double h = std::min(double(r[1]) + double(r[3]), double(q[1]) + double(q[3])) - std::max(double(r[1]), double(q[1]));
  return w > 0 && h > 0 ? w * h : 0;
}

// A prompt covers no customer's order bubble and no table plate or kitchen station of the floor.
inline void expectCoversNoOrderOrStation(const json& dump, const std::string& what, const json& prompt) {
  auto covered = shownWhere(dump, [](const std::string& p) {
    if (p.ends_with("/CustomerWishBox")) return true;
    // A counter's plate row (the table's, the bread's, ...): its places, not what sits on them.
    std::size_t places = p.find("Places/");
    if (places != std::string::npos) return p.find('/', places + 7) == std::string::npos;
    // The stations and the rows' own pieces (a basket of the baskets' row).
    std::size_t kitchen = p.find("/Kitchen/KitchenContent/");
    if (kitchen == std::string::npos) return false;
    std::string rest = p.substr(kitchen + 24);
    return std::count(rest.begin(), rest.end(), '/') <= 1;
  });
  for (auto& [path, o] : covered) {
    // A group that draws nothing itself (a row of baskets) is judged by its children.
    bool draws = false;
    for (const json& c : (*o)["components"]) draws = draws || c == "Image";
    if (draws && o->contains("rect")) EXPECT_LT(overlapArea(prompt, *o), 1) << what << " covers " << path;
  }
}

// The shop floor's pointing hands (the tutorial's and the idle hint's) are whole on screen, clear
// of its edge, of a hand's size, and never two on one spot.
inline void expectShopHandsOnScreen(const json& dump) {
  auto hands = shownWhere(dump, [](const std::string& p) {
    bool shopSide = p.find("ShopFloor/") != std::string::npos || p.starts_with("ShopCanvas/");
    return shopSide && (p.ends_with("/Hand") || p.ends_with("IdleTapHint"));
  });
  for (auto& [p, o] : hands) {
    const json& r = (*o)["rect"];
    double x = r[0], y = r[1], w = r[2], h = r[3];
    EXPECT_TRUE(x >= 4 && y >= 4 && x + w <= 1916 && y + h <= 1076) << p << " is cut at the screen's edge";
    EXPECT_LE(h, 150) << p << " is a hand's size";
  }
  for (std::size_t i = 0; i < hands.size(); ++i)
    for (std::size_t j = i + 1; j < hands.size(); ++j) {
      auto [ax, ay] = centre(*hands[i].second);
      auto [bx, by] = centre(*hands[j].second);
      EXPECT_GT(std::hypot(ax - bx, ay - by), 70) << hands[i].first << " and " << hands[j].first << " on one spot";
    }
}

// At most one go-to-farm prompt shows, over no order or station.
inline void expectOneGoToFarmPromptInItsPlace(const json& dump) {
  auto prompts = goToFarmPrompts(dump);
  std::string names;
  for (auto& [p, o] : prompts) names += " " + p;
  EXPECT_LE(prompts.size(), 1u) << "go-to-farm prompts:" << names;
  for (auto& [p, o] : prompts) expectCoversNoOrderOrStation(dump, p, *o);
}

// A later shop's idle hints from outside: left alone once its opening taps (by default up to
// frame 20, which buy the shop) have played, the idle hand shows at `hand` by frame 700; the whole
// replay, played to frame 660, sends the player to the farm with one prompt at a time: the
// "Go to Farm" toast of the empty basket, then within two seconds the Farm button's strip (or
// the tutorial's enter-farm help in its place). Each run gets a folder of `folder`.
struct IdleFrames {
  int openingEnd = 20, idle = 700, strip = 660;  // the opening's last input, the two checks
};
inline void expectIdleHandAndFarmStrip(const Replay& replay, const std::function<std::string()>& folder,
                                       const std::string& hand, IdleFrames at = {}) {
  std::string idle = folder();
  json d = replay.openingTo(idle, at.openingEnd).runTo(idle, at.idle);
  ASSERT_FALSE(d.is_discarded());
  EXPECT_TRUE(fieldAt<bool>(d, hand, "active", false)) << "the idle hand " << hand;
  bool strip = false;
  for (int frame = at.strip; frame <= at.strip + 120; frame += 60) {
    SCOPED_TRACE(frame);
    d = replay.runTo(folder(), frame);
    ASSERT_FALSE(d.is_discarded());
    auto prompts = goToFarmPrompts(d);
    if (frame == at.strip) EXPECT_EQ(prompts.size(), 1u) << "one go-to-farm prompt";
    else EXPECT_LE(prompts.size(), 1u) << "one go-to-farm prompt at a time";
    // The tutorial's enter-farm help, where it comes, takes the strip's place.
    for (auto& [p, o] : prompts) strip = strip || !p.starts_with("NativeToastCanvas");
  }
  EXPECT_TRUE(strip) << "the go-to-farm strip or the tutorial's enter-farm help after the toast";
}

inline int numberAt(const json& dump, const std::string& path) {
  std::string s = plainText(dump, path);
  try {
    return std::stoi(s);
  } catch (...) {
    ADD_FAILURE() << path << " is not a number: " << s;
    return -1;
  }
}

// The first column of a query's first row in a file, none where it has no row.
inline std::optional<int> firstInt(const std::string& file, const std::string& sql, bool readOnly = true) {
  ov::sql::Database db(file, false, readOnly);
  auto st = db.prepare(sql);
  if (!st.step()) return std::nullopt;
  return st.getInt(0);
}

// The same where the row must be there.
inline int intAt(const std::string& file, const std::string& sql) {
  std::optional<int> v = firstInt(file, sql);
  EXPECT_TRUE(v) << sql;
  return v.value_or(0);
}

inline int prefAt(const std::string& dir, const std::string& key) {
  return intAt(dir + "/prefs.sqlite", "SELECT value FROM prefs WHERE key='" + key + "'");
}

// Whether SQLite's integrity check passes on the file.
inline bool intact(const std::string& file) {
  ov::sql::Database db(file, false);
  auto st = db.prepare("PRAGMA integrity_check");
  return st.step() && st.getText(0) == "ok";
}

// One database commit of a run made with ORCHAVA_TEST_LOG_COMMITS=1, as its log says it: its
// number in the run and the file committed.
struct Commit {
  long number;
  std::string file;
};

inline std::vector<Commit> commitsOf(const std::string& log) {
  std::ifstream in(log);
  std::vector<Commit> out;
  const std::regex re(R"(^database commit (\d+) (.*)$)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, m, re)) out.push_back({std::stol(m[1]), m[2]});
  return out;
}

// Sets one preference in the folder's store, made where the folder has none yet.
inline void setPref(const std::string& dir, const std::string& key, int value) {
  ov::sql::Database prefs(dir + "/prefs.sqlite");
  prefs.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
  prefs.exec("INSERT OR REPLACE INTO prefs VALUES ('" + key + "', 0, " + std::to_string(value) + ")");
}

// What a restart shows of the Veg shop's saved game: the main level, level 1's stars, the wallet
// in the preference store and its copy in FarmingDB; -1 where a row is not there.
struct SavedGame {
  int mainLevel, stars, coins, gems, copyCoins, copyGems;
  bool operator==(const SavedGame&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const SavedGame& s) {
  return o << "level " << s.mainLevel << ", stars " << s.stars << ", coins " << s.coins << " (copy " << s.copyCoins
           << "), gems " << s.gems << " (copy " << s.copyGems << ")";
}

inline SavedGame savedGame(const std::string& dir) {
  std::string farming = dir + "/FarmingDB", prefs = dir + "/prefs.sqlite";
  auto read = [](const std::string& file, const std::string& sql) { return firstInt(file, sql, false).value_or(-1); };
  return {read(farming, "SELECT Levels FROM MainTable"),
          read(farming, "SELECT Stars FROM LevelTable WHERE LevelNo=1"),
          read(prefs, "SELECT value FROM prefs WHERE key='TotalCoins'"),
          read(prefs, "SELECT value FROM prefs WHERE key='TotalGems'"),
          read(farming, "SELECT Coins FROM MainTable"),
          read(farming, "SELECT Gems FROM MainTable")};
}

inline const std::string kLevelEndPanel = "GameOverCanvas/GameOverPanel/Card/Inner/";
inline const std::string kWalletText = "CommonCanvas/CoinsAndDaimondsPanel/Coins/TotalCoinsText";

// The level-end screen of a level won in this scene: its target reached, and the level's score
// earned as coins. Returns the coins.
inline int expectLevelWon(const json& d, const std::string& scene, int level, int target) {
  EXPECT_EQ(d["scene"], scene);
  EXPECT_EQ(plainText(d, kLevelEndPanel + "TimeOutInfo/Title"), "LEVEL COMPLETED!");
  EXPECT_EQ(plainText(d, kLevelEndPanel + "LevelSuccess/LevelNo"), "Level  " + std::to_string(level));
  int earned = numberAt(d, kLevelEndPanel + "LevelSuccess/EarnedCoins/EarnedCoinsText");
  int score = numberAt(d, "ShopCanvas/ScorePanel/ScoreText");
  EXPECT_EQ(numberAt(d, "ShopCanvas/ScorePanel/TargetText"), target);
  EXPECT_GE(score, target);
  EXPECT_EQ(earned, score);
  return earned;
}

// What a won level leaves once the game is back home.
struct Kept {
  std::string shopFile;  // the shop's database
  int level;             // the level won, whose stars are kept
  int mainLevel;         // the main level it moved on to
  int leastStars;        // its stars, up to three
  int coins;             // the wallet
  // The Veg shop's file keeps its main level in a table of its own.
  std::string mainLevelQuery = "SELECT MainLevel FROM CurrentTable";
};

inline void expectBackHome(const json& d, const std::string& dir, const Kept& k) {
  EXPECT_EQ(d["sceneIndex"], 0);
  const std::string shop = dir + "/" + k.shopFile;
  EXPECT_EQ(intAt(shop, k.mainLevelQuery), k.mainLevel) << "the main level moved on";
  int stars = intAt(shop, "SELECT Stars FROM LevelTable WHERE LevelNo=" + std::to_string(k.level));
  EXPECT_GE(stars, k.leastStars);
  EXPECT_LE(stars, 3);
  EXPECT_EQ(prefAt(dir, "TotalCoins"), k.coins) << "the wallet keeps the level's coins";
  EXPECT_EQ(plainText(d, kWalletText), std::to_string(k.coins));
}

// The analytics events a run wrote to its folder, oldest first, with the name `name`.
inline std::vector<json> analyticsEvents(const std::string& dir, const std::string& name) {
  std::vector<json> out;
  std::ifstream in(dir + "/analytics-events.jsonl");
  for (std::string line; std::getline(in, line);) {
    json e = json::parse(line, nullptr, false);
    if (!e.is_discarded() && e.value("name", "") == name) out.push_back(e);
  }
  return out;
}
// A parameter of an analytics event line, as text ("" where it has none).
inline std::string eventParam(const json& e, const std::string& name) {
  for (const json& p : e["params"])
    if (p.value("name", "") == name) return p.contains("int") ? std::to_string(p["int"].get<long long>()) : p.value("text", "");
  return "";
}

inline void expectGuidance(const json& d, const std::string& helpCanvas, const char* pointer, const char* nextTap);

// A later shop's tutorial leading its replay, at each moment: the level's clock stands (the same
// time a second earlier) while held and runs otherwise; the hand or help panel named under the
// help canvas shows over the replay's next tap, or, with none named, no hand, Farm help or veil
// shows and the next tap's object does.
struct TutorialMoment {
  int frame;
  bool held;
  const char* pointer;  // under the help canvas; null: none
  const char* nextTap;  // what the replay taps next; null: nothing to check
};
template <std::size_t N>
void expectTutorialMoments(const Replay& replay, const std::function<std::string()>& folder,
                           const std::string& helpCanvas, const TutorialMoment (&moments)[N]) {
  const std::string shopTime = "ShopCanvas/TimePanel/LevelTimeText";
  for (const TutorialMoment& m : moments) {
    SCOPED_TRACE(m.frame);
    json before = replay.runTo(folder(), m.frame - 60);
    json d = replay.runTo(folder(), m.frame);
    ASSERT_FALSE(d.is_discarded() || before.is_discarded());
    int was = numberAt(before, shopTime), now = numberAt(d, shopTime);
    if (m.held) EXPECT_EQ(now, was) << "the level is held";
    else EXPECT_LT(now, was) << "the level runs";
    expectGuidance(d, helpCanvas, m.pointer, m.nextTap);
  }
}

// What a tutorial shows at one moment: at most one go-to-farm prompt, in its place; the hands
// whole on screen; the hand or help panel named under the help canvas over the next tap, or, with
// none named, no hand, Farm help or veil, and the next tap's object (where one is named) shown.
inline void expectGuidance(const json& d, const std::string& helpCanvas, const char* pointer, const char* nextTap) {
  expectOneGoToFarmPromptInItsPlace(d);
  expectShopHandsOnScreen(d);
  if (!pointer) {
    EXPECT_EQ(at(d, helpCanvas + "helpIcon"), nullptr);
    EXPECT_EQ(at(d, helpCanvas + "EnterToFarmHelpPanel"), nullptr);
    EXPECT_EQ(at(d, helpCanvas + "HelpVeil"), nullptr);
    if (nextTap) EXPECT_NE(at(d, nextTap), nullptr) << nextTap << " shows";
    return;
  }
  const json* shown = at(d, helpCanvas + pointer);
  const json* target = at(d, nextTap);
  ASSERT_NE(shown, nullptr) << pointer << " shows";
  ASSERT_NE(target, nullptr) << nextTap << " shows";
  expectPointsAt(*shown, *target, pointer, nextTap);
}

// A test that runs the program over fresh folders, removed at its end.
class FreshFolders : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    for (const std::string& d : dirs_) std::filesystem::remove_all(d, ec);
  }
  std::string freshDir() {
    dirs_.push_back(ovtest::makeTempDir("orchava-e2e"));
    return dirs_.back();
  }
  // A fresh folder whose one change is this preference set to 1 (a later shop unlocked); where
  // `afterFirstStart`, the rest is as a first start of the program leaves it.
  std::string freshDirWith(const std::string& pref, bool afterFirstStart = false) {
    std::string dir = freshDir();
    if (afterFirstStart) {
      EXPECT_EQ(runProgram("--frames 5 --data-dir " + dir), 0);
    }
    setPref(dir, pref, 1);
    return dir;
  }
  // A folder after a first start whose wallet holds exactly this price, every later shop still
  // locked: the replay taps the shop on the map and buys it. A first start's wallet (500 coins,
  // 20 gems) buys none of the later shops, so only the wallet is prepared; the unlock, its spend
  // and its reward are the replay's. Bought at its price, a shop leaves the reward (500 coins,
  // 10 gems) in the wallet.
  std::string freshDirWithWallet(int coins, int gems) {
    std::string dir = freshDir();
    EXPECT_EQ(runProgram("--frames 5 --data-dir " + dir), 0);
    setPref(dir, "TotalCoins", coins);
    setPref(dir, "TotalGems", gems);
    return dir;
  }
  // Each checkpoint of a table (rows with a name and a frame count) run to its frame over a
  // folder of `folder`, and its dump handed to `check`.
  template <class Row, std::size_t N, class Check>
  void atCheckpoints(const Replay& replay, const Row (&rows)[N], Check check,
                     const std::function<std::string()>& folder = {}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(row.frames) + ": " + row.name);
      json d = replay.runTo(folder ? folder() : freshDir(), row.frames);
      ASSERT_FALSE(d.is_discarded());
      check(row, d);
    }
  }

 private:
  std::vector<std::string> dirs_;
};

}  // namespace e2e
