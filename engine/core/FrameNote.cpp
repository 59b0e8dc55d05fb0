/*
 * Joins the words added while notes are enabled into one comma-separated string, which is emptied
 * by taking it or by switching off.
 */
#include "engine/core/FrameNote.h"

namespace ov {

bool FrameNote::enabled_ = false;
std::string FrameNote::notes_;

void FrameNote::add(const std::string& what) {
  if (!enabled_) return;
  if (!notes_.empty()) notes_ += ',';
  notes_ += what;
}

std::string FrameNote::take() {
  std::string n;
  n.swap(notes_);
  return n;
}

void FrameNote::setEnabled(bool on) {
  enabled_ = on;
  if (!on) notes_.clear();
}

}  // namespace ov
