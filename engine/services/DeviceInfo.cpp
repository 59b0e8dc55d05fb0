/*
 * Answers questions about the device from the kernel, the DMI files under /sys and the engine's
 * configuration, with a fixed fallback where a source gives nothing. The test override replaces
 * only the operating system and the model. The identifier is read back from its file, or made and
 * stored there.
 */
#include "engine/services/DeviceInfo.h"

#include <sys/utsname.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/net/MainThread.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

// An unreadable file gives an empty string, as an empty one does. Trailing spaces and carriage
// returns go too, so "Box 5 \r\n" reads as "Box 5".
std::string firstLine(const std::string& path) {
  std::string bytes;
  if (!Paths::readFile(path, bytes)) return "";
  std::string line = bytes.substr(0, bytes.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

DeviceInfo::Override& DeviceInfo::testOverride() { return MainThread::local<Override>(); }

std::string DeviceInfo::operatingSystem() {
  // The flag decides, not the text, so a test can also set an empty answer.
  if (testOverride().set) return testOverride().operatingSystem;
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::deviceModel() {
  if (testOverride().set) return testOverride().deviceModel;
  std::string vendor = firstLine("/sys/class/dmi/id/sys_vendor");
  std::string product = firstLine("/sys/class/dmi/id/product_name");
  if (vendor.empty() && product.empty()) return "Desktop";
  return vendor.empty() ? product : vendor + " " + product;
}

std::string DeviceInfo::productName() {
  Engine* e = Engine::current();
  return e && !e->config().productName.empty() ? e->config().productName : "Orchava";
}

std::string DeviceInfo::appVersion() { return ORCHAVA_VERSION; }

std::string DeviceInfo::deviceUniqueIdentifier() {
  std::string path = Paths::join(Paths::writable(), "device-id");
  std::string id = firstLine(path);
  // Only the length is checked: 32 characters are taken as they are, anything else is replaced by
  // a new identifier.
  if (id.size() == 32) return id;
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  id.clear();
  for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
  Paths::writeFileAtomic(path, id + "\n");
  return id;
}

}  // namespace ov
