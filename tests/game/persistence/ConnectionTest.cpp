// The connection components: file choice, first-use copy, damaged copies, reads and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Paths.h"
#include "game/persistence/ConnectionFixture.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/SqlText.h"

namespace orchava::testing {
namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& p) {
  std::string s;
  ov::Paths::readFile(p, s);
  return s;
}

// Replaces the whole file, and the stream closes before the function returns, so a connection
// opened next sees the full text.
void writeText(const std::string& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The same database pages: the copy's 100-byte file header differs only in what opening it in
// WAL mode writes there (journal mode, change counter).
bool samePages(const std::string& a, const std::string& b) {
  // The size tests come first because compare throws when its start lies past the end of the text.
  // They also keep two empty or missing files from counting as equal.
  std::string x = fileText(a), y = fileText(b);
  return x.size() == y.size() && x.size() > 100 && x.compare(100, std::string::npos, y, 100, std::string::npos) == 0;
}

// Starts by proving that the folder holds none of the files, so whatever exists afterwards came
// from opening the connections.
TEST_F(ConnectionTest, FirstOpenCopiesEveryShippedFileIntoTheWritableFolder) {
  for (const auto& name : shopDatabaseNames()) ASSERT_FALSE(fs::exists(writable(name))) << name;
  // The home screen's five connections and the Flower scene's second one.
  make<ConnectDBTest>([](ConnectDBTest& c) { c.farmingShop = true; });
  // Each class has its own static connection slot, so this one does not replace the one opened
  // before, and the six stay open side by side.
  make<ConnectDBTest1>([](ConnectDBTest1& c) { c.animalShop = true; });
  make<ConnectDBTest2>([](ConnectDBTest2& c) { c.fruitShop = true; });
  make<ConnectDBTest3>([](ConnectDBTest3& c) { c.flowerShop = true; });
  make<ConnectDBTest4>([](ConnectDBTest4& c) { c.grainShop = true; });
  make<ConnectDBTest5>([](ConnectDBTest5& c) { c.NewFlowerDB = true; });

  for (const auto& name : shopDatabaseNames()) {
    EXPECT_TRUE(fs::exists(writable(name))) << name;
    EXPECT_TRUE(samePages(writable(name), shippedShopFilePath(name))) << name;
  }
  // Each class holds its own file, opened from the writable folder.
  EXPECT_EQ(ConnectDBTest::dbconn->path, writable("FarmingDB"));
  EXPECT_EQ(ConnectDBTest1::dbconn->path, writable("AnimalDB"));
  EXPECT_EQ(ConnectDBTest2::dbconn->path, writable("FruitDB"));
  EXPECT_EQ(ConnectDBTest3::dbconn->path, writable("FlowerDB"));
  EXPECT_EQ(ConnectDBTest4::dbconn->path, writable("GrainDB"));
  EXPECT_EQ(ConnectDBTest5::dbconn->path, writable("NewFlowerDB"));
  // The connection text is the same path behind a fixed prefix.
  EXPECT_EQ(ConnectDBTest::conn, "URI=file:" + writable("FarmingDB"));
}

TEST_F(ConnectionTest, LaterOpensReuseTheCopyAndCloseTheReplacedConnection) {
  veg();
  // This second component already takes the slot over from the first, and its write goes to the
  // reused copy.
  ASSERT_EQ(veg()->update1FieldtoDatabse("'MainTable'", {"Coins=777"}), 1);
  // Holding a shared pointer keeps the object alive after it leaves the slot, so its closed state
  // can still be asked for.
  std::shared_ptr<ov::sql::Database> first = ConnectDBTest::dbconn;

  // The home screen loaded again: a new component of the same class takes over the slot.
  ConnectDBTest* again = veg();
  EXPECT_NE(ConnectDBTest::dbconn, first);
  EXPECT_FALSE(first->isOpen());
  // Reading 777 back shows that the later open did not copy the shipped file over the player's
  // values.
  EXPECT_EQ(readInt(again->fetchFromDatabase("'MainTable'", {"Coins"})), 777);
}

// The flags choose the file, not the class, and the order in which a scene sets them does not
// matter. Each case sets two flags to show which wins: animal before grain, flower before grain,
// farming before fruit, and grain before NewFlowerDB.
TEST_F(ConnectionTest, TheFirstSetFlagInTheClassOrderChoosesTheFile) {
  EXPECT_EQ(make<ConnectDBTest>([](ConnectDBTest& c) { c.grainShop = c.animalShop = true; })->dbName, "AnimalDB");
  EXPECT_EQ(make<ConnectDBTest3>([](ConnectDBTest3& c) { c.grainShop = c.flowerShop = true; })->dbName, "FlowerDB");
  EXPECT_EQ(make<ConnectDBTest2>([](ConnectDBTest2& c) { c.fruitShop = c.farmingShop = true; })->dbName, "FarmingDB");
  EXPECT_EQ(make<ConnectDBTest5>([](ConnectDBTest5& c) { c.NewFlowerDB = c.grainShop = true; })->dbName, "GrainDB");
  EXPECT_EQ(make<ConnectDBTest5>([](ConnectDBTest5& c) { c.NewFlowerDB = true; })->dbName, "NewFlowerDB");
  EXPECT_EQ(ConnectDBTest5::dbconn->path, writable("NewFlowerDB"));
}

// A component without a flag gives one warning and must leave the connection held by an earlier
// component open and in place.
TEST_F(ConnectionTest, NoFlagOpensNothingAndLeavesTheSlot) {
  veg();
  auto held = ConnectDBTest::dbconn;
  int warnings = ov::Debug::warningCount;
  ConnectDBTest* none = make<ConnectDBTest>([](ConnectDBTest&) {});
  EXPECT_EQ(none->dbName, "");
  EXPECT_EQ(ov::Debug::warningCount, warnings + 1);
  EXPECT_EQ(ConnectDBTest::dbconn, held);
  EXPECT_TRUE(held->isOpen());
}

// Goes through three kinds of damage in turn. Each bad file is kept under the next free name,
// .damaged, then .damaged-2, then .damaged-3, so an earlier one is not overwritten.
TEST_F(ConnectionTest, DamagedOrEmptyCopiesAreReplacedAndKeptBeside) {
  // A copy that is not a database at all, then one cut to nothing.
  writeText(writable("FarmingDB"), "this is not a database, but it was the player's file");
  veg();
  EXPECT_EQ(fileText(writable("FarmingDB.damaged")), "this is not a database, but it was the player's file");
  // A second open reads a value from the fresh copy, which shows that the replacement is a working
  // database.
  EXPECT_EQ(readInt(veg()->fetchFromDatabase("'MainTable'", {"Levels"})), 1);
  // The connection must be closed before the test overwrites the file beneath it.
  ConnectDBBase::closeAllConnections();

  // SQLite accepts a file of zero bytes as a new, empty database, so opening it gives no error and
  // the missing content has to be noticed another way.
  writeText(writable("FarmingDB"), "");
  veg();
  EXPECT_TRUE(fs::exists(writable("FarmingDB.damaged-2")));
  EXPECT_TRUE(samePages(writable("FarmingDB"), shippedShopFilePath("FarmingDB")));
  ConnectDBBase::closeAllConnections();

  // A copy whose pages are corrupt fails the quick check.
  std::string bytes = fileText(shippedShopFilePath("FarmingDB"));
  // Leaves the first 4096 bytes alone, including the 100-byte file header, so the file still looks
  // like a database. Past that, each seventh byte is overwritten, which breaks the content of the
  // pages.
  for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(0x5A);
  writeText(writable("FarmingDB"), bytes);
  veg();
  // The kept file equals the damaged one byte for byte, so the attempt to open and check it
  // changed nothing.
  EXPECT_EQ(fileText(writable("FarmingDB.damaged-3")), bytes);
  EXPECT_EQ(readInt(veg()->fetchFromDatabase("'LevelTable'", {"NoOfCus"}, "LevelNo=1")), 5);
}

// SQLite looks for a rollback journal by the database's name and may play it back on opening. A
// journal that belonged to a lost copy could then write foreign pages into the new one.
TEST_F(ConnectionTest, ALeftoverJournalIsMovedAsideAndNotPlayedIntoAFreshCopy) {
  // The copy is gone but its rollback journal is still there.
  writeText(writable("GrainDB-journal"), "a journal of some other file");
  make<ConnectDBTest4>([](ConnectDBTest4& c) { c.grainShop = true; });
  EXPECT_FALSE(fs::exists(writable("GrainDB-journal")));
  EXPECT_EQ(fileText(writable("GrainDB.damaged-journal")), "a journal of some other file");
  // Checks the new database itself as well as the file names, since a journal that was played in
  // would show up in its pages.
  EXPECT_TRUE(ConnectDBTest4::dbconn->quickCheck());
  EXPECT_EQ(readInt(ConnectDBTest4::dbconn->prepare("SELECT MainLevel FROM CurrentTable")), 1);
}

// A changed value is what tells the player's copy from the shipped one. It must survive closing
// and reopening, and no .damaged file may appear.
TEST_F(ConnectionTest, ASoundCopyIsNeverRefreshed) {
  veg()->update1FieldtoDatabse("'CurrentTable'", {"Level=9"});
  ConnectDBBase::closeAllConnections();
  EXPECT_EQ(readInt(veg()->fetchFromDatabase("'CurrentTable'", {"Level"})), 9);
  EXPECT_FALSE(fs::exists(writable("FarmingDB.damaged")));
}

// Builds its own engine instead of using the fixture, because it needs an application data folder
// with nothing in it. The inner block destroys the engine before the two folders are removed.
TEST(ConnectionOpen, AMissingShippedFileIsReportedAndTheClassKeepsNoConnection) {
  std::string appData = ovtest::makeTempDir("orchava-nodata"), dir = ovtest::makeTempDir();
  {
    ov::EngineConfig cfg;
    cfg.appDataDir = appData;  // nothing shipped
    cfg.writableDir = dir;
    ov::Engine engine(cfg);
    // Taken before the batch, because the component wakes and tries its file when the batch ends.
    int errors = ov::Debug::errorCount;
    engine.beginBatch();
    auto* c = ov::GameObject::create("Database")->addComponent<ConnectDBTest1>();
    c->animalShop = true;
    engine.endBatch();
    EXPECT_EQ(ov::Debug::errorCount, errors + 1);
    EXPECT_NE(ov::Debug::lastError.find("AnimalDB"), std::string::npos);
    EXPECT_EQ(ConnectDBTest1::dbconn, nullptr);
    // Opening a missing path with SQLite can create an empty file, which a later start would find
    // in place of a real copy.
    EXPECT_FALSE(fs::exists(dir + "/AnimalDB"));
    // Reads say why; writes answer 0.
    EXPECT_THROW(c->fetchFromDatabase("'CurrentTable'", {"MainLevel"}), ov::sql::Error);
    LogCapture log;
    // Without a connection a write still returns 0 and logs a line, while the read above throws.
    // Callers have to handle the two differently.
    EXPECT_EQ(c->update1FieldtoDatabse("'CurrentTable'", {"MainLevel=2"}), 0);
    EXPECT_EQ(log.count("Failure...!"), 1);
  }
  fs::remove_all(appData);
  fs::remove_all(dir);
}

TEST_F(ConnectionTest, ASingleValueReadKeepsTheLastRowOrItsStartingValue) {
  ConnectDBTest* db = veg();
  // Every order row of level 1 matches; the reader's last row is the level's last customer.
  auto direct = ConnectDBTest::dbconn->prepare(
      "SELECT CustomerNo FROM OrderManagementTable WHERE LevelNo=1 ORDER BY rowid DESC LIMIT 1");
  ASSERT_TRUE(direct.step());
  EXPECT_EQ(readInt(db->fetchFromDatabase("'OrderManagementTable'", {"CustomerNo"}, "LevelNo=1")), direct.getInt(0));
  // A level without a row leaves the starting value.
  EXPECT_EQ(readInt(db->fetchFromDatabase("'LevelTable'", {"LevelTime"}, "LevelNo=41"), 0), 0);
  // Starting from 7 instead of 0 shows that the caller's value comes back, and not a default.
  EXPECT_EQ(readInt(db->fetch2FromDatabase("'MachineDetails'", {"Capacity"}, "MachineName='JMachine'", "Status=9"), 7), 7);
}

// Relies on SQLite column affinity: a text of digits put into an integer column is stored as an
// integer, and the same conversion applies when such a column is compared with a quoted number.
// Statements may therefore quote numbers or write them bare.
TEST_F(ConnectionTest, QuotedDigitsAreStoredAndComparedAsIntegers) {
  ConnectDBTest* db = veg();
  ASSERT_EQ(db->update1FieldtoDatabse("'MainTable'", {"Coins='700'", "Levels='4'"}), 1);
  // typeof reports how the value is stored, which reading it back as a number would hide.
  auto kind = ConnectDBTest::dbconn->prepare("SELECT typeof(Coins),typeof(Levels) FROM MainTable");
  ASSERT_TRUE(kind.step());
  EXPECT_EQ(kind.getText(0), "integer");
  EXPECT_EQ(kind.getText(1), "integer");
  EXPECT_EQ(readInt(db->fetchFromDatabase("'MainTable'", {"Levels"}, "Coins=700")), 4);
  // A quoted key matches the integer key the rest of the game writes bare.
  EXPECT_EQ(readInt(db->fetchFromDatabase("'LevelTable'", {"NoOfCus"}, "LevelNo='13'")), 12);
  EXPECT_EQ(db->update2FieldstoDatabse("'UpgradeItemsDetails'", {"Price='21'"}, "ItemName='TJuice'", "Status='1'"), 1);
  EXPECT_EQ(readInt(db->fetch2FromDatabase("'UpgradeItemsDetails'", {"Price"}, "ItemName='TJuice'", "Status=1")), 21);
}

TEST_F(ConnectionTest, FailedWritesAnswerZeroAndOnlyTheCopiesLogThem) {
  // failureLines is the number of log lines expected from one failed write of that class: 0 for
  // ConnectDBTest and 1 for the numbered classes.
  struct Case {
    const char* cls;
    std::function<ConnectDBBase*()> open;
    int failureLines;
  };
  // Each class opens the same Farming file through its own slot, so the one thing that differs
  // between the cases is the class.
  std::vector<Case> cases = {
      {"ConnectDBTest", [&] { return veg(); }, 0},
      {"ConnectDBTest1", [&] { return make<ConnectDBTest1>([](ConnectDBTest1& c) { c.farmingShop = true; }); }, 1},
      {"ConnectDBTest2", [&] { return make<ConnectDBTest2>([](ConnectDBTest2& c) { c.farmingShop = true; }); }, 1},
      {"ConnectDBTest3", [&] { return make<ConnectDBTest3>([](ConnectDBTest3& c) { c.farmingShop = true; }); }, 1},
      {"ConnectDBTest4", [&] { return make<ConnectDBTest4>([](ConnectDBTest4& c) { c.farmingShop = true; }); }, 1},
      {"ConnectDBTest5", [&] { return make<ConnectDBTest5>([](ConnectDBTest5& c) { c.farmingShop = true; }); }, 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.cls);
    ConnectDBBase* db = k.open();
    // Starts after the connection is open, so lines logged while opening are not counted.
    LogCapture log;
    // Fails because the shipped LevelTable has no JuiceType column.
    EXPECT_EQ(db->updateFieldstoDatabse("'LevelTable'", {"JuiceType='TJuice'"}, "LevelNo=1"), 0);
    EXPECT_EQ(log.count("Failure...!"), k.failureLines);
    if (k.failureLines) {
      EXPECT_NE(log.text().find("Failure...!no such column: JuiceType"), std::string::npos);
    }
    EXPECT_EQ(db->update1FieldtoDatabse("'NoSuchTable'", {"A=1"}), 0);
    // The answer 1 means that the statement ran, not that a row changed. Callers cannot use it to
    // learn whether the key exists.
    EXPECT_EQ(db->update2FieldstoDatabse("'Machines'", {"Unlock=1"}, "MachineName='None'", "Status=0"), 1)
        << "a write that matches no row is no failure";
  }
}

// Reads throw where writes answer 0, so a caller that wants to go on after a bad read must catch
// the error.
TEST_F(ConnectionTest, AFailedReadRaisesItsErrorToTheCaller) {
  ConnectDBTest* db = veg();
  EXPECT_THROW(db->fetchFromDatabase("'LevelTable'", {"JuiceType"}, "LevelNo=1"), ov::sql::Error);
  // The quotes around a table name also separate it from the words next to it, so callers must
  // pass them.
  EXPECT_THROW(db->fetchFromDatabase("LevelTable", {}), ov::sql::Error) << "an unquoted table runs into the keywords";
}

// The entry is logged twice although the second attempt fails, which shows that logging comes
// before running. SQLite refuses a column name that already exists, and this class returns 0
// without a failure line.
TEST_F(ConnectionTest, TheColumnAddIsLoggedBeforeItRunsAndFailsTheSecondTime) {
  ConnectDBTest* db = veg();
  LogCapture log;
  EXPECT_EQ(db->insertNewColumnToExistingTable("LevelTable", "JuiceType"), 1);
  EXPECT_EQ(db->insertNewColumnToExistingTable("LevelTable", "JuiceType"), 0);
  EXPECT_EQ(log.count("sqlEntry :--- ALTER TABLE LevelTable ADD JuiceType"), 2);
  EXPECT_EQ(log.count("Failure...!"), 0);
  // The same kind of write fails in a test above, where the column has not been added.
  EXPECT_EQ(db->updateFieldstoDatabse("'LevelTable'", {"JuiceType='CaJuice'"}, "LevelNo=13"), 1);
}

TEST_F(ConnectionTest, TextValuesCannotChangeTheStatement) {
  ConnectDBTest* db = veg();
  // A farm date as a device culture might write it, and a text that would end the literal.
  const std::string dates[] = {"Friday, 3 July 2026 14:05:09", "l'été 14 h 05", "x' WHERE FieldId=1 OR '1'='1"};
  for (const auto& date : dates) {
    SCOPED_TRACE(date);
    ASSERT_EQ(db->update2FieldstoDatabse("'Fields'", {sqltext::is("FieldTargetDate", date), "FieldStatus=1"},
                                         sqltext::is("FieldName", std::string("F")), sqltext::is("FieldId", 0)),
              1);
    // Reads the text back to show that quoting changed the statement alone and that the stored
    // value is what was passed in.
    auto r = db->fetch2FromDatabase("'Fields'", {"FieldTargetDate"}, "FieldName='F'", "FieldId=0");
    ASSERT_TRUE(r.step());
    EXPECT_EQ(r.getText(0), date);
    // Counts the rows with the new status; a condition that had been widened would have marked
    // more plots than one.
    EXPECT_EQ(readInt(db->fetchFromDatabase("'Fields'", {"count(*)"}, "FieldStatus=1")), 1) << "only plot 0 changed";
  }
}

// Follows a scene change in which the new scene opens its connection before the old objects are
// destroyed. The old component must then leave the slot alone, since it now belongs to another,
// but the animal connection has no successor and must be closed and cleared.
TEST_F(ConnectionTest, AConnectionClosesWithItsSceneUnlessASuccessorHoldsTheSlot) {
  ConnectDBTest* home = veg();
  auto* animalView = make<ConnectDBTest1>([](ConnectDBTest1& c) { c.animalShop = true; });
  // Kept so that the closed state can be checked once the slot is null.
  auto homeAnimal = ConnectDBTest1::dbconn;
  // The Grain scene opens its file before the home screen's objects go.
  make<ConnectDBTest>([](ConnectDBTest& c) { c.grainShop = true; });
  auto grain = ConnectDBTest::dbconn;
  ov::destroy(home->gameObject());
  ov::destroy(animalView->gameObject());
  // Destroyed objects go away as the frame runs, so the results are visible only after it.
  app.frames(1);
  EXPECT_TRUE(grain->isOpen());
  EXPECT_EQ(ConnectDBTest::dbconn, grain);
  EXPECT_FALSE(homeAnimal->isOpen());
  EXPECT_EQ(ConnectDBTest1::dbconn, nullptr);
}

TEST_F(ConnectionTest, QuitClosesEveryConnection) {
  veg();
  make<ConnectDBTest4>([](ConnectDBTest4& c) { c.grainShop = true; });
  // Copies of the pointers outlive the slots that quitting clears. From here on the local name veg
  // hides the fixture's helper.
  auto veg = ConnectDBTest::dbconn, grain = ConnectDBTest4::dbconn;
  app.frames(1);
  app.engine().applicationQuit();
  EXPECT_FALSE(veg->isOpen());
  EXPECT_FALSE(grain->isOpen());
  // The command object must go together with its connection, so nothing is left that refers to a
  // closed database.
  EXPECT_EQ(ConnectDBTest::dbcmd, nullptr);
}

}  // namespace
}  // namespace orchava::testing
