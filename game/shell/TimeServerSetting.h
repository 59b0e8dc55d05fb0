#pragma once
// Which time server the gems shop asks: the "time-server" key of settings.json in the writable
// folder ("host" or "host:port"); without one, a public pool in a window and none headless, so
// tests and replays never reach out and read the device clock instead.
#include <string>

namespace orchava {

inline constexpr const char* kTimeServerKey = "time-server";
inline constexpr const char* kDefaultTimeServer = "pool.ntp.org";

// Sets ov::NetworkTime's server; answers the host chosen (empty: none). A value that is not a
// host name, with an optional port of 1 to 65535, keeps the default and says so as a warning.
std::string useTimeServer(const std::string& writableDir, bool headless);

}  // namespace orchava
