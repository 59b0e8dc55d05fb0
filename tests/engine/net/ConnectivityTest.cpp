/*
 * Checks how the connectivity probe decides whether the device is online, against a real HTTP
 * server on the loopback. A test first sets the reported reachability, then starts a probe: a
 * reported network settles it at once, otherwise the server's answer does. Both the override and
 * the probe settings are shared by the process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include "Loopback.h"
#include "engine/core/Engine.h"
#include "engine/net/Connectivity.h"

using namespace ov;
using ovtest::Loopback;
using ovtest::pumpUntil;

namespace {

class ConnectivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_ = ConnectivityProbe::settings();
    server.server.Get("/up", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server.server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(10, "text/plain", [this](std::size_t, std::size_t, httplib::DataSink&) {
        // Sends nothing until the server stops, then gives up. Without that way out the handler
        // would keep the server's shutdown waiting.
        while (server.nap(50)) {
        }
        return false;
      });
    });
    server.start();
  }
  void TearDown() override {
    Network::reachabilityOverride.reset();
    ConnectivityProbe::settings() = keep_;
  }
  bool probe(const std::string& path) {
    ConnectivityProbe::settings().probeAddress = server.url(path);
    auto p = ConnectivityProbe::start();
    EXPECT_TRUE(p->request()) << "without a reported network the probe asks the address";
    EXPECT_TRUE(pumpUntil(app, [&] { return p->isDone(); }));
    return p->online();
  }

  Loopback server;
  ovtest::TestApp app{[](Engine&) {}};
  ConnectivitySettings keep_;
};

TEST_F(ConnectivityTest, AReportedNetworkAnswersAtOnceWithoutARequest) {
  Network::reachabilityOverride = Reachability::ViaLocalAreaNetwork;
  // An address that would fail if asked, so an online result shows that it wasn't.
  ConnectivityProbe::settings().probeAddress = server.url("/broken");
  auto p = ConnectivityProbe::start();
  EXPECT_TRUE(p->isDone());
  EXPECT_TRUE(p->online()) << "even when the network has no internet behind it";
  EXPECT_FALSE(p->request());
}

TEST_F(ConnectivityTest, WithoutANetworkTheProbeRequestDecides) {
  Network::reachabilityOverride = Reachability::NotReachable;
  // Well below the 10 s limit of pumpUntil, so /hang ends by the probe's own timeout.
  ConnectivityProbe::settings().timeoutSeconds = 0.3;
  EXPECT_TRUE(probe("/up"));
  EXPECT_FALSE(probe("/broken"));
  EXPECT_FALSE(probe("/hang")) << "a server that never answers ends the probe at its timeout";
}

}  // namespace
