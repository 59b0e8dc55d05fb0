#include "engine/app/Layers.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace ov {

// Animators, particles and drawing hook themselves in when their first object or renderer
// appears; input is hooked at once so that window events are routed from the first frame.
void installLayers(Engine& e) { Input::install(e); }

}  // namespace ov
