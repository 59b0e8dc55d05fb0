/*
 * Wraps SQLite's default VFS in one that can make file operations fail on demand, and answers the
 * same question as errno values for code that does its own file calls. One armed kind and folder
 * are shared by the whole process; arm replaces them under a mutex and kindFor matches a path
 * against them. install registers the wrapper as the default, so connections opened afterwards
 * pass through xOpen, which pairs each wrapper file with a real one. File calls then either return
 * a faked SQLite error or go on to the real file.
 */
#include "engine/storage/FileFaults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace ov::faults {

namespace {

std::atomic<bool> anyArmed{false};
std::mutex armedMutex;
Kind armedKind = Kind::None;
std::string armedFolder;

// The relaxed flag lets unarmed runs skip the mutex; kind and folder are then read together under
// the lock, so a path is never matched against half of a new setting. A match must end at a folder
// boundary: with "/a/save" armed, "/a/save" and "/a/save/x.db" match, while "/a/saves/x.db" does
// not. Reading path[n] is in bounds because the first n characters were just found equal.
Kind kindFor(const char* path) {
  if (!path || !anyArmed.load(std::memory_order_relaxed)) return Kind::None;
  std::lock_guard<std::mutex> lock(armedMutex);
  if (armedKind == Kind::None || armedFolder.empty()) return Kind::None;
  const std::size_t n = armedFolder.size();
  if (std::strncmp(path, armedFolder.c_str(), n) != 0) return Kind::None;
  return path[n] == '/' || path[n] == '\0' ? armedKind : Kind::None;
}

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs faultVfs;

// The head of the block SQLite allocates for each open file. base must stay first, since SQLite's
// sqlite3_file pointer is cast to this type, and real points just past this struct into the same
// block, so it is never freed separately.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
  std::string* path;  // owned; the watched name
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
Kind kindOf(sqlite3_file* f) { return kindFor(reinterpret_cast<FaultFile*>(f)->path->c_str()); }

// Runs only for files whose base.pMethods xOpen filled in, which is also when path was allocated.
int xClose(sqlite3_file* f) {
  auto* ff = reinterpret_cast<FaultFile*>(f);
  int rc = ff->real->pMethods ? ff->real->pMethods->xClose(ff->real) : SQLITE_OK;
  delete ff->path;
  ff->path = nullptr;
  return rc;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // The kind is looked up at each write, so arming also affects files that are already open.
  switch (kindOf(f)) {
    case Kind::DiskFull: return SQLITE_FULL;
    case Kind::IoError: return SQLITE_IOERR_WRITE;
    case Kind::ReadOnly: return SQLITE_READONLY;
    // An unreadable file never opens, so no write reaches it.
    case Kind::Unreadable:
    case Kind::None: break;
  }
  return real(f)->pMethods->xWrite(real(f), b, n, o);
}
// A full disk still truncates, because shrinking a file needs no new room.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  Kind k = kindOf(f);
  if (k == Kind::IoError) return SQLITE_IOERR_TRUNCATE;
  if (k == Kind::ReadOnly) return SQLITE_READONLY;
  return real(f)->pMethods->xTruncate(real(f), size);
}
// Counted per thread and never reset, so a caller measures a piece of work by the difference
// between two readings. Syncs that are made to fail count too.
thread_local long long syncs = 0;

int xSync(sqlite3_file* f, int flags) {
  ++syncs;
  if (kindOf(f) == Kind::IoError) return SQLITE_IOERR_FSYNC;
  return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
  // A disk with no room left cannot make or grow the shared-memory file a WAL-mode file needs.
  if (extend && kindOf(f) == Kind::DiskFull) return SQLITE_IOERR_SHMSIZE;
  return real(f)->pMethods->xShmMap(real(f), i, sz, extend, p);
}
int xShmLock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); }
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

const sqlite3_io_methods kMethods = {3,         xClose,          xRead,       xWrite,      xTruncate,
                                     xSync,     xFileSize,       xLock,       xUnlock,     xCheckReservedLock,
                                     xFileControl, xSectorSize,  xDeviceCharacteristics, xShmMap, xShmLock,
                                     xShmBarrier, xShmUnmap,     xFetch,      xUnfetch};

bool fileExists(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0;
}

// Opens the real file in the space behind the wrapper. pMethods is cleared first because SQLite
// calls xClose whenever it is set, even after a failed open; the early returns therefore leave
// nothing to close.
int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* ff = reinterpret_cast<FaultFile*>(f);
  ff->base.pMethods = nullptr;
  ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
  ff->path = nullptr;
  if (kindFor(name) == Kind::Unreadable) return SQLITE_CANTOPEN;
  bool readOnly = false;
  // A read-only folder: what exists opens for reading only, as the default VFS falls back to;
  // nothing new can be made.
  if (kindFor(name) == Kind::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
    if (!fileExists(name)) return SQLITE_CANTOPEN;
    // CREATE is valid only together with READWRITE, so both go. DELETEONCLOSE goes too, so that
    // closing a file opened for reading does not remove it.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) | SQLITE_OPEN_READONLY;
    readOnly = true;
  }
  int rc = realVfs->xOpen(realVfs, name, ff->real, flags, outFlags);
  // The methods are set whenever the real file has its own, whatever rc says, so that SQLite's
  // xClose reaches the real file. A temporary file has no name and gets an empty path, which
  // matches no armed folder.
  if (ff->real->pMethods) {
    ff->path = new std::string(name ? name : "");
    ff->base.pMethods = &kMethods;
  }
  // SQLite learns from outFlags that it got a read-only file although it asked for a writable one.
  if (rc == SQLITE_OK && readOnly && outFlags) *outFlags = (*outFlags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
  return rc;
}

// Deletes still work on a full disk, as they need no room.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  switch (kindFor(name)) {
    case Kind::ReadOnly: return SQLITE_IOERR_DELETE;
    case Kind::IoError: return SQLITE_IOERR_DELETE;
    default: return realVfs->xDelete(realVfs, name, syncDir);
  }
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  int rc = realVfs->xAccess(realVfs, name, flags, out);
  // Only the question whether the file is writable gets a changed answer; existence checks stay
  // true to the disk.
  if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && kindFor(name) == Kind::ReadOnly) *out = 0;
  return rc;
}

// These forwarders hand over realVfs and not the pointer they were given, because the real VFS may
// look up its own pAppData, which is cleared in the wrapper.
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return realVfs->xFullPathname(realVfs, name, n, out); }
void* xDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void xDlError(sqlite3_vfs*, int n, char* msg) { realVfs->xDlError(realVfs, n, msg); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return realVfs->xDlSym(realVfs, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { realVfs->xDlClose(realVfs, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int xSleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return realVfs->xCurrentTime(realVfs, t); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return realVfs->xCurrentTimeInt64(realVfs, t); }

}  // namespace

// The default VFS is fetched before the wrapper is registered; the other way round the wrapper
// would find itself and call itself without end. With no default VFS, nothing is registered.
void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    realVfs = sqlite3_vfs_find(nullptr);
    if (!realVfs) return;
    faultVfs = *realVfs;
    // Version 2 ends at xCurrentTimeInt64, so SQLite does not use the later system-call members
    // that came along with the struct copy.
    faultVfs.iVersion = 2;
    // Room for both structs in one allocation: xOpen places the real file directly after
    // FaultFile.
    faultVfs.szOsFile = int(sizeof(FaultFile)) + realVfs->szOsFile;
    faultVfs.zName = "ov-faults";
    faultVfs.pAppData = nullptr;
    faultVfs.xOpen = xOpen;
    faultVfs.xDelete = xDelete;
    faultVfs.xAccess = xAccess;
    faultVfs.xFullPathname = xFullPathname;
    faultVfs.xDlOpen = xDlOpen;
    faultVfs.xDlError = xDlError;
    faultVfs.xDlSym = xDlSym;
    faultVfs.xDlClose = xDlClose;
    faultVfs.xRandomness = xRandomness;
    faultVfs.xSleep = xSleep;
    faultVfs.xCurrentTime = xCurrentTime;
    faultVfs.xGetLastError = xGetLastError;
    faultVfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    sqlite3_vfs_register(&faultVfs, /*makeDflt=*/1);
  });
}

// The path is resolved before the lock is taken, and trailing slashes are dropped because kindFor
// expects the separator after the folder: "/a/save/" is stored as "/a/save". Kind None or an empty
// folder clears the flag, which is how disarm works.
void arm(Kind kind, const std::string& folder) {
  install();
  std::error_code ec;
  // SQLite names its files by their full path.
  std::string f = folder.empty() ? folder : std::filesystem::weakly_canonical(folder, ec).string();
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  std::lock_guard<std::mutex> lock(armedMutex);
  armedKind = kind;
  armedFolder = f;
  anyArmed = kind != Kind::None && !f.empty();
}

void disarm() { arm(Kind::None, ""); }

// Resolves path as arm resolved the folder, so a relative name or one through a link still
// matches. If that fails, the path is compared as given.
int writeError(const std::string& path) {
  if (!anyArmed.load(std::memory_order_relaxed)) return 0;
  std::error_code ec;
  std::string full = std::filesystem::weakly_canonical(path, ec).string();
  switch (kindFor(ec ? path.c_str() : full.c_str())) {
    case Kind::DiskFull: return ENOSPC;
    case Kind::ReadOnly: return EROFS;
    case Kind::IoError: return EIO;
    case Kind::Unreadable: return EACCES;
    case Kind::None: break;
  }
  return 0;
}

// EACCES comes only from Unreadable, so the other kinds leave reading alone.
int readError(const std::string& path) { return writeError(path) == EACCES ? EACCES : 0; }

int renameError(const std::string& path) {
  int e = writeError(path);
  return e == ENOSPC ? 0 : e;
}

long long syncsOnThisThread() { return syncs; }

}  // namespace ov::faults
