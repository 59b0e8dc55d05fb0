/*
 * Asks a time server for the time on a detached worker thread and hands the answer to the main
 * thread at a frame. request() copies the settings into an Exchange that both threads hold, the
 * worker fills it through exchange(), and a per-frame call runs publish() once the finished flag
 * is up. The wire helpers turn timestamps into bytes and back and decide whether a reply counts.
 * The worker touches the Exchange alone, never the NetworkTime object, so a request may be dropped
 * while its thread still runs.
 */
#include "engine/net/NetworkTime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/MainThread.h"

namespace ov {

// Settings and localWork are set before the thread starts and read by it afterwards; time and
// error are written under the mutex.
struct NetworkTime::Exchange {
  NetworkTimeSettings settings;
  std::shared_ptr<std::atomic<bool>> localWork;
  std::atomic<bool> finished{false};
  std::mutex mutex;
  std::optional<DateTime> time;
  std::string error;
};

namespace {

struct LastFailure {
  std::string text;
};

std::uint32_t readBigEndian(const std::uint8_t* p) {
  // Each byte is widened before its shift: a byte of 0x80 or more moved 24 places would not fit a
  // signed int.
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

std::uint64_t readTimestamp(const std::uint8_t* p) {
  return (std::uint64_t(readBigEndian(p)) << 32) | readBigEndian(p + 4);
}

bool sameEndpoint(const sockaddr_storage& a, socklen_t aLen, const addrinfo& b) {
  if (aLen != b.ai_addrlen || a.ss_family != b.ai_addr->sa_family) return false;
  // The bytes compared hold the port as well as the address, so another port on the same host does
  // not match.
  return std::memcmp(&a, b.ai_addr, b.ai_addrlen) == 0;
}

struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

struct AddressList {
  addrinfo* list = nullptr;
  ~AddressList() {
    if (list) freeaddrinfo(list);
  }
};

// The exchange itself, on the worker: resolve, send, wait for a reply that counts.
std::optional<DateTime> exchange(const NetworkTimeSettings& s, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  // Owns the list that `server` points into, so it has to live until the function returns.
  AddressList addresses;
  const std::string port = std::to_string(s.port);
  if (int rc = getaddrinfo(s.host.c_str(), port.c_str(), &hints, &addresses.list); rc != 0 || !addresses.list) {
    error = "cannot resolve " + s.host + ": " + gai_strerror(rc);
    return std::nullopt;
  }
  const addrinfo& server = *addresses.list;  // the first address, as the protocol's clients do
  // The socket is never connected, so datagrams from other senders can arrive too; hence the
  // sameEndpoint check below.
  Socket sock;
  sock.fd = ::socket(server.ai_family, server.ai_socktype | SOCK_CLOEXEC, server.ai_protocol);
  if (sock.fd < 0) {
    error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::random_device rd;
  // Our transmit time: the clock's seconds with a fraction no one else can guess, so a reply
  // echoing it answers this request.
  const std::uint64_t transmit =
      (NetworkTime::toNtp(SystemClock().utcNow()) & 0xFFFFFFFF00000000ull) | std::uint64_t(rd());
  NetworkTime::Packet out = NetworkTime::makeRequest(transmit);
  if (::sendto(sock.fd, out.data(), out.size(), 0, server.ai_addr, server.ai_addrlen) != ssize_t(out.size())) {
    error = std::string("cannot send to the time server: ") + std::strerror(errno);
    return std::nullopt;
  }
  using Steady = std::chrono::steady_clock;
  // One fixed deadline for the whole wait: ignored datagrams and interrupted polls do not extend
  // it. Resolving the name happens earlier and is not counted.
  const auto deadline = Steady::now() + std::chrono::microseconds(std::int64_t(s.timeoutSeconds * 1e6));
  std::uint8_t in[512];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) break;
    pollfd p{sock.fd, POLLIN, 0};
    int ready = ::poll(&p, 1, int(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    sockaddr_storage from{};
    socklen_t fromLen = sizeof from;
    // With MSG_TRUNC, n is the datagram's real length even beyond the buffer, so an oversized
    // reply cannot pass for 48 bytes.
    ssize_t n = ::recvfrom(sock.fd, in, sizeof in, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      error = std::string("cannot receive from the time server: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (!sameEndpoint(from, fromLen, server)) continue;  // not the server's: not an answer
    // The first datagram from the server settles the exchange, whether it is accepted or refused.
    return NetworkTime::readReply(in, std::size_t(n), transmit, &error);
  }
  error = "no answer from the time server within " + std::to_string(s.timeoutSeconds) + " s";
  return std::nullopt;
}

}  // namespace

NetworkTimeSettings& NetworkTime::settings() {
  static NetworkTimeSettings s;
  return s;
}

std::uint64_t NetworkTime::toNtp(DateTime utc) {
  std::int64_t us = utc.micros() + kEraOffsetSeconds * 1000000;
  std::uint64_t seconds = std::uint64_t(us / 1000000);
  // Microseconds scaled to 1/2^32 of a second: 500000 gives 0x80000000. The largest, 999999
  // shifted by 32, still fits in 64 bits.
  std::uint64_t fraction = (std::uint64_t(us % 1000000) << 32) / 1000000;
  return (seconds << 32) | fraction;
}

DateTime NetworkTime::fromNtp(std::uint64_t ntp) {
  std::int64_t seconds = std::int64_t(ntp >> 32);
  std::int64_t fraction = std::int64_t(ntp & 0xFFFFFFFFull);
  // Milliseconds as the protocol's clients count them: seconds × 1000 + fraction × 1000 / 2^32.
  std::int64_t ms = seconds * 1000 + (fraction * 1000) / (std::int64_t(1) << 32);
  // Drops below a millisecond are cut off, not rounded. A high half of 2208988800 with a zero
  // fraction gives 0 ms, the start of 1970.
  return DateTime::fromMillis(ms - kEraOffsetSeconds * 1000);
}

NetworkTime::Packet NetworkTime::makeRequest(std::uint64_t transmit) {
  Packet p{};
  p[0] = 0x1B;
  // Most significant byte first: i = 0 shifts by 56 into byte 40, i = 7 by 0 into byte 47.
  for (int i = 0; i < 8; ++i) p[std::size_t(40 + i)] = std::uint8_t(transmit >> (56 - 8 * i));
  return p;
}

std::optional<DateTime> NetworkTime::readReply(const std::uint8_t* data, std::size_t size, std::uint64_t ourTransmit,
                                               std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<DateTime> {
    if (error) *error = "the time server's reply is refused: " + why;
    return std::nullopt;
  };
  // Must come before any byte is read: size may be larger than the caller's buffer, or too small
  // for the offsets below.
  if (size != 48) return fail("it is " + std::to_string(size) + " bytes long, not 48");
  // The top two bits are the leap indicator, the low three the mode: 0x1C gives leap 0, mode 4,
  // and 0xDC gives leap 3, mode 4.
  const int leap = data[0] >> 6, mode = data[0] & 7, stratum = data[1];
  if (mode != 4) return fail("mode " + std::to_string(mode) + ", not a server's");
  if (stratum < 1 || stratum > 15) return fail("stratum " + std::to_string(stratum));
  if (leap == 3) return fail("the server's clock is not synchronised");
  if (readTimestamp(data + 24) != ourTransmit) return fail("it does not answer our request");
  std::uint64_t transmit = readTimestamp(data + 40);
  if (transmit == 0) return fail("it has no transmit time");
  return fromNtp(transmit);
}

std::shared_ptr<NetworkTime> NetworkTime::request() {
  auto t = std::make_shared<NetworkTime>();
  t->exchange_ = std::make_shared<Exchange>();
  Exchange& x = *t->exchange_;
  x.settings = settings();
  if (x.settings.host.empty()) {
    t->error_ = "no time server is set";
    t->done_ = true;
    return t;
  }
  x.localWork = MainThread::beginLocalWork();
  // A strong pointer in the callback would keep the request alive, and its per-frame call would
  // never expire.
  std::weak_ptr<NetworkTime> weak = t;
  MainThread::everyFrame(weak, [weak] {
    if (auto self = weak.lock(); self && !self->done_ && self->exchange_->finished.load()) self->publish();
  });
  std::thread([x = t->exchange_] {
    std::string error;
    std::optional<DateTime> time = exchange(x->settings, error);
    {
      std::lock_guard<std::mutex> lock(x->mutex);
      x->time = time;
      x->error = error;
    }
    // Raised before localWork: the main thread stops waiting on localWork and then expects to find
    // `finished` set in the same frame.
    x->finished = true;
    x->localWork->store(true);
  }).detach();
  return t;
}

void NetworkTime::publish() {
  std::lock_guard<std::mutex> lock(exchange_->mutex);
  time_ = exchange_->time;
  error_ = exchange_->error;
  done_ = true;
  // Said once while it keeps failing the same way (each reading on a machine without a
  // resolver would repeat it).
  std::string& last = MainThread::local<LastFailure>().text;
  if (!time_ && last != error_) Debug::logWarning("Network time: " + error_ + " (the device clock stands in)");
  // Success clears the text, so the same failure is logged again if it returns later.
  last = time_ ? std::string() : error_;
}

DateTime NetworkTime::localTime() const {
  DateTime utc = time_.value_or(DateTime{});
  Engine* e = Engine::current();
  if (!e) return utc;
  const Clock& c = e->clock();
  // The zone's offset, in whole seconds (the two readings are a moment apart).
  std::int64_t offset = std::llround(double(c.localNow().micros() - c.utcNow().micros()) / 1e6);
  // Rounding absorbs the gap between the readings: 7199.999998 s becomes 7200. Without an answer
  // this starts from a default DateTime.
  return DateTime::fromMicros(utc.micros() + offset * 1000000);
}

}  // namespace ov
