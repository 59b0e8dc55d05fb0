// The SNTP client against a time server on the loopback: the time it reads, every reply it
// must refuse, silence, and the wire format's arithmetic.
#include <gtest/gtest.h>

#include "FakeTimeServer.h"
#include "Loopback.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkTime.h"

using namespace ov;
using ovtest::FakeTimeServer;
using Fault = ovtest::FakeTimeServer::Fault;

namespace {

class NetworkTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keep_ = NetworkTime::settings();
    server.use();
  }
  void TearDown() override { NetworkTime::settings() = keep_; }
  std::shared_ptr<NetworkTime> read() {
    auto t = NetworkTime::request();
    EXPECT_TRUE(ovtest::pumpUntil(app, [&] { return t->isDone(); }));
    return t;
  }

  FakeTimeServer server;
  ovtest::TestApp app{[](Engine&) {}};
  NetworkTimeSettings keep_;
};

TEST_F(NetworkTimeTest, TheServersTransmitTimeIsReadToTheMillisecondAndShownOnTheLocalReckoning) {
  const DateTime utc = DateTime::make(2027, 3, 4, 5, 6, 7).addSeconds(0.25);
  server.answer(utc);
  app.clock().set(DateTime::make(2026, 1, 1, 12, 0, 0));
  auto t = read();
  ASSERT_TRUE(t->ok()) << t->error();
  EXPECT_EQ(*t->utcTime(), utc);
  EXPECT_TRUE(t->error().empty());
  EXPECT_EQ(server.requests(), 1);

  // A clock two hours ahead of UTC: the same instant reads two hours later locally.
  app.engine().setClock(std::make_shared<ManualClock>(DateTime::make(2026, 1, 1, 14, 0, 0), 7200));
  auto z = read();
  ASSERT_TRUE(z->ok()) << z->error();
  EXPECT_EQ(z->localTime(), utc.addSeconds(7200));
}

TEST_F(NetworkTimeTest, EveryReplyThatDoesNotAnswerOurRequestFailsTheExchange) {
  struct Case {
    Fault fault;
    const char* why;  // a word of the error
  } cases[] = {
      {Fault::Short, "47 bytes"},           {Fault::ClientMode, "mode 3"},
      {Fault::StratumZero, "stratum 0"},    {Fault::StratumSixteen, "stratum 16"},
      {Fault::LeapUnsynced, "synchronised"}, {Fault::NoTransmit, "transmit"},
      {Fault::WrongOriginate, "our request"}, {Fault::FromOtherPort, "no answer"},
      {Fault::Silent, "no answer"},
  };
  for (const Case& c : cases) {
    server.answer(DateTime::make(2027, 3, 4), c.fault);
    auto t = read();
    EXPECT_FALSE(t->ok()) << int(c.fault);
    EXPECT_FALSE(t->utcTime().has_value());
    EXPECT_NE(t->error().find(c.why), std::string::npos) << int(c.fault) << ": " << t->error();
  }
}

TEST_F(NetworkTimeTest, NoServerOrAnUnknownNameFailsWithoutAnAnswer) {
  NetworkTime::settings().host.clear();
  auto none = NetworkTime::request();
  EXPECT_TRUE(none->isDone()) << "with no server set nothing is asked";
  EXPECT_FALSE(none->ok());
  EXPECT_EQ(server.requests(), 0);

  NetworkTime::settings().host = "no-such-host.invalid";
  auto unknown = read();
  EXPECT_FALSE(unknown->ok());
  EXPECT_NE(unknown->error().find("cannot resolve"), std::string::npos) << unknown->error();
}

TEST_F(NetworkTimeTest, TheAnswerArrivesAtAFrameNeverInTheMiddleOfOne) {
  server.answer(DateTime::make(2027, 3, 4));
  auto t = NetworkTime::request();
  // However long the frame waits, the result shows only when the next frame starts.
  for (int i = 0; i < 200 && server.requests() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(t->isDone());
  ASSERT_TRUE(ovtest::pumpUntil(app, [&] { return t->isDone(); }));
  EXPECT_TRUE(t->ok());
}

TEST(NetworkTimeFormat, TheRequestAndTheTimestampsFollowTheWireFormat) {
  NetworkTime::Packet p = NetworkTime::makeRequest(0x0102030405060708ull);
  EXPECT_EQ(p[0], 0x1B);
  for (int i = 1; i < 40; ++i) EXPECT_EQ(p[std::size_t(i)], 0) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[std::size_t(40 + i)], i + 1);

  // 1970-01-01 is 2208988800 s into the era; half a second is a fraction of 2^31.
  EXPECT_EQ(NetworkTime::fromNtp(std::uint64_t(2208988800ull) << 32), DateTime::fromMicros(0));
  EXPECT_EQ(NetworkTime::fromNtp((std::uint64_t(2208988800ull) << 32) | 0x80000000u), DateTime::fromMillis(500));
  // Milliseconds by integer division: just under one millisecond is none.
  EXPECT_EQ(NetworkTime::fromNtp((std::uint64_t(2208988800ull) << 32) | 4294966u), DateTime::fromMillis(0));
  const DateTime t = DateTime::make(2036, 2, 7, 6, 28, 15);
  EXPECT_EQ(NetworkTime::fromNtp(NetworkTime::toNtp(t)), t);
}

}  // namespace
