/*
 * Subtracts rate times frame time; remaining_ may pass below zero, which done() and over() allow
 * for.
 */
#include "game/stations/StationTimers.h"

#include "engine/core/Time.h"

namespace orchava {

void Countdown::tick(float rate) { remaining_ -= rate * float(ov::Time::deltaTime); }

}  // namespace orchava
