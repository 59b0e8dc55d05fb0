#pragma once
// SDL sets its subsystems up with counts and state of its own that two threads must not change
// at once. Whoever starts or stops a subsystem (the window's own thread, the sound device on the
// frame loop's) holds this meanwhile.
#include <mutex>

namespace ov {

std::mutex& sdlSubsystemLock();

}  // namespace ov
