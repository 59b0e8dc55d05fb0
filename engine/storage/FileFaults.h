#pragma once
// A seam at the file layer for tests: makes the writes under one folder fail as a full disk, a
// read-only folder or a failing device would, through SQLite (a VFS over the default one) and
// through the whole-file helpers alike, so the game's answer to each can be checked without a
// real full or read-only disk. Nothing is armed in the game: every call goes straight through.
#include <string>

namespace ov::faults {

// Unreadable: the file (or every file under the folder) refuses to open, as one whose
// permissions were taken away does.
enum class Kind { None, DiskFull, ReadOnly, IoError, Unreadable };

// Every write under folder fails as kind would, from now on (None: disarmed).
void arm(Kind kind, const std::string& folder);
void disarm();

// The errno a write to path meets under the armed fault (ENOSPC, EROFS, EIO), 0 when none.
int writeError(const std::string& path);
// The errno an open of path for reading meets (EACCES), 0 when none.
int readError(const std::string& path);
// The errno a rename of path meets (a full disk still renames), 0 when none.
int renameError(const std::string& path);

// How many times SQLite has synced a file (its log, the file, their folder) on the calling
// thread so far: a frame's work should leave the syncs to a worker.
long long syncsOnThisThread();

// Puts the seam's SQLite VFS in front of the default one (once; Database does it before its
// first open).
void install();

// Arms and disarms for a scope.
struct Scope {
  Scope(Kind kind, const std::string& folder) { arm(kind, folder); }
  ~Scope() { disarm(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace ov::faults
