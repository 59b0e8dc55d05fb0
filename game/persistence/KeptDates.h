#pragma once
// Dates kept as text in the preferences and read against the clock. A clock moved back past the
// time a date was written leaves a due date far ahead, or a "last done" stamp in the future, and
// would lock what waits on it until the clock caught up: a kept date later than the latest it can
// honestly be (now + its interval for a due date, now for a stamp) comes back to that latest and
// is written so.
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace orchava {

// The date under `key` in `pattern`, no later than `latest`; nothing when the key is missing or
// its text does not read (each caller keeps its own fallback).
std::optional<ov::DateTime> readKeptDate(const char* key, const std::string& pattern, ov::DateTime latest);

}  // namespace orchava
