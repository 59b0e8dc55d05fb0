#pragma once
// Words a frame leaves in the program's per-frame timing report (--frame-times), so a measured
// moment (a level's end) can be found among the frames. Main thread only; nothing is kept while
// no report is written.
#include <string>

namespace ov {

class FrameNote {
 public:
  static void add(const std::string& what);
  // The notes of the frame so far, cleared (the report takes them at the frame's end).
  static std::string take();
  static void setEnabled(bool on);

 private:
  static bool enabled_;
  static std::string notes_;
};

}  // namespace ov
