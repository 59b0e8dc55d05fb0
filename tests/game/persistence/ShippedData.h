#pragma once
// The check over a shipped shop database: tables and columns, row counts, stored order, item
// codes valid for the shop and unlocked at the level that orders them, order counts. Written
// independently of the generator, from the shapes the game reads.
#include <string>
#include <vector>

#include "engine/storage/Sqlite.h"

namespace orchava::shipped {

// Problems found, one line each; empty when the file is sound. NewFlowerDB's orders are checked
// against the customer counts of FlowerDB, passed as flowerDB.
std::vector<std::string> check(const std::string& dbName, ov::sql::Database& db,
                               ov::sql::Database* flowerDB = nullptr);

// The first level whose customers may order a code in a shop's file ("FarmingDB" ... ;
// "NewFlowerDB" for the Flower orders, codes as the shop reads them), or 0 for a code the shop
// does not sell.
int firstOrderLevel(const std::string& dbName, const std::string& code);

// "Bokeh" at position 1 or later becomes "BO", as the Grain and Flower shops read their orders.
std::string asRead(const std::string& code);

}  // namespace orchava::shipped
