#pragma once
// Stand-in for the remote-configuration service. Values come from a JSON object fetched from
// an address (a setting; by default the shipped remote-config.json through file://, so any web
// server can serve the same document). A fetch stores the values; activation makes them the
// ones getValue() answers, and keeps them for the next run.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/services/Task.h"

namespace ov {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
const char* toString(LastFetchStatus s);
const char* toString(FetchFailureReason r);

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  DateTime throttledEndTime;  // UTC
  DateTime fetchTime;         // UTC of the last successful fetch; zero when none
};

// What a test wants the next fetch to do instead of asking the address.
struct FetchScript {
  TaskStatus task = TaskStatus::Completed;           // Pending: the fetch never ends
  LastFetchStatus status = LastFetchStatus::Success; // what info() reports afterwards
  FetchFailureReason reason = FetchFailureReason::None;
  std::optional<std::map<std::string, std::string>> values;  // fetched values (with Success)
  DateTime throttledEndTime;

  static FetchScript completeWith(std::map<std::string, std::string> values);
  static FetchScript failWith(FetchFailureReason reason = FetchFailureReason::Error);  // faulted task
  static FetchScript cancelled();
  static FetchScript pending();
};

struct RemoteConfigSettings {
  // Empty: file://<application data>/remote-config.json.
  std::string address;
  double timeoutSeconds = 20;
};

class RemoteConfig {
 public:
  static constexpr const char* kDefaultsFile = "remote-config.json";
  static constexpr const char* kActiveFile = "remote-config-active.json";

  static RemoteConfigSettings& settings();
  static std::string address();

  // Fetches the values unless the last successful fetch is younger than cacheAgeSeconds. The
  // task completes, faults (no answer, an error answer, a malformed document) or is cancelled.
  static ServiceTask<Nothing>::Ptr fetchAsync(double cacheAgeSeconds);
  // Makes the last fetched values the active ones; true when that changed them.
  static ServiceTask<bool>::Ptr activateAsync();
  // The active value as UTF-8 text; empty for a key the service does not have.
  static std::string getValue(const std::string& key);
  static std::vector<std::string> keys();
  static const ConfigInfo& info();

  // Tests: the next fetches follow these scripts, one each, before asking the address again.
  static void script(FetchScript s);
  // Tests: ends every fetch still running as cancelled.
  static void cancelPending();

  // How a document's members become text values: strings as they are, anything else as JSON.
  static std::optional<std::map<std::string, std::string>> parseDocument(const std::string& json, std::string* error);
};

}  // namespace ov
