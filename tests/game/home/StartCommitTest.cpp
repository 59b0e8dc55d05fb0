// A start's preferences (a first start's defaults, set by many components as the home screen is
// built) reach the file in one commit at the end of the first frame; later writes commit as before.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Sqlite.h"
#include "game/Game.h"
#include "support/TestApp.h"

namespace {

int rowsInFile(const std::string& path) {
  ov::sql::Database db(path, /*create=*/false);
  auto st = db.prepare("SELECT COUNT(*) FROM prefs");
  return st.step() ? st.getInt(0) : -1;
}

TEST(StartCommit, AFirstStartsDefaultsAreOneCommitAndLaterWritesGoOnAsBefore) {
  ovtest::TestApp app;
  ov::PrefStore& prefs = app.engine().prefs();
  orchava::keepStartInOneCommit(app.engine());
  const std::int64_t before = ov::sql::commitsTo(prefs.path());
  app.load(orchava::kHomeScene);
  app.frames(1);
  EXPECT_EQ(ov::sql::commitsTo(prefs.path()) - before, 1);
  EXPECT_GT(rowsInFile(prefs.path()), 20) << "the defaults are in the file, not only in memory";
  EXPECT_TRUE(prefs.hasKey("Welcome"));

  app.frames(5);
  const std::int64_t afterStart = ov::sql::commitsTo(prefs.path());
  ov::Prefs::setInt("AfterTheStart", 1);
  EXPECT_EQ(ov::sql::commitsTo(prefs.path()), afterStart + 1) << "a later write commits by itself";
}

}  // namespace
