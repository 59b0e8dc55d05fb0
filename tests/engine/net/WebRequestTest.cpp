/*
 * Runs web requests against a loopback HTTP server whose routes misbehave in chosen ways, and
 * against local files and a TLS server. send() hands a transfer over, the app's frames bring its
 * progress and result back, and pumpUntil steps frames until a test's condition holds. The fixture
 * shortens the process-wide default timeouts and restores them afterwards. The gate in the server
 * holds a download at its middle, so a test can look at a half-finished request without racing it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "Loopback.h"

using namespace ov;
using ovtest::Loopback;
using ovtest::pumpUntil;
namespace fs = std::filesystem;

namespace {

// Must stay even, and its half a multiple of the 10,000-byte chunks isn't required, since the
// handler cuts a chunk at the middle.
constexpr std::size_t kBodySize = 200'000;

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults belong to the whole process. The copy is taken before they are changed, and
    // TearDown writes it back.
    keep_ = WebRequest::defaults();
    WebRequest::defaults().connectTimeout = 2;
    WebRequest::defaults().timeout = 5;
    // A body of kBodySize pattern bytes; the second half waits at the gate.
    server.server.Get("/gated", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kBodySize, "application/octet-stream",
                               [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // Called again with a growing offset until the body is complete.
                                 // Offsets below 100,000 are served freely; the call at 100,000
                                 // blocks until the gate opens.
                                 if (offset >= kBodySize / 2) server.waitAtGate();
                                 // The gate also opens when the server shuts down. Giving up here
                                 // ends the transfer instead of sending the rest.
                                 if (server.stopping) return false;
                                 // At most 10,000 bytes a call, and no chunk crosses the middle:
                                 // offset 90,000 ends at 100,000. Otherwise bytes from the second
                                 // half could slip out before the gate.
                                 std::size_t end = std::min(offset + std::min<std::size_t>(length, 10'000),
                                                            offset < kBodySize / 2 ? kBodySize / 2 : kBodySize);
                                 // Takes the bytes by their position in the whole body, so the
                                 // chunks joined together equal pattern(kBodySize).
                                 std::string chunk = ovtest::pattern(end).substr(offset);
                                 return sink.write(chunk.data(), chunk.size());
                               });
    });
    server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    // Promises 10000 bytes, sends 1000 and hangs up.
    server.server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(10'000, "application/octet-stream",
                               [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 // The second call, at offset 1000, gives up with 9000 promised
                                 // bytes still unsent, which closes the connection early.
                                 if (offset > 0) return false;
                                 std::string part(1000, 'x');
                                 return sink.write(part.data(), part.size());
                               });
    });
    // A trickle of one byte every 100 ms.
    server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100'000, "application/octet-stream",
                               [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 // About ten bytes a second, so the full body would take hours.
                                 // nap() returns false as soon as the server stops, which ends the
                                 // handler.
                                 if (!server.nap(100)) return false;
                                 return sink.write("y", 1);
                               });
    });
    // Sends the headers and then nothing.
    server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100, "application/octet-stream",
                               [this](std::size_t, std::size_t, httplib::DataSink&) {
                                 // Waits in short steps so that a stopping server isn't held up by
                                 // this handler.
                                 while (server.nap(50)) {
                                 }
                                 return false;
                               });
    });
    server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'b'), "application/octet-stream");
    });
    server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server.start();
  }
  void TearDown() override { WebRequest::defaults() = keep_; }

  // Declared before the app and so destroyed after it: the engine is gone before the server stops.
  Loopback server;
  // Transfers held at the gate end on wall time.
  ovtest::LocalWorkOnWallTime wallTime_;
  ovtest::TestApp app{[](Engine&) {}};
  WebRequestOptions keep_;
};

TEST_F(WebRequestTest, ReportsProgressFrameByFrameAndDeliversTheBody) {
  auto req = WebRequest::get(server.url("/gated"))->send();
  EXPECT_FALSE(req->isDone());
  EXPECT_EQ(req->result(), WebResult::InProgress);
  ASSERT_TRUE(pumpUntil(app, [&] { return req->progress() >= 0.5f; }));
  // Half the body has arrived; the rest waits at the gate.
  EXPECT_FALSE(req->isDone());
  EXPECT_LT(req->progress(), 1.f);
  // Exactly half, because the handler sends no byte of the second half before the gate opens.
  EXPECT_EQ(req->bytesReceived(), kBodySize / 2);

  server.release();
  ASSERT_TRUE(pumpUntil(app, [&] { return req->isDone(); }));
  EXPECT_EQ(req->result(), WebResult::Success) << req->error();
  EXPECT_EQ(req->responseCode(), 200);
  EXPECT_FLOAT_EQ(req->progress(), 1.f);
  EXPECT_EQ(req->body(), ovtest::pattern(kBodySize));
  EXPECT_TRUE(req->error().empty());
}

TEST_F(WebRequestTest, EachFailureEndsWithItsKind) {
  // The port was free a moment ago and nothing listens on it, so the connection is refused at once
  // instead of timing out.
  int closedPort = ovtest::closedPort();
  // The status is what had arrived before the failure. A cut or stalled body still has its 200
  // from the headers, the refused redirect keeps its 302, and a request that got no HTTP answer
  // has 0.
  struct Case {
    const char* what;
    std::string url;
    WebRequestOptions options;
    WebResult result;
    long status;
  };
  // Copied after SetUp changed the defaults, so the cases carry the 2 s connect and 5 s total
  // limits, and each variant changes only what its case is about.
  WebRequestOptions base = WebRequest::defaults();
  WebRequestOptions lowSpeed = base;
  // /slow sends about 10 bytes a second, far below 1000, so this limit ends it after about a
  // second, before the 5 s timeout would.
  lowSpeed.lowSpeedLimit = 1000;
  lowSpeed.lowSpeedTime = 1;
  WebRequestOptions shortTimeout = base;
  shortTimeout.timeout = 0.3;
  WebRequestOptions small = base;
  // The /big body has 5000 bytes. The answer itself is fine, so the failure is one of processing
  // and the status stays 200.
  small.maxBodyBytes = 1000;
  std::vector<Case> cases = {
      {"an error answer", server.url("/missing"), base, WebResult::ProtocolError, 404},
      {"a cut connection", server.url("/cut"), base, WebResult::ConnectionError, 200},
      {"no server", "http://127.0.0.1:" + std::to_string(closedPort) + "/", base, WebResult::ConnectionError, 0},
      {"a server slower than the low-speed limit", server.url("/slow"), lowSpeed, WebResult::ConnectionError, 200},
      {"a server that stalls past the timeout", server.url("/stall"), shortTimeout, WebResult::ConnectionError, 200},
      {"a body over the size limit", server.url("/big"), small, WebResult::DataProcessingError, 200},
      {"a redirect onto a local file", server.url("/to-file"), base, WebResult::ConnectionError, 302},
      {"an address of another scheme", "ftp://127.0.0.1/x", base, WebResult::ConnectionError, 0},
  };
  // All at once: they share the network thread.
  std::vector<std::shared_ptr<WebRequest>> reqs;
  for (auto& c : cases) reqs.push_back(WebRequest::get(c.url, c.options)->send());
  ASSERT_TRUE(pumpUntil(app, [&] {
    for (auto& r : reqs)
      if (!r->isDone()) return false;
    return true;
  }));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(reqs[i]->result(), cases[i].result) << toString(reqs[i]->result()) << ": " << reqs[i]->error();
    EXPECT_TRUE(reqs[i]->isError());
    EXPECT_FALSE(reqs[i]->error().empty());
    EXPECT_EQ(reqs[i]->responseCode(), cases[i].status);
  }
  EXPECT_EQ(reqs[0]->body(), "no such thing") << "an error answer keeps its body";
}

TEST_F(WebRequestTest, AbortMidDownloadEndsAtOnceAndDisposeFreesTheBody) {
  auto req = WebRequest::get(server.url("/gated"))->send();
  ASSERT_TRUE(pumpUntil(app, [&] { return req->progress() >= 0.5f; }));
  // Ends the request inside the call: the checks below run without another frame.
  req->abort();
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->result(), WebResult::ConnectionError);
  EXPECT_EQ(req->error(), "Request aborted");
  // Lets the handler send the second half after all. The frames that follow give a late result the
  // chance to show up, and it must not replace the aborted one.
  server.release();
  app.frames(3);
  EXPECT_EQ(req->result(), WebResult::ConnectionError) << "the cut-off transfer reports nothing later";
  EXPECT_TRUE(req->body().empty());

  auto other = WebRequest::get(server.url("/hello"))->send();
  ASSERT_TRUE(pumpUntil(app, [&] { return other->isDone(); }));
  EXPECT_EQ(other->body(), "hello");
  other->dispose();
  EXPECT_TRUE(other->isDisposed());
  // Disposing gives up the body but not the outcome, so a caller that needs the bytes has to take
  // them first.
  EXPECT_TRUE(other->body().empty());
  EXPECT_EQ(other->result(), WebResult::Success) << "disposing a finished request keeps its result";
}

TEST_F(WebRequestTest, ResultsArriveOnlyAtAFrame) {
  auto req = WebRequest::get(server.url("/hello"))->send();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the transfer is over by now
  // The wait above steps no frame, so the finished transfer has to stay hidden until pumpUntil
  // runs one. Code within a frame can therefore rely on the state not changing under it.
  EXPECT_FALSE(req->isDone()) << "nothing changes between frames";
  ASSERT_TRUE(pumpUntil(app, [&] { return req->isDone(); }));
  EXPECT_EQ(req->body(), "hello");
}

// A routine waits for a request like for any other operation.
class Fetcher : public Component {
 public:
  std::string url, got;
  bool finished = false;
  void start() override { startRoutine(run()); }
  Routine run() {
    auto req = WebRequest::get(url)->send();
    // The routine sleeps here until the request is done. Its own pointer in req keeps the request,
    // and so the body read next, alive across the wait.
    co_await wait(req);
    got = req->body();
    finished = true;
  }
};

TEST_F(WebRequestTest, FileAddressesWorkAndARoutineCanAwaitARequest) {
  fs::path file = fs::path(app.dataDir()) / "defaults file.json";
  std::ofstream(file) << R"({"a":1})";
  auto* f = GameObject::create("Fetcher")->addComponent<Fetcher>();
  // Set after addComponent and still in time, because start(), which reads it, runs with the next
  // frame.
  f->url = WebRequest::fileUrl(file.string());
  // The file name has a space, which an address can't hold as it is, so it must come out as %20
  // and be turned back when the file is opened.
  EXPECT_NE(f->url.find("defaults%20file.json"), std::string::npos);
  ASSERT_TRUE(pumpUntil(app, [&] { return f->finished; }));
  EXPECT_EQ(f->got, R"({"a":1})");

  // A file that isn't there counts as a failed connection, not as a protocol error, since no
  // server answered with a status.
  auto missing = WebRequest::get("file://" + (fs::path(app.dataDir()) / "none.json").string())->send();
  ASSERT_TRUE(pumpUntil(app, [&] { return missing->isDone(); }));
  EXPECT_EQ(missing->result(), WebResult::ConnectionError);
}

// Files are read without the network library, with the same outcomes as the network's: the size
// limit, another machine's file refused, an abort, the progress of a whole file.
TEST_F(WebRequestTest, FileAddressesKeepTheLimitsOfTheNetworksRequests) {
  fs::path file = fs::path(app.dataDir()) / "big.bin";
  std::ofstream(file, std::ios::binary) << std::string(300000, 'x');
  WebRequestOptions small = WebRequest::defaults();
  small.maxBodyBytes = 1000;
  struct Case {
    const char* name;
    std::string url;
    WebRequestOptions options;
    WebResult result;
    std::size_t bytes;
  };
  // An error must leave the body empty, not cut off at the limit: the 300,000-byte file with a
  // limit of 1000 gives 0 bytes. An address with the host localhost means this machine and is
  // read; any other host name is refused even though the path exists here.
  const Case cases[] = {
      {"a whole file", WebRequest::fileUrl(file.string()), WebRequest::defaults(), WebResult::Success, 300000},
      {"a file over the size limit", WebRequest::fileUrl(file.string()), small, WebResult::DataProcessingError, 0},
      {"localhost's file", "file://localhost" + file.generic_string(), WebRequest::defaults(), WebResult::Success,
       300000},
      {"another machine's file", "file://elsewhere" + file.generic_string(), WebRequest::defaults(),
       WebResult::ConnectionError, 0},
      {"a folder", WebRequest::fileUrl(app.dataDir()), WebRequest::defaults(), WebResult::ConnectionError, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto req = WebRequest::get(c.url, c.options)->send();
    ASSERT_TRUE(pumpUntil(app, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), c.result) << req->error();
    EXPECT_EQ(req->body().size(), c.bytes);
    if (c.result == WebResult::Success) EXPECT_EQ(req->progress(), 1.f);
    else EXPECT_FALSE(req->error().empty());
  }
  auto aborted = WebRequest::get(WebRequest::fileUrl(file.string()))->send();
  // Aborted before a frame has run, so the request must end by the call alone, whether or not the
  // file has been read by then.
  aborted->abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->result(), WebResult::ConnectionError);
}

// A relative folder is made absolute first; otherwise its first name would be read as the host.
TEST(WebRequestFileUrl, ARelativePathBecomesAnAbsoluteAddress) {
  std::string url = WebRequest::fileUrl("app-data/remote-config.json");
  // rfind with position 0 can match only at the very start, so this tests the prefix. The third
  // slash means an empty host.
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  EXPECT_EQ(url, WebRequest::fileUrl((fs::current_path() / "app-data/remote-config.json").string()));
  // The path is tidied before it is encoded: "." goes, "b/.." cancels out, and the space becomes
  // %20.
  EXPECT_EQ(WebRequest::fileUrl("/a/./b/../c d"), "file:///a/c%20d");
}

// Certificates are checked: a server with a certificate nobody vouches for is refused.
TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
  std::string dir = app.dataDir();
  // A self-signed certificate, made afresh in the test's data folder. -nodes leaves the key
  // without a passphrase, so the server can load it without asking for one.
  std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj "
                    "/CN=127.0.0.1 -keyout '" + dir + "/key.pem' -out '" + dir + "/cert.pem' >/dev/null 2>&1";
  // A non-zero exit skips the test instead of failing it, as the tool may not be installed.
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "the openssl tool is not available";
  httplib::SSLServer tls((dir + "/cert.pem").c_str(), (dir + "/key.pem").c_str());
  ASSERT_TRUE(tls.is_valid());
  tls.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
  int port = tls.bind_to_any_port("127.0.0.1");
  std::thread t([&] { tls.listen_after_bind(); });
  auto req = WebRequest::get("https://127.0.0.1:" + std::to_string(port) + "/")->send();
  // Kept in a variable and asserted only after the join. An ASSERT that returned here would
  // destroy a running std::thread, which terminates the whole test program.
  bool done = pumpUntil(app, [&] { return req->isDone(); });
  tls.stop();
  t.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(req->result(), WebResult::ConnectionError);
  // The handler would have sent a body, so an empty one shows that the request ended before any
  // content was accepted.
  EXPECT_TRUE(req->body().empty());
}

}  // namespace
