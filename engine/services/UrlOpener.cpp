/*
 * Filters links by characters and scheme, records the accepted ones and starts an external opener
 * for them; a headless run stops at recording unless setLaunchWhenHeadless is on. Package requests
 * are recorded too, but start nothing. The records belong to the main thread, so the worker that
 * waits for the opener posts its warning back there.
 */
#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"

extern char** environ;

namespace ov {
namespace {

struct State {
  std::vector<std::string> opened;
  std::vector<std::string> packages;
  std::vector<std::string> installed;
  bool launchWhenHeadless = false;
};
State& state() { return MainThread::local<State>(); }

// Having no engine counts as headless, so code running without one records links and starts no
// program.
bool headless() {
  Engine* e = Engine::current();
  return !e || e->config().headless;
}

// Starts the opener with the address as its only argument; a worker reaps it and reports a
// failed exit to the main thread.
bool launch(const std::string& address) {
  std::string program = UrlOpener::kProgram;
  // argv needs writable, null-terminated text, hence the copy. No shell is involved in the spawn,
  // so characters such as & or ; reach the program as they are.
  std::vector<char> arg(address.begin(), address.end());
  arg.push_back('\0');
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    Debug::logWarning(cat("The link could not be opened: ", program, " did not start (", std::strerror(err), ")"));
    return false;
  }
  // Waiting happens off the main thread because the opener may take long; without the wait the
  // ended child would stay as a zombie. A true result from launch means that the program started,
  // not that the link opened.
  std::thread([pid, address] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      MainThread::post([address] { Debug::logWarning(cat("The opener failed on ", address)); });
  }).detach();
  return true;
}

}  // namespace

bool UrlOpener::accepts(const std::string& address) {
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    return false;
  std::size_t colon = address.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = address.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // HTTPS:x passes because the scheme was lowered first; mailto: alone fails, since its colon at
  // index 6 is the last of 7 characters.
  for (const char* s : {"https", "http", "mailto", "market", "fb", "twitter"})
    if (scheme == s) return colon + 1 < address.size();
  return false;
}

bool UrlOpener::openURL(const std::string& address) {
  if (!accepts(address)) {
    Debug::logWarning("A link of an unknown kind was not opened");
    return false;
  }
  // Recorded before the launch is tried, so opened() also holds links whose opener did not start.
  state().opened.push_back(address);
  if (headless() && !state().launchWhenHeadless) return true;
  return launch(address);
}

const std::vector<std::string>& UrlOpener::opened() { return state().opened; }
void UrlOpener::clearOpened() { state().opened.clear(); }
void UrlOpener::setLaunchWhenHeadless(bool on) { state().launchWhenHeadless = on; }

bool AppLauncher::startPackage(const std::string& package) {
  state().packages.push_back(package);
  Debug::log(cat("No application ", package, " is installed"));
  return false;
}

const std::vector<std::string>& AppLauncher::asked() { return state().packages; }

bool AppLauncher::isInstalled(const std::string& package) {
  const std::vector<std::string>& in = state().installed;
  return std::find(in.begin(), in.end(), package) != in.end();
}

void AppLauncher::setInstalledForTest(std::vector<std::string> packages) { state().installed = std::move(packages); }

}  // namespace ov
