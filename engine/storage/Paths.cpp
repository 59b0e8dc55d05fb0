/*
 * Finds the game's data folders and provides whole-file reading and replacement on POSIX calls.
 * The folder defaults are tried in order, environment first. Reads and writes ask the fault layer
 * before touching the disk, so tests can make them fail. Replacement goes through a temporary file
 * that is written, optionally synced, closed and then renamed, in that order.
 */
#include "engine/storage/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/storage/FileFaults.h"

namespace ov {
namespace fs = std::filesystem;

std::string Paths::appData() { return engine().config().appDataDir; }
std::string Paths::writable() { return engine().config().writableDir; }

// A variable that is set but empty counts as unset. With only HOME=/home/u, the folder "game"
// gives "/home/u/.local/share/game".
std::string Paths::defaultWritable(const std::string& folder) {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return join(x, folder);
  if (const char* h = std::getenv("HOME"); h && *h) return join(join(h, ".local/share"), folder);
  return folder + "-data";
}

std::string Paths::defaultAppData(const std::string& programPath) {
  if (const char* d = std::getenv("ORCHAVA_DATA_DIR"); d && *d) return d;
  std::error_code ec;
  // Links are resolved first, so "data" is looked for beside the real program and not beside a
  // link to it.
  fs::path beside = fs::weakly_canonical(fs::path(programPath), ec).parent_path() / "data";
  if (!ec && fs::exists(beside)) return beside.string();
  return ORCHAVA_DEFAULT_DATA_DIR;
}

// An absolute b replaces a: "/x" joined with "/y" is "/y".
std::string Paths::join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Paths::exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// An empty file reads as success with out empty, so callers that need content check for that
// themselves.
bool Paths::readFile(const std::string& p, std::string& out) {
  if (faults::readError(p)) return false;
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool Paths::setAsideIfNotFile(const std::string& p, std::string* aside, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link counts as present and is
  // moved.
  fs::file_status st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st) || fs::is_regular_file(st)) return true;
  std::string to = p + ".damaged";
  // Takes the first free name: ".damaged", then ".damaged-2", ".damaged-3". A rename onto a taken
  // name could replace what was kept there.
  for (int n = 2; fs::exists(fs::symlink_status(to, ec)); ++n) to = p + ".damaged-" + std::to_string(n);
  fs::rename(p, to, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  if (aside) *aside = to;
  return true;
}

namespace {

// Writes all of bytes to fd and flushes them to the disk.
bool writeAll(int fd, const std::string& bytes, bool sync) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // A write may take only part: if 4096 of 10000 bytes go out, the loop continues with the
    // remaining 5904. An interrupted call is repeated.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= std::size_t(n);
  }
  return !sync || ::fsync(fd) == 0;
}

// The rename itself is durable only once the folder's entry is on the disk too.
void syncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Paths::writeFileAtomic(const std::string& p, const std::string& bytes, std::string* error, bool durable) {
  std::error_code ec;
  fs::path parent = fs::path(p).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // Beside the target, so the rename stays within one file system.
  std::string tmp = p + ".part";
  if (int refused = faults::writeError(tmp)) {
    if (error) *error = "cannot create " + tmp + ": " + std::strerror(refused);
    return false;
  }
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + tmp + ": " + std::strerror(errno);
    return false;
  }
  bool written = writeAll(fd, bytes, durable);
  // Kept now, since close may overwrite errno.
  int why = errno;
  // Closing can report a late write error, which must stop the rename; an earlier error keeps its
  // own reason.
  if (::close(fd) != 0 && written) {
    written = false;
    why = errno;
  }
  if (!written) {
    if (error) *error = "cannot write " + tmp + ": " + std::strerror(why);
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    // The message is taken before remove reuses ec.
    if (error) *error = ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  if (durable) syncFolder(parent);
  return true;
}

}  // namespace ov
