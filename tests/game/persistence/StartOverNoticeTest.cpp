// A save damaged beyond its backups: the home screen tells the player once that the progress
// starts over, and says nothing when a backup brought the save back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Backup.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/Toasts.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace orchava;

constexpr int kHome = 0;

void garble(const std::string& file) {
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(file + side);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
}

// The home screen of a player past the terms page.
std::string toastOnHome(ovtest::TestApp& app) {
  app.prefs().setInt("OrchavaConsentDialog", 1);
  app.load(kHome);
  app.frames(2);
  return NativeToast::instance ? NativeToast::instance->shownText() : "";
}

TEST(StartOverNotice, TheHomeScreenSaysOnceThatDamagedProgressStartsOver) {
  struct Case {
    const char* name;
    const char* file;  // in the writable folder; null for none
    bool backup;       // a good backup was taken before the damage
    bool told;
  };
  const Case cases[] = {
      {"nothing damaged", nullptr, false, false},
      {"FarmingDB damaged, no backup", "FarmingDB", false, true},
      {"FarmingDB damaged, good backup", "FarmingDB", true, false},
      {"GrainDB damaged, no backup", "GrainDB", false, true},
      {"preferences damaged, no backup", "prefs.sqlite", false, true},
      {"preferences damaged, good backup", "prefs.sqlite", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = ovtest::makeTempDir("orchava-startover");
    {
      ovtest::TestApp first(nullptr, dir);
      EXPECT_EQ(toastOnHome(first), "") << "a first start has nothing to say";
      if (c.backup) {
        first.prefs().backup();
        for (const std::string& name : shopDatabaseNames()) {
          if (!fs::exists(writableShopFilePath(name))) continue;
          ov::sql::Database db(writableShopFilePath(name), false);
          db.backupTo(ov::backup::pathFor(db.path));
        }
      }
    }
    if (c.file) garble(dir + "/" + c.file);
    {
      ovtest::TestApp next(nullptr, dir);
      EXPECT_EQ(toastOnHome(next), c.told ? kStartOverMessage : "");
      next.runUntil([] { return !NativeToast::instance->isShowing(); });
      EXPECT_EQ(toastOnHome(next), "") << "said once";
    }
    {
      ovtest::TestApp after(nullptr, dir);
      EXPECT_EQ(toastOnHome(after), "") << "not said again at the next start";
    }
    fs::remove_all(dir);
  }
}

TEST(StartOverNotice, ANoticeWaitsForAFirstStartsTermsPageAndEachIsSaidInTurn) {
  std::string dir = ovtest::makeTempDir("orchava-notice");
  {
    ovtest::TestApp first(nullptr, dir);
    toastOnHome(first);
  }
  garble(dir + "/FarmingDB");
  {
    ovtest::TestApp next(nullptr, dir);
    next.prefs().deleteKey("OrchavaConsentDialog");
    {
      // GrainDB cannot be read: its own message, and nothing of it is moved.
      ov::faults::Scope unreadable(ov::faults::Kind::Unreadable, dir + "/GrainDB");
      next.load(kHome);
      next.frames(30);
    }
    EXPECT_TRUE(fs::exists(dir + "/GrainDB"));
    EXPECT_FALSE(fs::exists(dir + "/GrainDB.damaged"));
    EXPECT_FALSE(NativeToast::instance && NativeToast::instance->isShowing()) << "nothing said under the terms page";
    ASSERT_TRUE(next.tap("CanvasConsent/PlayButton"));
    next.frames(2);
    ASSERT_TRUE(NativeToast::instance);
    EXPECT_EQ(NativeToast::instance->shownText(), kCannotReadMessage);
    next.runUntil([] { return NativeToast::instance->shownText() != kCannotReadMessage; });
    EXPECT_EQ(NativeToast::instance->shownText(), kStartOverMessage) << "then the next notice";
  }
  fs::remove_all(dir);
}

}  // namespace
