#pragma once
// The time of an SNTP server: one 48-byte request over UDP and its reply, on a worker thread so
// no frame waits for the network. What the game sees (done, the time, the error) changes only at
// the start of a frame, on the main thread, as with web requests; a headless run waits for the
// exchange before its next frame, so a replay sees the answer on the same frame every run.
//
//   auto t = NetworkTime::request();
//   co_await wait(t);
//   DateTime now = t->ok() ? t->localTime() : engine().clock().localNow();
//
// A reply counts only when it comes from the server's address and port, is 48 bytes long, in
// server mode (4), with a stratum of 1 to 15, a leap indicator other than 3 (unsynchronised), a
// transmit time other than 0 and our own transmit time as its originate time. Datagrams from
// anywhere else are ignored; anything else from the server fails the exchange.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace ov {

struct NetworkTimeSettings {
  // The time server's host name or address; empty: no server, every request fails at once.
  std::string host;
  std::uint16_t port = 123;
  double timeoutSeconds = 3;  // for the reply
};

class NetworkTime : public AsyncOperation {
 public:
  using Packet = std::array<std::uint8_t, 48>;

  static NetworkTimeSettings& settings();
  // Starts one exchange with the server of the settings.
  static std::shared_ptr<NetworkTime> request();

  bool isDone() const override { return done_; }
  // Done and answered by the server.
  bool ok() const { return done_ && time_.has_value(); }
  // The server's time (UTC) when it sent its reply.
  std::optional<DateTime> utcTime() const { return time_; }
  // The server's time on the engine clock's local reckoning (its offset from UTC).
  DateTime localTime() const;
  // Why the exchange failed, in words; empty while running and on success.
  const std::string& error() const { return error_; }

  // --- the wire format, exposed for tests ---
  // Microseconds from 1900-01-01 (the NTP era) to 1970-01-01.
  static constexpr std::int64_t kEraOffsetSeconds = 2208988800LL;
  // A 64-bit NTP timestamp (seconds since 1900 in the high half, the fraction in the low half).
  static std::uint64_t toNtp(DateTime utc);
  static DateTime fromNtp(std::uint64_t ntp);
  // The client request: 0x1B (version 3, client mode), our transmit time at bytes 40-47.
  static Packet makeRequest(std::uint64_t transmit);
  // The reply's transmit time, checked as the class comment says; the error otherwise.
  static std::optional<DateTime> readReply(const std::uint8_t* data, std::size_t size, std::uint64_t ourTransmit,
                                           std::string* error);

  struct Exchange;  // shared with the worker

 private:
  void publish();  // main thread
  std::shared_ptr<Exchange> exchange_;
  bool done_ = false;
  std::optional<DateTime> time_;
  std::string error_;
};

}  // namespace ov
