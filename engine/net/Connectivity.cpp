/*
 * Answers whether the device is online: reachability looks for a usable network interface, and
 * only when it finds none does the probe send a request. Callers wait for isDone before they read
 * online.
 */
#include "engine/net/Connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace ov {

std::optional<Reachability> Network::reachabilityOverride;

Reachability Network::reachability() {
  if (reachabilityOverride) return *reachabilityOverride;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
    if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
    int family = a->ifa_addr->sa_family;
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  // The look-up does not tell links apart, so a mobile one is reported as local too.
  return found ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

ConnectivitySettings& ConnectivityProbe::settings() {
  static ConnectivitySettings s;
  return s;
}

std::shared_ptr<ConnectivityProbe> ConnectivityProbe::start() {
  auto p = std::make_shared<ConnectivityProbe>();
  if (Network::reachability() != Reachability::NotReachable) {
    p->reported_ = true;
    return p;
  }
  WebRequestOptions o = WebRequest::defaults();
  if (settings().timeoutSeconds > 0) {
    o.timeout = settings().timeoutSeconds;
    // Connecting may not take longer than the whole request is allowed.
    o.connectTimeout = std::min(o.connectTimeout, settings().timeoutSeconds);
  }
  p->request_ = WebRequest::get(settings().probeAddress, o)->send();
  return p;
}

// Without a request there is nothing to wait for.
bool ConnectivityProbe::isDone() const { return reported_ || !request_ || request_->isDone(); }

bool ConnectivityProbe::online() const {
  if (reported_) return true;
  return request_ && request_->isDone() && request_->result() == WebResult::Success;
}

}  // namespace ov
