#pragma once
// The constant rows that data version 1.30 writes into the shop databases, as update
// statements independent of the connection that sends them.
#include <optional>
#include <string>
#include <vector>

namespace orchava::migration {

// One "column=value" fragment of an update: Price='3', or with `quoted` off LevelNo=1 (digits).
struct Field {
  std::string column;
  std::string value;
  bool quoted = true;
  std::string text() const;  // "Price='3'" or "LevelNo=1"
};

// One UPDATE on one table: assignments in order and one or two keys.
struct Update {
  std::string table;  // bare name; the connection's builders take it in single quotes
  std::vector<Field> set;
  std::vector<Field> keys;
  std::string quotedTable() const;
  std::vector<std::string> assignments() const;
  // The statement as SQLite receives it from the connection's builders.
  std::string text() const;
};

// One Veg order row of levels 13 to 40.
struct OrderRow {
  int levelNo = 0;
  int customerNo = 0;
  std::string product1, product2, product3;
};

// Veg "FarmingDB": upgrade costs (68), juice prices (12), machine times (16), in sending order.
std::vector<Update> vegPriceAndCostUpdates();
// Veg "FarmingDB": time, target and juice of levels 1 to 40.
std::vector<Update> vegLevelUpdates();
// The column the level rows need before they can be written.
inline constexpr const char* kLevelTable = "LevelTable";
inline constexpr const char* kJuiceTypeColumn = "JuiceType";

// Grain, Animal, Flower or Fruit ("GrainShop" ...): the ItemDetails rows; empty for other names.
std::vector<Update> laterShopItemUpdates(const std::string& shopName);

// The two-key update of one order row (keys LevelNo and CustomerNo), as the order step sends it.
Update orderUpdate(const OrderRow& row);

// The Veg order rows, read from the shipped text file (levels ascending, customers ascending
// within a level). Returns nothing, with `error` set, for a missing or damaged file: a row
// with a bad number, an unknown item code, or out of order.
std::optional<std::vector<OrderRow>> loadVegOrderRows(const std::string& path, std::string* error = nullptr);
// Where the shipped file is: the application data folder's "migration/VegOrders1.30.csv".
std::string vegOrderRowsPath();

// Veg item codes an order entry may hold, "N" included.
bool isVegOrderCode(const std::string& code);

}  // namespace orchava::migration
