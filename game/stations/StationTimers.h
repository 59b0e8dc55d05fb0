#pragma once
// The countdown a station runs while it makes something: `units` to go, dropping by a rate a
// second of game time, so it stands while the game is paused. A routine ticks it once a frame:
//
//   for (Countdown c(10);; c.tick(2)) {
//     show(c.done() / 10);
//     if (c.over()) break;
//     co_await ov::nextFrame();
//   }
//
// (It is a value in the routine's frame rather than a routine of its own: routines awaited with
// callbacks as arguments run into the compiler's coroutine faults.)
namespace orchava {

class Countdown {
 public:
  explicit Countdown(float units) : units_(units), remaining_(units) {}
  // The units gone, 0 to all of them.
  float done() const { return remaining_ > 0 ? units_ - remaining_ : units_; }
  bool over() const { return remaining_ <= 0; }
  // One frame at `rate` units a second of game time.
  void tick(float rate);

 private:
  float units_, remaining_;
};

}  // namespace orchava
