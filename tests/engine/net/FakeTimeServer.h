/*
 * Answers SNTP requests on a thread of its own, building each 48-byte reply by hand so that one
 * field at a time can be made wrong. A test calls use() to point the client here and answer() to
 * choose the time and the fault, then makes its request. The two threads share the time and fault
 * under a mutex, and the stop flag and request count as atomics.
 */
#pragma once
// A time server on 127.0.0.1 (a free UDP port) inside the test process: it answers each request
// with the time it is told, shaped by the fault it is told to make.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/net/NetworkTime.h"

namespace ovtest {

class FakeTimeServer {
 public:
  enum class Fault {
    None,
    Silent,           // never answers
    Short,            // 47 bytes
    ClientMode,       // mode 3
    StratumZero,      // a "kiss of death"
    StratumSixteen,   // unsynchronised
    LeapUnsynced,     // leap indicator 3
    NoTransmit,       // transmit time 0
    WrongOriginate,   // answers some other request
    FromOtherPort,    // the reply comes from another socket
  };

  FakeTimeServer() {
    // Port 0 lets the system choose a free port, which getsockname reads back below. The second
    // socket gets a different port, the one FromOtherPort replies from.
    fd_ = bound(0);
    other_ = bound(0);
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, once the sockets are open and the other members are built, since serve() uses
    // them straight away.
    thread_ = std::thread([this] { serve(); });
  }
  ~FakeTimeServer() {
    stopping_ = true;
    // The thread sees the flag within one 20 ms poll. The sockets are closed only after the join,
    // so serve() can't use a closed descriptor.
    thread_.join();
    ::close(fd_);
    ::close(other_);
  }
  std::uint16_t port() const { return port_; }
  // Points the client's settings at this server.
  void use(double timeoutSeconds = 0.3) {
    ov::NetworkTime::settings() = {.host = "127.0.0.1", .port = port_, .timeoutSeconds = timeoutSeconds};
  }
  void answer(ov::DateTime utc, Fault fault = Fault::None) {
    std::lock_guard<std::mutex> l(m_);
    utc_ = utc;
    fault_ = fault;
  }
  int requests() const { return requests_; }

 private:
  static int bound(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
      throw std::runtime_error("fake time server: cannot bind a UDP port on 127.0.0.1");
    return fd;
  }
  static void put(std::uint8_t* p, std::uint64_t v) {
    // Big-endian, as the wire format wants: the first byte is the top one, v >> 56.
    for (int i = 0; i < 8; ++i) p[i] = std::uint8_t(v >> (56 - 8 * i));
  }
  void serve() {
    while (!stopping_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      std::uint8_t in[64];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      ssize_t n = ::recvfrom(fd_, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n <= 0) continue;
      // Counted before the fault is looked at, so requests() includes those left unanswered.
      ++requests_;
      ov::DateTime utc;
      Fault fault;
      {
        // Copies both under one lock, so a reply can't mix the time of one answer() call with the
        // fault of another.
        std::lock_guard<std::mutex> l(m_);
        utc = utc_;
        fault = fault_;
      }
      if (fault == Fault::Silent || n < 48) continue;
      std::uint8_t out[48] = {};
      // Leap indicator in the top two bits, then version 3, then the mode. A good reply is 0x1C,
      // LeapUnsynced makes it 0xDC and ClientMode 0x1B.
      out[0] = (fault == Fault::LeapUnsynced ? 3 << 6 : 0) | (3 << 3) | (fault == Fault::ClientMode ? 3 : 4);
      out[1] = fault == Fault::StratumZero ? 0 : fault == Fault::StratumSixteen ? 16 : 2;
      std::uint64_t originate = 0;
      // The client's transmit time, at byte 40, goes back as the originate time at byte 24. That
      // is how a client matches a reply to its request, so one more than it is enough to be a
      // stranger's.
      for (int i = 0; i < 8; ++i) originate = (originate << 8) | in[40 + i];
      put(out + 24, fault == Fault::WrongOriginate ? originate + 1 : originate);
      std::uint64_t t = ov::NetworkTime::toNtp(utc);
      put(out + 32, t);
      put(out + 40, fault == Fault::NoTransmit ? 0 : t);
      int via = fault == Fault::FromOtherPort ? other_ : fd_;
      ::sendto(via, out, fault == Fault::Short ? 47 : 48, 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  int fd_ = -1, other_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex m_;
  ov::DateTime utc_ = ov::DateTime::make(2027, 3, 4, 5, 6, 7);
  Fault fault_ = Fault::None;
};

}  // namespace ovtest
