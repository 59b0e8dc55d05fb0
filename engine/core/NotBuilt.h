#pragma once
// A feature the game does not have yet. The named null implementation standing for it holds one
// NotBuilt as a static and says so at each call: the first says "<feature> is not built" in the
// warning log, the rest are quiet. Every NotBuilt of the program is listed by featuresNotBuilt
// (the program's --list-missing), whether its null has been asked or not.
#include <string>
#include <vector>

namespace ov {

class NotBuilt {
 public:
  explicit NotBuilt(const char* feature);
  NotBuilt(const NotBuilt&) = delete;
  NotBuilt& operator=(const NotBuilt&) = delete;
  ~NotBuilt();

  // Logs the line the first time in a run.
  void say() const;
  const char* feature() const { return feature_; }
  bool said() const { return said_; }

 private:
  const char* feature_;
  mutable bool said_ = false;
};

// The features of every NotBuilt in the program, sorted, each once.
std::vector<std::string> featuresNotBuilt();

}  // namespace ov
