/*
 * Chooses the network time server from the settings file and hands host and port to the engine's
 * network time settings. The default for the run mode is set first, and a value that parses
 * completely replaces it.
 */
#include "game/shell/TimeServerSetting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/net/NetworkTime.h"
#include "engine/storage/Paths.h"
#include "game/shell/ContentServerSetting.h"

namespace orchava {

namespace {

struct Server {
  std::string host;
  std::uint16_t port = 123;
};

// "host" or "host:port": letters, digits, dots and dashes only, so nothing else reaches the resolver.
std::optional<Server> parseServer(const std::string& text) {
  Server s;
  std::string::size_type colon = text.rfind(':');
  // Without a colon, substr takes the whole text as host. "a:b:1" splits at the last colon, and
  // the host "a:b" then fails the character check.
  s.host = text.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = text.substr(colon + 1);
    unsigned value = 0;
    auto r = std::from_chars(port.data(), port.data() + port.size(), value);
    // The parse must use up the whole port text: "123x" stops early, "host:" has no digits and
    // 70000 is out of range, so all are refused.
    if (port.empty() || r.ec != std::errc() || r.ptr != port.data() + port.size() || value < 1 || value > 65535)
      return std::nullopt;
    s.port = std::uint16_t(value);
  }
  bool plain = !s.host.empty() && s.host.size() <= 253 && std::all_of(s.host.begin(), s.host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
  });
  if (!plain) return std::nullopt;
  return s;
}

}  // namespace

std::string useTimeServer(const std::string& writableDir, bool headless) {
  Server chosen{.host = headless ? "" : kDefaultTimeServer};
  const std::string path = ov::Paths::join(writableDir, kSettingsFile);
  std::string text;
  if (ov::Paths::exists(path) && ov::Paths::readFile(path, text)) {
    // Parsing without exceptions turns broken JSON into a value that is not an object, so the
    // default stays, without a warning.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object() && doc.contains(kTimeServerKey)) {
      const nlohmann::json& v = doc[kTimeServerKey];
      std::optional<Server> s = v.is_string() ? parseServer(v.get<std::string>()) : std::nullopt;
      if (s) chosen = *s;
      else ov::Debug::logWarning(ov::cat(path, ": \"", kTimeServerKey, "\" is not a host or host:port; the default is used"));
    }
  }
  ov::NetworkTimeSettings& n = ov::NetworkTime::settings();
  n.host = chosen.host;
  n.port = chosen.port;
  return chosen.host;
}

}  // namespace orchava
