/*
 * Reads a stored date and, when it lies past the caller's limit, writes that limit back in its
 * place and returns it.
 */
#include "game/persistence/KeptDates.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace orchava {

std::optional<ov::DateTime> readKeptDate(const char* key, const std::string& pattern, ov::DateTime latest) {
  if (!ov::Prefs::hasKey(key)) return std::nullopt;
  const std::string kept = ov::Prefs::getString(key);
  std::optional<ov::DateTime> d = ov::DateTime::parse(kept, pattern);
  if (!d) return std::nullopt;
  // Compared as the text keeps it (whole seconds or whole days).
  const std::string text = latest.format(pattern);
  std::optional<ov::DateTime> bound = ov::DateTime::parse(text, pattern);
  // An equal date is kept. If the formatted limit does not parse, the stored date is returned
  // unchecked and nothing is written.
  if (!bound || *d <= *bound) return d;
  ov::Debug::logWarning(ov::cat("\"", key, "\" was ", kept, ", later than the clock allows (the clock went back): it is ",
                                text, " now"));
  ov::Prefs::setString(key, text);
  ov::Prefs::save();
  return bound;
}

}  // namespace orchava
