/*
 * Turns replay text into events sorted by frame and feeds them to the engine's input as those
 * frames come up. Parsing fills the event list; ahead of a step, before() queues what starts in
 * that frame and stores the releases, drag moves and key-ups that follow under their own later
 * frame numbers. Once the step is done, after() deals with quitting. Callers pass the frame
 * numbers in turn without gaps, because follow-ups are looked up by exact frame and those of a
 * skipped frame would stay unsent, leaving a pointer or key held.
 */
#include "engine/app/Replay.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/Ads.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Simulate.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

bool keyByName(const std::string& n, KeyCode& k) {
  static const std::map<std::string, KeyCode> names = {
      {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Return", KeyCode::Return},
      {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Left", KeyCode::Left},
      {"Right", KeyCode::Right}, {"Up", KeyCode::Up}, {"Down", KeyCode::Down}, {"F1", KeyCode::F1},
      {"F2", KeyCode::F2}, {"F3", KeyCode::F3}, {"F4", KeyCode::F4}};
  auto it = names.find(n);
  if (it == names.end()) return false;
  k = it->second;
  return true;
}

bool readPoint(const nlohmann::json& j, Vec2& p) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  p = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

}  // namespace

// Starting over also drops follow-ups still waiting from an earlier replay, so an old release
// cannot land in the new one. The first malformed line ends the parse.
bool Replay::parse(const std::string& text, std::string* error) {
  events_.clear();
  pointer_.clear();
  keyUps_.clear();
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // Captures n by reference, so the message names the line being read. Emptying events_ keeps the
  // lines before a bad one from being played on their own.
  auto bad = [&](const std::string& why) {
    if (error) *error = cat("replay line ", n, ": ", why);
    events_.clear();
    return false;
  };
  while (std::getline(in, line)) {
    ++n;
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return bad("not a JSON object");
    const nlohmann::json* frame = j.contains("frame") ? &j["frame"] : nullptr;
    // Read unsigned first: a huge number read as signed would wrap round.
    if (!frame || !frame->is_number_integer() ||
        (frame->is_number_unsigned() ? frame->get<std::uint64_t>() < 1 : frame->get<std::int64_t>() < 1))
      return bad("\"frame\" must be a whole number from 1");
    if (frame->is_number_unsigned() ? frame->get<std::uint64_t>() > std::uint64_t(kMaxFrame)
                                    : frame->get<std::int64_t>() > kMaxFrame)
      return bad(cat("\"frame\" is beyond the last frame a replay may use (", kMaxFrame, ")"));
    ReplayEvent e;
    e.frame = long(frame->get<std::int64_t>());
    e.line = n;
    int actions = 0;
    for (auto& [k, v] : j.items()) {
      if (k == "frame") continue;
      ++actions;
      if (k == "tap") {
        if (!v.is_string() || v.get<std::string>().empty()) return bad("\"tap\" needs an object path");
        e.kind = ReplayEvent::Tap;
        e.path = v.get<std::string>();
      } else if (k == "tapAt") {
        Vec2 p;
        if (!readPoint(v, p)) return bad("\"tapAt\" needs [x, y]");
        e.kind = ReplayEvent::TapAt;
        e.points = {p};
      } else if (k == "drag") {
        if (!v.is_array() || v.empty()) return bad("\"drag\" needs a list of [x, y] points");
        e.kind = ReplayEvent::Drag;
        for (auto& pj : v) {
          Vec2 p;
          if (!readPoint(pj, p)) return bad("\"drag\" needs a list of [x, y] points");
          e.points.push_back(p);
        }
      } else if (k == "key") {
        if (!v.is_string() || !keyByName(v.get<std::string>(), e.key)) return bad("unknown key");
        e.kind = ReplayEvent::Key;
      } else if (k == "focus") {
        if (!v.is_boolean()) return bad("\"focus\" is true or false");
        e.kind = ReplayEvent::Focus;
        e.flag = v.get<bool>();
      } else if (k == "homeButton") {
        if (!v.is_boolean() || !v.get<bool>()) return bad("\"homeButton\" is true");
        e.kind = ReplayEvent::HomeButton;
      } else if (k == "quit") {
        if (!v.is_boolean()) return bad("\"quit\" is true or false");
        e.kind = ReplayEvent::Quit;
        e.flag = v.get<bool>();
      } else {
        return bad("unknown field \"" + k + "\"");
      }
    }
    if (actions != 1) return bad("one action a line (tap, tapAt, drag, key, focus, homeButton or quit)");
    // A quit of false is valid but does nothing. It has to be dropped here, since after() goes by
    // the kind and does not look at the flag.
    if (e.kind == ReplayEvent::Quit && !e.flag) continue;
    events_.push_back(e);
  }
  // Stable, so events of one frame keep the order of their lines, which is the order before()
  // queues them in.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
  return true;
}

// An unreadable file leaves the events already loaded as they were; a malformed one empties them
// through parse().
bool Replay::load(const std::string& path, std::string* error) {
  std::string text;
  if (!Paths::readFile(path, text)) {
    if (error) *error = "cannot read the replay file " + path;
    return false;
  }
  return parse(text, error);
}

// Counts the follow-ups too: a tap at 30 ends at 31, and a drag at 50 with three points ends at 53
// (press 50, moves 51 and 52, release 53). Without events the result is 0.
long Replay::lastFrame() const {
  long last = 0;
  for (auto& e : events_) {
    long end = e.frame;
    if (e.kind == ReplayEvent::Tap || e.kind == ReplayEvent::TapAt || e.kind == ReplayEvent::Key) end += 1;
    if (e.kind == ReplayEvent::Drag) end += long(std::max<std::size_t>(e.points.size(), 1));
    last = std::max(last, end);
  }
  return last;
}

void Replay::before(long frame, Engine& e) {
  // Follow-ups go first: with taps at frames 30 and 31, frame 31 gets the release of the first
  // before the press of the second.
  for (auto it = pointer_.lower_bound(frame); it != pointer_.end() && it->first == frame; ++it)
    Input::queuePointer(it->second.action, it->second.point);
  pointer_.erase(frame);
  for (auto it = keyUps_.lower_bound(frame); it != keyUps_.end() && it->first == frame; ++it)
    Input::queueKey(it->second, false);
  keyUps_.erase(frame);
  for (auto& ev : events_) {
    if (ev.frame != frame) continue;
    switch (ev.kind) {
      case ReplayEvent::Tap: {
        Vec2 p;
        // The path is resolved in the frame itself, so the object need not exist before then. If
        // it is not found, neither press nor release is queued and the replay goes on.
        GameObject* go = input::findPath(ev.path);
        if (!go || !input::screenPointOf(go, p)) {
          Debug::logWarning(cat("replay line ", ev.line, ": no object '", ev.path, "' on screen at frame ", frame));
          break;
        }
        Input::queuePointer(PointerAction::Down, p);
        pointer_.insert({frame + 1, {frame + 1, PointerAction::Up, p}});
        break;
      }
      case ReplayEvent::TapAt:
        Input::queuePointer(PointerAction::Down, ev.points[0]);
        pointer_.insert({frame + 1, {frame + 1, PointerAction::Up, ev.points[0]}});
        break;
      case ReplayEvent::Drag: {
        Input::queuePointer(PointerAction::Down, ev.points[0]);
        long n = long(ev.points.size());
        // With four points from frame 50, the moves fall on 51 to 53 and the release on 54, at the
        // last point again. A single point skips the loop and is released one frame later, like a
        // tap.
        for (long i = 1; i < n; ++i)
          pointer_.insert({frame + i, {frame + i, PointerAction::Move, ev.points[std::size_t(i)]}});
        pointer_.insert({frame + n, {frame + n, PointerAction::Up, ev.points.back()}});
        break;
      }
      case ReplayEvent::Key:
        Input::queueKey(ev.key, true);
        keyUps_.insert({frame + 1, ev.key});
        break;
      case ReplayEvent::Focus:
        e.applicationFocus(ev.flag);
        break;
      case ReplayEvent::HomeButton:
        // The device's home button: the player activity hears it, then the game loses focus.
        ads::PlayerActivity::pressHomeButton();
        e.applicationFocus(false);
        break;
      case ReplayEvent::Quit:
        // Left to after(), so that the frame's step still runs.
        break;
    }
  }
}

bool Replay::after(long frame, Engine& e) {
  for (auto& ev : events_)
    if (ev.frame == frame && ev.kind == ReplayEvent::Quit) {
      e.applicationQuit();
      return true;
    }
  return false;
}

// The frame number comes from Time::frameCount, so a second call carries on where the first
// stopped, and follow-ups still waiting then are sent.
void Replay::play(Engine& e, long frames, float dt) {
  for (long i = 0; i < frames; ++i) {
    long f = long(Time::frameCount) + 1;
    before(f, e);
    e.step(dt);
    if (after(f, e)) break;
  }
}

}  // namespace ov
