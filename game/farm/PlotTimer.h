#pragma once
// The wall-clock timer of a farm plot: a crop is ready at a target date (start + grow time), so
// it keeps growing while the player serves on the shop floor and while the scene is not loaded.
// Only a level pause moves the target, by the paused span. When the device clock goes back, so
// that more than the grow time remains, the plot grows its whole grow time again from now.
//
// Dates are stored in one fixed, culture-free text form; rows written by earlier versions in
// the full date-and-time pattern ("Thursday, January 1, 2026 12:00:30 PM") are still read.
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace orchava {

struct PlotTimer {
  ov::DateTime date;               // the moment the timer last (re)started
  ov::DateTime targetPrepareDate;  // the moment the crop is ready
  // The growth span measured when the timer last (re)started: the base of the half-grown test
  // and of the countdown bar's maximum.
  double totalSecondsRequiredToPrepare = 0;
  ov::DateTime gamePausedDate;
  bool isGamePaused = false;

  // Starts growing now for growSeconds.
  void start(ov::DateTime now, int growSeconds);
  // Takes a stored ready moment (a plot restored from its row) with its grow time.
  void restore(ov::DateTime now, ov::DateTime target, int growSeconds);
  // The clock-back rule: when more than growSeconds remain, restart the whole grow time from
  // now. Answers whether it restarted.
  bool clamp(ov::DateTime now, int growSeconds);
  // Seconds left until ready (negative once past).
  double remaining(ov::DateTime now) const { return targetPrepareDate.secondsSince(now); }
  // Half or less of the growth span is left.
  bool halfGrown(ov::DateTime now) const { return remaining(now) <= totalSecondsRequiredToPrepare / 2; }

  // A level pause freezes the plot at the level's pause date; the resume moves the target on
  // by the time since then. A resume without a pause changes nothing.
  void pause(ov::DateTime levelPauseDate);
  void resume(ov::DateTime now);
};

// The stored text of a farm date.
std::string plotDateText(ov::DateTime d);
// A stored farm date: the fixed form, or the full pattern of earlier versions; nothing for any
// other text (an empty or damaged field).
std::optional<ov::DateTime> readPlotDate(const std::string& text);

// The full date-and-time pattern earlier versions wrote.
inline constexpr const char* kLegacyPlotDatePattern = "dddd, MMMM d, yyyy h:mm:ss tt";

}  // namespace orchava
