/*
 * Chooses the base address for package downloads and stores it in AssetBundleManager::settings().
 * A command-line value comes first, then the settings file. A missing file or key gives an empty
 * address silently, an unusable one gives it with a warning.
 */
#include "game/shell/ContentServerSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "game/shell/AssetBundleManager.h"

namespace orchava {

bool isContentServerAddress(const std::string& address) {
  for (const char* scheme : {"http://", "https://", "file://"}) {
    std::string s(scheme);
    if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

namespace {

// The settings file's address; empty when it has none or cannot be used (said as a warning).
std::string fromSettingsFile(const std::string& writableDir) {
  const std::string path = ov::Paths::join(writableDir, kSettingsFile);
  if (!ov::Paths::exists(path)) return "";
  auto refuse = [&](const std::string& why) {
    ov::Debug::logWarning(ov::cat(path, ": ", why, "; the build's own packages are used"));
    return std::string();
  };
  std::string text;
  if (!ov::Paths::readFile(path, text)) return refuse("cannot be read");
  // With exceptions off, malformed text comes back as a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return refuse("not a JSON object");
  auto it = doc.find(kContentServerKey);
  if (it == doc.end()) return "";
  // The type is tested first, as get<std::string>() throws on a non-string value.
  if (!it->is_string() || !isContentServerAddress(it->get<std::string>()))
    return refuse(ov::cat("\"", kContentServerKey, "\" is not an http://, https:// or file:// address"));
  return it->get<std::string>();
}

}  // namespace

std::string useContentServer(const std::optional<std::string>& commandLine, const std::string& writableDir) {
  // Even an empty command-line value counts as given, and the file is then not read.
  std::string address = commandLine ? *commandLine : fromSettingsFile(writableDir);
  AssetBundleManager::settings().baseAddress = address;
  return address;
}

}  // namespace orchava
