#pragma once
// A real HTTP server on 127.0.0.1 (a free port) inside the test process, and a helper that steps
// an engine while the network thread works.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/TestApp.h"

namespace ovtest {

class Loopback {
 public:
  httplib::Server server;
  std::atomic<bool> stopping{false};

  // Routes are added to `server` before start().
  void start() {
    // One request per connection, so stopping never waits for an idle client to go.
    server.set_keep_alive_max_count(1);
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so a stop that came first would leave
    // join() waiting for ever; start() returns only once the server is running.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server.is_running()) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("loopback server never started");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~Loopback() {
    stopping = true;
    release();
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // A gate a handler can wait at until the test opens it (or the server stops).
  void release() {
    std::lock_guard<std::mutex> l(m_);
    open_ = true;
    cv_.notify_all();
  }
  void waitAtGate() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return open_ || stopping.load(); });
  }
  // Sleeps in small steps; false once the server is stopping.
  bool nap(int ms) {
    for (int i = 0; i < ms && !stopping; i += 5) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stopping;
  }

 private:
  int port_ = 0;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

// A loopback port that refuses connections: bound once, then closed.
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// Steps frames (with a short real pause each) until pred holds; false after `seconds` of real time.
inline bool pumpUntil(TestApp& app, const std::function<bool()>& pred, double seconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    app.frames(1);
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pred();
}

// The byte at position i of the test bodies.
inline char patternByte(std::size_t i) { return char((i * 7 + 3) & 0xff); }
inline std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = patternByte(i);
  return s;
}

}  // namespace ovtest
