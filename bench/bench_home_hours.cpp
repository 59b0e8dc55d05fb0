// The home screen's memory over four hours of frames, headless: the program left on the home
// screen of a returning start (a first start's terms page accepted before; its decorations
// bobbing, its clouds drifting) for 4 x 216,000 frames at 60 a second on the stepped clock, as
// fast as it runs. ORCHAVA_BENCH_PROGRAM names another build of the program to measure instead
// (a paired run). The benchmark follows the run's frame
// from its per-frame report (--frame-times) and reads its resident memory as each mark passes.
//
// Counters: `first_min_mb` the resident size after the first minute of frames, `h1_mb` ... `h4_mb`
// after each hour, `rise_mb` the fourth hour's over the first minute's. Aim: within 1 MB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr long kHour = 60L * 60 * 60;

double residentMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

// The last frame the report holds (it is written in blocks, so a little behind the run).
long lastFrame(const fs::path& report) {
  std::ifstream in(report, std::ios::ate);
  const std::streamoff size = in.tellg();
  if (size <= 0) return 0;
  const std::streamoff from = std::max<std::streamoff>(0, size - 256);
  in.seekg(from);
  std::string tail(std::size_t(size - from), '\0');
  in.read(tail.data(), std::streamsize(tail.size()));
  auto end = tail.rfind('\n');
  if (end == std::string::npos) return 0;
  auto begin = tail.rfind('\n', end - 1);
  return std::atol(tail.c_str() + (begin == std::string::npos ? 0 : begin + 1));
}

// Starts a program with its output thrown away: its pid, or with `wait` its exit code (-1: it
// could not be started).
pid_t runQuiet(std::vector<std::string> args, bool wait) {
  const pid_t pid = bench::spawnQuiet(std::move(args));
  if (pid < 0 || !wait) return pid;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_HomeFourHours(benchmark::State& state) {
  fs::path dir = fs::temp_directory_path() / ("orchava-home-hours-" + std::to_string(::getpid()));
  const std::vector<long> marks = {60 * 60, kHour, 2 * kHour, 3 * kHour, 4 * kHour};
  std::vector<double> mb(marks.size(), 0);
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path report = dir / "frames.txt";
    const char* other = std::getenv("ORCHAVA_BENCH_PROGRAM");
    const std::string program = other && *other ? other : ORCHAVA_PROGRAM;
    {
      const fs::path accept = dir / "accept.jsonl";
      std::ofstream(accept) << "{\"frame\": 5, \"tap\": \"CanvasConsent/PlayButton\"}\n";
      std::vector<std::string> first = {program, "--headless", "--frames", "30", "--data-dir", (dir / "data").string(),
                                        "--replay", accept.string()};
      if (runQuiet(first, true) != 0) {
        state.SkipWithError("the first start failed");
        break;
      }
    }
    std::vector<std::string> args = {program, "--headless", "--data-dir", (dir / "data").string(),
                                     "--frames", std::to_string(marks.back() + 600), "--frame-times", report.string()};
    const pid_t pid = runQuiet(args, false);
    if (pid < 0) {
      state.SkipWithError("the program could not be started");
      break;
    }
    std::size_t next = 0;
    int status = 0;
    while (next < marks.size()) {
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      if (lastFrame(report) >= marks[next]) mb[next++] = residentMb(pid);
      else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (next < marks.size()) {
      state.SkipWithError("the program ended before four hours of frames");
      break;
    }
    ::kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  fs::remove_all(dir);
  state.counters["first_min_mb"] = mb[0];
  for (std::size_t h = 1; h < marks.size(); ++h) state.counters["h" + std::to_string(h) + "_mb"] = mb[h];
  state.counters["rise_mb"] = mb.back() - mb[0];
}
BENCHMARK(BM_HomeFourHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
