#pragma once
#include <string>

namespace ov {

// The two data folders: the read-only application data and the writable one.
struct Paths {
  // The engine's configured folders.
  static std::string appData();
  static std::string writable();
  // Default writable folder: $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>, else
  // <folder>-data in the working folder.
  static std::string defaultWritable(const std::string& folder);
  // Default application data: ORCHAVA_DATA_DIR, else "data" beside the program, else the build's.
  static std::string defaultAppData(const std::string& programPath);
  static std::string join(const std::string& a, const std::string& b);
  static bool exists(const std::string& p);
  // Whole-file helpers; writeFileAtomic writes a temporary file, syncs it to the disk and renames
  // it into place, so the file is either the old one or all of the new one after a crash.
  // Not durable: no syncs, for a copy that is made again, the same, whenever it is found missing
  // or damaged (a shipped file's first copy): after a crash it may be either.
  static bool readFile(const std::string& p, std::string& out);
  // Something that is no regular file at p (a folder, a link) would refuse every write of the
  // file for good: it is renamed to a free "<p>.damaged" or "<p>.damaged-<n>". False when it is
  // there and cannot be moved (why in *error); true otherwise, with the new name in *aside when
  // it moved.
  static bool setAsideIfNotFile(const std::string& p, std::string* aside = nullptr, std::string* error = nullptr);
  static bool writeFileAtomic(const std::string& p, const std::string& bytes, std::string* error = nullptr,
                              bool durable = true);
};

}  // namespace ov
