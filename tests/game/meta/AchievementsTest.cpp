// The achievements file: copied from the shipped one on first use, its progress kept across
// launches, the built-in required counts, and what a damaged, deleted or unwritable file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"
#include "game/meta/AchievementsData.h"
#include "support/TestApp.h"

namespace {

using orchava::AchievementsData;

// Gives the first record with this orderId, or null when none matches. The pointer leads into the
// list of d, so it must not be used after that list changes. The callers dereference it unchecked:
// a missing id stops the test run instead of failing one expectation.
const AchievementsData::Achievements* find(const AchievementsData& d, const std::string& id) {
  for (const auto& a : d.achievemtsList)
    if (a.orderId == id) return &a;
  return nullptr;
}

// The file as it is on disk, not as a loaded object sees it. Parsing throws nothing: bad text
// gives a discarded value, for which is_object() is false. The ordered kind of json keeps the
// members in file order; the plain kind would sort them by key and hide a reordering.
nlohmann::ordered_json fileDoc() {
  std::string text;
  EXPECT_TRUE(ov::Paths::readFile(AchievementsData::writablePath(), text));
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

// Replaces the whole file with exactly these bytes, NULs included. The stream is a temporary, so
// it is flushed and closed before the next statement loads the file.
void writeFile(const std::string& text) {
  std::ofstream(AchievementsData::writablePath(), std::ios::binary | std::ios::trunc) << text;
}

TEST(Achievements, TheShippedFileIsCopiedOnceAndProgressIsKept) {
  ovtest::TestApp app;
  AchievementsData d;
  ASSERT_TRUE(d.load());
  ASSERT_EQ(d.achievemtsList.size(), 12u);
  EXPECT_EQ(d.achievemtsList.front().orderId, "Tomato");
  for (const auto& a : d.achievemtsList) {
    EXPECT_EQ(a.currentStat, 0) << a.orderId;
    EXPECT_EQ(a.achievementStatus, 0) << a.orderId;
  }
  EXPECT_TRUE(ov::Paths::exists(AchievementsData::writablePath()));
  for (int i = 0; i < 3; ++i) d.CheckAchievement("Tomato");
  d.CheckAchievement("Nothing");  // no record: ignored
  EXPECT_EQ(fileDoc()["Tomato"][2], 3);

  AchievementsData again;
  ASSERT_TRUE(again.load());
  EXPECT_EQ(find(again, "Tomato")->currentStat, 3);
  EXPECT_EQ(again.achievemtsList.size(), 12u);
}

TEST(Achievements, BuiltInCountsWinAndTheWriterKeepsOrderAndNumbers) {
  ovtest::TestApp app;
  // In a record, index 1 is the required count and index 2 the current one. The 999 and the 1 must
  // give way to the built-in 30 and 120, while "29" and "0" are numbers stored as text.
  writeFile(R"({"Tomato": ["Serve Tomatoes", 999, "29", 5, "t", "0"],
                "Mango": ["Serve Mangoes", 7, 0, 5, "m", 0],
                "Broken": ["only three", 1, 2],
                "Carrot": ["Serve Carrots", 1, 0, 5, "c", 0]})");
  AchievementsData d;
  ASSERT_TRUE(d.load());
  ASSERT_EQ(d.achievemtsList.size(), 3u) << "the member that does not read is skipped";
  EXPECT_EQ(find(d, "Tomato")->reqStat, 30);
  EXPECT_EQ(find(d, "Tomato")->currentStat, 29) << "a numeric text reads as its number";
  EXPECT_EQ(find(d, "Mango")->reqStat, 7) << "an id the table does not list keeps its own count";
  EXPECT_EQ(find(d, "Carrot")->reqStat, 120);

  // 29 + 1 reaches the required 30, which makes the reward collectable. The same write puts 30 in
  // place of 999 and turns the texts into plain numbers.
  d.CheckAchievement("Tomato");
  nlohmann::ordered_json doc = fileDoc();
  EXPECT_EQ(doc["Tomato"], nlohmann::ordered_json::parse(R"(["Serve Tomatoes", 30, 30, 5, "t", 0])"));
  EXPECT_EQ(doc.begin().key(), "Tomato") << "members keep their order";
  EXPECT_TRUE(find(d, "Tomato")->collectable());
  // The argument is the place in the list, here Tomato's, not an id. At 31 of 30 the count alone
  // would still qualify, so the collected state has to be kept apart from it.
  d.RewardCollect(0);
  EXPECT_FALSE(d.achievemtsList[0].collectable());
  d.CheckAchievement("Tomato");
  EXPECT_EQ(d.achievemtsList[0].currentStat, 31) << "counting goes on after the reward";
  EXPECT_FALSE(d.achievemtsList[0].collectable()) << "never collectable twice";
  EXPECT_EQ(d.collectableCount(), 0);
}

TEST(Achievements, ADamagedFileIsSetAsideAndTheShippedCopyTakesItsPlace) {
  ovtest::TestApp app;
  writeFile("{\"Tomato\": [\"Serve");
  AchievementsData d;
  ASSERT_TRUE(d.load());
  EXPECT_EQ(d.achievemtsList.size(), 12u);
  std::string aside;
  ASSERT_TRUE(ov::Paths::readFile(AchievementsData::writablePath() + AchievementsData::kDamagedSuffix, aside));
  EXPECT_EQ(aside, "{\"Tomato\": [\"Serve");
  EXPECT_TRUE(fileDoc().is_object()) << "the shipped copy is in place";
}

// The first copy of the shipped file is written without syncs: what a crash can leave of it (an
// empty file, a block never written) is made again from the shipped file, and counting goes on.
TEST(Achievements, AFirstCopyACrashLeftUnwrittenIsMadeAgain) {
  for (const std::string& left : {std::string(), std::string(4096, '\0')}) {
    ovtest::TestApp app;
    {
      // The file has to exist before it is spoiled: this is a later launch finding a bad copy, not
      // a first launch finding none.
      AchievementsData first;
      ASSERT_TRUE(first.load());
    }
    writeFile(left);
    AchievementsData d;
    ASSERT_TRUE(d.load()) << left.size() << " bytes left";
    EXPECT_EQ(d.achievemtsList.size(), 12u);
    EXPECT_TRUE(fileDoc().is_object()) << "the shipped copy is in place";
    d.CheckAchievement("Tomato");
    AchievementsData again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(find(again, "Tomato")->currentStat, 1) << left.size() << " bytes left";
  }
}

TEST(Achievements, ADeletedOrUnwritableFileLosesNoCount) {
  ovtest::TestApp app;
  AchievementsData d;
  ASSERT_TRUE(d.load());
  d.CheckAchievement("Corn");
  // The object still holds a count of 1. Finding 2 afterwards shows that the file is rebuilt from
  // memory; starting over from the shipped copy would give 1.
  std::filesystem::remove(AchievementsData::writablePath());
  d.CheckAchievement("Corn");
  EXPECT_EQ(fileDoc()["Corn"][2], 2) << "written again at the next change";

  {
    // The fault lasts as long as this scope. Inside it the count goes from 2 to 3 in memory while
    // the file stays at 2; the call after the scope makes it 4 and writes that.
    ov::faults::Scope readOnly(ov::faults::Kind::ReadOnly, app.dataDir());
    EXPECT_FALSE(d.UpdateJson(0));
    d.CheckAchievement("Corn");
  }
  EXPECT_EQ(fileDoc()["Corn"][2], 2) << "nothing could be written";
  d.CheckAchievement("Corn");
  EXPECT_EQ(fileDoc()["Corn"][2], 4) << "the count kept in memory is written with the next change";
}

}  // namespace
