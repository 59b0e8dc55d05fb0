/*
 * Compares a shop database with the tables, names, starting values and order rules written down
 * here, and returns the mismatches as texts, an empty list meaning none. check() drives a Checker,
 * which first compares tables and columns and stops there if they differ, because the later steps
 * read values by column position. After that each database gets its own set of checks, with the
 * customers per level from the level rows passed on to the order check. NewFlowerDB holds only
 * orders, so its customer counts are taken from FlowerDB, which must be passed in as well. Order
 * codes are looked up in the form asRead() gives them, and firstOrderLevel() answers from the same
 * table of codes.
 */
#include "game/persistence/ShippedData.h"

#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace orchava::shipped {

namespace {

// With `integer` set, the column must be declared exactly INTEGER and hold only integers.
// Otherwise any other declaration passes, even none, but each stored value must be text.
struct Column {
  std::string name;
  bool integer;
};
using Table = std::vector<Column>;

Column I(const char* n) { return {n, true}; }
Column T(const char* n) { return {n, false}; }

// The order of columns is part of the expectation: shape() compares by position, and the row
// checks use fixed indexes into these lists.
const Table kLevelTable = {I("LevelNo"), I("LevelTime"), I("TargetCoins"), I("NoOfCus"), I("Stars")};
// There is no CustomerNo here, so Product1 sits at index 3, where FarmingDB's own order table has
// it at index 4. orders() is told which of the two it reads.
const Table kLaterOrders = {I("LevelNo"), I("PatienceTime"), I("NoOfProducts"), T("Product1"), T("Product2"),
                            T("Product3")};
const Table kItemDetails = {T("ItemName"), I("Status"), I("Price"), I("Coins"), I("Gems")};
// Only the name column differs between shops. plots() relies on the rest: Id at index 1, Status at
// 2 and Unlock at 4.
Table plotTable(const char* nameColumn) { return {T(nameColumn), I("Id"), I("Status"), T("TargetDate"), I("Unlock")}; }
// The variant with Status as its fourth column. FarmingDB and AnimalDB have three columns, so
// their checks must not read index 3.
const Table kShopUpdate4 = {T("Name"), I("State"), I("Unlock"), I("Status")};

// Maps database to table to columns. It is built at the first call by copying the constants above,
// so it must not be called while those are still being initialised.
const std::map<std::string, std::map<std::string, Table>>& schemas() {
  static const std::map<std::string, std::map<std::string, Table>> s = {
      {"FarmingDB",
       {{"MainTable", {I("Levels"), I("Coins"), I("Gems")}},
        {"CurrentTable", {I("Level")}},
        // Before data version 1.30: no JuiceType yet.
        {"LevelTable", kLevelTable},
        {"OrderManagementTable", {I("LevelNo"), I("CustomerNo"), I("PatienceTime"), I("NoOfProducts"),
                                  T("Product1"), T("Product2"), T("Product3")}},
        {"UpgradeItems", {T("ItemName"), I("Status")}},
        {"UpgradeItemsDetails", kItemDetails},
        {"Machines", {T("MachineName"), I("Status"), I("Unlock")}},
        {"MachineDetails", {T("MachineName"), I("Status"), I("PrepareTime"), I("Capacity")}},
        {"Storage", {T("Product"), I("NoOfHaving")}},
        {"Unlock", {T("ItemName"), I("NoUnlocked")}},
        {"Fields", {T("FieldName"), I("FieldId"), I("FieldStatus"), T("FieldHolding"), T("FieldTargetDate"),
                    I("XPos"), I("YPos"), I("ZPos"), I("Unlock")}},
        {"Seeds", {T("SeedName"), I("GrowTime"), I("Price")}},
        {"ShopUpdate", {T("Name"), I("State"), I("Unlock")}}}},
      {"GrainDB",
       {{"CurrentTable", {I("MainLevel"), I("CurrentLevel")}},
        {"LevelTable", kLevelTable},
        {"ItemDetails", kItemDetails},
        {"OrderManagementTable", kLaterOrders},
        {"ShopUpdate", kShopUpdate4},
        {"Grains", plotTable("GrainName")}}},
      {"AnimalDB",
       {{"CurrentTable", {I("MainLevel"), I("CurrentLevel")}},
        {"LevelTable", kLevelTable},
        {"ItemDetails", kItemDetails},
        {"OrderManagementTable", kLaterOrders},
        {"ShopUpdate", {T("Name"), I("State"), I("Unlock")}},
        {"Animals", plotTable("AnimalName")},
        {"Unlock", {T("ItemName"), I("NoOfUnlocked")}},
        {"Products", {T("ProductName"), I("Capacity")}},
        {"Items", {T("ItemName"), I("Status"), I("Unlock")}}}},
      {"FruitDB",
       {{"CurrentTable", {I("MainLevel"), I("CurrentLevel")}},
        {"LevelTable", kLevelTable},
        {"ItemDetails", kItemDetails},
        {"OrderManagementTable", kLaterOrders},
        {"ShopUpdate", kShopUpdate4},
        {"Trees", plotTable("TreeName")},
        {"Unlock", {T("ItemName"), I("NoOfUnlocked")}},
        {"Items", {T("ItemName"), I("Status")}}}},
      {"FlowerDB",
       {{"CurrentTable", {I("MainLevel"), I("CurrentLevel")}},
        {"LevelTable", kLevelTable},
        {"ItemDetails", kItemDetails},
        {"ShopUpdate", kShopUpdate4},
        {"Flowers", plotTable("FlowerName")}}},
      {"NewFlowerDB", {{"OrderManagementTable", kLaterOrders}}},
  };
  return s;
}

// Codes a customer may order and the first level that may order them: the level after the one
// whose first clear opens the station, basket, plot or topping they need.
const std::map<std::string, std::map<std::string, int>>& orderCodes() {
  // Built once by a lambda because the Flower shop's bouquets are computed, not listed. A code
  // missing here is reported as not sold, and an order below the code's level as not yet open.
  static const std::map<std::string, std::map<std::string, int>> c = [] {
    std::map<std::string, std::map<std::string, int>> m = {
        {"FarmingDB",
         {{"Tomato", 1}, {"TJuice", 2}, {"Potato", 4}, {"FFries", 5}, {"Corn", 7}, {"CBowl", 8},
          {"PopCorn", 10}, {"Carrot", 12}, {"CaJuice", 13}, {"Cucumber", 15}, {"CuJuice", 15}, {"Brinjal", 18}}},
        {"GrainDB",
         {{"WSeeds", 1}, {"Bread", 3}, {"SSeeds", 5}, {"SOil", 6}, {"SBread", 7}, {"CSeeds", 9},
          {"Coffee", 10}, {"CoSeeds", 12}, {"Popcorn", 13}}},
        {"AnimalDB",
         {{"Milk", 1}, {"MMilk", 2}, {"VIce", 4}, {"SMilk", 5}, {"POmlet", 6}, {"BMilk", 7},
          {"Shirt", 9}, {"CIce", 10}, {"Fish", 11}, {"CFish", 12}, {"PFish", 12}}},
        // Single-fruit bowls and sticks only: the other combinations cannot be made on the floor.
        {"FruitDB",
         {{"Apple", 1}, {"ABowl", 2}, {"Mango", 4}, {"MJuice", 5}, {"MBowl", 7}, {"Grape", 8},
          {"GJuice", 9}, {"GBowl", 10}, {"ABq", 11}, {"Cake", 13}, {"GCake", 13}, {"MBq", 14},
          {"Banana", 17}, {"BBq", 18}, {"Berrys", 20}, {"BCake", 20}, {"GBCake", 20}, {"BJuice", 21},
          {"WBottle", 24}}},
    };
    // Flower: the raw flowers, the bouquet maker's bouquet, the card, and every bouquet of the
    // flowers open at its level in the paper (from 3), basket (9) or vase (16) style.
    auto& f = m["NewFlowerDB"];
    // The keys are in the form asRead() returns, ending in BO and not Bokeh.
    f = {{"RFlower", 1}, {"ABq", 1}, {"YFlower", 5}, {"PFlower", 8}, {"GCard", 12}, {"WFlower", 14}};
    // The order of the letters fixes their order inside a code: red and yellow give RYBO, and YRBO
    // would count as not sold.
    const std::pair<const char*, int> letters[] = {{"R", 1}, {"Y", 5}, {"P", 8}, {"W", 14}};
    const std::pair<const char*, int> styles[] = {{"BO", 3}, {"BBO", 9}, {"FBO", 16}};
    for (auto [style, styleLevel] : styles) {
      // Masks 1 to 15 are the non-empty choices of the four flowers, so three styles give 45
      // bouquets.
      for (int mask = 1; mask < 16; ++mask) {
        std::string code;
        int level = styleLevel;
        for (int i = 0; i < 4; ++i)
          if (mask >> i & 1) {
            code += letters[i].first;
            level = std::max(level, letters[i].second);
          }
        // A bouquet opens with the latest of its parts. Mask 5 picks R and P: RPBO opens at max(3,
        // 1, 8) = 8, while RPFBO waits for its style at 16.
        f[code + style] = level;
      }
    }
    return m;
  }();
  return c;
}

// Gathers problems instead of stopping at the first, so one run reports as much as it can. It
// keeps a reference to the database, which must outlive it.
class Checker {
 public:
  Checker(const std::string& name, ov::sql::Database& db) : name_(name), db_(db) {}

  std::vector<std::string> problems;

  // Joins its arguments into one line behind the database name, for example "GrainDB: LevelTable
  // has 39 rows, expected 40".
  template <class... A>
  void fail(const A&... a) {
    std::ostringstream s;
    s << name_ << ": ";
    (s << ... << a);
    problems.push_back(s.str());
  }

  // Rows of a table in stored order, every value as text (and integer columns checked).
  std::vector<std::vector<std::string>> rows(const std::string& table) {
    std::vector<std::vector<std::string>> out;
    // No ORDER BY, since the stored order is itself under test. The table name is pasted into the
    // SQL, so pass only the fixed names used here.
    auto st = db_.prepare("SELECT * FROM " + table);
    while (st.step()) {
      std::vector<std::string> r;
      for (int i = 0; i < st.columnCount(); ++i) r.push_back(st.getText(i));
      out.push_back(r);
    }
    return out;
  }

  void shape() {
    // at() throws for an unknown database, so check() tests the name before calling this.
    const auto& want = schemas().at(name_);
    std::set<std::string> have;
    // SQLite lists its own tables here too, such as sqlite_sequence, so a file containing one is
    // reported as having an unexpected table.
    auto st = db_.prepare("SELECT name FROM sqlite_master WHERE type='table'");
    while (st.step()) have.insert(st.getText(0));
    for (const auto& t : have)
      if (!want.count(t)) fail("unexpected table ", t);
    for (const auto& [table, cols] : want) {
      if (!have.count(table)) {
        fail("missing table ", table);
        // For a missing table the column query returns no rows, which would add a second,
        // misleading message about missing columns.
        continue;
      }
      auto info = db_.prepare("PRAGMA table_info(" + table + ")");
      std::size_t i = 0;
      while (info.step()) {
        // In a table_info row, index 1 is the column's name and index 2 its declared type.
        std::string col = info.getText(1), type = info.getText(2);
        if (i >= cols.size()) {
          fail(table, ": unexpected column ", col);
        } else if (col != cols[i].name) {
          fail(table, ": column ", i, " is ", col, ", expected ", cols[i].name);
        } else if (cols[i].integer != (type == "INTEGER")) {
          fail(table, ".", col, " is declared ", type.empty() ? "without a type" : type);
        }
        // Counts the columns actually present. One extra column at the front shifts the rest, so
        // each following position is reported as well.
        ++i;
      }
      if (i < cols.size()) fail(table, ": ", cols.size() - i, " columns missing");
      // Every stored value has the kind its column is read as.
      for (const auto& c : cols) {
        // typeof() names the kind of the stored value, not the declared one. NULL gives 'null' and
        // so counts as wrong, which lets the later checks turn integer columns into numbers.
        auto bad = db_.prepare("SELECT count(*) FROM " + table + " WHERE typeof(" + c.name + ")<>'" +
                               (c.integer ? "integer" : "text") + "'");
        bad.step();
        if (bad.getInt(0)) fail(table, ".", c.name, ": ", bad.getInt(0), " values of the wrong kind");
      }
    }
  }

  int count(const std::string& table) {
    auto st = db_.prepare("SELECT count(*) FROM " + table);
    st.step();
    return st.getInt(0);
  }

  // Used where only the number of rows is checked, not their contents: MachineDetails and the
  // Fruit shop's Items.
  void expectCount(const std::string& table, int n) {
    if (int c = count(table); c != n) fail(table, " has ", c, " rows, expected ", n);
  }

  // The names of a table's rows in stored order must be exactly these.
  void expectNames(const std::string& table, const std::vector<std::string>& names) {
    // Looks only at the first column. A missing, doubled or swapped name all give the same single
    // message.
    auto r = rows(table);
    std::vector<std::string> got;
    for (auto& row : r) got.push_back(row[0]);
    if (got != names) fail(table, ": rows are not the expected names in the expected order");
  }

  // Returns the customers per level, which orders() needs. With `rising` false, time and target
  // may go down from one level to the next, but the number of customers still may not.
  std::map<int, int> levels(bool rising) {
    std::map<int, int> customers;
    auto r = rows("LevelTable");
    if (r.size() != 40) fail("LevelTable has ", r.size(), " rows, expected 40");
    // Starting from zero lets level 1 pass the comparisons with the level before, as its own
    // values must be positive anyway.
    int lastTime = 0, lastTarget = 0, lastCustomers = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      int level = std::stoi(r[i][0]), time = std::stoi(r[i][1]), target = std::stoi(r[i][2]);
      int cus = std::stoi(r[i][3]), stars = std::stoi(r[i][4]);
      // Row i must hold level i + 1, which catches gaps, doubles and rows out of order at once.
      if (level != int(i) + 1) fail("LevelTable row ", i + 1, " holds level ", level);
      if (time <= 0 || target <= 0 || cus <= 0) fail("level ", level, " has no time, target or customers");
      if (stars != 0) fail("level ", level, " ships with stars");
      if (cus < lastCustomers) fail("level ", level, " has fewer customers than the one before");
      // Time may stay equal but the target must grow: after 60 and 100, the pair 60 and 110 passes
      // while 70 and 100 is reported.
      if (rising && (time < lastTime || target <= lastTarget))
        fail("level ", level, " does not rise in time and target");
      lastTime = time;
      lastTarget = target;
      lastCustomers = cus;
      customers[level] = cus;
    }
    return customers;
  }

  // Orders: rows per level = its customers, stored level by level, counts matching the codes,
  // "N" only after the last code, and every code sold by the shop and open at that level.
  void orders(const std::map<int, int>& customers, bool withCustomerNo) {
    auto r = rows("OrderManagementTable");
    const auto& codes = orderCodes().at(name_);
    // The other columns are found from here: p - 1 is NoOfProducts and p - 2 is PatienceTime in
    // both layouts.
    const int p = withCustomerNo ? 4 : 3;  // index of Product1
    std::map<int, int> perLevel;
    int lastLevel = 0;
    for (const auto& row : r) {
      int level = std::stoi(row[0]);
      if (level < lastLevel) fail("order rows of level ", level, " are not stored in level order");
      lastLevel = level;
      // Numbers the customers from 1 within each level, as a new map entry starts at 0. A stored
      // CustomerNo must equal this running number.
      int customer = ++perLevel[level];
      if (withCustomerNo && std::stoi(row[1]) != customer)
        fail("level ", level, ": customer ", row[1], " stored as row ", customer);
      if (std::stoi(row[p - 2]) <= 0) fail("level ", level, " customer ", customer, " has no patience");
      int n = 0;
      bool ended = false;
      for (int k = 0; k < 3; ++k) {
        const std::string& code = row[p + k];
        if (code == "N") {
          // Reading goes on after the first "N", so that a code behind it is noticed. Milk, N,
          // MMilk still counts two codes but is reported.
          ended = true;
          continue;
        }
        if (ended) fail("level ", level, " customer ", customer, ": a code after \"N\"");
        ++n;
        // Looked up as the game reads it: a stored RYBokeh is found as RYBO. The messages below
        // still show the stored spelling.
        auto it = codes.find(asRead(code));
        if (it == codes.end()) fail("level ", level, ": \"", code, "\" is not sold in this shop");
        else if (it->second > level)
          fail("level ", level, ": \"", code, "\" is not open before level ", it->second);
      }
      // An order made up only of "N" is reported even if its NoOfProducts is 0, because each
      // customer must want at least one product.
      if (std::stoi(row[p - 1]) != n || n < 1)
        fail("level ", level, " customer ", customer, ": NoOfProducts ", row[p - 1], " for ", n, " codes");
    }
    // Indexing the map adds a zero for a level without orders, so such a level is reported here
    // with 0 rows. The loop after this one covers the reverse: orders for a level that has no row.
    for (const auto& [level, cus] : customers)
      if (perLevel[level] != cus) fail("level ", level, " has ", perLevel[level], " order rows for ", cus, " customers");
    for (const auto& [level, n] : perLevel)
      if (!customers.count(level)) fail(n, " order rows for level ", level, ", which has no level row");
  }

  // Four cost rows per item, states 0 to 3 in order; costs never fall and the last one is free.
  void itemDetails(const std::string& table, const std::vector<std::string>& items) {
    auto r = rows(table);
    if (r.size() != items.size() * 4) fail(table, " has ", r.size(), " rows, expected ", items.size() * 4);
    // The second condition stops surplus rows from reading past the end of `items`. The wrong row
    // count has already been reported by then.
    for (std::size_t i = 0; i < r.size() && i / 4 < items.size(); ++i) {
      const auto& row = r[i];
      // Four rows belong to each item, so index 5 is the second item at state 1.
      int state = int(i % 4), coins = std::stoi(row[3]), gems = std::stoi(row[4]);
      if (row[0] != items[i / 4] || std::stoi(row[1]) != state)
        fail(table, " row ", i + 1, " is ", row[0], "/", row[1], ", expected ", items[i / 4], "/", state);
      if (state == 3 && (coins || gems)) fail(table, ": ", row[0], " costs something at state 3");
      // Only states 1 and 2 are compared with the row before. At state 0 that row belongs to
      // another item, and state 3 must be free. Costs of 100, 200, 300, 0 pass.
      if (state > 0 && state < 3 && (coins < std::stoi(r[i - 1][3]) || gems < std::stoi(r[i - 1][4])))
        fail(table, ": ", row[0], " gets cheaper at state ", state);
      if (std::stoi(row[2]) < 0 || coins < 0 || gems < 0) fail(table, ": ", row[0], " has a negative value");
    }
  }

  // `hasStatus` must be false for the three-column tables, where row[3] does not exist.
  void shopUpdate(const std::vector<std::string>& names, bool hasStatus) {
    expectNames("ShopUpdate", names);
    for (const auto& row : rows("ShopUpdate")) {
      int state = std::stoi(row[1]), unlock = std::stoi(row[2]);
      if (state < 0 || state > 3) fail("ShopUpdate ", row[0], " has state ", state);
      // The upper limit matches the 40 levels that levels() demands.
      if (unlock < 1 || unlock > 40) fail("ShopUpdate ", row[0], " is offered from level ", unlock);
      if (hasStatus && row[3] != "0" && row[3] != "1") fail("ShopUpdate ", row[0], " has status ", row[3]);
    }
  }

  // Ids 0 to 3 per kind (one fish pond), locked but for the first plot of the starting kind.
  void plots(const std::string& table, const std::vector<std::string>& kinds, const std::string& open) {
    std::vector<std::string> want;
    // Builds the expected list kind by kind with rising ids. The Animal shop gets 4 + 4 + 4 + 1 =
    // 13 plots.
    for (const auto& k : kinds)
      for (int id = 0; id < (k == "FishPond" ? 1 : 4); ++id) want.push_back(k + "/" + std::to_string(id));
    std::vector<std::string> got;
    for (const auto& row : rows(table)) {
      got.push_back(row[0] + "/" + row[1]);
      // Just one plot may ship open: for Grains with WSeeds as the starting kind, that is
      // WSeeds/0.
      bool shouldOpen = row[0] == open && row[1] == "0";
      if (row[4] != (shouldOpen ? "1" : "0")) fail(table, " ", row[0], "/", row[1], " ships with Unlock ", row[4]);
      if (row[2] != "0") fail(table, " ", row[0], "/", row[1], " ships growing");
    }
    if (got != want) fail(table, ": plots are not the expected kinds and ids in order");
  }

  void oneRow(const std::string& table, const std::vector<std::string>& values) {
    auto r = rows(table);
    // The size is tested first, so r[0] is not touched when the table is empty. Values are
    // compared as text, which is why callers pass numbers in quotes.
    if (r.size() != 1 || r[0] != values) fail(table, " is not the single starting row");
  }

 private:
  // Serves as the key into the schema and order code maps and as the prefix of each problem.
  std::string name_;
  ov::sql::Database& db_;
};

// These lists give names in stored order, so moving an entry changes what is accepted. This one
// serves both the cost rows and the upgrade rows of FarmingDB.
const std::vector<std::string> kVegThings = {"TJuice", "CaJuice", "CuJuice", "PopCorn", "FFries", "CBowl",
                                             "TBasket", "CaBasket", "BBasket", "CoBasket", "PBasket", "CuBasket",
                                             "TPlacing", "Mixer", "FMachine", "PMachine", "CPMachine"};
const std::vector<std::string> kCrops = {"Tomato", "Carrot", "Brinjal", "Corn", "Potato", "Cucumber"};
const std::vector<std::string> kGrainItems = {"WSeeds", "TPlacing", "BMachine", "BreadPlate", "SSeeds",
                                              "SMachine", "SOil", "Sauce", "CSeeds", "CMachine",
                                              "Coffee", "CoSeeds", "Popcorn", "PMachine"};
// The Animal shop's two tables differ from this list: its cost rows have four more names at the
// end, and its upgrade rows leave out the three flavoured milks.
const std::vector<std::string> kAnimalItems = {"Mango", "Strawberry", "Blueberry", "MMilk", "SMilk", "BMilk",
                                               "Vanilla", "Chocolate", "Cone", "Cow", "TPlacing", "Sewing",
                                               "Pans", "Plates", "Hen", "IceCream", "Shirt", "MilkShake",
                                               "Glass", "Sheep", "Fish", "FishFry"};
const std::vector<std::string> kFlowerItems = {"RFlower", "TPlacing", "YFlower", "PFlower", "WFlower", "Bokeh",
                                               "BasketBokeh", "GiftCard", "FlowerVaseBokeh", "BokehPlace",
                                               "FlowerVaseBokehPlace"};
const std::vector<std::string> kFruitItems = {"AppleTree", "TPlacing", "SaladBowls", "CuttingPlate", "MangoTree",
                                              "JuiceMachine", "JuiceGlass", "GrapesTree", "BqSticks", "BqGrills",
                                              "BqPlates", "CakeMachine", "BananaTree", "BerrysTree", "WaterBottle"};

// Takes the first list by value, so the shared constant stays unchanged, and appends the second
// list behind it.
std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

std::string asRead(const std::string& code) {
  auto at = code.find("Bokeh");
  // Only the first "Bokeh" counts. If it stands at the start, the code is returned whole, so
  // "Bokeh" and "BokehBokeh" both stay as they are.
  if (at == std::string::npos || at == 0) return code;
  // Skips the five letters of "Bokeh": for RYBokeh the match is at 2, giving RY + BO + nothing =
  // RYBO.
  return code.substr(0, at) + "BO" + code.substr(at + 5);
}

// Returns 0 for an unknown database or code, which cannot be mistaken for a level as those start
// at 1. The code is looked up as given, so pass the form asRead() returns: RYBO gives 5, RYBokeh
// gives 0. Flower codes are filed under NewFlowerDB, not FlowerDB.
int firstOrderLevel(const std::string& dbName, const std::string& code) {
  auto shop = orderCodes().find(dbName);
  if (shop == orderCodes().end()) return 0;
  auto it = shop->second.find(code);
  return it == shop->second.end() ? 0 : it->second;
}

// `flowerDB` is used only when checking NewFlowerDB, and may be null for the other databases.
std::vector<std::string> check(const std::string& dbName, ov::sql::Database& db, ov::sql::Database* flowerDB) {
  Checker c(dbName, db);
  if (!schemas().count(dbName)) return {dbName + ": not a shop database"};
  try {
    c.shape();
    if (!c.problems.empty()) return c.problems;  // the rest reads by column position
    if (dbName == "FarmingDB") {
      c.oneRow("MainTable", {"1", "500", "20"});
      c.oneRow("CurrentTable", {"1"});
      // levels() runs first, as its result is the argument: it reports its own problems and
      // supplies the customer counts the orders are measured against.
      c.orders(c.levels(/*rising=*/false), /*withCustomerNo=*/true);
      c.expectNames("UpgradeItems", {"TJuice", "CaJuice", "CuJuice", "PopCorn", "FFries", "CBowl"});
      c.itemDetails("UpgradeItemsDetails", kVegThings);
      c.expectNames("Machines", {"JMachine", "FMachine", "CMachine", "CPMachine"});
      c.expectCount("MachineDetails", 16);
      c.expectNames("Storage", kCrops);
      c.expectNames("Seeds", kCrops);
      c.oneRow("CurrentTable", {"1"});
      c.expectNames("Unlock", {"Baskets", "Table"});
      c.shopUpdate(kVegThings, false);
      auto fields = c.rows("Fields");
      if (fields.size() < 3) c.fail("Fields has too few plots");
      // Ids must follow the stored order from 0, so the third row has to be F with id 2.
      for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i][0] != "F" || fields[i][1] != std::to_string(i)) c.fail("Fields row ", i + 1, " is not plot ", i);
    } else if (dbName == "NewFlowerDB") {
      // Its customers per level are those of FlowerDB's level rows.
      std::map<int, int> customers;
      // Without the level rows there is nothing to compare the order counts with, so this is
      // reported as a problem instead of being passed over.
      if (!flowerDB) return {"NewFlowerDB: checked only together with FlowerDB"};
      auto st = flowerDB->prepare("SELECT LevelNo,NoOfCus FROM LevelTable");
      while (st.step()) customers[st.getInt(0)] = st.getInt(1);
      c.orders(customers, false);
    } else {
      c.oneRow("CurrentTable", {"1", "1"});
      // The Flower shop has its level rows checked here too, but its orders are checked when
      // NewFlowerDB is passed in.
      auto customers = c.levels(/*rising=*/true);
      if (dbName == "GrainDB") {
        c.orders(customers, false);
        c.itemDetails("ItemDetails", kGrainItems);
        c.shopUpdate(with(kGrainItems, {"TableBaskets"}), true);
        c.plots("Grains", {"WSeeds", "SSeeds", "CSeeds", "CoSeeds"}, "WSeeds");
      } else if (dbName == "AnimalDB") {
        c.orders(customers, false);
        // The four added names have cost rows but are absent from the upgrade list checked below.
        c.itemDetails("ItemDetails", with(kAnimalItems, {"Milk", "Egg", "Wool", "Omlet"}));
        std::vector<std::string> upgrades;
        // Filtering keeps the order of the remaining names, which expectNames() compares as well.
        for (const auto& n : kAnimalItems)
          if (n != "MMilk" && n != "SMilk" && n != "BMilk") upgrades.push_back(n);
        c.shopUpdate(upgrades, false);
        c.plots("Animals", {"Cow", "Hen", "Sheep", "FishPond"}, "Cow");
        c.expectNames("Unlock", {"Table", "Baskets", "Pans", "Plates"});
        c.expectNames("Products", {"Milk", "Eggs", "Wool", "Fish"});
        c.expectNames("Items", {"MilkShake", "IceCream", "Sewing", "FishCutter", "Shirt", "FishFry", "Glass",
                                "Cone", "Mango", "Strawberry", "Blueberry", "Vanilla", "Chocolate", "Fish",
                                "Milk", "Egg", "Wool", "Omlet"});
      } else if (dbName == "FruitDB") {
        c.orders(customers, false);
        c.itemDetails("ItemDetails", kFruitItems);
        c.shopUpdate(kFruitItems, true);
        // Five kinds with four plots each make 20 rows, of which only Apple/0 is open.
        c.plots("Trees", {"Apple", "Mango", "Grape", "Banana", "Berrys"}, "Apple");
        c.expectNames("Unlock", {"Table", "Baskets"});
        c.expectCount("Items", 9);
      } else if (dbName == "FlowerDB") {
        c.itemDetails("ItemDetails", kFlowerItems);
        // TableBaskets has an upgrade row but no cost rows in ItemDetails, so it is added for this
        // check alone.
        c.shopUpdate(with(kFlowerItems, {"TableBaskets"}), true);
        c.plots("Flowers", {"RFlower", "YFlower", "PFlower", "WFlower"}, "RFlower");
      }
    }
  } catch (const std::exception& e) {
    // A failed query or a number that does not parse ends the checks here. Problems found before
    // that stay in the list, with this one added at the end.
    c.fail("cannot be read: ", e.what());
  }
  return c.problems;
}

}  // namespace orchava::shipped
