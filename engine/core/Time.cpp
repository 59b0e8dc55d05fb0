/*
 * Gives the engine's clock values their storage and starting values. reset() puts each of them
 * back to the same values, so a changed default has to be entered in both places.
 */
#include "engine/core/Time.h"

namespace ov {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::timeScale = 1;
double Time::time = 0;
double Time::unscaledTime = 0;
float Time::realDeltaTime = 0;
double Time::realTime = 0;
double Time::fixedTime = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
std::int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;
void Time::reset() {
  deltaTime = unscaledDeltaTime = 0;
  timeScale = 1;
  time = unscaledTime = fixedTime = 0;
  realDeltaTime = 0;
  realTime = 0;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  frameCount = 0;
  inFixedStep = false;
}

}  // namespace ov
