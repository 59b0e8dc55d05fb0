#pragma once
#include <cstdint>

namespace ov {

// Frame time as the game sees it. Written by the engine once per frame.
struct Time {
  static float deltaTime;          // scaled by timeScale
  static float unscaledDeltaTime;  // real frame length
  static float timeScale;
  static double time;              // scaled time since start
  static double unscaledTime;      // unscaled time since start
  static float realDeltaTime;      // wall time of the last frame, never cut
  static double realTime;          // wall time since start, the sum of realDeltaTime
  static double fixedTime;         // time of the last fixed step
  static float fixedDeltaTime;     // 0.02 s
  static float maximumDeltaTime;   // a longer real frame is cut to this
  static std::int64_t frameCount;
  static bool inFixedStep;
  static void reset();
};

}  // namespace ov
