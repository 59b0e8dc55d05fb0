/*
 * Holds the expected figures as tables and one function that checks a list of order rows against
 * them. The tables are function-local statics, built on the first call and returned by reference.
 * The check first walks all rows to group them by level and count codes, then compares each level
 * with its table entry, and last compares the sums over all levels. Rows must arrive in ascending
 * order, because customer numbers are compared in sequence. A failed ASSERT returns from the
 * checking function alone, so a calling test goes on after it.
 */
#pragma once
// The figures every Veg order list of levels 13 to 40 must meet, checked over a list of rows
// (the shipped text, or the rows read back from a rewritten database).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/migration/Rows130.h"

namespace ordertest {

// Filled by position in the table below, so the order of the fields must not change without
// reordering each entry.
struct LevelFigures {
  // Level 31 has 20 rows but customer numbers up to 21, because 15 is left out.
  int level, rows, highestCustomer, skipped;  // skipped: a customer number left out, or 0
  // These depend on each other: one + two + three equals rows, and entries is one + 2*two +
  // 3*three. Level 13: 3 + 8 + 1 = 12 rows and 3 + 16 + 3 = 22 entries.
  int one, two, three, entries;
  const char* juice;
  int juiceCount;
};

// Per level: rows, customer numbers, orders of 1/2/3 items, entries, the juice ordered.
inline const std::vector<LevelFigures>& levelFigures() {
  // Levels must stay ascending, since the check takes the first level that orders a code from this
  // order. Changing an entry also changes the overall sums tested at the end.
  static const std::vector<LevelFigures> t = {
      {13, 12, 12, 0, 3, 8, 1, 22, "CaJuice", 3},   {14, 12, 12, 0, 2, 8, 2, 24, "CaJuice", 5},
      {15, 13, 13, 0, 1, 10, 2, 27, "TJuice", 2},   {16, 13, 13, 0, 1, 9, 3, 28, "CuJuice", 3},
      {17, 14, 14, 0, 2, 10, 2, 28, "CaJuice", 2},  {18, 14, 14, 0, 1, 11, 2, 29, "TJuice", 4},
      {19, 15, 15, 0, 1, 12, 2, 31, "CaJuice", 3},  {20, 15, 15, 0, 0, 12, 3, 33, "TJuice", 3},
      {21, 16, 16, 0, 1, 12, 3, 34, "CaJuice", 4},  {22, 16, 16, 0, 1, 11, 4, 35, "CuJuice", 4},
      {23, 17, 17, 0, 2, 11, 4, 36, "TJuice", 4},   {24, 17, 17, 0, 2, 11, 4, 36, "TJuice", 5},
      {25, 18, 18, 0, 1, 13, 4, 39, "CuJuice", 5},  {26, 18, 18, 0, 2, 11, 5, 39, "CaJuice", 4},
      {27, 19, 19, 0, 3, 11, 5, 40, "CuJuice", 4},  {28, 19, 19, 0, 2, 13, 4, 40, "CaJuice", 4},
      {29, 20, 20, 0, 2, 14, 4, 42, "CaJuice", 4},  {30, 20, 20, 0, 2, 13, 5, 43, "CuJuice", 4},
      {31, 20, 21, 15, 3, 12, 5, 42, "CaJuice", 4}, {32, 21, 21, 0, 0, 17, 4, 46, "TJuice", 5},
      {33, 22, 22, 0, 3, 13, 6, 47, "CaJuice", 4},  {34, 22, 22, 0, 3, 14, 5, 46, "CuJuice", 6},
      {35, 23, 23, 0, 6, 9, 8, 48, "CaJuice", 5},   {36, 23, 23, 0, 5, 10, 8, 49, "TJuice", 5},
      {37, 23, 24, 23, 4, 13, 6, 48, "CuJuice", 7}, {38, 24, 24, 0, 5, 12, 7, 50, "CuJuice", 6},
      {39, 25, 25, 0, 5, 13, 7, 52, "CaJuice", 6},  {40, 25, 25, 0, 3, 15, 7, 54, "TJuice", 6},
  };
  return t;
}

// Entries of each code over the whole list, "N" included.
inline const std::map<std::string, int>& codeTotals() {
  // The counts other than "N" add up to 1088, and with 460 "N" cells that makes 1548, which is 516
  // rows of three products.
  static const std::map<std::string, int> t = {
      {"Tomato", 164}, {"Carrot", 141}, {"FFries", 135}, {"Cucumber", 133}, {"PopCorn", 122},
      {"Potato", 76},  {"Corn", 74},    {"Brinjal", 68}, {"CBowl", 54},     {"CaJuice", 48},
      {"CuJuice", 39}, {"TJuice", 34},  {"N", 460},
  };
  return t;
}

// Levels 13 and 40 in full, customer by customer ("N" left out).
inline const std::map<int, std::vector<std::vector<std::string>>>& fixedLevels() {
  // The position in the inner list is the customer number minus one, which works because neither
  // level skips a number. Items stand in product column order, and repeats count, as with customer
  // 3 of level 13.
  static const std::map<int, std::vector<std::vector<std::string>>> t = {
      {13,
       {{"CaJuice"}, {"PopCorn", "Corn"}, {"Tomato", "Tomato"}, {"FFries", "CBowl"}, {"Potato", "Tomato", "Carrot"},
        {"Corn"}, {"FFries", "CaJuice"}, {"PopCorn", "FFries"}, {"FFries", "Carrot"}, {"Tomato", "FFries"},
        {"CaJuice", "Carrot"}, {"CBowl"}}},
      {40,
       {{"FFries", "Cucumber"}, {"TJuice", "Cucumber"}, {"FFries", "Carrot"}, {"Cucumber", "Carrot"},
        {"TJuice", "Tomato"}, {"PopCorn", "Cucumber", "Potato"}, {"Cucumber"}, {"Carrot", "Corn", "Brinjal"},
        {"Carrot", "Carrot"}, {"FFries", "Brinjal", "CBowl"}, {"PopCorn", "Brinjal"}, {"Cucumber", "Carrot"},
        {"FFries"}, {"PopCorn"}, {"Carrot", "Tomato"}, {"FFries", "Cucumber"}, {"PopCorn", "TJuice", "CBowl"},
        {"Carrot", "Cucumber"}, {"Cucumber", "Potato", "Tomato"}, {"FFries", "Carrot"},
        {"PopCorn", "Corn", "Potato"}, {"TJuice", "Brinjal"}, {"PopCorn", "TJuice"}, {"Carrot", "Corn"},
        {"TJuice", "Tomato", "CBowl"}}},
  };
  return t;
}

// Keeps column order and duplicates. An "N" between two items would vanish here, so the check
// tests for such gaps separately.
inline std::vector<std::string> entriesOf(const orchava::migration::OrderRow& r) {
  std::vector<std::string> out;
  for (const auto* p : {&r.product1, &r.product2, &r.product3})
    if (*p != "N") out.push_back(*p);
  return out;
}

inline bool isJuice(const std::string& c) { return c == "TJuice" || c == "CaJuice" || c == "CuJuice"; }

// Checks `rows` (levels ascending, customers ascending) against every figure of the order list.
inline void expectOrderFigures(const std::vector<orchava::migration::OrderRow>& rows) {
  // 516 is the sum of the rows column of the level table.
  ASSERT_EQ(rows.size(), 516u);
  // The pointers refer into `rows`, which must stay unchanged while they are used.
  std::map<int, std::vector<const orchava::migration::OrderRow*>> byLevel;
  std::map<std::string, int> totals;
  int one = 0, two = 0, three = 0, entries = 0;
  for (const auto& r : rows) {
    byLevel[r.levelNo].push_back(&r);
    for (const auto* p : {&r.product1, &r.product2, &r.product3}) ++totals[*p];
    EXPECT_NE(r.product1, "N") << "level " << r.levelNo << " customer " << r.customerNo << " orders nothing";
    EXPECT_FALSE(r.product2 == "N" && r.product3 != "N")
        << "level " << r.levelNo << " customer " << r.customerNo << ": an item after \"N\"";
  }
  // Must run before the loop, where byLevel[f.level] would add an empty list for an absent level.
  // Together with the row count per level it also rules out a level outside the table.
  ASSERT_EQ(byLevel.size(), 28u);
  std::map<std::string, int> firstLevel;
  for (const auto& f : levelFigures()) {
    SCOPED_TRACE("level " + std::to_string(f.level));
    const auto& lv = byLevel[f.level];
    ASSERT_EQ(int(lv.size()), f.rows);
    // c is the customer number expected next; sizes is indexed by the number of items in an order.
    int c = 1, sizes[4] = {0, 0, 0, 0}, n = 0;
    std::map<std::string, int> juices;
    for (const auto* r : lv) {
      // Level 31: after customer 14, c is 15 and moves to 16, so the 15th row must be customer 16.
      // A skipped value of 0 never matches, as c starts at 1.
      if (c == f.skipped) ++c;
      EXPECT_EQ(r->customerNo, c++);
      auto e = entriesOf(*r);
      ++sizes[e.size()];
      n += int(e.size());
      for (const auto& code : e) {
        if (isJuice(code)) ++juices[code];
        if (!firstLevel.count(code)) firstLevel[code] = f.level;
      }
    }
    EXPECT_EQ(c - 1, f.highestCustomer);
    // Two levels share each customer count through integer division: level 40 gives 12 + 27 / 2 =
    // 25.
    EXPECT_EQ(f.highestCustomer, 12 + (f.level - 13) / 2);
    EXPECT_EQ(sizes[1], f.one);
    EXPECT_EQ(sizes[2], f.two);
    EXPECT_EQ(sizes[3], f.three);
    EXPECT_EQ(n, f.entries);
    // Comparing whole maps also fails when a second kind of juice appears, since it would add a
    // key.
    EXPECT_EQ(juices, (std::map<std::string, int>{{f.juice, f.juiceCount}})) << "one kind of juice per level";
    one += sizes[1];
    two += sizes[2];
    three += sizes[3];
    entries += n;
    auto fixed = fixedLevels().find(f.level);
    if (fixed != fixedLevels().end()) {
      ASSERT_EQ(fixed->second.size(), lv.size());
      for (size_t i = 0; i < lv.size(); ++i) EXPECT_EQ(entriesOf(*lv[i]), fixed->second[i]) << "customer " << i + 1;
    }
  }
  // 66 + 328 + 122 = 516 orders, and 66 + 656 + 366 = 1088 entries.
  EXPECT_EQ(one, 66);
  EXPECT_EQ(two, 328);
  EXPECT_EQ(three, 122);
  EXPECT_EQ(entries, 1088);
  EXPECT_EQ(totals, codeTotals());
  // A code that was never ordered reads as 0 here and so fails.
  EXPECT_EQ(firstLevel["Cucumber"], 15);
  EXPECT_EQ(firstLevel["Brinjal"], 18);
  EXPECT_EQ(firstLevel["TJuice"], 15);
  EXPECT_EQ(firstLevel["CuJuice"], 16);
  for (const char* code : {"Tomato", "Potato", "Carrot", "Corn", "FFries", "PopCorn", "CBowl", "CaJuice"})
    EXPECT_EQ(firstLevel[code], 13) << code;
}

}  // namespace ordertest
