#pragma once
// What the juice machine's and the cake oven's taps share: the short window in which a second
// tap only closes it, and the one-time help the first tap puts away.
#include "engine/core/Object.h"
#include "engine/motion/Invoke.h"
#include "engine/storage/Prefs.h"

namespace orchava {

// Opens the tap window of `owner` for `seconds`; false when it is already open (the tap does
// nothing then).
inline bool openTapWindow(ov::Component* owner, bool& open, float seconds) {
  if (open) return false;
  open = true;
  ov::Invoke::after(owner, "checkMouseDoubleClick", seconds, [&open] { open = false; });
  return true;
}

// The first tap sets the preference `key` and hides the station's help.
inline void putHelpAway(const char* key, const ov::Ref<ov::GameObject>& help) {
  if (ov::Prefs::getInt(key) != 0) return;
  ov::Prefs::setInt(key, 1);
  ov::setShown(help, false);
}

}  // namespace orchava
