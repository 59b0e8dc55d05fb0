#pragma once
// A headless app over a fresh writable folder, with helpers to create connection components the
// way a scene does (flags set before the components wake) and to read the debug log.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/ConnectDB.h"
#include "support/TestApp.h"

namespace orchava::testing {

// Lines the debug log writes while it lives.
class LogCapture {
 public:
  LogCapture() : old_(std::clog.rdbuf(buf_.rdbuf())), wasEnabled_(ov::Debug::enabled) { ov::Debug::enabled = true; }
  ~LogCapture() {
    std::clog.rdbuf(old_);
    ov::Debug::enabled = wasEnabled_;
  }
  std::string text() const { return buf_.str(); }
  int count(const std::string& piece) const {
    int n = 0;
    std::string t = text();
    for (auto at = t.find(piece); at != std::string::npos; at = t.find(piece, at + piece.size())) ++n;
    return n;
  }

 private:
  std::ostringstream buf_;
  std::streambuf* old_;
  bool wasEnabled_;
};

class ConnectionTest : public ::testing::Test {
 protected:
  ConnectionTest() : app([](ov::Engine&) {}) {}
  ~ConnectionTest() override { ConnectDBBase::closeAllConnections(); }

  // Creates a connection component as a scene does: the flags are set before it wakes.
  template <class C, class F>
  C* make(F&& setFlags, const std::string& name = "Database") {
    app.engine().beginBatch();
    auto* go = ov::GameObject::create(name);
    C* c = go->addComponent<C>();
    setFlags(*c);
    app.engine().endBatch();
    return c;
  }
  ConnectDBTest* veg() {
    return make<ConnectDBTest>([](ConnectDBTest& c) { c.farmingShop = true; });
  }
  std::string writable(const std::string& name) const { return app.dataDir() + "/" + name; }

  ovtest::TestApp app;
};

// The reading convention of every caller: one value assigned on every row, so the last row
// wins and no row leaves the starting value.
inline int readInt(ov::sql::Statement reader, int start = 0) {
  int v = start;
  while (reader.step()) v = reader.getInt(0);
  return v;
}

}  // namespace orchava::testing
