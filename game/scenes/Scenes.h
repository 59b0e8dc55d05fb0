#pragma once
#include "engine/core/Object.h"

namespace orchava::scenes {

// One builder per scene; each lays out the scene's objects and wires their components.
void buildHome(ov::Scene& scene);
void buildVeg(ov::Scene& scene);

}  // namespace orchava::scenes
