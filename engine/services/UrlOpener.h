#pragma once
// Stand-in for the platform's URL opener: the desktop's opener program started with the address
// as its one argument, never through a shell, so no part of an address is ever read as a
// command. A headless run opens nothing and only records (tests read the record).
#include <string>
#include <vector>

namespace ov {

class UrlOpener {
 public:
  static constexpr const char* kProgram = "xdg-open";

  // The address names a scheme the game opens (https, http, mailto, market, fb, twitter) and holds no
  // control character.
  static bool accepts(const std::string& address);
  // Opens the address in the program that serves its scheme. False, with a warning in the log,
  // when the address is refused or the opener could not be started; an opener that starts and
  // then fails is logged at a later frame.
  static bool openURL(const std::string& address);

  // Every address asked of this engine's run (refused ones not), oldest first.
  static const std::vector<std::string>& opened();
  static void clearOpened();
  // Starts the opener even in a headless run (off by default).
  static void setLaunchWhenHeadless(bool on);
};

// Stand-in for launching another installed application by its package name. The desktop
// installs none of them, so every package is unknown and nothing starts.
class AppLauncher {
 public:
  // False: no such application is installed.
  static bool startPackage(const std::string& package);
  static const std::vector<std::string>& asked();
  // Whether the one application of that exact package name is installed (the desktop: none,
  // unless a test installs it).
  static bool isInstalled(const std::string& package);
  static void setInstalledForTest(std::vector<std::string> packages);
};

}  // namespace ov
