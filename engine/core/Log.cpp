/*
 * Writes each message as one line to a standard stream; a warning or error first raises its count
 * and replaces the last text kept.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace ov {

bool Debug::enabled = true;
int Debug::warningCount = 0;
int Debug::errorCount = 0;
std::string Debug::lastWarning;
std::string Debug::lastError;

void Debug::log(const std::string& msg) {
  if (enabled) std::clog << msg << '\n';
}
void Debug::logWarning(const std::string& msg) {
  ++warningCount;
  lastWarning = msg;
  std::cerr << "warning: " << msg << '\n';
}
void Debug::logError(const std::string& msg) {
  ++errorCount;
  lastError = msg;
  std::cerr << "error: " << msg << '\n';
}

}  // namespace ov
