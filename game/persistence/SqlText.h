#pragma once
// The statement texts of the shop databases. Callers pass the table name already in single
// quotes ("'LevelTable'") and complete column and condition fragments ("LevelNo=3"); the
// pieces are joined exactly as below, with no other blanks, so "SELECT * FROM'LevelTable'"
// is what SQLite receives.
#include <string>
#include <vector>

namespace orchava::sqltext {

std::string join(const std::vector<std::string>& parts);

// An empty column list selects every column; an empty condition means none.
std::string select(const std::string& table, const std::vector<std::string>& columns,
                   const std::string& condition = "");
std::string select2(const std::string& table, const std::vector<std::string>& columns,
                    const std::string& condition1, const std::string& condition2);
std::string update(const std::string& table, const std::vector<std::string>& assignments);
std::string update(const std::string& table, const std::vector<std::string>& assignments,
                   const std::string& condition);
std::string update(const std::string& table, const std::vector<std::string>& assignments,
                   const std::string& condition1, const std::string& condition2);
// The table is passed bare here ("LevelTable").
std::string addColumn(const std::string& table, const std::string& column);

// Fragment helpers. A text value always goes through SQLite's literal quoting, so no text (a
// date in the device's own format, say) can end the literal early; for the game's own codes
// the result is the plain 'Code'.
std::string text(const std::string& value);
std::string is(const std::string& column, const std::string& textValue);  // Column='value'
std::string is(const std::string& column, int value);                     // Column=3
// Digits in quotes (Levels='4'); integer affinity stores and compares them as numbers.
std::string isQuoted(const std::string& column, int value);               // Column='3'
// A table name in single quotes, as the builders expect it.
std::string table(const std::string& bareName);

}  // namespace orchava::sqltext
