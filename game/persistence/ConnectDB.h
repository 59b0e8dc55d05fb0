#pragma once
// The connection components of the shop databases. Each of the six classes owns one connection
// slot shared by every component of that class (`dbconn`, `dbcmd`, `conn`); a scene that must
// hold several files open at once uses one class per file. A component chooses its file from
// its shop flags when it is created, opens it (copying the shipped file on first use, see
// ShopFiles.h) and takes over its class's slot.
//
// Reads hand back an open row reader and let SQLite's errors through to the caller. Writes
// catch their own errors and answer 1 (done) or 0 (failed); every copy but ConnectDBTest logs
// "Failure...!" followed by the error's text.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/storage/Sqlite.h"

namespace orchava {

// The one command object of a connection class; every statement of the class runs through it.
class DbCommand {
 public:
  explicit DbCommand(std::shared_ptr<ov::sql::Database> connection) : connection_(std::move(connection)) {}
  // The last statement text sent.
  std::string commandText;
  ov::sql::Statement executeReader(const std::string& text);
  void executeNonQuery(const std::string& text);
  const std::shared_ptr<ov::sql::Database>& connection() const { return connection_; }

 private:
  std::shared_ptr<ov::sql::Database> connection_;
};

// What the six classes share. The class-wide slot lives in ConnectDBClass below.
class ConnectDBBase : public ov::Component {
 public:
  // The file chosen from the flags; empty when no flag is set.
  std::string dbName;

  // Chooses the file and opens it, before any other component of the scene reads a database.
  void awake() override;
  // The class's connection is backed up and closed when the application quits, and closed when
  // the component that opened it goes with its scene while no newer component has replaced it.
  void onApplicationQuit() override;
  void onDestroy() override;

  // The first set flag in the class's test order gives dbName.
  void setDBName();
  // Opens dbName into the class's slot, closing the connection it replaces, and completes a
  // level-end credit or purchase the file holds that the wallet has not taken (LevelEndUnit.h,
  // Wallet.h). On failure
  // the error is logged and the slot keeps what it held; returns whether this file is now open.
  bool openDatabase();

  ov::sql::Statement fetchFromDatabase(const std::string& table, const std::vector<std::string>& columns,
                                       const std::string& condition = "");
  ov::sql::Statement fetch2FromDatabase(const std::string& table, const std::vector<std::string>& columns,
                                        const std::string& condition1, const std::string& condition2);
  int update1FieldtoDatabse(const std::string& table, const std::vector<std::string>& assignments);
  int updateFieldstoDatabse(const std::string& table, const std::vector<std::string>& assignments,
                            const std::string& condition);
  int update2FieldstoDatabse(const std::string& table, const std::vector<std::string>& assignments,
                             const std::string& condition1, const std::string& condition2);

  // The connection and command of this component's class (null before its first open).
  virtual ov::sql::Database* connection() const = 0;
  virtual std::shared_ptr<ov::sql::Database> sharedConnection() const = 0;
  virtual DbCommand* command() const = 0;
  virtual const char* className() const = 0;

  // Closes the slots of all six classes (the application is quitting, or a test ends).
  static void closeAllConnections();

 protected:
  struct ShopFlag {
    bool set;
    const char* file;
  };
  // The class's flags in their test order, with the file each chooses.
  virtual std::vector<ShopFlag> shopFlags() const = 0;
  // Pairs flags with the files in their fixed order: FarmingDB, AnimalDB, FruitDB, FlowerDB,
  // GrainDB, NewFlowerDB.
  static std::vector<ShopFlag> inFileOrder(std::initializer_list<bool> flags);
  virtual void takeSlot(std::shared_ptr<ov::sql::Database> db, const std::string& connText) = 0;
  virtual void closeClassConnection() = 0;
  virtual void closeOwnConnection() = 0;
  // The connection this component opened, while it is still the one in the class's slot.
  std::weak_ptr<ov::sql::Database> opened_;
  // ConnectDBTest writes silently; the five copies log their failures.
  virtual bool logsFailures() const { return true; }

  ov::sql::Statement runReader(const std::string& text);
  int runUpdate(const std::string& text);
};

// One class-wide slot per connection class.
template <class Self>
class ConnectDBClass : public ConnectDBBase {
 public:
  static inline std::shared_ptr<ov::sql::Database> dbconn;
  static inline std::shared_ptr<DbCommand> dbcmd;
  // The connection text of the open file ("URI=file:" + its path); nothing reads it.
  static inline std::string conn;

  static void closeConnection() {
    dbcmd.reset();
    if (dbconn) dbconn->close();
    dbconn.reset();
  }

  static void closeConnection(const ov::sql::Database* onlyIf) {
    if (dbconn && dbconn.get() == onlyIf) closeConnection();
  }

  ov::sql::Database* connection() const override { return dbconn.get(); }
  std::shared_ptr<ov::sql::Database> sharedConnection() const override { return dbconn; }
  DbCommand* command() const override { return dbcmd.get(); }

 protected:
  void takeSlot(std::shared_ptr<ov::sql::Database> db, const std::string& connText) override {
    conn = connText;
    std::shared_ptr<ov::sql::Database> old = std::move(dbconn);
    dbconn = std::move(db);
    dbcmd = std::make_shared<DbCommand>(dbconn);
    // The replaced connection is closed here rather than left open for the rest of the run.
    if (old && old != dbconn) old->close();
  }
  void closeClassConnection() override { closeConnection(); }
  void closeOwnConnection() override { closeConnection(opened_.lock().get()); }
};

// The flag sets of the classes: farmingShop, animalShop, fruitShop, then flowerShop, grainShop.
template <class Self>
class ConnectDBThreeShops : public ConnectDBClass<Self> {
 public:
  bool farmingShop = false, animalShop = false, fruitShop = false;

 protected:
  std::vector<ConnectDBBase::ShopFlag> shopFlags() const override {
    return ConnectDBBase::inFileOrder({farmingShop, animalShop, fruitShop});
  }
};

template <class Self>
class ConnectDBFiveShops : public ConnectDBClass<Self> {
 public:
  bool farmingShop = false, animalShop = false, fruitShop = false, flowerShop = false, grainShop = false;

  // Only the flag of shop number n (1 Veg, 2 Animal, 3 Fruit, 4 Flower, 5 Grain); none outside 1..5.
  void selectShop(int n) {
    farmingShop = n == 1;
    animalShop = n == 2;
    fruitShop = n == 3;
    flowerShop = n == 4;
    grainShop = n == 5;
  }

 protected:
  std::vector<ConnectDBBase::ShopFlag> shopFlags() const override {
    return ConnectDBBase::inFileOrder({farmingShop, animalShop, fruitShop, flowerShop, grainShop});
  }
};

// Home screen (Veg, with farmingShop) and every shop scene (with that shop's flag).
class ConnectDBTest : public ConnectDBFiveShops<ConnectDBTest> {
 public:
  const char* className() const override { return "ConnectDBTest"; }
  // The only column add of the game; the statement is logged before it runs.
  int insertNewColumnToExistingTable(const std::string& table, const std::string& column);

 protected:
  bool logsFailures() const override { return false; }
};

// Home screen, Animal view.
class ConnectDBTest1 : public ConnectDBThreeShops<ConnectDBTest1> {
 public:
  const char* className() const override { return "ConnectDBTest1"; }
};

// Home screen, Fruit view.
class ConnectDBTest2 : public ConnectDBThreeShops<ConnectDBTest2> {
 public:
  const char* className() const override { return "ConnectDBTest2"; }
};

// Home screen, Flower view.
class ConnectDBTest3 : public ConnectDBFiveShops<ConnectDBTest3> {
 public:
  const char* className() const override { return "ConnectDBTest3"; }
};

// Home screen, Grain view.
class ConnectDBTest4 : public ConnectDBFiveShops<ConnectDBTest4> {
 public:
  const char* className() const override { return "ConnectDBTest4"; }
};

// The Flower scene's second connection, for the file that holds the Flower order rows; its
// last flag chooses "NewFlowerDB".
class ConnectDBTest5 : public ConnectDBFiveShops<ConnectDBTest5> {
 public:
  bool NewFlowerDB = false;
  const char* className() const override { return "ConnectDBTest5"; }

 protected:
  std::vector<ShopFlag> shopFlags() const override {
    return inFileOrder({farmingShop, animalShop, fruitShop, flowerShop, grainShop, NewFlowerDB});
  }
};

}  // namespace orchava
