#pragma once
// Hooks the engine layers that run once a frame (input, animators and particles, drawing) into
// an engine. The program and the test fixture call it once per engine.
namespace ov {
class Engine;
void installLayers(Engine& e);
}  // namespace ov
