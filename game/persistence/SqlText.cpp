/*
 * Builds SQL text by joining strings; nothing here runs a statement or checks one. The small
 * helpers make fragments, the builders put them together, and the longer update forms extend the
 * shorter ones. Only text() escapes what it is given, so names and ready-made conditions must
 * already be correct when they arrive.
 */
#include "game/persistence/SqlText.h"

#include "engine/storage/Sqlite.h"

namespace orchava::sqltext {

std::string join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += ",";
    out += parts[i];
  }
  return out;
}

// FROM is followed by no blank, which works because the table's opening quote ends the keyword. A
// bare name would run into it as FROMLevelTable.
static std::string selectHead(const std::string& table, const std::vector<std::string>& columns) {
  return (columns.empty() ? std::string("SELECT *") : "SELECT " + join(columns)) + " FROM" + table;
}

std::string select(const std::string& table, const std::vector<std::string>& columns,
                   const std::string& condition) {
  std::string s = selectHead(table, columns);
  if (!condition.empty()) s += "WHERE " + condition;
  return s;
}

// Needs at least one column: unlike selectHead it has no star for an empty list.
std::string select2(const std::string& table, const std::vector<std::string>& columns,
                    const std::string& condition1, const std::string& condition2) {
  return "SELECT " + join(columns) + " FROM" + table + "WHERE " + condition1 + " AND " + condition2;
}

std::string update(const std::string& table, const std::vector<std::string>& assignments) {
  return "UPDATE" + table + " SET " + join(assignments);
}

std::string update(const std::string& table, const std::vector<std::string>& assignments,
                   const std::string& condition) {
  return update(table, assignments) + " WHERE " + condition;
}

// The conditions are joined without brackets, and AND binds tighter than OR, so each one should be
// a single comparison.
std::string update(const std::string& table, const std::vector<std::string>& assignments,
                   const std::string& condition1, const std::string& condition2) {
  return update(table, assignments, condition1) + " AND " + condition2;
}

// The blanks around the table are needed here because a bare name has no quotes to separate it
// from the keywords.
std::string addColumn(const std::string& table, const std::string& column) {
  return "ALTER TABLE " + table + " ADD " + column;
}

std::string text(const std::string& value) { return ov::sql::quote(value); }

std::string is(const std::string& column, const std::string& textValue) {
  return column + "=" + text(textValue);
}

std::string is(const std::string& column, int value) { return column + "=" + std::to_string(value); }

std::string isQuoted(const std::string& column, int value) {
  return column + "='" + std::to_string(value) + "'";
}

std::string table(const std::string& bareName) { return "'" + bareName + "'"; }

}  // namespace orchava::sqltext
