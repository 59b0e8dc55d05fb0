#pragma once
// A benchmark's child program run to its end, its output thrown away and its error output
// kept in a file: the windowed benchmarks start the game (and the bare window) this way.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Starts args[0] with args, its output thrown away and its error output to `errors`: its pid, or
// -1 when it could not be started.
inline pid_t spawnQuiet(std::vector<std::string> args, const std::string& errors = "/dev/null") {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  return rc == 0 ? pid : -1;
}

// Waits for a spawned child: true when it exited with 0, its resource use in `ru`.
inline bool endedWell(pid_t pid, rusage& ru) {
  int status = 0;
  return pid > 0 && wait4(pid, &status, 0, &ru) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs args[0] with args to its end, its error output to `errors`. The peak resident
// megabytes of a run that exited with 0; negative for one that could not start, was killed or
// exited with another code.
inline double runToEnd(std::vector<std::string> args, const std::string& errors = "/dev/null") {
  rusage ru{};
  if (!endedWell(spawnQuiet(std::move(args), errors), ru)) return -1;
  return double(ru.ru_maxrss) / 1024.0;
}

}  // namespace bench
