#pragma once
#include <sstream>
#include <string>

namespace ov {

// The debug log can be switched off (the game does at start-up); warnings and errors
// always reach standard error.
class Debug {
 public:
  static bool enabled;
  static void log(const std::string& msg);
  static void logWarning(const std::string& msg);
  static void logError(const std::string& msg);
  // Test hook: counts of warnings and errors since start, so tests can assert on them.
  static int warningCount;
  static int errorCount;
  static std::string lastWarning;
  static std::string lastError;
};

// Small helper to build a message from pieces: ov::cat("a", 1, 2.5).
template <class... A>
std::string cat(const A&... a) {
  std::ostringstream s;
  (s << ... << a);
  return s.str();
}

}  // namespace ov
