#pragma once
// What the platform tells of the device: the operating system's description, the device model
// ("<maker> <model>"), the product name and the application's version. Tests set the answers.
#include <string>

namespace ov {

class DeviceInfo {
 public:
  static std::string operatingSystem();
  static std::string deviceModel();
  static std::string productName();
  static std::string appVersion();
  // A random identifier made once per writable folder (kept in its file "device-id").
  static std::string deviceUniqueIdentifier();

  struct Override {
    bool set = false;
    std::string operatingSystem, deviceModel;
  };
  static Override& testOverride();
};

}  // namespace ov
