// Damaged saves: each kind of damage to a shop file and to the preference store, on a fresh and
// on a played install, with a good, a damaged or no backup. The file comes back from a good
// backup, else from the shipped copy (or afresh), and the log says which; the damaged file is
// kept beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Backup.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/migration/DataVersion130.h"
#include "game/persistence/ShopFiles.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace orchava;

std::string readAll(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeAll(const std::string& p, const std::string& bytes) {
  fs::create_directories(fs::path(p).parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

const Damage kDamages[] = {
    {"empty", [](const std::string&) { return std::string(); }},
    {"truncated", [](const std::string& b) { return b.substr(0, b.size() / 2 + 100); }},
    {"zeroed", [](const std::string& b) { return std::string(b.size(), '\0'); }},
    {"garbage",
     [](const std::string& b) {
       std::string g(b.size(), '\0');
       unsigned x = 12345;
       for (char& c : g) c = char((x = x * 1103515245u + 12345u) >> 16);
       return g;
     }},
};

enum class Backup { Good, Damaged, None };
const char* name(Backup b) { return b == Backup::Good ? "good backup" : b == Backup::Damaged ? "damaged backup" : "no backup"; }

int intAt(ov::sql::Database& db, const std::string& sql) {
  auto st = db.prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

TEST(DamagedSaves, AShopFileComesBackFromItsBackupElseFromTheShippedCopy) {
  for (const Damage& d : kDamages)
    for (bool played : {false, true})
      for (Backup b : {Backup::Good, Backup::Damaged, Backup::None}) {
        SCOPED_TRACE(std::string(d.name) + (played ? ", played install, " : ", fresh install, ") + name(b));
        ovtest::TestApp app;
        std::string file = writableShopFilePath("FarmingDB");
        {
          auto db = openShopFile("FarmingDB");
          if (played) db->exec("UPDATE MainTable SET Levels=5, Coins=4321; UPDATE LevelTable SET Stars=3 WHERE LevelNo=1");
          if (b == Backup::Good) db->backupTo(ov::backup::pathFor(file));
        }
        if (b == Backup::Damaged) writeAll(ov::backup::pathFor(file), "not a database either");
        ov::Prefs::setInt(DataVersion130::levelAndOrderFlag("VegShop", "1.30"), 1);
        std::string damaged = d.apply(readAll(file));
        writeAll(file, damaged);
        int warnings = ov::Debug::warningCount, errors = ov::Debug::errorCount;

        auto db = openShopFile("FarmingDB");
        EXPECT_TRUE(db->quickCheck());
        EXPECT_EQ(readAll(file + ".damaged"), damaged) << "the damaged file is kept beside";
        bool restored = b == Backup::Good;
        EXPECT_EQ(intAt(*db, "SELECT Levels FROM MainTable"), restored && played ? 5 : 1);
        EXPECT_EQ(intAt(*db, "SELECT Stars FROM LevelTable WHERE LevelNo=1"), restored && played ? 3 : 0);
        if (restored) {
          EXPECT_EQ(ov::Debug::warningCount, warnings + 2);  // the damage, then the restore
          EXPECT_NE(ov::Debug::lastWarning.find("was restored from its backup"), std::string::npos) << ov::Debug::lastWarning;
        } else {
          EXPECT_EQ(ov::Debug::errorCount, errors + 1);
          EXPECT_NE(ov::Debug::lastError.find("has no good backup: the progress in it starts over"), std::string::npos)
              << ov::Debug::lastError;
        }
        EXPECT_EQ(takeStartOverNotice(), !restored) << "the player is told when the progress starts over";
        EXPECT_FALSE(takeStartOverNotice()) << "once";
        EXPECT_FALSE(ov::Prefs::hasKey(DataVersion130::levelAndOrderFlag("VegShop", "1.30")))
            << "the replaced file is brought to the data version again";
      }
}

TEST(DamagedSaves, ThePreferenceStoreComesBackFromItsBackupElseStartsAfresh) {
  for (const Damage& d : kDamages)
    for (bool played : {false, true})
      for (Backup b : {Backup::Good, Backup::Damaged, Backup::None}) {
        SCOPED_TRACE(std::string(d.name) + (played ? ", played install, " : ", fresh install, ") + name(b));
        std::string dir = ovtest::makeTempDir();
        std::string file = dir + "/prefs.sqlite";
        {
          ov::PrefStore store(file);
          store.setInt("Language", 2);
          if (played) store.setInt("TotalCoins", 1234);
          if (b == Backup::Good) store.backup();
        }
        if (b == Backup::Damaged) writeAll(ov::backup::pathFor(file), "not a database either");
        for (const char* side : {"-wal", "-shm"}) fs::remove(file + side);
        std::string damaged = d.apply(readAll(file));
        writeAll(file, damaged);

        ov::PrefStore store(file);
        EXPECT_FALSE(store.inMemory());
        EXPECT_FALSE(store.damagedCopy().empty());
        EXPECT_EQ(readAll(store.damagedCopy()), damaged);
        bool restored = b == Backup::Good;
        EXPECT_EQ(store.getInt("Language", -1), restored ? 2 : -1);
        EXPECT_EQ(store.getInt("TotalCoins", -1), restored && played ? 1234 : -1);
        EXPECT_NE(ov::Debug::lastWarning.find(restored ? "restored from its backup" : "there is no good backup"),
                  std::string::npos)
            << ov::Debug::lastWarning;
        // The store works on: a value set now is there at the next open.
        store.setInt("After", 7);
        EXPECT_EQ(ov::PrefStore(file).getInt("After"), 7);
        fs::remove_all(dir);
      }
}

// A shop file that is gone: a good backup puts it back; without one (a damaged backup, or none
// on a played install) the shop starts over and the player is told so; a fresh install's first
// copy is no lost progress.
TEST(DamagedSaves, ALostShopFileWithoutAGoodBackupTellsThePlayer) {
  struct Case {
    Backup backup;
    bool played;
    int levels;
    bool told;
  };
  const Case cases[] = {{Backup::Good, true, 5, false}, {Backup::Damaged, true, 1, true}, {Backup::None, false, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c.backup));
    ovtest::TestApp app;
    std::string file = writableShopFilePath("FarmingDB");
    if (c.played) {
      auto db = openShopFile("FarmingDB");
      db->exec("UPDATE MainTable SET Levels=5");
      db->backupTo(ov::backup::pathFor(file));
    }
    if (c.backup == Backup::Damaged) writeAll(ov::backup::pathFor(file), "not a database either");
    for (const char* side : {"", "-wal", "-shm"}) fs::remove(file + side);

    EXPECT_EQ(intAt(*openShopFile("FarmingDB"), "SELECT Levels FROM MainTable"), c.levels);
    EXPECT_EQ(takeStartOverNotice(), c.told);
  }
}

// A first start's copies are made ahead, side by side; each open takes its copy as its own. Only
// files with nothing of the player's (no file, side file or backup) are copied ahead: a damaged
// file and a lost one with a backup still go the recovery way at their open.
TEST(DamagedSaves, CopiesMadeAheadLeaveThePlayersFilesToTheirRecovery) {
  ovtest::TestApp app;
  const std::string farm = writableShopFilePath("FarmingDB"), fruit = writableShopFilePath("FruitDB");
  {
    auto db = openShopFile("FarmingDB");
    db->exec("UPDATE MainTable SET Levels=7");
    db->backupTo(ov::backup::pathFor(farm));
  }
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(farm + side);
  writeAll(fruit, "garbage where the Fruit file was");
  for (const char* shop : {"AnimalShop", "FruitShop"}) ov::Prefs::setInt(DataVersion130::levelAndOrderFlag(shop, "1.30"), 1);

  copyShippedAhead({"FarmingDB", "AnimalDB", "FruitDB", "GrainDB"});
  EXPECT_FALSE(fs::exists(farm)) << "a lost file with a backup is not copied over";
  EXPECT_EQ(readAll(fruit), "garbage where the Fruit file was") << "a damaged file is not copied over";
  for (const char* name : {"AnimalDB", "GrainDB"}) EXPECT_TRUE(openShopFile(name)->quickCheck()) << name;
  EXPECT_FALSE(ov::Prefs::hasKey(DataVersion130::levelAndOrderFlag("AnimalShop", "1.30")))
      << "a file copied ahead is brought to the data version like any fresh copy";
  EXPECT_FALSE(takeStartOverNotice()) << "fresh copies are no lost progress";

  EXPECT_EQ(intAt(*openShopFile("FarmingDB"), "SELECT Levels FROM MainTable"), 7) << "restored from its backup";
  EXPECT_TRUE(openShopFile("FruitDB")->quickCheck());
  EXPECT_EQ(readAll(fruit + ".damaged"), "garbage where the Fruit file was");
  EXPECT_TRUE(takeStartOverNotice());
  EXPECT_FALSE(ov::Prefs::hasKey(DataVersion130::levelAndOrderFlag("FruitShop", "1.30")));
}

// A store that cannot be opened for a passing reason (here its folder is a file, so nothing can
// be created there) is no damage: nothing is moved aside, it runs in memory, says so once, and
// writes what was set meanwhile once its file can be opened.
TEST(DamagedSaves, APassingFailureKeepsThePreferencesInMemoryAndTriesAgain) {
  std::string dir = ovtest::makeTempDir();
  std::string folder = dir + "/data";
  writeAll(folder, "a file where the folder should be");
  int errors = ov::Debug::errorCount;
  ov::PrefStore store(folder + "/prefs.sqlite");
  EXPECT_TRUE(store.inMemory());
  EXPECT_TRUE(store.damagedCopy().empty());
  EXPECT_EQ(ov::Debug::errorCount, errors + 1);
  EXPECT_NE(ov::Debug::lastError.find("tries again later"), std::string::npos) << ov::Debug::lastError;
  store.setInt("TotalCoins", 900);
  store.save();  // still failing: said no more
  EXPECT_EQ(ov::Debug::errorCount, errors + 1);
  EXPECT_EQ(store.getInt("TotalCoins"), 900);

  fs::remove(folder);
  fs::create_directories(folder);
  store.save();
  EXPECT_FALSE(store.inMemory());
  EXPECT_EQ(ov::PrefStore(folder + "/prefs.sqlite").getInt("TotalCoins"), 900);
  fs::remove_all(dir);
}

}  // namespace
