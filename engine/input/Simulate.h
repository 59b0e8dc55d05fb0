#pragma once
// Driving the pointer from tests and replays. These route at once (not through the frame
// queue): the handlers run before the call returns. The per-frame queries of Input (button
// down/up, touches) show the action in the next frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace ov::input {

// Screen point of an object: the centre of its widget rect, else of its collider (through the
// cameras that see it), else of its sprite. False when it has none or is not on screen.
bool screenPointOf(const GameObject* go, Vec2& out);
// Press and release at the object's point. False (and nothing sent) when it has no point.
bool tap(const GameObject* go);
// The object by path from a root ("HomeCanvas/PlayButton") or by name; false when missing.
bool tapPath(const std::string& path);
void tapAt(Vec2 screen);
void press(Vec2 screen);
void moveTo(Vec2 screen);
void release(Vec2 screen);
// Press at the first point, move through the others, release at the last.
void dragAlong(const std::vector<Vec2>& points);
// Escape and other keys: seen by getKeyDown in the next frame.
void key(KeyCode k);
// Finds an object by path from a root or by name, active objects only.
GameObject* findPath(const std::string& path);

}  // namespace ov::input
