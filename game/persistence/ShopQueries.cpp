/*
 * Runs the shop queries as free functions that keep no state of their own. sqltext turns names and
 * values into SQL fragments, the connection component makes a statement of them, and forEachRow
 * steps it while a lambda copies the columns out by position. Results land in the caller's
 * references or are appended to its vectors, so a column list and the indexes read from it must
 * change together. The functions that take column names from the caller test them with isPlainName
 * before any SQL is built; on a bad name the reads throw, while the writes log it and answer 0.
 */
#include "game/persistence/ShopQueries.h"

#include <cctype>
#include <initializer_list>

#include "engine/core/Log.h"
#include "game/persistence/ConnectDB.h"
#include "game/persistence/SqlText.h"

namespace orchava::shopdb {

using sqltext::is;
using sqltext::table;

// The empty test has to come first because name[0] is read right after it. The casts to unsigned
// char are needed since isdigit and isalnum are undefined for negative values, which a signed char
// gives for bytes above 127. "Plot_2" passes; "2Plot" and "a b" do not.
bool isPlainName(const std::string& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

void fetchMainTable(ConnectDBBase& db, int& levels, int& coins, int& gems) {
  forEachRow(db.fetchFromDatabase(table("MainTable"), {"Levels", "Coins", "Gems"}), [&](ov::sql::Statement& r) {
    levels = r.getInt(0);
    coins = r.getInt(1);
    gems = r.getInt(2);
  });
}

void fetchCurrentLevel(ConnectDBBase& db, int& level) {
  forEachRow(db.fetchFromDatabase(table("CurrentTable"), {"Level"}), [&](ov::sql::Statement& r) { level = r.getInt(0); });
}

void fetchLevelDetails(ConnectDBBase& db, int level, int& time, int& target, int& customers) {
  forEachRow(db.fetchFromDatabase(table("LevelTable"), {"LevelTime", "TargetCoins", "NoOfCus"}, is("LevelNo", level)),
             [&](ov::sql::Statement& r) {
               time = r.getInt(0);
               target = r.getInt(1);
               customers = r.getInt(2);
             });
}

// The rows (A, B, N) with count 2 and (C, N, N) with count 1 give counts 2, 1 and codes A, B, C.
// Once the "N" entries are gone a row's codes no longer start at three times its index, so a
// reader has to find them by adding up the counts of the rows before it.
void fetchOrderRows(ConnectDBBase& db, int level, std::vector<int>& patience, std::vector<int>& counts,
                    std::vector<std::string>& codes) {
  forEachRow(db.fetchFromDatabase(table("OrderManagementTable"),
                                  {"PatienceTime", "NoOfProducts", "Product1", "Product2", "Product3"},
                                  is("LevelNo", level)),
             [&](ov::sql::Statement& r) {
               patience.push_back(r.getInt(0));
               counts.push_back(r.getInt(1));
               for (int i = 2; i <= 4; ++i) codes.push_back(r.getText(i));
             });
  // This runs over the whole vector, so an "N" that was in it before the call goes too.
  std::erase(codes, std::string("N"));
}

// Both vectors grow by one per row, so names[i] belongs to states[i]; forEachItemPrice relies on
// that pairing. Nothing is cleared first, so a second call adds to the first one's rows.
void fetchItemStates(ConnectDBBase& db, const std::string& tableName, std::vector<std::string>& names,
                     std::vector<int>& states, const std::string& condition) {
  forEachRow(db.fetchFromDatabase(table(tableName), {"ItemName", "Status"}, condition), [&](ov::sql::Statement& r) {
    names.push_back(r.getText(0));
    states.push_back(r.getInt(1));
  });
}

void forEachItemPrice(ConnectDBBase& db, const std::string& priceTable, const std::vector<std::string>& names,
                      const std::vector<int>& states,
                      const std::function<void(const std::string& name, int price, int state)>& found,
                      bool beyondLastRow) {
  // The shorter list sets the end, so a name without a state, or a state without a name, is passed
  // over.
  for (std::size_t i = 0; i < names.size() && i < states.size(); ++i) {
    const std::string& name = names[i];
    int state = states[i];
    bool priced = false;
    // The callback runs inside the row loop, while the statement is still open, and once per
    // matching row: two rows with the same name and state are both reported.
    forEachRow(db.fetch2FromDatabase(table(priceTable), {"Price"}, is("ItemName", name), is("Status", state)),
               [&](ov::sql::Statement& r) {
                 found(name, r.getInt(0), state);
                 priced = true;
               });
    if (priced || !beyondLastRow) continue;
    // A state beyond the price rows (the fish pond runs one ahead of its state) keeps the price
    // of its highest row below: a step never lowers a price.
    int best = -1, price = 0;
    // No row order is asked for, so the highest state is searched for by hand. With rows 1 at 100,
    // 3 at 400 and 2 at 250, state 4 ends with best 3 and price 400. Starting best at -1 lets a
    // row with state 0 count.
    forEachRow(db.fetch2FromDatabase(table(priceTable), {"Price", "Status"}, is("ItemName", name),
                                     "Status<" + std::to_string(state)),
               [&](ov::sql::Statement& r) {
                 // The comparison is strict, so of two rows with the same state the first one read
                 // keeps its price.
                 if (r.getInt(1) > best) {
                   best = r.getInt(1);
                   price = r.getInt(0);
                 }
               });
    // If best is still -1 no lower row was found, and the item gets no callback at all rather than
    // a price of 0. The state handed on is the one asked for, not the lower one that gave the
    // price.
    if (best >= 0) found(name, price, state);
  }
}

// The pair is coins first, gems second. A missing row gives the same 0 and 0 as a row that costs
// nothing, so the result does not show which it was.
std::pair<int, int> upgradeCost(ConnectDBBase& db, const std::string& item, int state, const std::string& costTable) {
  std::pair<int, int> cost{0, 0};
  forEachRow(db.fetch2FromDatabase(table(costTable), {"Coins", "Gems"}, is("ItemName", item),
                                   is("Status", state)),
             [&](ov::sql::Statement& r) { cost = {r.getInt(0), r.getInt(1)}; });
  return cost;
}

namespace {
// Takes pointers so that the strings are not copied into the list; they must not be null and need
// to live only for the call.
bool plainNames(std::initializer_list<const std::string*> names) {
  for (const std::string* n : names)
    if (!isPlainName(*n)) return false;
  return true;
}
// Used only for messages, so it accepts names that have just failed the test.
std::string namesText(const std::string& tableName, const std::string& column, const std::string& keyColumn) {
  return ov::cat(tableName, ".", column, " by ", keyColumn);
}
}  // namespace

int currentStatusOfItem(ConnectDBBase& db, const std::string& tableName, const std::string& column,
                        const std::string& keyColumn, const std::string& key) {
  // The names become part of the statement text as they are, because table() only puts quotes
  // around them and escapes nothing. The key needs no such test: the text form of is() quotes it
  // as a literal.
  if (!isPlainName(tableName) || !isPlainName(column) || !isPlainName(keyColumn))
    throw ov::sql::Error(ov::cat("not a plain table or column name: ", tableName, ".", column, " by ", keyColumn));
  // A stored 0 and a missing row give the same answer.
  int value = 0;
  forEachRow(db.fetchFromDatabase(table(tableName), {column}, is(keyColumn, key)),
             [&](ov::sql::Statement& r) { value = r.getInt(0); });
  return value;
}

int setStatusOfItem(ConnectDBBase& db, const std::string& tableName, const std::string& column,
                    const std::string& keyColumn, const std::string& key, int value) {
  if (!isPlainName(tableName) || !isPlainName(column) || !isPlainName(keyColumn)) {
    ov::Debug::logError(ov::cat("Refused a write to a table or column that is not a plain name: ", tableName, ".",
                                column, " by ", keyColumn));
    return 0;
  }
  // The same helper serves two roles here: the first is() is the SET assignment, the second the
  // WHERE condition. The value is an int and goes in bare, while the key goes in as a quoted
  // literal.
  return db.updateFieldstoDatabse(table(tableName), {is(column, value)}, is(keyColumn, key));
}

int setStatusOfPlot(ConnectDBBase& db, const std::string& tableName, const std::string& column,
                    const std::string& keyColumn1, const std::string& key1, const std::string& keyColumn2, int key2,
                    int value) {
  // All four names are tested, both key columns included, since each of them goes into the text
  // unquoted or unescaped.
  if (!plainNames({&tableName, &column, &keyColumn1, &keyColumn2})) {
    ov::Debug::logError("Refused a write to a table or column that is not a plain name: " +
                        namesText(tableName, column, keyColumn1 + "," + keyColumn2));
    return 0;
  }
  return db.update2FieldstoDatabse(table(tableName), {is(column, value)}, is(keyColumn1, key1), is(keyColumn2, key2));
}

int statusOfPlot(ConnectDBBase& db, const std::string& tableName, const std::string& column,
                 const std::string& keyColumn1, const std::string& key1, const std::string& keyColumn2, int key2) {
  if (!plainNames({&tableName, &column, &keyColumn1, &keyColumn2}))
    throw ov::sql::Error("not a plain table or column name: " + namesText(tableName, column, keyColumn1 + "," + keyColumn2));
  int value = 0;
  // The second key is written in quotes here, but as a bare number in setStatusOfPlot: for key 2
  // the read compares with '2' and the write with 2.
  forEachRow(db.fetch2FromDatabase(table(tableName), {column}, is(keyColumn1, key1), sqltext::isQuoted(keyColumn2, key2)),
             [&](ov::sql::Statement& r) { value = r.getInt(0); });
  return value;
}

}  // namespace orchava::shopdb
