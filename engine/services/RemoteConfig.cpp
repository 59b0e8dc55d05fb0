/*
 * Fetches text values from a JSON address and serves them in two stages: a fetch fills a waiting
 * set, and activation copies that set over the one getValue reads and writes it to disk. Requests
 * sit in a running list that a per-frame callback polls, while scripted answers and cache hits are
 * posted instead; either way the caller's task ends after fetchAsync has returned. The shared
 * State lives on the main thread and loads the stored values on first use.
 */
#include "engine/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Paths.h"

namespace ov {
namespace {

using Values = std::map<std::string, std::string>;

struct Fetch {
  ServiceTask<Nothing>::Ptr task;
  std::shared_ptr<WebRequest> request;  // none for a scripted fetch that stays pending
};

struct State {
  bool loaded = false;
  Values active, fetched;
  bool fetchedUnapplied = false;
  ConfigInfo info;
  std::deque<FetchScript> scripts;
  std::vector<Fetch> running;
  std::shared_ptr<int> ticker;
};

std::string activePath() { return Paths::join(Paths::writable(), RemoteConfig::kActiveFile); }

DateTime now() { return Engine::current() ? engine().clock().utcNow() : DateTime(); }

State& state() {
  auto& s = MainThread::local<State>();
  if (!s.loaded) {
    // Set before the file is read, so an unreadable file is tried once and not again at each
    // access.
    s.loaded = true;
    // Values activated in an earlier run answer until a fetch is activated.
    std::string text;
    if (Engine::current() && Paths::readFile(activePath(), text)) {
      try {
        auto doc = nlohmann::json::parse(text);
        for (auto& [k, v] : doc.at("values").items()) s.active[k] = v.get<std::string>();
        s.info.fetchTime = DateTime::fromMillis(doc.value("fetchTime", std::int64_t(0)));
      } catch (const std::exception& e) {
        // A value that is not a string throws halfway through the loop; clearing drops the entries
        // already copied, so a damaged file gives no values instead of some.
        s.active.clear();
        Debug::logWarning(cat("stored remote values unreadable, starting without them: ", e.what()));
      }
    }
  }
  return s;
}

void saveActive(const State& s) {
  if (!Engine::current() || Paths::writable().empty()) return;
  nlohmann::json doc;
  doc["values"] = s.active;
  doc["fetchTime"] = s.info.fetchTime.millis();
  std::string err;
  if (!Paths::writeFileAtomic(activePath(), doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), &err))
    Debug::logWarning("remote values not stored: " + err);
}

void fetchSucceeded(State& s, Values values) {
  s.fetched = std::move(values);
  s.fetchedUnapplied = true;
  s.info.lastFetchStatus = LastFetchStatus::Success;
  s.info.lastFetchFailureReason = FetchFailureReason::None;
  s.info.fetchTime = now();
}

// Leaves the fetched set and fetchTime alone, so values from an earlier success can still be
// activated after a failure.
void fetchFailed(State& s, FetchFailureReason reason) {
  s.info.lastFetchStatus = LastFetchStatus::Failure;
  s.info.lastFetchFailureReason = reason;
}

// Once a frame while fetches run: ends those whose request has ended.
void watch(State& s) {
  if (s.ticker) return;
  s.ticker = std::make_shared<int>(0);
  MainThread::everyFrame(s.ticker, [] {
    auto& st = state();
    for (std::size_t i = 0; i < st.running.size();) {
      // A copy, since erasing below would leave a reference pointing at another fetch; it also
      // keeps the task and request alive until the end of the pass. After an erase the index
      // stays, because the next fetch has moved into it.
      Fetch f = st.running[i];
      if (f.task->isDone()) {
        st.running.erase(st.running.begin() + long(i));
        continue;
      }
      // A scripted pending fetch has no request, so it stays listed until something else ends its
      // task, such as cancelPending.
      if (!f.request || !f.request->isDone()) {
        ++i;
        continue;
      }
      st.running.erase(st.running.begin() + long(i));
      std::string error;
      std::optional<Values> values;
      if (f.request->result() == WebResult::Success) values = RemoteConfig::parseDocument(f.request->body(), &error);
      else error = f.request->error();
      if (values) {
        fetchSucceeded(st, std::move(*values));
        f.task->complete({});
      } else {
        fetchFailed(st, FetchFailureReason::Error);
        f.task->fault("remote values not fetched: " + error);
      }
    }
  });
}

}  // namespace

const char* toString(LastFetchStatus s) {
  switch (s) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "?";
}

const char* toString(FetchFailureReason r) {
  switch (r) {
    case FetchFailureReason::None: return "None";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
  }
  return "?";
}

FetchScript FetchScript::completeWith(std::map<std::string, std::string> values) {
  FetchScript s;
  s.values = std::move(values);
  return s;
}

FetchScript FetchScript::failWith(FetchFailureReason reason) {
  FetchScript s;
  s.task = TaskStatus::Faulted;
  s.status = LastFetchStatus::Failure;
  s.reason = reason;
  return s;
}

FetchScript FetchScript::cancelled() {
  FetchScript s;
  s.task = TaskStatus::Cancelled;
  s.status = LastFetchStatus::Failure;
  return s;
}

FetchScript FetchScript::pending() {
  FetchScript s;
  s.task = TaskStatus::Pending;
  s.status = LastFetchStatus::Pending;
  return s;
}

RemoteConfigSettings& RemoteConfig::settings() {
  static RemoteConfigSettings s;
  return s;
}

std::string RemoteConfig::address() {
  if (!settings().address.empty()) return settings().address;
  return WebRequest::fileUrl(Paths::join(Paths::appData(), kDefaultsFile));
}

// A member holding the number 5 becomes the text 5, and a nested object becomes compact JSON. An
// empty object is a valid document with no values, while an array or a bare number is refused. The
// error pointer may be null.
std::optional<std::map<std::string, std::string>> RemoteConfig::parseDocument(const std::string& json,
                                                                             std::string* error) {
  try {
    auto doc = nlohmann::json::parse(json);
    if (!doc.is_object()) {
      if (error) *error = "the document is not a JSON object";
      return std::nullopt;
    }
    Values v;
    for (auto& [k, val] : doc.items())
      v[k] = val.is_string() ? val.get<std::string>() : val.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return v;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Tries three sources in order: a queued script, which ignores the cache age, then the last result
// if it is fresh, then a request.
ServiceTask<Nothing>::Ptr RemoteConfig::fetchAsync(double cacheAgeSeconds) {
  auto& s = state();
  auto task = ServiceTask<Nothing>::make();
  watch(s);
  if (!s.scripts.empty()) {
    FetchScript sc = s.scripts.front();
    s.scripts.pop_front();
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    if (sc.task == TaskStatus::Pending) {
      s.running.push_back({task, nullptr});
      return task;
    }
    MainThread::post([task, sc] {
      auto& st = state();
      // A script without values hands back the active ones, so activating them reports no change.
      if (sc.status == LastFetchStatus::Success) fetchSucceeded(st, sc.values.value_or(st.active));
      else st.info.lastFetchStatus = sc.status;
      if (sc.status == LastFetchStatus::Failure) {
        st.info.lastFetchFailureReason = sc.reason;
        if (sc.reason == FetchFailureReason::Throttled) st.info.throttledEndTime = sc.throttledEndTime;
      }
      if (sc.task == TaskStatus::Completed) task->complete({});
      else if (sc.task == TaskStatus::Cancelled) task->cancel();
      else task->fault("remote values not fetched");
    });
    return task;
  }
  // With cacheAgeSeconds 600, a success 599 seconds ago is reused and one 600 seconds ago is
  // fetched again. The status must also be Success, so after a failed fetch the next call asks the
  // address whatever the age.
  bool fresh = s.info.lastFetchStatus == LastFetchStatus::Success && s.info.fetchTime.millis() != 0 &&
               now().secondsSince(s.info.fetchTime) < cacheAgeSeconds;
  if (fresh) {
    MainThread::post([task] { task->complete({}); });
    return task;
  }
  WebRequestOptions o = WebRequest::defaults();
  o.timeout = settings().timeoutSeconds;
  s.info.lastFetchStatus = LastFetchStatus::Pending;
  s.running.push_back({task, WebRequest::get(address(), o)->send()});
  return task;
}

ServiceTask<bool>::Ptr RemoteConfig::activateAsync() {
  auto task = ServiceTask<bool>::make();
  MainThread::post([task] {
    auto& s = state();
    // Compared before the copy below, which makes the two sets equal. Activating a fetched set
    // identical to the active one answers false yet still saves, which stores the newer fetchTime.
    bool changed = s.fetchedUnapplied && s.fetched != s.active;
    if (s.fetchedUnapplied) {
      s.active = s.fetched;
      s.fetchedUnapplied = false;
      saveActive(s);
    }
    task->complete(changed);
  });
  return task;
}

std::string RemoteConfig::getValue(const std::string& key) {
  auto& a = state().active;
  auto it = a.find(key);
  return it == a.end() ? std::string() : it->second;
}

std::vector<std::string> RemoteConfig::keys() {
  std::vector<std::string> out;
  for (auto& [k, v] : state().active) out.push_back(k);
  return out;
}

const ConfigInfo& RemoteConfig::info() { return state().info; }

void RemoteConfig::script(FetchScript s) { state().scripts.push_back(std::move(s)); }

void RemoteConfig::cancelPending() {
  auto& s = state();
  // Taken out of the state first, so the watcher finds none of these fetches and the loop does not
  // depend on the shared list while it aborts and cancels.
  auto running = std::move(s.running);
  s.running.clear();
  for (auto& f : running) {
    if (f.request) f.request->abort();
    if (!f.task->isDone()) {
      fetchFailed(s, FetchFailureReason::None);
      f.task->cancel();
    }
  }
}

}  // namespace ov
