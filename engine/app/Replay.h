#pragma once
// Input events at frame numbers, one JSON object a line:
//   {"frame":30,"tap":"HomeCanvas/PlayButton"}   press at frame 30, release at 31, at the
//                                                 object's centre (widget or world collider)
//   {"frame":40,"tapAt":[960,540]}                the same at a screen point (design pixels)
//   {"frame":50,"drag":[[x,y],[x,y],...]}         press at the first point, one point a frame,
//                                                 release at the last point one frame later
//   {"frame":60,"key":"Escape"}                   key down in that frame, up in the next
//   {"frame":70,"focus":false}                    focus lost (true: regained)
//   {"frame":75,"homeButton":true}                the device's home button: the player
//                                                 activity's flag is set and focus is lost
//   {"frame":80,"quit":true}                      quit calls after that frame, then the end
// Frames count from 1 (the first step). Blank lines and lines starting with // are skipped.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace ov {

class Engine;

struct ReplayEvent {
  enum Kind { Tap, TapAt, Drag, Key, Focus, HomeButton, Quit };
  long frame = 0;
  Kind kind = Tap;
  std::string path;
  std::vector<Vec2> points;
  KeyCode key = KeyCode::Escape;
  bool flag = false;
  int line = 0;
};

class Replay {
 public:
  // The last frame a line may name: about nineteen days at 60 frames a second, far beyond any
  // session, and far from where frame arithmetic could overflow.
  static constexpr long kMaxFrame = 100'000'000;
  // False with a message naming the line on a malformed file.
  bool parse(const std::string& text, std::string* error = nullptr);
  bool load(const std::string& path, std::string* error = nullptr);
  const std::vector<ReplayEvent>& events() const { return events_; }
  // The last frame at which the replay still acts.
  long lastFrame() const;

  // Called before the step of frame `frame`: queues the pointer and key actions due.
  void before(long frame, Engine& e);
  // Called after that step; true when the replay asked to quit.
  bool after(long frame, Engine& e);
  // Steps the engine through `frames` frames with the replay (in-process use).
  void play(Engine& e, long frames, float dt = 1.0f / 60.0f);

 private:
  struct Pending { long frame; PointerAction action; Vec2 point; };
  std::vector<ReplayEvent> events_;
  std::multimap<long, Pending> pointer_;
  std::multimap<long, KeyCode> keyUps_;
};

}  // namespace ov
