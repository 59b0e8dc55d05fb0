// A folder the game cannot write (a full disk, a read-only folder, an I/O error) says nothing
// about the files in it: a sound file is read as it is and nothing is moved, a damaged one is
// left in place when it cannot be moved, and the player is told that progress is not kept. A
// folder where a file belongs is damage: it is set aside and the backup put in its place.
// Each case is then started again with the folder writable, to see what was kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Backup.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/Wallet.h"
#include "game/ShopNumbers.h"
#include "game/shell/Offers.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace orchava;
using ov::faults::Kind;

std::string readAll(const std::string& p) {
  std::string bytes;
  return ov::Paths::readFile(p, bytes) ? bytes : std::string();
}

void writeAll(const std::string& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

const char* name(Kind k) {
  switch (k) {
    case Kind::DiskFull: return "full disk";
    case Kind::ReadOnly: return "read-only folder";
    case Kind::IoError: return "I/O error";
    case Kind::None: break;
  }
  return "writable folder";
}

enum class File { Sound, Damaged, Folder };
const char* name(File f) { return f == File::Sound ? "sound file" : f == File::Damaged ? "damaged file" : "a folder in its place"; }

constexpr const char* kGarbage = "sixteen bytes of garbage where the database was, and more of them";

void putInPlace(const std::string& file, File f) {
  for (const char* side : {"-wal", "-shm"}) fs::remove(file + side);
  if (f == File::Damaged) writeAll(file, kGarbage);
  if (f == File::Folder) {
    fs::remove(file);
    fs::create_directories(file + "/inside");
  }
}

int levelsOf(ov::sql::Database& db) {
  auto st = db.prepare("SELECT Levels FROM MainTable");
  return st.step() ? st.getInt(0) : -1;
}

// FarmingDB of a played install: main level 5 in its backup, 6 in the file itself.
TEST(UnwritableFolder, AShopFileIsKeptWhereItIsAndThePlayerIsToldNothingIsSaved) {
  struct Case {
    Kind fault;
    File file;
    int levelsRead;      // what the open reads (-1: the shop cannot be loaded now)
    bool setAside;       // the file is moved to ".damaged"
    bool toldCannotSave;
    int levelsAfter;     // at the next start, the folder writable again
  };
  const Case cases[] = {
      {Kind::DiskFull, File::Sound, 6, false, true, 6},
      {Kind::ReadOnly, File::Sound, 6, false, true, 6},
      {Kind::IoError, File::Sound, 6, false, true, 6},
      {Kind::DiskFull, File::Damaged, -1, true, true, 5},
      {Kind::ReadOnly, File::Damaged, -1, false, true, 5},
      {Kind::IoError, File::Damaged, -1, false, true, 5},
      {Kind::None, File::Folder, 5, true, false, 5},
      {Kind::ReadOnly, File::Folder, -1, false, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(name(c.fault)) + ", " + name(c.file));
    ovtest::TestApp app;
    const std::string file = writableShopFilePath("FarmingDB");
    {
      auto db = openShopFile("FarmingDB");
      db->exec("UPDATE MainTable SET Levels=5");
      db->backupTo(ov::backup::pathFor(file));
      db->exec("UPDATE MainTable SET Levels=6");
    }
    putInPlace(file, c.file);
    const std::string before = fs::is_regular_file(file) ? readAll(file) : "";
    {
      ov::faults::Scope fault(c.fault, app.dataDir());
      int levels = -1;
      bool stored = false;
      try {
        auto db = openShopFile("FarmingDB");
        levels = levelsOf(*db);
        if (c.fault != Kind::None) {
          // A level end on it keeps nothing and says so.
          LevelEndUnit unit(db, "FarmingDB");
          try {
            db->exec("UPDATE MainTable SET Levels=7");
          } catch (const ov::sql::Error&) {
          }
          stored = unit.commit();
        }
      } catch (const ov::sql::Error& e) {
        EXPECT_EQ(c.levelsRead, -1) << e.what();
      }
      EXPECT_EQ(levels, c.levelsRead);
      if (c.fault != Kind::None) {
        EXPECT_FALSE(stored);
      }
      EXPECT_EQ(fs::exists(file + ".damaged"), c.setAside);
      if (!c.setAside && c.file != File::Folder) {
        EXPECT_EQ(readAll(file), before) << "the file is left as it was";
      }
      EXPECT_EQ(takeCannotSaveNotice(), c.toldCannotSave);
      EXPECT_FALSE(takeCannotSaveNotice()) << "once a run";
      EXPECT_FALSE(takeStartOverNotice()) << "nothing of the player's is given up";
    }
    if (c.file == File::Damaged && c.setAside) {
      EXPECT_EQ(readAll(file + ".damaged"), kGarbage);
    }
    if (c.file == File::Folder && c.setAside) {
      EXPECT_TRUE(fs::is_directory(file + ".damaged/inside"));
    }
    EXPECT_TRUE(ov::backup::good(file)) << "the backup is kept";
    EXPECT_EQ(levelsOf(*openShopFile("FarmingDB")), c.levelsAfter);
    EXPECT_FALSE(takeStartOverNotice());
  }
}

// prefs.sqlite of a played install: 538 coins in its backup, 600 in the file itself.
TEST(UnwritableFolder, ThePreferencesAreReadAsTheyAreAndNothingIsPutOverThem) {
  struct Case {
    Kind fault;
    File file;
    bool inMemory;
    int coinsRead;  // -1: none could be read
    bool setAside;
    int coinsAfter;
  };
  const Case cases[] = {
      {Kind::DiskFull, File::Sound, true, 600, false, 600},
      {Kind::ReadOnly, File::Sound, true, 600, false, 600},
      {Kind::IoError, File::Sound, false, 600, false, 600},
      {Kind::DiskFull, File::Damaged, true, -1, true, 538},
      {Kind::ReadOnly, File::Damaged, true, -1, false, 538},
      {Kind::IoError, File::Damaged, true, -1, false, 538},
      {Kind::None, File::Folder, false, 538, true, 538},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(name(c.fault)) + ", " + name(c.file));
    std::string dir = ovtest::makeTempDir();
    std::string file = dir + "/prefs.sqlite";
    {
      ov::PrefStore store(file);
      store.setInt("TotalCoins", 538);
      store.backup();
      store.setInt("TotalCoins", 600);
    }
    putInPlace(file, c.file);
    const std::string before = fs::is_regular_file(file) ? readAll(file) : "";
    {
      ov::faults::Scope fault(c.fault, dir);
      ov::PrefStore store(file);
      EXPECT_EQ(store.inMemory(), c.inMemory);
      EXPECT_EQ(store.getInt("TotalCoins", -1), c.coinsRead);
      EXPECT_EQ(!store.damagedCopy().empty(), c.setAside);
      if (!c.setAside && c.file != File::Folder) {
        EXPECT_EQ(readAll(file), before) << "the file is left as it was";
      }
    }
    EXPECT_TRUE(ov::backup::good(file)) << "the backup is kept";
    EXPECT_EQ(ov::PrefStore(file).getInt("TotalCoins", -1), c.coinsAfter);
    fs::remove_all(dir);
  }
}

// The preference store running in memory is told on the home screen like an unwritable shop file.
TEST(UnwritableFolder, ThePreferencesInMemoryAreToldOnce) {
  std::string dir = ovtest::makeTempDir();
  ov::faults::Scope fault(Kind::ReadOnly, dir);
  ovtest::TestApp app(nullptr, dir);
  EXPECT_TRUE(app.prefs().inMemory());
  EXPECT_TRUE(takeCannotSaveNotice());
  EXPECT_FALSE(takeCannotSaveNotice());
}

// An empty folder that cannot be written: no file of a game can be made, so the home screen shows
// what a first start gives (not a wallet of nothing the player never had), says that nothing
// made now is kept, and nothing is written.
TEST(UnwritableFolder, AnEmptyFolderThatCannotBeWrittenShowsAFirstStartsWalletAndKeepsNothing) {
  std::string dir = ovtest::makeTempDir();
  {
    ov::faults::Scope fault(Kind::ReadOnly, dir);
    ovtest::TestApp app(nullptr, dir);
    app.prefs().setInt("OrchavaConsentDialog", 1);
    app.load(kHomeScene);
    app.frames(2);
    const int coins = Wallet::firstRunAmount(Currency::Coins), gems = Wallet::firstRunAmount(Currency::Gems);
    ASSERT_GT(coins, 0);
    EXPECT_EQ(Wallet::total(Currency::Coins), coins);
    EXPECT_EQ(Wallet::total(Currency::Gems), gems);
    ASSERT_TRUE(Offers::instance);
    EXPECT_EQ(ovtest::text(Offers::instance->totalCoinsText), std::to_string(coins)) << "shown on the coin bar";
    EXPECT_TRUE(app.prefs().inMemory());
  }
  EXPECT_TRUE(fs::is_empty(dir)) << "nothing is written";
  fs::remove_all(dir);
}

}  // namespace
