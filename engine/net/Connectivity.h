#pragma once
// "Is there internet?" The platform's reachability first; without a reported network, one GET
// to the probe address decides. Unlike a bare request, the probe always ends: it has a timeout.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace ov {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

struct Network {
  // What the platform reports: a local network when an interface other than loopback is up
  // with an address. The override (tests, settings) replaces the look-up.
  static Reachability reachability();
  static std::optional<Reachability> reachabilityOverride;
};

struct ConnectivitySettings {
  std::string probeAddress = "https://www.wikipedia.org/";
  double timeoutSeconds = 10;
};

class ConnectivityProbe : public AsyncOperation {
 public:
  static ConnectivitySettings& settings();
  // Starts a probe. With a network reported it is done at once and online.
  static std::shared_ptr<ConnectivityProbe> start();
  bool isDone() const override;
  // Meaningful once done: the device reports a network, or the probe request succeeded.
  bool online() const;
  // The probe request, when one was needed.
  const std::shared_ptr<WebRequest>& request() const { return request_; }

 private:
  bool reported_ = false;
  std::shared_ptr<WebRequest> request_;
};

}  // namespace ov
