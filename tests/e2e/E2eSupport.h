#pragma once
// What the end-to-end tests share: the built program run headless over a folder, its dump read
// back, objects of the dump found by path, and values read from the files it wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Sqlite.h"
#include "support/TestApp.h"

namespace e2e {

using nlohmann::json;

inline int runProgram(const std::string& args) {
  std::string cmd = std::string(ORCHAVA_PROGRAM) + " --headless " + args + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

inline json readJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in, nullptr, false);
}

// The first object of a dump at this path of names below a root ("GameOverCanvas/...").
inline const json* at(const json& dump, const std::string& path) {
  std::function<const json*(const json&, std::string)> walk = [&](const json& o, std::string rest) -> const json* {
    std::size_t slash = rest.find('/');
    std::string head = rest.substr(0, slash);
    if (o.value("name", "") != head) return nullptr;
    if (slash == std::string::npos) return &o;
    for (const json& c : o["children"])
      if (const json* f = walk(c, rest.substr(slash + 1))) return f;
    return nullptr;
  };
  for (const json& r : dump["roots"])
    if (const json* f = walk(r, path)) return f;
  return nullptr;
}

inline std::string plainText(const json& dump, const std::string& path) {
  const json* o = at(dump, path);
  return o ? o->value("plainText", std::string("<no text>")) : "<missing " + path + ">";
}

inline int intAt(const std::string& file, const std::string& sql) {
  ov::sql::Database db(file, false, true);
  auto st = db.prepare(sql);
  EXPECT_TRUE(st.step()) << sql;
  return st.getInt(0);
}

// A test that runs the program over fresh folders, removed at its end.
class FreshFolders : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ec;
    for (const std::string& d : dirs_) std::filesystem::remove_all(d, ec);
  }
  std::string freshDir() {
    dirs_.push_back(ovtest::makeTempDir("orchava-e2e"));
    return dirs_.back();
  }

 private:
  std::vector<std::string> dirs_;
};

}  // namespace e2e
