// The achievements file: copied from the shipped one on first use, its progress kept across
// launches, the built-in required counts, and what a damaged, deleted or unwritable file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Backup.h"
#include "game/shell/AchievementsData.h"
#include "game/persistence/ShopFiles.h"
#include "support/TestApp.h"

namespace {

using orchava::AchievementsData;

// Returns a pointer into the object's own list, or null for an unknown id. It is valid only as
// long as that list is not changed.
const AchievementsData::Achievements* find(const AchievementsData& d, const std::string& id) {
  for (const auto& a : d.achievemtsList)
    if (a.orderId == id) return &a;
  return nullptr;
}

// Parsing without exceptions gives a discarded value for bad or missing text, so is_object() is
// then false and no test is aborted. The ordered type keeps the members in file order, which one
// test relies on.
nlohmann::ordered_json fileDoc() {
  std::string text;
  EXPECT_TRUE(ov::Paths::readFile(AchievementsData::writablePath(), text));
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

// The temporary stream closes at the end of the statement, so the whole text is on disk before the
// next load. Binary mode keeps the bytes as given, including the NUL bytes some tests write.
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
  // Each count is written at once, with no separate save: the file shows 3 in the count's place
  // straight after the loop.
  for (int i = 0; i < 3; ++i) d.CheckAchievement("Tomato");
  d.CheckAchievement("Nothing");  // no record: ignored
  EXPECT_EQ(fileDoc()["Tomato"][2], 3);

  // A second object stands in for the next launch, as it knows only what is in the file.
  AchievementsData again;
  ASSERT_TRUE(again.load());
  EXPECT_EQ(find(again, "Tomato")->currentStat, 3);
  EXPECT_EQ(again.achievemtsList.size(), 12u);
}

TEST(Achievements, BuiltInCountsWinAndTheWriterKeepsOrderAndNumbers) {
  ovtest::TestApp app;
  // Tomato has a wrong required count and numbers given as text, Mango is not in the built-in
  // table, and Broken has three values instead of six.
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

  // 29 + 1 reaches the required 30, so the reward becomes collectable.
  d.CheckAchievement("Tomato");
  nlohmann::ordered_json doc = fileDoc();
  // The writer stores what was understood, not what was read: 999 has become the built-in 30, and
  // the texts "29" and "0" are plain numbers now.
  EXPECT_EQ(doc["Tomato"], nlohmann::ordered_json::parse(R"(["Serve Tomatoes", 30, 30, 5, "t", 0])"));
  EXPECT_EQ(doc.begin().key(), "Tomato") << "members keep their order";
  EXPECT_TRUE(find(d, "Tomato")->collectable());
  // The reward is addressed by position in the list, not by id. Tomato is at 0 because the file
  // order is kept.
  d.RewardCollect(0);
  EXPECT_FALSE(d.achievemtsList[0].collectable());
  d.CheckAchievement("Tomato");
  EXPECT_EQ(d.achievemtsList[0].currentStat, 31) << "counting goes on after the reward";
  EXPECT_FALSE(d.achievemtsList[0].collectable()) << "never collectable twice";
  // Mango and Carrot are still at 0 of 7 and 0 of 120, so they add nothing either.
  EXPECT_EQ(d.collectableCount(), 0);
}

TEST(Achievements, ADamagedFileIsSetAsideAndTheShippedCopyTakesItsPlace) {
  ovtest::TestApp app;
  // Text cut off in the middle of a string. The load must still succeed, and the damaged bytes
  // must survive unchanged under the suffixed name.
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
      // Its own scope ends this object before the file is overwritten. Nothing is counted here, so
      // there is no progress to bring back.
      AchievementsData first;
      ASSERT_TRUE(first.load());
    }
    writeFile(left);
    AchievementsData d;
    ASSERT_TRUE(d.load()) << left.size() << " bytes left";
    EXPECT_EQ(d.achievemtsList.size(), 12u);
    EXPECT_TRUE(fileDoc().is_object()) << "the shipped copy is in place";
    // Counting must start from 0 on the fresh copy and reach the disk, which the second load
    // confirms with a count of 1.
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
  // The file is gone, but the loaded object still has the first count. The next change writes 1 +
  // 1 = 2 into a new file.
  std::filesystem::remove(AchievementsData::writablePath());
  d.CheckAchievement("Corn");
  EXPECT_EQ(fileDoc()["Corn"][2], 2) << "written again at the next change";

  {
    // Writes under the data folder fail until the scope ends. UpdateJson reports the failure, and
    // the count still goes from 2 to 3 in memory. That is why the next successful write shows 4.
    ov::faults::Scope readOnly(ov::faults::Kind::ReadOnly, app.dataDir());
    EXPECT_FALSE(d.UpdateJson(0));
    d.CheckAchievement("Corn");
  }
  EXPECT_EQ(fileDoc()["Corn"][2], 2) << "nothing could be written";
  d.CheckAchievement("Corn");
  EXPECT_EQ(fileDoc()["Corn"][2], 4) << "the count kept in memory is written with the next change";
}

// Progress counted, then a load that backs the whole file up.
void countTomatoesAndBackUp(int n) {
  // The backup is made by a load, not by counting, so two loads are needed: the first gives an
  // object to count with, the second finds the progress in the file and backs it up.
  AchievementsData d;
  ASSERT_TRUE(d.load());
  for (int i = 0; i < n; ++i) d.CheckAchievement("Tomato");
  AchievementsData backedUp;
  ASSERT_TRUE(backedUp.load());
  ASSERT_TRUE(ov::Paths::exists(ov::backup::pathFor(AchievementsData::writablePath())));
}

// Valid JSON with the right number of values, but Tomato's values have types that cannot be read
// as its fields. Corn is whole and has a count of 4, which shows whether damage to one row spreads
// to the others.
const char* const kWrongTomato = R"({"Tomato": ["Serve", true, {}, null, 5, []], "Corn": ["Serve Corn", 80, 4, 5, "c", 0]})";

TEST(Achievements, AWholeFileIsBackedUpAndDamageOrLossComesBackFromIt) {
  struct Case {
    const char* name;
    const char* text;  // null: the file is deleted
  } cases[] = {
      {"does not parse", "{\"Tomato\": [\"Serve"},
      {"deleted", nullptr},
      {"not an object", "[1, 2]"},
      {"Tomato of the wrong types", kWrongTomato},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ovtest::TestApp app;
    countTomatoesAndBackUp(3);
    // Each damage happens after the backup exists, so all four cases must end with the same count
    // of 3 in memory and in the file.
    if (c.text) writeFile(c.text);
    else std::filesystem::remove(AchievementsData::writablePath());
    AchievementsData d;
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(find(d, "Tomato"));
    EXPECT_EQ(find(d, "Tomato")->currentStat, 3) << "the backup's count";
    EXPECT_EQ(fileDoc()["Tomato"][2], 3) << "and the file holds it again";
    EXPECT_FALSE(orchava::takeStartOverNotice()) << "nothing was lost";
  }
}

TEST(Achievements, ProgressNoBackupBringsBackIsToldAndNothingElseIs) {
  // The notice is due only when progress may have been lost. A cut-off file and an unreadable row
  // count as loss, while a file of NUL bytes is a first copy that never held any.
  struct Case {
    const char* name;
    std::string text;
    int tomatoes, corn;
    bool told;
  } cases[] = {
      {"damaged, no backup", "{\"Tomato\": [\"Serve", 0, 0, true},
      {"Tomato of the wrong types, no backup", kWrongTomato, 0, 4, true},
      {"a first copy a crash left blank", std::string(64, '\0'), 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ovtest::TestApp app;
    writeFile(c.text);
    AchievementsData d;
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(find(d, "Tomato")) << "the row is not dropped";
    // With no backup the unreadable Tomato row starts again at 0. Corn's 4 can only have come from
    // the damaged file itself.
    EXPECT_EQ(find(d, "Tomato")->currentStat, c.tomatoes);
    ASSERT_TRUE(find(d, "Corn"));
    EXPECT_EQ(find(d, "Corn")->currentStat, c.corn) << "the other rows keep their counts";
    EXPECT_EQ(orchava::takeStartOverNotice(), c.told);
  }
  // A new app with an empty data folder, so nothing from the cases above can reach these checks.
  ovtest::TestApp first;
  AchievementsData d;
  ASSERT_TRUE(d.load());
  EXPECT_FALSE(orchava::takeStartOverNotice()) << "a first start has nothing to tell";
  EXPECT_FALSE(ov::Paths::exists(ov::backup::pathFor(AchievementsData::writablePath())))
      << "the shipped file as it is needs no backup";
}

}  // namespace
