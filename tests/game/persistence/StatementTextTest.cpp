// The statement texts, character for character, from the builders and as the connection sends them.
#include <gtest/gtest.h>

#include "game/persistence/ConnectionFixture.h"
#include "game/persistence/SqlText.h"

namespace orchava::testing {
namespace {

using sqltext::select;
using sqltext::select2;
using sqltext::update;

// The order matters: the builder joins these names with bare commas in the order given, so moving
// one here changes the text expected by both tests.
const std::vector<std::string> kLevelColumns = {"LevelTime", "TargetCoins", "NoOfCus"};

// Whole strings are compared, so each space counts. FROM and UPDATE touch the table's opening
// quote, and a SELECT's WHERE touches the closing one; the quotes are what keep the words apart. A
// table passed to select without quotes would give "SELECT * FROMLevelTable".
TEST(StatementText, BuildersJoinTheirPiecesExactly) {
  struct Case {
    std::string built, expected;
  };
  // An empty column list becomes *, and an empty condition, left out or passed as "", drops the
  // WHERE altogether. Among the fragments, is() writes the number 13 bare and isQuoted() writes it
  // as '13', while a quote inside text is doubled.
  const Case cases[] = {
      {select("'LevelTable'", {}), "SELECT * FROM'LevelTable'"},
      {select("'LevelTable'", {}, ""), "SELECT * FROM'LevelTable'"},
      {select("'LevelTable'", kLevelColumns), "SELECT LevelTime,TargetCoins,NoOfCus FROM'LevelTable'"},
      {select("'LevelTable'", {}, "LevelNo=3"), "SELECT * FROM'LevelTable'WHERE LevelNo=3"},
      {select("'LevelTable'", kLevelColumns, "LevelNo=3"),
       "SELECT LevelTime,TargetCoins,NoOfCus FROM'LevelTable'WHERE LevelNo=3"},
      {select2("'MachineDetails'", {"PrepareTime", "Capacity"}, "MachineName='JMachine'", "Status=2"),
       "SELECT PrepareTime,Capacity FROM'MachineDetails'WHERE MachineName='JMachine' AND Status=2"},
      {update("'MainTable'", {"Levels='4'"}), "UPDATE'MainTable' SET Levels='4'"},
      {update("'LevelTable'", {"Stars=2"}, "LevelNo=3"), "UPDATE'LevelTable' SET Stars=2 WHERE LevelNo=3"},
      {update("'LevelTable'", {"LevelTime='140'", "TargetCoins='25'", "JuiceType='TJuice'"}, "LevelNo=1"),
       "UPDATE'LevelTable' SET LevelTime='140',TargetCoins='25',JuiceType='TJuice' WHERE LevelNo=1"},
      {update("'ItemDetails'", {"Price='3'", "Coins='300'", "Gems='4'"}, "ItemName='WSeeds'", "Status='0'"),
       "UPDATE'ItemDetails' SET Price='3',Coins='300',Gems='4' WHERE ItemName='WSeeds' AND Status='0'"},
      {sqltext::addColumn("LevelTable", "JuiceType"), "ALTER TABLE LevelTable ADD JuiceType"},
      // Fragments: the game's own codes read as before; other text is a proper literal.
      {sqltext::is("ItemName", std::string("TJuice")), "ItemName='TJuice'"},
      {sqltext::is("FieldTargetDate", std::string("l'été")), "FieldTargetDate='l''été'"},
      {sqltext::is("LevelNo", 13), "LevelNo=13"},
      {sqltext::isQuoted("LevelNo", 13), "LevelNo='13'"},
      {sqltext::table("Grains"), "'Grains'"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports each wrong text.
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Each class sends the builders' text through its one command object.
TEST_F(ConnectionTest, EveryOperationSendsTheBuiltText) {
  // Every call replaces the text of the shared command, so each check has to follow its own call
  // directly.
  ConnectDBTest* db = veg();
  // Reads the static command anew at each use and returns a copy of its text.
  auto sent = [] { return ConnectDBTest::dbcmd->commandText; };

  db->fetchFromDatabase("'LevelTable'", {});
  EXPECT_EQ(sent(), "SELECT * FROM'LevelTable'");
  db->fetchFromDatabase("'LevelTable'", {}, "LevelNo=3");
  EXPECT_EQ(sent(), "SELECT * FROM'LevelTable'WHERE LevelNo=3");
  db->fetchFromDatabase("'LevelTable'", kLevelColumns, "LevelNo=3");
  EXPECT_EQ(sent(), "SELECT LevelTime,TargetCoins,NoOfCus FROM'LevelTable'WHERE LevelNo=3");
  db->fetch2FromDatabase("'UpgradeItemsDetails'", {"Coins", "Gems"}, "ItemName='Mixer'", "Status=0");
  EXPECT_EQ(sent(), "SELECT Coins,Gems FROM'UpgradeItemsDetails'WHERE ItemName='Mixer' AND Status=0");
  // No condition is passed, so the statement has no WHERE and addresses every row of the table.
  db->update1FieldtoDatabse("'MainTable'", {"Coins='700'"});
  EXPECT_EQ(sent(), "UPDATE'MainTable' SET Coins='700'");
  db->updateFieldstoDatabse("'LevelTable'", {"Stars=2"}, "LevelNo=3");
  EXPECT_EQ(sent(), "UPDATE'LevelTable' SET Stars=2 WHERE LevelNo=3");
  db->update2FieldstoDatabse("'Fields'", {"Unlock=1"}, "FieldName='F'", "FieldId=4");
  EXPECT_EQ(sent(), "UPDATE'Fields' SET Unlock=1 WHERE FieldName='F' AND FieldId=4");
  // This stays the last statement sent through ConnectDBTest, because the final check expects to
  // find it still there.
  db->insertNewColumnToExistingTable("LevelTable", "JuiceType");
  EXPECT_EQ(sent(), "ALTER TABLE LevelTable ADD JuiceType");

  // A second connection class sends its own statement; if the two shared a command object, the
  // Grains text would replace the ALTER TABLE text above.
  auto* grain = make<ConnectDBTest4>([](ConnectDBTest4& c) { c.grainShop = true; });
  grain->update2FieldstoDatabse("'Grains'", {"Unlock=1"}, "GrainName='SSeeds'", "Id=0");
  EXPECT_EQ(ConnectDBTest4::dbcmd->commandText, "UPDATE'Grains' SET Unlock=1 WHERE GrainName='SSeeds' AND Id=0");
  EXPECT_EQ(sent(), "ALTER TABLE LevelTable ADD JuiceType") << "each class has its own command";
}

}  // namespace
}  // namespace orchava::testing
