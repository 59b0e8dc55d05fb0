#include "engine/storage/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace ov {
namespace fs = std::filesystem;

std::string Paths::appData() { return engine().config().appDataDir; }
std::string Paths::writable() { return engine().config().writableDir; }

std::string Paths::defaultWritable(const std::string& folder) {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return join(x, folder);
  if (const char* h = std::getenv("HOME"); h && *h) return join(join(h, ".local/share"), folder);
  return folder + "-data";
}

std::string Paths::defaultAppData(const std::string& programPath) {
  if (const char* d = std::getenv("ORCHAVA_DATA_DIR"); d && *d) return d;
  std::error_code ec;
  fs::path beside = fs::weakly_canonical(fs::path(programPath), ec).parent_path() / "data";
  if (!ec && fs::exists(beside)) return beside.string();
  return ORCHAVA_DEFAULT_DATA_DIR;
}

std::string Paths::join(const std::string& a, const std::string& b) { return (fs::path(a) / b).string(); }

bool Paths::exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

bool Paths::readFile(const std::string& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool Paths::writeFileAtomic(const std::string& p, const std::string& bytes, std::string* error) {
  std::error_code ec;
  fs::create_directories(fs::path(p).parent_path(), ec);
  std::string tmp = p + ".part";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    if (!o) {
      if (error) *error = "cannot create " + tmp;
      return false;
    }
    o.write(bytes.data(), std::streamsize(bytes.size()));
    o.flush();
    if (!o) {
      if (error) *error = "cannot write " + tmp;
      o.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    if (error) *error = ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace ov
