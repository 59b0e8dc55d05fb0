#pragma once
// Where a person hosting the later shops' packages points the game: `--content-server URL`, or
// the "content-server" key of settings.json in the writable folder. The command line wins; with
// neither, the packages the build made are read from the application data folder.
#include <optional>
#include <string>

namespace orchava {

inline constexpr const char* kSettingsFile = "settings.json";
inline constexpr const char* kContentServerKey = "content-server";

// An address the downloads can use: http://, https:// or file:// followed by something.
bool isContentServerAddress(const std::string& address);

// Sets the content server's base address from the command line's value or the settings file in
// `writableDir`. A settings file that cannot be read, is not a JSON object, or holds an address
// that is not one keeps the build's own packages and says so as a warning. Returns the address
// chosen (empty: the build's own).
std::string useContentServer(const std::optional<std::string>& commandLine, const std::string& writableDir);

}  // namespace orchava
