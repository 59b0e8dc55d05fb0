// A save damaged beyond its backups: the home screen tells the player once that the progress
// starts over, and says nothing when a backup brought the save back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/Backup.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/ShopFiles.h"
#include "game/shell/Toasts.h"
#include "support/HomeNotices.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using namespace orchava;

constexpr int kHome = 0;

void garble(const std::string& file) {
  for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(file + side);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
}

using ovtest::toastOnHome;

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
    EXPECT_FALSE(NativeToast::instance && NativeToast::instance->isShowing()) << "nothing said under the intro";
    ovtest::throughHomeIntro(next);
    ASSERT_TRUE(NativeToast::instance);
    EXPECT_EQ(NativeToast::instance->shownText(), kCannotReadMessage);
    // Long enough to be read: a plain toast would have gone by now.
    next.frames(int(NativeToast::kShortDuration * 60) + 2);
    EXPECT_EQ(NativeToast::instance->shownText(), kCannotReadMessage);
    next.runUntil([] { return NativeToast::instance->shownText() != kCannotReadMessage; });
    EXPECT_EQ(NativeToast::instance->shownText(), kStartOverMessage) << "then the next notice";
  }
  fs::remove_all(dir);
}

// Every notice fits the toast's box at the toast's own size (a text too long for it is drawn
// smaller, down to half, where a player may not read it).
TEST(StartOverNotice, EveryNoticeFitsTheToastAtItsFullSize) {
  ovtest::TestApp app;
  NativeToast* toast = NativeToast::ensure();
  ASSERT_TRUE(toast && toast->label);
  toast->show("Saved");
  const int full = toast->label->drawn().px;
  ASSERT_GT(full, 0);
  for (const char* notice : {kCannotReadMessage, kCannotSaveMessage, kRepairedMessage, kStartOverMessage, "Saved"}) {
    SCOPED_TRACE(notice);
    app.runUntil([toast] { return !toast->isShowing(); });
    toast->show(notice);
    EXPECT_EQ(toast->shownText(), notice);
    const ov::Text::Drawn drawn = toast->label->drawn();
    EXPECT_EQ(drawn.px, full);
    const ov::Rect box = toast->box->getComponent<ov::RectTransform>()->screenRect();
    EXPECT_TRUE(drawn.rect.x >= box.x && drawn.rect.y >= box.y && drawn.rect.xMax() <= box.xMax() &&
                drawn.rect.yMax() <= box.yMax())
        << "the text lies inside its box";
  }
}

}  // namespace
