#pragma once
// Reads and writes that the Veg scene's database manager and the Veg home-screen view both
// make, written once. Every statement goes through the caller's connection component, so its
// text is exactly what that component's builders make of the pieces below.
//
// Reading convention: every matching row is stepped and a one-value read assigns on every row,
// so with several rows the last one wins; with none the caller's starting value stays. Reads
// let SQLite's errors through (ov::sql::Error); writes answer 1 (done) or 0 (failed).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Sqlite.h"

namespace orchava {

class ConnectDBBase;

namespace shopdb {

// Steps a reader to its end, handing each row to f; the reader is closed on return.
template <class F>
void forEachRow(ov::sql::Statement st, F&& f) {
  while (st.step()) f(st);
}

// Table and column names cannot be bound as values, so the generic operations take only plain
// names (letters, digits and underscores, not starting with a digit).
bool isPlainName(const std::string& name);

// SELECT Levels,Coins,Gems FROM'MainTable'
void fetchMainTable(ConnectDBBase& db, int& levels, int& coins, int& gems);
// SELECT Level FROM'CurrentTable'
void fetchCurrentLevel(ConnectDBBase& db, int& level);
// SELECT LevelTime,TargetCoins,NoOfCus FROM'LevelTable'WHERE LevelNo={level}
void fetchLevelDetails(ConnectDBBase& db, int level, int& time, int& target, int& customers);
// SELECT PatienceTime,NoOfProducts,Product1,Product2,Product3 FROM'OrderManagementTable'WHERE
// LevelNo={level}: each row's patience and product count appended, and its three codes in row
// order; then every "N" (no product) is taken out of the codes.
void fetchOrderRows(ConnectDBBase& db, int level, std::vector<int>& patience, std::vector<int>& counts,
                    std::vector<std::string>& codes);
// SELECT ItemName,Status FROM'{table}'{condition}: each row's name and state appended.
void fetchItemStates(ConnectDBBase& db, const std::string& tableName, std::vector<std::string>& names,
                     std::vector<int>& states, const std::string& condition = "");
// For each name and state in list order, SELECT Price FROM'{priceTable}'WHERE ItemName='{name}' AND
// Status={state}; each row found is handed to `found` (name, price, state). With `beyondLastRow`
// a state with no row takes the price of the highest state below it that has one.
void forEachItemPrice(ConnectDBBase& db, const std::string& priceTable, const std::vector<std::string>& names,
                      const std::vector<int>& states,
                      const std::function<void(const std::string& name, int price, int state)>& found,
                      bool beyondLastRow = false);
// SELECT Coins,Gems FROM'UpgradeItemsDetails'WHERE ItemName='{item}' AND Status={state} (the later
// shops keep their costs in 'ItemDetails'); 0 and 0 without a row.
std::pair<int, int> upgradeCost(ConnectDBBase& db, const std::string& item, int state,
                                const std::string& costTable = "UpgradeItemsDetails");
// SELECT {column} FROM'{table}'WHERE {keyColumn}='{key}'. Throws for a name that is not plain.
int currentStatusOfItem(ConnectDBBase& db, const std::string& table, const std::string& column,
                        const std::string& keyColumn, const std::string& key);
// UPDATE'{table}' SET {column}={value} WHERE {keyColumn}='{key}'. Refused (0) for a name that is
// not plain.
int setStatusOfItem(ConnectDBBase& db, const std::string& table, const std::string& column,
                    const std::string& keyColumn, const std::string& key, int value);
// UPDATE'{table}' SET {column}={value} WHERE {keyColumn1}='{key1}' AND {keyColumn2}={key2}: one plot
// of a later shop. Refused (0) for a name that is not plain.
int setStatusOfPlot(ConnectDBBase& db, const std::string& table, const std::string& column,
                    const std::string& keyColumn1, const std::string& key1, const std::string& keyColumn2, int key2,
                    int value);
// SELECT {column} FROM'{table}'WHERE {keyColumn1}='{key1}' AND {keyColumn2}='{key2}' (the number in
// quotes matches by the column's integer affinity); 0 without a row. Throws for a name that is not
// plain.
int statusOfPlot(ConnectDBBase& db, const std::string& table, const std::string& column,
                 const std::string& keyColumn1, const std::string& key1, const std::string& keyColumn2, int key2);

}  // namespace shopdb
}  // namespace orchava
