#pragma once
// Hooks the engine layers that run once a frame (input, animators and particles, drawing) into
// an engine. Each layer also hooks itself in on first use, so tests need not call this.
namespace ov {
class Engine;
void installLayers(Engine& e);
}  // namespace ov
