#pragma once
// A label that shows a remote value (or one member of a JSON value) once the analytics service
// is ready, and again after every successful fetch.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/services/Connection.h"

namespace ov {
class Text;
}

namespace orchava {

class GetRemoteConfigValue : public ov::Component {
 public:
  bool isJson = false;
  std::string parameter;  // the remote key
  std::string jsonKey;    // the member shown when isJson
  ov::Ref<ov::Text> display;
  std::string jsonString;  // the last value read
  std::shared_ptr<nlohmann::ordered_json> data;  // the last document parsed

  void start() override;
  void onDestroy() override;

  void DisplayText();
  void ExtractJson(const std::string& jsonString);

 private:
  // The label leaves the success event with its object.
  ov::Connection subscription_;
};

}  // namespace orchava
