/*
 * Fetches http, https and file addresses on worker threads and delivers the result to the main
 * thread at a frame. send() creates a Transfer shared by the request and a worker, then passes it
 * to LocalFiles for "file:" addresses or to Network, which drives libcurl, for the rest. The
 * worker collects the body and ends with finish(), while poll(), called each frame, copies the
 * progress and, once finished, classifies the outcome and takes the body. Cancelling goes the
 * other way, through an atomic flag in the Transfer that the worker checks.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/net/MainThread.h"

namespace ov {

// What the network thread and the main thread share about one transfer. The worker writes the
// outcome and then sets `finished` under the lock; the main thread reads the outcome only after
// it has seen `finished`, so the body needs no lock of its own.
struct WebRequest::Transfer {
  std::string url;
  WebRequestOptions options;
  // Set by the main thread and read by the worker; this and the two counters are atomic because
  // they are used while the transfer runs.
  std::atomic<bool> cancel{false};
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
  std::mutex m;
  bool finished = false;
  CURLcode code = CURLE_OK;
  long status = 0;
  // Tells classify() that a write error came from our own size limit and not from another cause.
  bool tooLarge = false;
  std::string body;
  std::string error;
  // libcurl writes its message here through a raw pointer, so the Transfer has to stay alive while
  // its handle is in use; running_ holds a reference for that.
  char errbuf[CURL_ERROR_SIZE] = {};
  // Set when a transfer from a local file or server ends (see MainThread::beginLocalWork).
  std::shared_ptr<std::atomic<bool>> localDone;
};

namespace {

using Transfer = WebRequest::Transfer;

// libcurl, and the many libraries it brings, load with the first request rather than with
// every start of the program.
struct CurlLibrary {
  SharedLibrary lib{"libcurl.so.4", "the network library libcurl"};
  // The types come from curl's header, so calls through these pointers are checked like direct
  // ones. They stay null until bound, so ok() has to be asked before any call.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_global_cleanup) global_cleanup = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

  CurlLibrary() {
    lib.bind(global_init, "curl_global_init");
    lib.bind(global_cleanup, "curl_global_cleanup");
    lib.bind(easy_init, "curl_easy_init");
    lib.bind(easy_setopt, "curl_easy_setopt");
    lib.bind(easy_getinfo, "curl_easy_getinfo");
    lib.bind(easy_strerror, "curl_easy_strerror");
    lib.bind(easy_cleanup, "curl_easy_cleanup");
    lib.bind(multi_init, "curl_multi_init");
    lib.bind(multi_add_handle, "curl_multi_add_handle");
    lib.bind(multi_remove_handle, "curl_multi_remove_handle");
    lib.bind(multi_perform, "curl_multi_perform");
    lib.bind(multi_info_read, "curl_multi_info_read");
    lib.bind(multi_poll, "curl_multi_poll");
    lib.bind(multi_wakeup, "curl_multi_wakeup");
    lib.bind(multi_cleanup, "curl_multi_cleanup");
  }
  bool ok() const { return lib.ok(); }
  const std::string& error() const { return lib.error(); }

  static const CurlLibrary& get() {
    // Loading is tried once per process. Network's constructor calls this first, so the library is
    // destroyed after Network and its functions still work in that destructor.
    static const CurlLibrary c;
    return c;
  }
};

const CurlLibrary& api() { return CurlLibrary::get(); }

std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t bytes = size * n;
  // Checked before appending, so the body never passes the limit: with a limit of 100 and 90 bytes
  // held, a chunk of 20 is refused whole and 90 remain.
  if (t->body.size() + bytes > t->options.maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  t->body.append(data, bytes);
  t->received.store(t->body.size());
  return bytes;
}

int onProgress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // libcurl passes 0 while the size is unknown; total then keeps its value.
  if (dltotal > 0) t->total.store(std::uint64_t(dltotal));
  // A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, the same code
  // loop() gives when it sees the flag itself.
  return t->cancel.load() ? 1 : 0;
}

// One thread runs every transfer through a curl multi handle, so an abort takes effect at once
// and the thread is joined when the program ends.
class Network {
 public:
  static Network& instance() {
    static Network n;
    return n;
  }

  void start(std::shared_ptr<Transfer> t) {
    // No multi handle means no thread either, so the failure is recorded here and the request sees
    // it at its next poll.
    if (!multi_) {
      std::string why = api().ok() ? "the network could not be set up" : api().error();
      // With text in errbuf, finish() does not call easy_strerror, which may be unbound when the
      // library failed to load.
      std::snprintf(t->errbuf, sizeof t->errbuf, "%s", why.c_str());
      finish(*t, nullptr, CURLE_FAILED_INIT);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(m_);
      incoming_.push_back(std::move(t));
    }
    // Called after the block above has released m_, because wake() locks the same non-recursive
    // mutex.
    wake();
  }
  void wake() {
    std::lock_guard<std::mutex> lock(m_);
    // curl_multi_wakeup may be called from another thread while the network thread is inside
    // multi_poll; the other multi calls stay on one thread at a time.
    if (multi_) api().multi_wakeup(multi_);
  }

 private:
  Network() {
    if (!api().ok()) {
      Debug::logError(api().error());
      return;
    }
    api().global_init(CURL_GLOBAL_DEFAULT);
    multi_ = api().multi_init();
    // Started last, so the thread finds multi_ already set.
    if (multi_) thread_ = std::thread([this] { loop(); });
  }
  ~Network() {
    stop_ = true;
    wake();
    // After the join no other thread uses running_ or the handles. Easy handles are then removed
    // and freed before the multi handle they belong to.
    if (thread_.joinable()) thread_.join();
    if (!api().ok()) return;
    for (auto& [easy, t] : running_) {
      api().multi_remove_handle(multi_, easy);
      api().easy_cleanup(easy);
    }
    if (multi_) api().multi_cleanup(multi_);
    api().global_cleanup();
  }

  CURL* makeEasy(Transfer& t) {
    CURL* e = api().easy_init();
    if (!e) return nullptr;
    const auto& o = t.options;
    api().easy_setopt(e, CURLOPT_URL, t.url.c_str());
    api().easy_setopt(e, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which is not sound in a program with several
    // threads.
    api().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    api().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    api().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // never redirected onto a file
    api().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    api().easy_setopt(e, CURLOPT_MAXREDIRS, o.maxRedirects);
    api().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host being contacted.
    api().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    api().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(0.0, o.connectTimeout) * 1000));
    // Seconds become whole milliseconds, 2.5 giving 2500. Zero or a negative value gives 0, which
    // libcurl takes as no limit on the whole transfer.
    api().easy_setopt(e, CURLOPT_TIMEOUT_MS, long(std::max(0.0, o.timeout) * 1000));
    api().easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedTime > 0 ? o.lowSpeedLimit : 0L);
    api().easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(0L, o.lowSpeedTime));
    api().easy_setopt(e, CURLOPT_USERAGENT, "Orchava/" ORCHAVA_VERSION);
    // A body announced larger than the limit is refused at its headers, before any of it is read.
    api().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(std::min<std::uint64_t>(o.maxBodyBytes, INT64_MAX)));
    api().easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    api().easy_setopt(e, CURLOPT_WRITEDATA, &t);
    api().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    api().easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    // Progress calls are off by default; without this line onProgress would not run and total
    // would stay 0.
    api().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    api().easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
    api().easy_setopt(e, CURLOPT_PRIVATE, &t);
    return e;
  }

  static void finish(Transfer& t, CURL* e, CURLcode code) {
    long status = 0;
    if (e) api().easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    std::lock_guard<std::mutex> lock(t.m);
    t.code = code;
    t.status = status;
    // The buffer holds the more detailed message when libcurl wrote one; the general text for the
    // code is the fallback.
    if (code != CURLE_OK) t.error = t.errbuf[0] ? t.errbuf : api().easy_strerror(code);
    t.finished = true;
    // Comes after `finished`, so a main thread that waited for this flag finds the outcome in the
    // same frame.
    if (t.localDone) t.localDone->store(true);
  }

  void loop() {
    while (!stop_) {
      std::vector<std::shared_ptr<Transfer>> fresh;
      {
        std::lock_guard<std::mutex> lock(m_);
        // Taking the whole list at once keeps the lock short, so start() on the main thread hardly
        // waits.
        fresh.swap(incoming_);
      }
      for (auto& t : fresh) {
        CURL* e = makeEasy(*t);
        if (!e) {
          finish(*t, nullptr, CURLE_OUT_OF_MEMORY);
          continue;
        }
        api().multi_add_handle(multi_, e);
        running_.push_back({e, t});
      }
      for (std::size_t i = 0; i < running_.size();) {
        // References into the entry, valid only until the erase, which therefore comes last. The
        // index stays put after it because the next entry moves into this slot.
        auto& [e, t] = running_[i];
        if (t->cancel.load()) {
          api().multi_remove_handle(multi_, e);
          finish(*t, e, CURLE_ABORTED_BY_CALLBACK);
          api().easy_cleanup(e);
          running_.erase(running_.begin() + long(i));
        } else {
          ++i;
        }
      }
      int still = 0;
      api().multi_perform(multi_, &still);
      while (CURLMsg* msg = api().multi_info_read(multi_, &still)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* e = msg->easy_handle;
        // Copied now because the message does not survive removing the handle from the multi
        // handle.
        CURLcode code = msg->data.result;
        auto it = std::find_if(running_.begin(), running_.end(), [e](auto& r) { return r.first == e; });
        if (it != running_.end()) {
          finish(*it->second, e, code);
          running_.erase(it);
        }
        api().multi_remove_handle(multi_, e);
        api().easy_cleanup(e);
      }
      // Sleeps until there is socket activity, a wake-up or 200 ms have passed. A wake-up sent
      // just before this call is not lost: the poll then returns at once.
      api().multi_poll(multi_, nullptr, 0, 200, nullptr);
    }
  }

  std::mutex m_;
  CURLM* multi_ = nullptr;
  std::vector<std::shared_ptr<Transfer>> incoming_;
  std::vector<std::pair<CURL*, std::shared_ptr<Transfer>>> running_;  // network thread only
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The path of a "file:" address (empty host or localhost, %XX decoded); empty when it names
// another machine or is not a file address.
std::string filePath(const std::string& url) {
  if (url.rfind("file://", 0) != 0) return "";
  std::string rest = url.substr(7);
  std::size_t slash = rest.find('/');
  if (slash == std::string::npos) return "";
  std::string host = rest.substr(0, slash);
  if (!host.empty() && host != "localhost") return "";
  std::string path;
  for (std::size_t i = slash; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '?' || c == '#') break;
    // A '%' without two hex digits after it is kept as it stands. The index check lets an escape
    // at the very end through.
    if (c == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
      path += char(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      path += c;
    }
  }
  return path;
}

// Files are read on a thread of their own: libcurl and the libraries it brings (TLS, Kerberos,
// LDAP...) load only when an address outside this machine's files is asked for.
class LocalFiles {
 public:
  static LocalFiles& instance() {
    static LocalFiles f;
    return f;
  }

  void start(std::shared_ptr<Transfer> t) {
    {
      std::lock_guard<std::mutex> lock(m_);
      queue_.push_back(std::move(t));
    }
    wake_.notify_one();
  }

 private:
  LocalFiles() : thread_([this] { loop(); }) {}
  ~LocalFiles() {
    {
      std::lock_guard<std::mutex> lock(m_);
      // Set under the lock, so the thread cannot miss it between testing its condition and going
      // to sleep.
      stop_ = true;
    }
    wake_.notify_one();
    // Waits for the file being read to end; files still queued are not read.
    thread_.join();
  }

  static void finish(Transfer& t, CURLcode code, const std::string& error) {
    std::lock_guard<std::mutex> lock(t.m);
    t.code = code;
    t.status = 0;
    if (code != CURLE_OK) t.error = error;
    t.finished = true;
    if (t.localDone) t.localDone->store(true);
  }

  static void read(Transfer& t) {
    std::string path = filePath(t.url);
    std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) {
      finish(t, path.empty() ? CURLE_URL_MALFORMAT : CURLE_FILE_COULDNT_READ_FILE,
             path.empty() ? "Not a file on this machine: " + t.url : "Couldn't open file " + path);
      return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) t.total.store(size);
    // Refuses an oversized file before reading. The loop checks again, since the size may be
    // unavailable or the file may grow meanwhile.
    if (!ec && size > t.options.maxBodyBytes) {
      std::fclose(f);
      finish(t, CURLE_FILESIZE_EXCEEDED, "");
      return;
    }
    char buf[64 * 1024];
    CURLcode code = CURLE_OK;
    while (std::size_t n = std::fread(buf, 1, sizeof buf, f)) {
      // Looked at after each chunk of up to 64 KiB, so a cancelled read stops at the next one.
      if (t.cancel.load()) {
        code = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      if (t.body.size() + n > t.options.maxBodyBytes) {
        t.tooLarge = true;
        code = CURLE_WRITE_ERROR;
        break;
      }
      t.body.append(buf, n);
      t.received.store(t.body.size());
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and has to be asked
    // before the file is closed. An empty file is a success with an empty body.
    if (code == CURLE_OK && std::ferror(f)) code = CURLE_READ_ERROR;
    std::fclose(f);
    // The text stays empty for cancelled and oversized reads because classify() words those
    // itself.
    finish(t, code, code == CURLE_READ_ERROR ? "Couldn't read file " + path : "");
  }

  void loop() {
    std::unique_lock<std::mutex> lock(m_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      std::shared_ptr<Transfer> t = std::move(queue_.front());
      queue_.erase(queue_.begin());
      // Released during the read, so start() can queue more files without waiting for the disk.
      // Files are read one at a time, in the order they were queued.
      lock.unlock();
      read(*t);
      lock.lock();
    }
  }

  std::mutex m_;
  std::condition_variable wake_;
  std::vector<std::shared_ptr<Transfer>> queue_;
  bool stop_ = false;
  // Has to stay the last member: the constructor starts the thread in its initialiser list, and
  // loop() at once uses the members declared above.
  std::thread thread_;
};

WebResult classify(const Transfer& t, std::string& error) {
  if (t.code == CURLE_OK) {
    // libcurl reports a 404 as a completed transfer, so the status decides here, and the body is
    // still delivered. Files have status 0 and pass as success.
    if (t.status >= 400) {
      error = cat("HTTP/1.1 ", t.status, " error");
      return WebResult::ProtocolError;
    }
    return WebResult::Success;
  }
  if ((t.code == CURLE_WRITE_ERROR && t.tooLarge) || t.code == CURLE_FILESIZE_EXCEEDED) {
    error = cat("response larger than ", t.options.maxBodyBytes, " bytes");
    return WebResult::DataProcessingError;
  }
  if (t.code == CURLE_BAD_CONTENT_ENCODING) {
    error = t.error;
    return WebResult::DataProcessingError;
  }
  // Everything left counts as a connection error, including a file that could not be opened.
  error = t.code == CURLE_ABORTED_BY_CALLBACK ? "Request aborted" : t.error;
  return WebResult::ConnectionError;
}

// A file, or a server on this machine: its transfer is local work that a headless run waits for.
bool isLocalSource(const std::string& url) {
  if (url.rfind("file:", 0) == 0) return true;
  std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::size_t start = scheme + 3, end = url.find_first_of("/?#", start);
  std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (std::size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
  // Tested before the cut at the first ':', which would leave just "[" of this address.
  if (host.rfind("[::1]", 0) == 0) return true;
  host = host.substr(0, host.find(':'));
  return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace

const char* toString(WebResult r) {
  switch (r) {
    case WebResult::InProgress: return "InProgress";
    case WebResult::Success: return "Success";
    case WebResult::ConnectionError: return "ConnectionError";
    case WebResult::ProtocolError: return "ProtocolError";
    case WebResult::DataProcessingError: return "DataProcessingError";
  }
  return "?";
}

WebRequestOptions& WebRequest::defaults() {
  // One set for the whole process. Each request copies it when created, so a later change does not
  // reach existing requests.
  static WebRequestOptions d;
  return d;
}

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url) { return get(url, defaults()); }

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url, const WebRequestOptions& options) {
  // The object has to be owned by a shared_ptr because send() calls shared_from_this().
  return std::shared_ptr<WebRequest>(new WebRequest(url, options));
}

std::string WebRequest::fileUrl(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  // A relative path would put its first folder where the host goes ("file://app-data/...").
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(path, ec);
  const std::string full = ec ? path : abs.lexically_normal().generic_string();
  std::string out = "file://";
  for (unsigned char c : full) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

WebRequest::WebRequest(std::string url, WebRequestOptions options) : url_(std::move(url)), options_(options) {}

// The network thread notices the flag within a poll interval; no wake-up here, so a request
// dropped while the program ends never touches the network thread's object.
WebRequest::~WebRequest() {
  if (transfer_) transfer_->cancel.store(true);
}

std::shared_ptr<WebRequest> WebRequest::send() {
  auto self = shared_from_this();
  // A second send() does nothing, and neither does one after abort(), which has already set done_.
  if (sent_ || done_) return self;
  sent_ = true;
  transfer_ = std::make_shared<Transfer>();
  transfer_->url = url_;
  transfer_->options = options_;
  // Filled in before a worker gets the Transfer, since workers read this pointer without expecting
  // it to change.
  if (isLocalSource(url_)) transfer_->localDone = MainThread::beginLocalWork();
  std::weak_ptr<WebRequest> weak = self;
  // The callback holds a weak pointer, so dropping the last outside reference destroys the request
  // and thereby cancels the transfer.
  MainThread::everyFrame(weak, [weak] {
    if (auto r = weak.lock()) r->poll();
  });
  if (url_.rfind("file:", 0) == 0) LocalFiles::instance().start(transfer_);
  else Network::instance().start(transfer_);
  return self;
}

void WebRequest::poll() {
  if (done_ || !transfer_) return;
  auto& t = *transfer_;
  received_ = t.received.load();
  std::uint64_t total = t.total.load();
  // An unknown total leaves the progress as it was, and the cap holds it at 1 if more arrives than
  // was announced.
  if (total > 0) progress_ = std::min(1.f, float(double(received_) / double(total)));
  std::lock_guard<std::mutex> lock(t.m);
  if (!t.finished) return;
  result_ = classify(t, error_);
  status_ = t.status;
  // Taken on failure too, so a part received before an error is kept. Moving empties the
  // Transfer's copy; done_ keeps a later poll from coming here again.
  body_ = std::move(t.body);
  received_ = body_.size();
  if (result_ == WebResult::Success) progress_ = 1;
  done_ = true;
}

void WebRequest::abort() {
  if (done_) return;
  // The request is over for the caller at once. poll() returns early from now on, so whatever the
  // worker still records is not taken over.
  done_ = true;
  result_ = WebResult::ConnectionError;
  error_ = "Request aborted";
  if (transfer_) {
    transfer_->cancel.store(true);
    // File reads check the flag between chunks and need no wake-up; calling instance() for them
    // would also load libcurl for nothing.
    if (url_.rfind("file:", 0) != 0) Network::instance().wake();
  }
}

void WebRequest::dispose() {
  abort();
  disposed_ = true;
  // Swapping with an empty string gives the memory back, which clear() need not do. A result that
  // was already in keeps its code and error.
  std::string().swap(body_);
}

}  // namespace ov
