/*
 * Connects a component to one shop database file and sends its SQL through the slot its class
 * shares. On awake the shop flags choose the file name, the file is opened and its pending work
 * settled, and only then does it take the slot. Reads and writes build their text with sqltext and
 * end in runReader, which throws on failure, or runUpdate, which answers 1 or 0. At quit a late
 * hook backs up the open connection and closes it.
 */
#include "game/persistence/ConnectDB.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/persistence/LevelEndUnit.h"
#include "game/persistence/Wallet.h"
#include "game/persistence/ShopFiles.h"
#include "game/persistence/SqlText.h"

namespace orchava {

ov::sql::Statement DbCommand::executeReader(const std::string& text) {
  // Stored before the open check, so commandText names the statement even when the call throws.
  commandText = text;
  if (!connection_ || !connection_->isOpen()) throw ov::sql::Error("database is not open");
  return connection_->prepare(text);
}

void DbCommand::executeNonQuery(const std::string& text) {
  commandText = text;
  if (!connection_ || !connection_->isOpen()) throw ov::sql::Error("database is not open");
  connection_->exec(text);
}

void ConnectDBBase::awake() {
  setDBName();
  openDatabase();
}

// Others save through this connection in their own quit calls, so it closes after all of them.
void ConnectDBBase::onApplicationQuit() {
  // The hook runs after this call has returned, when the component may be gone; the Ref is tested
  // for that, which a bare this could not be.
  ov::Ref<ConnectDBBase> self(this);
  ov::engine().addHook(ov::FramePhase::AfterQuit, [self] {
    if (!self) return;
    // The backup needs an open connection, so it comes before closeClassConnection. The prefs are
    // backed up even when no database is open.
    if (ov::sql::Database* c = self->connection(); c && c->isOpen()) backupShopFile(*c);
    ov::engine().prefs().backup();
    self->closeClassConnection();
  });
}

void ConnectDBBase::onDestroy() { closeOwnConnection(); }

void ConnectDBBase::setDBName() {
  // With farmingShop and fruitShop both set the result is FarmingDB, since the first hit returns.
  // With no flag set dbName keeps its earlier value.
  for (const ShopFlag& f : shopFlags()) {
    if (f.set) {
      dbName = f.file;
      return;
    }
  }
}

bool ConnectDBBase::openDatabase() {
  const std::string where = ov::cat(className(), " on ", gameObject() ? gameObject()->name : std::string("?"));
  if (dbName.empty()) {
    ov::Debug::logWarning(where + ": no shop flag is set, so no database is opened");
    return false;
  }
  try {
    std::shared_ptr<ov::sql::Database> db = openShopFile(dbName);
    // Both steps work on the local db. If either throws, takeSlot is not reached and the class
    // keeps its former connection.
    LevelEndUnit::completePending(*db, dbName);
    Wallet::completePendingPurchase(*db, dbName);
    takeSlot(db, "URI=file:" + db->path);
    opened_ = db;
    return true;
  } catch (const std::exception& e) {
    ov::Debug::logError(where + ": cannot open " + dbName + ": " + e.what());
    return false;
  }
}

ov::sql::Statement ConnectDBBase::runReader(const std::string& text) {
  DbCommand* cmd = command();
  if (!cmd) throw ov::sql::Error(ov::cat(className(), " has no open database"));
  return cmd->executeReader(text);
}

int ConnectDBBase::runUpdate(const std::string& text) {
  try {
    DbCommand* cmd = command();
    if (!cmd) throw ov::sql::Error(ov::cat(className(), " has no open database"));
    cmd->executeNonQuery(text);
    // 1 means that the statement ran without an error, not that a row changed: an update whose
    // condition matches nothing also ends here.
    return 1;
  } catch (const std::exception& e) {
    if (logsFailures()) ov::Debug::log(std::string("Failure...!") + e.what());
    return 0;
  }
}

ov::sql::Statement ConnectDBBase::fetchFromDatabase(const std::string& table, const std::vector<std::string>& columns,
                                                    const std::string& condition) {
  return runReader(sqltext::select(table, columns, condition));
}

ov::sql::Statement ConnectDBBase::fetch2FromDatabase(const std::string& table, const std::vector<std::string>& columns,
                                                     const std::string& condition1, const std::string& condition2) {
  return runReader(sqltext::select2(table, columns, condition1, condition2));
}

int ConnectDBBase::update1FieldtoDatabse(const std::string& table, const std::vector<std::string>& assignments) {
  return runUpdate(sqltext::update(table, assignments));
}

int ConnectDBBase::updateFieldstoDatabse(const std::string& table, const std::vector<std::string>& assignments,
                                         const std::string& condition) {
  return runUpdate(sqltext::update(table, assignments, condition));
}

int ConnectDBBase::update2FieldstoDatabse(const std::string& table, const std::vector<std::string>& assignments,
                                          const std::string& condition1, const std::string& condition2) {
  return runUpdate(sqltext::update(table, assignments, condition1, condition2));
}

void ConnectDBBase::closeAllConnections() {
  ConnectDBTest::closeConnection();
  ConnectDBTest1::closeConnection();
  ConnectDBTest2::closeConnection();
  ConnectDBTest3::closeConnection();
  ConnectDBTest4::closeConnection();
  ConnectDBTest5::closeConnection();
}

int ConnectDBTest::insertNewColumnToExistingTable(const std::string& table, const std::string& column) {
  std::string text = sqltext::addColumn(table, column);
  ov::Debug::log("sqlEntry :--- " + text);
  // SQLite rejects a column that already exists; that comes back as 0, with no failure line
  // because this class does not log them.
  return runUpdate(text);
}

std::vector<ConnectDBBase::ShopFlag> ConnectDBBase::inFileOrder(std::initializer_list<bool> flags) {
  std::vector<ShopFlag> out;
  const auto& files = shopDatabaseNames();
  std::size_t i = 0;
  // Pairs by position: {false, false, true} sets only the third entry, FruitDB. More flags than
  // names makes at() throw, and the stored pointers borrow from the name list.
  for (bool f : flags) out.push_back({f, files.at(i++).c_str()});
  return out;
}

}  // namespace orchava
