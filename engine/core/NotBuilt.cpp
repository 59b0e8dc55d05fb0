#include "engine/core/NotBuilt.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ov {

namespace {

// Filled while static objects are made, so it is made at its first use.
std::vector<const NotBuilt*>& everyOne() {
  static std::vector<const NotBuilt*> all;
  return all;
}

}  // namespace

NotBuilt::NotBuilt(const char* feature) : feature_(feature) { everyOne().push_back(this); }

// One made for a while (a test's own) leaves the list with it.
NotBuilt::~NotBuilt() { std::erase(everyOne(), this); }

void NotBuilt::say() const {
  if (said_) return;
  said_ = true;
  Debug::logWarning(std::string(feature_) + " is not built");
}

std::vector<std::string> featuresNotBuilt() {
  std::vector<std::string> out;
  for (const NotBuilt* n : everyOne()) out.emplace_back(n->feature());
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace ov
