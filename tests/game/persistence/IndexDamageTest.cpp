// Damage the quick check passes: the preference store's key index no longer matches its rows, so
// every write of a key would add a second row and every backup would be refused. The start finds
// it, rebuilds the index (or, where rows break it, brings the backup back) and tells the player
// once. And something that is no file where a backup goes is set aside, so backups go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Backup.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/Toasts.h"
#include "support/HomeNotices.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace orchava;


int intAt(const std::string& file, const std::string& sql) {
  ov::sql::Database db(file, false);
  auto st = db.prepare(sql);
  return st.step() ? st.getInt(0) : -1;
}

// Points the store's key index at an empty index of a table of the same shape and that one at
// the store's: both indexes disagree with their rows, every page is still sound.
void damageKeyIndex(const std::string& file) {
  ov::sql::Database db(file, false);
  db.exec("CREATE TABLE IF NOT EXISTS decoy (key TEXT PRIMARY KEY)");
  const int store = intAt(file, "SELECT rootpage FROM sqlite_master WHERE name='sqlite_autoindex_prefs_1'");
  const int decoy = intAt(file, "SELECT rootpage FROM sqlite_master WHERE name='sqlite_autoindex_decoy_1'");
  ASSERT_GT(store, 0);
  ASSERT_GT(decoy, 0);
  db.exec("PRAGMA writable_schema=ON");
  db.exec("UPDATE sqlite_master SET rootpage=" + std::to_string(decoy) + " WHERE name='sqlite_autoindex_prefs_1'");
  db.exec("UPDATE sqlite_master SET rootpage=" + std::to_string(store) + " WHERE name='sqlite_autoindex_decoy_1'");
  db.exec("PRAGMA writable_schema=OFF");
}

using ovtest::toastOnHome;

TEST(IndexDamage, TheDamageFoolsTheQuickCheckAndIsMendedInPlaceOrFromTheBackup) {
  auto dir = ovtest::makeTempDir();
  const std::string file = dir + "/t.sqlite";
  {
    ov::sql::Database db(file);
    db.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    db.exec("INSERT INTO prefs VALUES ('TotalCoins', 0, 500), ('TotalGems', 0, 20)");
  }
  damageKeyIndex(file);
  ov::sql::Database db(file, false);
  EXPECT_EQ(db.check(), "ok") << "the quick check passes";
  EXPECT_NE(db.check(true), "ok");
  EXPECT_TRUE(db.repairIndexes());
  EXPECT_EQ(db.check(true), "ok");
  EXPECT_FALSE(db.repairIndexes()) << "a whole file is left alone";

  // A key written twice meanwhile cannot be indexed again: that is damage.
  db.close();
  damageKeyIndex(file);
  ov::sql::Database again(file, false);
  again.exec("INSERT INTO prefs VALUES ('TotalCoins', 0, 900)");
  try {
    again.repairIndexes();
    ADD_FAILURE() << "no error";
  } catch (const ov::sql::Error& e) {
    EXPECT_TRUE(e.isDamage()) << e.what();
  }
  fs::remove_all(dir);
}

TEST(IndexDamage, ThePreferenceStoreIsRebuiltAtStartKeepingEveryValueAndThePlayerIsToldOnce) {
  struct Case {
    const char* name;
    bool keyWrittenTwice;  // a write met the damage before this start
    int coins;             // what the next start shows
    const char* told;
  } cases[] = {
      {"rows intact: the index is rebuilt", false, 999, kRepairedMessage},
      {"a key in two rows: the backup comes back", true, 777, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = ovtest::makeTempDir("orchava-index");
    const std::string prefs = dir + "/prefs.sqlite";
    {
      ovtest::TestApp first(nullptr, dir);
      toastOnHome(first);
      first.prefs().setInt("TotalCoins", 777);
      first.prefs().backup();
      first.prefs().setInt("TotalCoins", 999);
      first.prefs().save();
    }
    damageKeyIndex(prefs);
    if (c.keyWrittenTwice) {
      ov::sql::Database db(prefs, false);
      db.exec("INSERT INTO prefs VALUES ('TotalCoins', 0, 1234)");
    }
    {
      ovtest::TestApp next(nullptr, dir);
      EXPECT_EQ(next.prefs().getInt("TotalCoins"), c.coins);
      EXPECT_EQ(toastOnHome(next), c.told);
      next.runUntil([] { return !NativeToast::instance->isShowing(); });
      EXPECT_EQ(toastOnHome(next), "") << "said once";
      next.prefs().setInt("TotalCoins", 5);
      next.prefs().save();
      EXPECT_EQ(intAt(prefs, "SELECT COUNT(*) FROM prefs WHERE key='TotalCoins'"), 1);
      next.prefs().backup();
      EXPECT_TRUE(ov::backup::good(prefs)) << "backups go on";
    }
    {
      ovtest::TestApp after(nullptr, dir);
      EXPECT_EQ(after.prefs().getInt("TotalCoins"), 5);
      EXPECT_EQ(toastOnHome(after), "") << "not said again at the next start";
    }
    fs::remove_all(dir);
  }
}

TEST(IndexDamage, SomethingThatIsNoFileWhereABackupGoesIsSetAsideAndBackupsGoOn) {
  for (const char* where : {"", ".part"}) {
    SCOPED_TRACE(where);
    auto dir = ovtest::makeTempDir();
    const std::string file = dir + "/FarmingDB";
    ov::sql::Database db(file);
    db.exec("CREATE TABLE MainTable (Levels INTEGER)");
    db.exec("INSERT INTO MainTable VALUES (7)");
    const std::string blocked = ov::backup::pathFor(file) + where;
    fs::create_directories(blocked + "/inside");
    const int warnings = ov::Debug::warningCount;
    ASSERT_NO_THROW(ov::backup::saveIfChanged(db));
    EXPECT_TRUE(ov::backup::good(file));
    EXPECT_TRUE(fs::is_directory(blocked + ".damaged/inside")) << "kept aside, not removed";
    EXPECT_GT(ov::Debug::warningCount, warnings);
    fs::remove_all(dir);
  }
}

}  // namespace
