/*
 * Gives all callers one shared mutex, built on first call.
 */
#include "engine/core/SdlSetup.h"

namespace ov {

std::mutex& sdlSubsystemLock() {
  static std::mutex m;
  return m;
}

}  // namespace ov
