#pragma once
// HTTP(S) and file:// GET into memory. The transfer runs on the network thread (libcurl); what
// the game sees (progress, done, result, body) changes only at the start of a frame, on the main
// thread, so a routine can poll it or `co_await wait(request)`.
//
//   auto req = WebRequest::get(url);
//   co_await wait(req->send());
//   if (req->result() == WebResult::Success) use(req->body());
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace ov {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
const char* toString(WebResult r);

struct WebRequestOptions {
  double connectTimeout = 15;             // seconds to reach the server
  double timeout = 0;                     // seconds for the whole transfer; 0: no limit
  long lowSpeedLimit = 1;                 // a transfer slower than this many bytes per second ...
  long lowSpeedTime = 30;                 // ... for this many seconds is cut off; 0: never
  std::uint64_t maxBodyBytes = 512ull << 20;  // a larger body is a data-processing error
  long maxRedirects = 8;
};

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  // The options every new request starts from (a setting; tests shorten the timeouts).
  static WebRequestOptions& defaults();
  static std::shared_ptr<WebRequest> get(const std::string& url);
  static std::shared_ptr<WebRequest> get(const std::string& url, const WebRequestOptions& options);
  // The file:// address of a local path, its reserved characters escaped.
  static std::string fileUrl(const std::string& path);
  ~WebRequest() override;

  // Starts the transfer (once); returns this request so it can be awaited at once.
  std::shared_ptr<WebRequest> send();
  bool isDone() const override { return done_; }
  // Download progress 0..1 (0 while the size is unknown, 1 once done with success).
  float progress() const override { return progress_; }
  WebResult result() const { return result_; }
  bool isError() const { return done_ && result_ != WebResult::Success; }
  // The HTTP status (0 for file:// and when no answer came).
  long responseCode() const { return status_; }
  // What went wrong, in words; empty on success.
  const std::string& error() const { return error_; }
  // The response body as bytes.
  const std::string& body() const { return body_; }
  std::uint64_t bytesReceived() const { return received_; }
  const std::string& url() const { return url_; }
  const WebRequestOptions& options() const { return options_; }

  // Cuts the transfer off: the request is done at once with a connection error "Request aborted".
  void abort();
  // Aborts a running transfer and frees the body; the request stays done.
  void dispose();
  bool isDisposed() const { return disposed_; }

  struct Transfer;  // shared with the network thread

 private:
  WebRequest(std::string url, WebRequestOptions options);
  void poll();  // main thread, once a frame
  std::string url_;
  WebRequestOptions options_;
  std::shared_ptr<Transfer> transfer_;
  bool sent_ = false;
  bool done_ = false;
  bool disposed_ = false;
  float progress_ = 0;
  WebResult result_ = WebResult::InProgress;
  long status_ = 0;
  std::string error_;
  std::string body_;
  std::uint64_t received_ = 0;
};

}  // namespace ov
